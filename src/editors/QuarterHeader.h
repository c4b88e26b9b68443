#pragma once

#include <QString>
#include <optional>

#include "editors/ExecutorValues.h"

class ModelContext;
class XmlDoc;

// What the quarter editor shows of the exchange file's header: the file's service data,
// the executing organisation (its name and the direct executor's name are the documents'
// and are not used here), the receiving body, the coordinate system chosen and the two
// regional officials. Dates as the date boxes take them.
struct QuarterHeaderValues {
    QString coordinateCode;
    QString coordinateParameter;
    QString heightSystem;  // its IN4 code (HeightSystem)
    QString fileId;
    QString fileDate;
    QString formatVersion;
    QString software;
    QString softwareVersion;
    QString receiverName;
    QString receiverIdentifier;
    ExecutorValues executor;
    QString localAuthorityHead;
    QString landResourcesHead;

    bool operator==(const QuarterHeaderValues&) const = default;
};

// The header elements of a project's XML document, each found by its path from the
// document root (the first match). Only the children of the coordinate system, the height
// system and the unit of measurement are ever made: a missing element keeps its value out
// of the document on writing and leaves the value as it was on reading.
namespace QuarterHeader {

// The service data (with the defaults "-", "0.7", the current date, "Сартол" and the
// program's version for missing elements), the executing organisation and its address
// (region and district without their words). Reading changes nothing in the document.
// The coordinate system and the officials are not read: the editor shows the model's.
void read(const XmlDoc& document, const ModelContext& context, QuarterHeaderValues& values);

// Everything above into the document, FileGUID the other way: its text into fileId. The
// identification code goes to TaxNumber when longer than 9 characters, else to EDRPOU,
// and the other of the two is emptied so that a read never shows an old code again. An
// address written gets the Country "804". With the values the editor showed (shown),
// only what differs from them is written: a value the user left is neither normalised
// nor written again, and no system of the metric information is replaced.
void write(XmlDoc& document, QuarterHeaderValues& values, std::optional<QuarterHeaderValues> shown = std::nullopt);

}  // namespace QuarterHeader
