#pragma once

#include <QString>

class Worksheet;

// A worksheet as text, for comparing with an expected listing: the page margins, the column
// widths (characters), the row heights (points), the merged ranges and the selection, then
// every cell the sheet holds, one a line, with its value (a text quoted, a number bare), a
// number format other than "General", an alignment other than the default and its borders.
QString sheetListing(const Worksheet& sheet);
