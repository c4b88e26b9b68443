// Empty steps until the readers of land rights and neighbours are in: a file then opens
// with its parcel, contours and descriptions only. This file goes when they arrive.
#include "formats/xml/XmlReadParts.h"

namespace XmlReadParts {

void ReadLandUses(XmlReadContext&) {}
void ReadRestrictions(XmlReadContext&) {}
void ReadLeases(XmlReadContext&) {}
void ReadSubleases(XmlReadContext&) {}
void ReadProprietors(XmlReadContext&) {}
void ReadAdjacentUnits(XmlReadContext&) {}

}  // namespace XmlReadParts
