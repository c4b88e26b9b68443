/*
 * Fills a TreeNodes list with one of four arrangements of a project's objects: by documents, by
 * types, by owners or by parcels. Each public method first sets m_flags, which decides which kinds
 * show "Err" for their own ErrObj, and then adds nodes through addObject and the link-following
 * helpers, which report Added, AlreadyThere or Missing. Only Added leads on to an object's
 * children, so an object's links are followed from its first node alone. A link naming no object
 * puts "Err" on the node that holds it, through markFaulty.
 */
#include "tree/TreeBuilder.h"

#include "model/mProj.h"
#include "tree/NodeKind.h"
#include "tree/TreeNodeText.h"
#include "tree/TreeNodes.h"

namespace {
const QString kRoot = QStringLiteral("Root");
const QString kErr = QStringLiteral("Err");
const QString kRootImage = NodeKinds::image(NodeKind::Root);
const QString kDocum = NodeKinds::image(NodeKind::Document);
const QString kPiple = NodeKinds::image(NodeKind::Owner);
const QString kPolygon = NodeKinds::image(NodeKind::Parcel);
const QString kUgodie = NodeKinds::image(NodeKind::LandUse);
const QString kSmejnik = NodeKinds::image(NodeKind::Adjacent);
}  // namespace

TreeBuilder::TreeBuilder(const mProj& project, TreeNodes& nodes)
    : m_project(project)
    , m_nodes(nodes)
{
}

void TreeBuilder::byDocuments()
{
    // Only documents show their own flag here; owners, parcels and land uses keep their kind's
    // image even when ErrObj is set.
    m_flags = Flags{.documents = true};
    addRoot(QStringLiteral("Квартал"));
    for (const auto& document : m_project.colDocuments) {
        // Anything but Added skips the document's owners and parcels, so nothing is listed twice
        // under it.
        if (addDocument(kRoot, document->Doc_ID) != Outcome::Added) continue;
        // An owner or parcel listed by two documents appears only under the first one, because Add
        // refuses a key it already holds.
        addDocumentOwners(document->Doc_ID, document->Doc_ID);
        addDocumentParcels(document->Doc_ID, document->Doc_ID);
    }
    // Adjacent parcels hang straight under the root, with the owner name as their text, and never
    // show "Err"; a key already held is skipped silently.
    for (const auto& adjacent : m_project.colSmejnik) m_nodes.Add(kRoot, adjacent->Smj_ID, adjacent->NM_PibVlasn, kSmejnik);
}

void TreeBuilder::byTypes()
{
    m_flags = Flags{.owners = true};
    if (m_project.colDocuments.Count() > 0) {
        // "Проект" is added only when there are documents, and unlike addRoot it is not expanded.
        // The three group nodes are its top-level siblings, not its children.
        m_nodes.Add(QString(), kRoot, QStringLiteral("Проект"), kRootImage);
        // The group text ends in the count: three documents give "Документы - 3".
        addGroup(QStringLiteral("Doc"), QStringLiteral("Документы - "), m_project.colDocuments.Count(), kDocum);
        for (const auto& document : m_project.colDocuments) addDocument(QStringLiteral("Doc"), document->Doc_ID);
    }
    if (m_project.colOwners.Count() > 0) {
        addGroup(QStringLiteral("Own"), QStringLiteral("Владельцы - "), m_project.colOwners.Count(), kPiple);
        for (const auto& owner : m_project.colOwners) addOwner(QStringLiteral("Own"), owner->Vl_ID);
    }
    if (m_project.colPolygons.Count() > 0) {
        addGroup(QStringLiteral("Plg"), QStringLiteral("Полигоны - "), m_project.colPolygons.Count(), kPolygon);
        for (const auto& parcel : m_project.colPolygons)
            if (addParcel(QStringLiteral("Plg"), parcel->Pol_ID) == Outcome::Added) addLandUses(parcel->Pol_ID);
    }
}

void TreeBuilder::byOwners()
{
    m_flags = Flags{.documents = true, .owners = true, .parcels = true, .landUses = true};
    addRoot(QStringLiteral("Квартал"));
    for (const auto& owner : m_project.colOwners) {
        if (addOwner(kRoot, owner->Vl_ID) != Outcome::Added) continue;
        // The owner's node holds its document and, beside the document rather than under it, that
        // document's parcels with their land uses. A parcel placed under an earlier owner stays
        // there.
        addLinkedDocument(owner->Vl_ID, owner->LinkDoc, true);
    }
    m_nodes.setExpanded(kRoot, true);
}

void TreeBuilder::byParcels()
{
    m_flags = Flags{.documents = true, .owners = true, .parcels = true, .landUses = true};
    addRoot(QStringLiteral("Квартал"));
    for (const auto& parcel : m_project.colPolygons) {
        if (addParcel(kRoot, parcel->Pol_ID) != Outcome::Added) continue;
        addLandUses(parcel->Pol_ID);
        // Here the parcel's node holds its land uses, its document and that document's owners, all
        // as siblings.
        addLinkedDocument(parcel->Pol_ID, parcel->LinkDoc, false);
    }
    m_nodes.setExpanded(kRoot, true);
}

QString TreeBuilder::image(const QString& kindImage, bool flagged, bool showFlag)
{
    // For example, in byTypes a document with ErrObj set keeps its kind image, because
    // m_flags.documents is false there.
    return flagged && showFlag ? kErr : kindImage;
}

void TreeBuilder::addRoot(const QString& text)
{
    m_nodes.Add(QString(), kRoot, text, kRootImage);
    m_nodes.setExpanded(kRoot, true);
}

void TreeBuilder::addGroup(const QString& key, const QString& caption, int count, const QString& kindImage)
{
    m_nodes.Add(QString(), key, caption + QString::number(count), kindImage);
    m_nodes.setExpanded(key, true);
}

template <class Collection, class Text>
TreeBuilder::Outcome TreeBuilder::addObject(const Collection& collection, const QString& parentKey, const QString& key, Text text,
                                            const QString& kindImage, bool showFlag)
{
    const auto object = collection.Item(key);
    if (!object) return Outcome::Missing;
    // text may be any callable that takes the object, such as a function or a lambda. AlreadyThere
    // also covers a parent key that is not in the tree.
    const bool added = m_nodes.Add(parentKey, key, text(*object), image(kindImage, object->ErrObj, showFlag));
    return added ? Outcome::Added : Outcome::AlreadyThere;
}

TreeBuilder::Outcome TreeBuilder::addDocument(const QString& parentKey, const QString& docKey)
{
    return addObject(m_project.colDocuments, parentKey, docKey, TreeNodeText::document, kDocum, m_flags.documents);
}

TreeBuilder::Outcome TreeBuilder::addOwner(const QString& parentKey, const QString& ownerKey)
{
    return addObject(m_project.colOwners, parentKey, ownerKey, [](const mOwner& owner) { return owner.NM_PibVlasn; }, kPiple,
                     m_flags.owners);
}

TreeBuilder::Outcome TreeBuilder::addParcel(const QString& parentKey, const QString& parcelKey)
{
    return addObject(m_project.colPolygons, parentKey, parcelKey, TreeNodeText::parcel, kPolygon, m_flags.parcels);
}

void TreeBuilder::addLandUses(const QString& parcelKey)
{
    const auto parcel = m_project.colPolygons.Item(parcelKey);
    if (!parcel) return;
    // A key that the parcel lists but the land-use collection lacks marks the parcel whatever the
    // arrangement's flags are, and the other land uses are still added.
    for (const QString& key : parcel->ColUgodie.keys()) {
        const auto landUse = m_project.colUgodies.Item(key);
        if (!landUse) {
            markFaulty(parcelKey);
            continue;
        }
        m_nodes.Add(parcelKey, key, TreeNodeText::landUse(*landUse), image(kUgodie, landUse->ErrObj, m_flags.landUses));
    }
}

void TreeBuilder::addDocumentOwners(const QString& parentKey, const QString& docKey)
{
    const auto document = m_project.colDocuments.Item(docKey);
    // The document must exist: callers come here only after addDocument has found it.
    for (const QString& key : document->LinkOwner.keys())
        if (addOwner(parentKey, key) == Outcome::Missing) markFaulty(docKey);
}

void TreeBuilder::addDocumentParcels(const QString& parentKey, const QString& docKey)
{
    const auto document = m_project.colDocuments.Item(docKey);
    for (const QString& key : document->LinkPolygon.keys()) {
        const Outcome outcome = addParcel(parentKey, key);
        if (outcome == Outcome::Missing)
            markFaulty(docKey);
        else if (outcome == Outcome::Added)
            addLandUses(key);
    }
}

void TreeBuilder::addLinkedDocument(const QString& holderKey, const QString& docKey, bool withParcels)
{
    // An owner or parcel that names no document adds nothing and is not marked.
    if (docKey.isEmpty()) return;
    if (addDocument(holderKey, docKey) == Outcome::Missing) {
        markFaulty(holderKey);
        return;
    }
    // A document reached again shows under this holder only what is not in the tree yet.
    if (withParcels)
        addDocumentParcels(holderKey, docKey);
    else
        addDocumentOwners(holderKey, docKey);
}

void TreeBuilder::markFaulty(const QString& key)
{
    // Does nothing when the key is not a node.
    m_nodes.setImage(key, kErr);
}
