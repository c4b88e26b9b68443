#pragma once

#include <QString>
#include <functional>
#include <pugixml.hpp>
#include <vector>

#include "platform/sheet/XmlPartBudget.h"

class SharedStrings;
class Worksheet;

// Reads a worksheet part into a Worksheet. The cells, columns and merged ranges move into
// the sheet and leave the part's document; everything else stays there for the writer
// to put back as it was.
namespace WorksheetReader {

struct Limits {
    qint64 maxCells = 4'000'000;
};

// Told the cells read so far after each row; false stops the reading.
using CellsRead = std::function<bool(qint64 cells)>;

// False, with the reason, for a part that is not a worksheet, addresses a cell outside
// the sheet, or holds more cells than the limit, and when `cellsRead` stopped the reading.
bool read(pugi::xml_document& part, Worksheet& sheet, const SharedStrings& strings, QString* error,
          const Limits& limits = {}, const CellsRead& cellsRead = {});

// What reading a sheet keeps beside the part's tree: its cells, rows, columns, formulas
// and merged ranges, the attributes of rows, columns and formulas copied too.
std::vector<XmlPartBudget::Kept> keptElements();

}  // namespace WorksheetReader
