#pragma once

#include <QString>
#include <pugixml.hpp>

class SharedStrings;
class Worksheet;

// Reads a worksheet part into a Worksheet. The cells, columns and merged ranges move into
// the sheet and leave the part's document; everything else stays there for the writer
// to put back as it was.
namespace WorksheetReader {

struct Limits {
    qint64 maxCells = 4'000'000;
};

// False, with the reason, for a part that is not a worksheet, addresses a cell outside
// the sheet, or holds more cells than the limit.
bool read(pugi::xml_document& part, Worksheet& sheet, const SharedStrings& strings, QString* error,
          const Limits& limits = {});

}  // namespace WorksheetReader
