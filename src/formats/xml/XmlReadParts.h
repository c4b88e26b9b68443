#pragma once

class XmlReadContext;

// The reading steps of the land rights and neighbours of an XML exchange file. The
// reader (LoadingXML::LoadXml) calls them in this order, after the parcel, its contours,
// its descriptions and the state act are read, while the parcel's ParcelInfo is still
// attached; each works on the shared reading context.
namespace XmlReadParts {

// Each "LandParcelInfo" below the parcel's ParcelInfo becomes a land use.
void ReadLandUses(XmlReadContext& ctx);
// Each "RestrictionInfo" of the document becomes a land use of kind "Ограничение".
void ReadRestrictions(XmlReadContext& ctx);
// Each "LeaseInfo" of the document becomes a land use of kind "Оренда".
void ReadLeases(XmlReadContext& ctx);
// Each "SubleaseInfo" of the document becomes a land use of kind "Суборенда"; one nested
// in another is part of that one.
void ReadSubleases(XmlReadContext& ctx);
// Repeated "ProprietorInfo" entries merged, then each becomes an owner.
void ReadProprietors(XmlReadContext& ctx);
// Each "AdjacentUnitInfo" of the document becomes an adjacent parcel.
void ReadAdjacentUnits(XmlReadContext& ctx);

}  // namespace XmlReadParts
