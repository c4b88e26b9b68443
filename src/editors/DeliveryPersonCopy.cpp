/*
 * Finds the document a project tree node stands for and copies its first owner's holder element
 * into the delivery person of that document's parcel block. copy takes the block from
 * DocumentationXmlFields and refreshes the owner's XML from its fields before sourceOf reads it.
 * It then removes any earlier person and appends a detached clone of the source. makeDelivery
 * keeps a newly made DeliveryPerson in the order the schema sets.
 */
#include "editors/DeliveryPersonCopy.h"

#include "editors/DocumentationXmlFields.h"
#include "editors/SemXml.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "platform/xml/XmlOps.h"

namespace DeliveryPersonCopy {

namespace {

const QString kDelivery = QStringLiteral("DeliveryPerson");

// The grantee when the right of use is of type 1, else the owner itself; in each the
// natural person before the legal entity.
XmlElem sourceOf(mOwner& owner)
{
    const XmlElem legalMode = owner.LegalModeInfo();
    const XmlElem type = legalMode ? legalMode.child("LegalModeType") : XmlElem();
    // Only the text "1", with blanks trimmed, selects the grantee; a missing LegalModeInfo or type
    // falls back to the owner's Authentication.
    const bool grantee = type && XmlOps::text(type).trimmed() == QLatin1String("1");
    const XmlElem holder = grantee ? legalMode.child("Grantee") : owner.ProprietorInfo().child("Authentication");
    if (!holder) return {};
    const XmlElem natural = holder.child("NaturalPerson");
    return natural ? natural : holder.child("LegalEntity");
}

void refreshOwnerBlock(mOwner& owner)
{
    // These calls run before sourceOf reads the owner's block, so the person copied is the
    // refreshed one.
    owner.NM_L();
    owner.AU_L();
    owner.KF_L();
    owner.KU_L();
    owner.PP_L();
    owner.EV_L();
}

// The schema wants DeliveryPerson right after DeliveryDate; without one, before the
// entitlement document and the marks, else last.
XmlElem makeDelivery(XmlElem stateAct)
{
    // The new element is created in the state act's document but is not yet attached anywhere.
    const XmlElem made = XmlOps::createElementBeside(stateAct, kDelivery);
    const XmlElem date = stateAct.child("DeliveryDate");
    // When DeliveryDate is the last child, next is null and the new element is appended, which
    // still places it right after the date.
    XmlElem next = date ? date.next_sibling() : stateAct.child("EntitlementDocument");
    // MarkInfo is tried only when there is neither a DeliveryDate nor an EntitlementDocument.
    if (!date && !next) next = stateAct.child("MarkInfo");
    return next ? XmlOps::insertBefore(stateAct, made, next) : XmlOps::appendChild(stateAct, made);
}

void copyInto(XmlElem block, XmlElem source)
{
    // Both kinds are removed, so a natural person replacing a legal entity, or the reverse, never
    // leaves two persons behind.
    SemXml::remove(block, QStringLiteral("DeliveryPerson/NaturalPerson"));
    SemXml::remove(block, QStringLiteral("DeliveryPerson/LegalEntity"));
    const XmlElem stateAct = SemXml::find(block, QStringLiteral("StateActInfo"));
    if (!stateAct) return;
    XmlElem delivery = SemXml::find(stateAct, kDelivery);
    if (!delivery) delivery = makeDelivery(stateAct);
    // The clone is detached before it is appended, so the owner's own element stays where it is.
    XmlOps::appendChild(delivery, XmlOps::cloneDetached(source));
}

}  // namespace

std::shared_ptr<mDocument> documentOfNode(mProj& project, const QString& nodeKey, const QString& parentKey)
{
    // An empty key, or any key containing "Root", gives no document.
    if (nodeKey.isEmpty() || nodeKey.contains(QLatin1String("Root"))) return nullptr;
    QString key = parentKey;
    // The tests run in order, so a key containing both "D" and "P" is taken as a document key. For
    // example, "P3" gives parcel P3's LinkDoc, and any other key falls back to parentKey.
    if (nodeKey.contains(u'D'))
        key = nodeKey;
    else if (nodeKey.contains(u'P'))
        key = project.colPolygons.Item(nodeKey) ? project.colPolygons.Item(nodeKey)->LinkDoc : QString();
    else if (nodeKey.contains(u'O'))
        key = project.colOwners.Item(nodeKey) ? project.colOwners.Item(nodeKey)->LinkDoc : QString();
    return project.colDocuments.Item(key);
}

XmlElem copy(mProj& project, mDocument& document)
{
    const XmlElem block = DocumentationXmlFields::blockOf(project, document);
    if (!block) return {};
    // Only the first linked owner is used; without one, the block comes back unchanged.
    const std::shared_ptr<mOwner> owner = project.colOwners.Item(document.LinkOwner.Item(1));
    if (!owner) return block;
    refreshOwnerBlock(*owner);
    if (const XmlElem source = sourceOf(*owner)) copyInto(block, source);
    return block;
}

}  // namespace DeliveryPersonCopy
