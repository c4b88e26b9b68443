#pragma once

#include "office/KatalogTitleText.h"

class Worksheet;
struct KatalogBlock;

namespace mdlPrintExcel {

// Lays out a block of the coordinate catalogue on the sheet, all but its point values and
// its footer: the page margins, the text format of the coordinate columns G and H, the three
// title lines, the merged three-row header with its texts, the column widths, the heights of
// the body rows, the alignment and the ruling. The selection is left on the table's last
// row. The steps run in a fixed order, since later borders and heights override earlier ones.
void KatalogTitle(Worksheet& sheet, const KatalogBlock& block, const KatalogTitleText::Lines& title);

}  // namespace mdlPrintExcel
