#pragma once

class XmlReadContext;

// The descriptive fields of the parcel and of the quarter read from an XML exchange
// file. Before reading, the elements the editors address are completed: missing ones
// are created empty, and the address and location are put into the order of the format.
namespace XmlDescriptionReader {

// Settlement, street address, location, land category, purpose (a Purpose or Use that
// looks like a classification code is the code, CV; the other the description, TX),
// form of ownership (PF) and area of the parcel.
void ReadParcel(XmlReadContext& ctx);

// KOATUU code and zone (a zone number of 12 or 13 characters holds both, one of 10 the
// code alone), quarter and parcel number, the two regional heads, coordinate system
// with the Latin zone letter, height system and area unit. The quarter's "Externals"
// are removed only when the writer rebuilds them (flag1051).
void ReadQuarter(XmlReadContext& ctx);

}  // namespace XmlDescriptionReader
