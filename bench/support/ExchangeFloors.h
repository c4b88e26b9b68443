#pragma once

#include <QString>

#include "support/ProcessCost.h"

// The floors the exchange paths are measured against, each meant as the first work of a
// fresh process, so that it too pays for the memory it touches first.
namespace ExchangeFloors {

// An IN4 file's lines as the reader's own line source gives them (In4FileLines): read, decoded
// from Windows-1251 and cut a block at a time, the least the reader does with the file and in
// its way, not one whole-file decode whose speed follows the allocator's history.
ProcessCost in4Lines(const QString& in4File);

// A plain save of what Save As XML writes: the XML file, parsed beforehand, saved by
// pugixml to a file beside it, and the IN4 text of the ".tmp" file, decoded beforehand,
// encoded in Windows-1251 and written.
ProcessCost plainXmlSave(const QString& xmlFile, const QString& tmpFile);

// pugixml's load of the XML file into a document, with its default options.
ProcessCost pugixmlLoad(const QString& xmlFile);

}  // namespace ExchangeFloors
