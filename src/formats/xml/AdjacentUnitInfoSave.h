#pragma once

#include <vector>

#include "platform/xml/XmlDoc.h"

class mProj;
class mSmejnik;

// Writes the adjacent parcels given into the parcel's emptied "AdjacentUnits": its
// boundary stretch, its description and the neighbour's name in the one identity form
// the neighbour has.
namespace AdjacentUnitInfoSave {

void CreateXMLinfo(mProj& project, const std::vector<mSmejnik*>& adjacentParcels, XmlElem adjacentUnits);

}  // namespace AdjacentUnitInfoSave
