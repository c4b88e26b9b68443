#pragma once

#include <QString>
#include <memory>

#include "platform/xml/XmlDoc.h"

class mDocument;
class mProj;

// The delivery person of a document's state act taken from its first owner: the grantee
// of the owner's right of use when the right's type is 1, else the owner itself, copied
// whole (with its own additional data) into the DeliveryPerson of the state act in the
// ParcelInfo of the document's first parcel, in place of the person that stood there.
namespace DeliveryPersonCopy {

// The document a tree node stands for: the node's own (a "D" key), the document of a
// parcel ("P") or an owner ("O"), else the parent node's; none for the quarter ("Root").
std::shared_ptr<mDocument> documentOfNode(mProj& project, const QString& nodeKey, const QString& parentKey);

// Brings the owner's block in line with its IN4 fields, then copies the person. A state
// act without DeliveryPerson gets one, after DeliveryDate, where the schema puts it.
// Gives the parcel's block, to show the delivery person from; none without a parcel.
XmlElem copy(mProj& project, mDocument& document);

}  // namespace DeliveryPersonCopy
