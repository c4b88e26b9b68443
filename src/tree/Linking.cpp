/*
 * Links documents to parcels and owners. The link template updates both sides of a link at once.
 * linkReported picks the parcel or owner path from the key's first letter and shows a message when
 * the link is a duplicate. Drop and MoveToDoc find the target document first and then link. finish
 * marks the project modified and refreshes only the object tree.
 */
#include "tree/Linking.h"

#include <QMimeData>

#include "app/AppState.h"
#include "model/mProj.h"
#include "platform/ui/Prompts.h"
#include "tree/EditRefresh.h"
#include "tree/NodeKind.h"

namespace Linking {

namespace {

// isOwnDrag and draggedKey accept only data that carries this format, so plain text dropped from
// another program yields an empty key.
const QString kOwnFormat = QStringLiteral("application/x-sartol-object-key");
const QString kTitle = QStringLiteral("Установление связей");
const QString kParcelTwice = QStringLiteral("Участок уже существует в наборе");
const QString kOwnerTwice = QStringLiteral("Владелец уже существует в наборе");
const QString kChooseDocument = QStringLiteral("Для этого действия необходимо выбрать документ");

// One side of a link: the document's list of the kind and the object's back link.
template <class Object>
Result link(mProj& project, const QString& documentKey, const std::shared_ptr<Object>& object, const QString& key,
            KeyedList<QString> mDocument::*list)
{
    // The document is checked before the object, so a call where both are missing returns
    // NoDocument.
    const auto document = project.colDocuments.Item(documentKey);
    if (!document) return Result::NoDocument;
    if (!object) return Result::NoObject;
    // The duplicate check comes before the removal loop, so a repeated link leaves every list as
    // it was.
    if (((*document).*list).Exists(key)) return Result::AlreadyLinked;
    // Strips the key from this kind's list in every document, which keeps each object in one
    // document. Example: P_1 listed by D_1 and linked to D_2 leaves D_1, is added to D_2, and gets
    // LinkDoc D_2.
    for (const auto& other : project.colDocuments) ((*other).*list).Remove(key);
    ((*document).*list).Add(key, key);
    object->LinkDoc = documentKey;
    object->Linked = true;
    return Result::Linked;
}

void report(const QString& text)
{
    app().prompts().message(text, kTitle, Prompts::Icon::Critical);
}

// Links the object the key names; a key the document holds already is reported.
bool linkReported(mProj& project, const QString& documentKey, const QString& key)
{
    // Keys of any other kind, such as a document, a land use, or the empty key from foreign drag
    // data, return false with no message.
    if (NodeKinds::ofKey(key) == NodeKind::Parcel) {
        const Result result = linkParcel(project, documentKey, key);
        // NoDocument and NoObject are not reported; they only make the call return false.
        if (result == Result::AlreadyLinked) report(kParcelTwice);
        return result == Result::Linked;
    }
    if (NodeKinds::ofKey(key) == NodeKind::Owner) {
        const Result result = linkOwner(project, documentKey, key);
        if (result == Result::AlreadyLinked) report(kOwnerTwice);
        return result == Result::Linked;
    }
    return false;
}

bool finish(bool changed)
{
    // Only the Tree part is refreshed here; the navigators and the plan are left untouched.
    if (changed) EditRefresh::changed(EditRefresh::Tree);
    return changed;
}

}  // namespace

Result linkParcel(mProj& project, const QString& documentKey, const QString& parcelKey)
{
    return link(project, documentKey, project.colPolygons.Item(parcelKey), parcelKey, &mDocument::LinkPolygon);
}

Result linkOwner(mProj& project, const QString& documentKey, const QString& ownerKey)
{
    return link(project, documentKey, project.colOwners.Item(ownerKey), ownerKey, &mDocument::LinkOwner);
}

QString documentKeyOf(const QString& nodeKey, const QString& parentKey)
{
    // For a node "P_00003" under "D_00001" the result is "D_00001"; for "D_00001" it is the node
    // itself. A parent that is no document fails the callers' Item lookup.
    return NodeKinds::ofKey(nodeKey) == NodeKind::Document ? nodeKey : parentKey;
}

QMimeData* dragData(const QString& key)
{
    auto* data = new QMimeData;
    data->setData(kOwnFormat, key.toUtf8());
    data->setText(key);
    return data;
}

bool isOwnDrag(const QMimeData* data)
{
    return data && data->hasFormat(kOwnFormat);
}

QString draggedKey(const QMimeData* data)
{
    return isOwnDrag(data) ? QString::fromUtf8(data->data(kOwnFormat)) : QString();
}

bool Drop(const QString& nodeKey, const QString& parentKey, const QMimeData* data)
{
    const auto project = app().curProj;
    // A missing project, an empty node key or a node with no document behind it returns false
    // silently.
    if (!project || nodeKey.isEmpty()) return false;
    const QString documentKey = documentKeyOf(nodeKey, parentKey);
    if (!project->colDocuments.Item(documentKey)) return false;
    return finish(linkReported(*project, documentKey, draggedKey(data)));
}

bool MoveToDoc(const TreeSelection& treeSelection, const QString& objectKey)
{
    const auto project = app().curProj;
    if (!project) return false;
    const QString documentKey = documentKeyOf(treeSelection.key, treeSelection.parentKey);
    // Unlike Drop, MoveToDoc reports an empty document key. A key that names no document still
    // fails silently.
    if (documentKey.isEmpty()) {
        report(kChooseDocument);
        return false;
    }
    if (objectKey.isEmpty() || !project->colDocuments.Item(documentKey)) return false;
    return finish(linkReported(*project, documentKey, objectKey));
}

}  // namespace Linking
