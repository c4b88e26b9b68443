#pragma once

#include "formats/WrittenObjects.h"
#include "platform/xml/XmlDoc.h"

class mProj;

// Completes the "ParcelInfo" block of the project's first parcel (its boundary, its
// owners, land uses and adjacent parcels (ParcelMembers), the approval data of its document,
// and where the block holds none yet its purpose, ownership form and the documentation's
// type and date) and appends it to the quarter's "Parcels". The exchange file describes one
// parcel: further parcels are not written. What the block carries of the project, the
// parcel, its document and owners, is returned; nothing when there is no parcel or block.
namespace ParcelInfoSave {

WrittenObjects CreateXMLinfo(mProj& project, XmlElem parcels);

}  // namespace ParcelInfoSave
