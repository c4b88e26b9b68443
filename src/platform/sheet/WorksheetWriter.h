#pragma once

#include <QByteArray>
#include <pugixml.hpp>

class SharedStrings;
class Worksheet;

// Writes a Worksheet into its part: the part's document as the reader left it (or a new
// sheet's skeleton) gets the cells, columns, merged ranges, the used range, and the
// margins and selection when they were changed; texts go into the shared table.
namespace WorksheetWriter {

// The skeleton of a new, empty sheet's part.
void makeSkeleton(pugi::xml_document& part, bool selected);
QByteArray write(pugi::xml_document& part, const Worksheet& sheet, SharedStrings& strings);

}  // namespace WorksheetWriter
