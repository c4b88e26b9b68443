#pragma once

class ExcelRow;
class ParcelNumberIndex;
class mDocument;
class mOwner;
class mPolygon;
class mProj;

// The objects one row of the exchange table fills; an object that is null has its
// columns skipped.
struct ExcelRowObjects {
    mProj* project = nullptr;
    mDocument* document = nullptr;
    mPolygon* parcel = nullptr;
    mOwner* owner = nullptr;
};

// Applies the columns of one row of the exchange table to its objects, in the table's
// order: the quarter's cadastral codes, then the document's, the parcel's and the owner's
// fields. A column whose header is absent is skipped (the ten extra values are emptied
// instead); a cell that cannot be read sets nothing, and nothing takes its place.
//
// Two kinds of column: a "set" column gives its member the trimmed text, empty or not; a
// "split" column, only when not empty, is cut at every "," and its parts (trimmed) go to
// its members in order, a member without a part keeping its value.
namespace ExcelRowReader {

// A 19-character cadastral number renumbers the parcel through the index.
void apply(const ExcelRow& row, const ExcelRowObjects& objects, ParcelNumberIndex& parcels);

// Single columns, as both layouts read them.
// "адрес владельца": street, building, block and flat ("кв." taken out), split.
void readOwnerAddress(const ExcelRow& row, mOwner& owner);
// "доля": a number as "0.00" with "." whatever the locale; any other text as it stands.
void readShare(const ExcelRow& row, mOwner& owner);
// The catalogue file name the default linking looks for: "m" massif "d" parcel number, or
// "d" parcel number without a massif name.
void setLinkedFileName(mOwner& owner);

}  // namespace ExcelRowReader
