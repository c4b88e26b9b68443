#pragma once

class Worksheet;

// The blank input tables: the header row the table readers look for, laid out on a sheet
// with column widths and formats, for a user who fills the table by hand.
namespace ExcelBlankTable {

enum class Layout {
    New,  // the 35 headers of the new layout in columns A to AI
    Old,  // 16 headers of the old layout in A to Q (G left empty), and "центр_X", "центр_Y"
};

// Lays the template out: font size 8 for the whole sheet, the header range centred (A1:AH1
// or A1:Z1), then column by column its header in row 1 and its width in the spreadsheet's
// character units; column B, the parcel number, is formatted as text ("@"). Whatever the
// sheet holds in row 1 under the template's columns is overwritten.
void layOut(Worksheet& sheet, Layout layout);

}  // namespace ExcelBlankTable
