#pragma once

#include <QString>

class ExcelRowCells;
class mDocument;
class mOwner;
class mPolygon;
class mProj;

// Writes one document as a row of the new layout of the exchange table: the row's number
// (row - 1), then the columns of the document's first parcel, of its first owner and of
// the document itself, in that order, each only where row 1 holds its header. Code-like
// cells are formatted as text ("@") and the area as "0.0000" before they are written.
//
// The fields written are those the table reader takes back, in the same joined form, so a
// table written here reads back into equal objects. The owner's share is taken through
// its IN4 record (VP_L), which also brings the owner's XML block up to date.
namespace ExcelRowWriter {

// The row is cut short at the first object that cannot be had: a document that links no
// parcel or no owner gets no cell at all; a link to a parcel missing from the project
// leaves the row number only; a link to a missing owner leaves the parcel's columns too.
// The reason, for the user, or an empty text when the row was written whole.
QString write(ExcelRowCells& row, const mProj& project, const mDocument& document);

}  // namespace ExcelRowWriter
