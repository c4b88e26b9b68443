#pragma once

#include <QString>

class ExcelRow;
class ExcelRowCells;
class mDocument;
class mOwner;
class mProj;

// The owner list in the old layout of the exchange table. The two directions do not
// mirror each other: the address and the identity document go out as whole IN4 records
// but come back as single parts, and several columns are only written or only read.
namespace OldLayoutOwners {

// Fills a new owner from a row: name, massif, parcel number, settlement, address parts,
// tax number, the identity document's series and number (the whole cell) and the share;
// the country "804" and an empty region and district; the catalogue file name the default
// linking looks for ("m" massif "d" parcel, or "d" parcel).
void read(const ExcelRow& row, mOwner& owner);

// Writes the row of a document: its number (row - 1), the parcel number the owner's own
// document gives its first parcel, the owner's name and tax number, the area and the
// cadastral number of the document's first parcel, and the owner's address and identity
// document as whole IN4 records (AU_L, PP_L, which also bring the owner's XML block up to
// date). Nothing is written when one of these objects cannot be had: the reason, for the
// user, or an empty text when the row was written.
QString write(ExcelRowCells& row, const mProj& project, const mDocument& document);

}  // namespace OldLayoutOwners
