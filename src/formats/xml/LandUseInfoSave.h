#pragma once

#include <vector>

#include "platform/xml/XmlDoc.h"

class mProj;
class mUgodie;

// Places the blocks of the land uses given into the parcel block: each land
// use goes under "LandsParcel", "Restrictions", "Leases" and "Subleases" as its kind
// tests decide, each placed block with its own boundary in its "Externals".
namespace LandUseInfoSave {

struct Sections {
    XmlElem leases;
    XmlElem subleases;
    XmlElem restrictions;
    XmlElem landsParcel;
};

// The parcel block's sections, "LandsParcel" and "Restrictions" emptied; "Leases" and
// "Subleases" keep what they hold.
Sections sectionsOf(XmlElem parcelInfo);

void CreateXMLinfo(mProj& project, const std::vector<mUgodie*>& landUses, const Sections& sections);

}  // namespace LandUseInfoSave
