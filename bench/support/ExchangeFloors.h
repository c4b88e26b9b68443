#pragma once

#include <QString>

#include "support/ProcessCost.h"

// The floors the exchange paths are measured against, each meant as the first work of a
// fresh process, so that it too pays for the memory it touches first.
namespace ExchangeFloors {

// An IN4 file's bytes decoded from Windows-1251 into one text and cut into lines, each a
// view into that text, held in one vector reserved before.
ProcessCost in4DecodeAndSplit(const QString& in4File);

// A plain save of what Save As XML writes: the XML file, parsed beforehand, saved by
// pugixml to a file beside it, and the IN4 text of the ".tmp" file, decoded beforehand,
// encoded in Windows-1251 and written.
ProcessCost plainXmlSave(const QString& xmlFile, const QString& tmpFile);

// pugixml's load of the XML file into a document, with its default options.
ProcessCost pugixmlLoad(const QString& xmlFile);

}  // namespace ExchangeFloors
