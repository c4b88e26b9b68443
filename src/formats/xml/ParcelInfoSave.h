#pragma once

#include "platform/xml/XmlDoc.h"

class mProj;

// Completes the "ParcelInfo" block of the project's first parcel (its boundary, its
// owners, land uses and adjacent parcels (ParcelMembers), the approval data of the first
// document, and where the block holds none yet its purpose, ownership form and the
// documentation's type and date) and appends it to the quarter's "Parcels". The exchange file describes one
// parcel: further parcels are not written.
namespace ParcelInfoSave {

void CreateXMLinfo(mProj& project, XmlElem parcels);

}  // namespace ParcelInfoSave
