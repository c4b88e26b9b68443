#pragma once

#include "platform/xml/XmlDoc.h"

class mProj;

// Places the blocks of every land use of the project into the parcel block: each land
// use goes under "LandsParcel", "Restrictions", "Leases" and "Subleases" as its kind
// tests decide, each placed block with its own boundary in its "Externals".
namespace LandUseInfoSave {

void CreateXMLinfo(mProj& project, XmlElem parcelInfo);

}  // namespace LandUseInfoSave
