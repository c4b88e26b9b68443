#pragma once

#include "platform/xml/XmlDoc.h"

class mProj;

// Writes every adjacent parcel of the project into the parcel's emptied "AdjacentUnits": its
// boundary stretch, its description and the neighbour's name in the one identity form
// the neighbour has.
namespace AdjacentUnitInfoSave {

void CreateXMLinfo(mProj& project, XmlElem adjacentUnits);

}  // namespace AdjacentUnitInfoSave
