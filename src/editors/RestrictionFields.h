#pragma once

#include <QString>
#include <optional>

#include "editors/PersonBlock.h"

class mUgodie;

// What the restriction pages show of a restriction's RestrictionInfo: the code (and the
// code list's shown text, from which the name is written), the establishing document, the
// term, and the beneficiary with the person/entity choice (none made: nothing). Dates as
// the date boxes take them. in4Term is the IN4 term box (LS part 3), which the XML term
// replaces on reading.
struct RestrictionValues {
    QString code;
    QString codeShown;
    QString name;
    QString documentType;
    QString documentName;
    QString documentDate;
    bool permanent = false;
    QString startDate;
    QString expirationDate;
    QString duration;
    QString in4Term;
    std::optional<bool> legalEntity;
    PersonValues beneficiary;

    bool operator==(const RestrictionValues&) const = default;
};

// A restriction's RestrictionInfo moved to and from the restriction pages. Every path is
// looked up inside the land use's own block. Reading changes only the values whose
// element exists, and makes no block; writing sets only elements that exist, and makes
// only the beneficiary's holder and the chosen person or entity. Of edited values only
// those that changed are written.
namespace RestrictionFields {

void read(const mUgodie& landUse, RestrictionValues& values);
// The element the block lacks, so that the name typed (RestrictionName) or the term's
// end and duration (Time) cannot be written; nothing when there is a place, or no block
// yet (one made has both).
std::optional<QString> missingName(const mUgodie& landUse);
std::optional<QString> missingTime(const mUgodie& landUse);
// The name typed wins over the title of a code chosen with it. The duration typed is the
// land use's IN4 term as well; a permanent term empties that term. An emptied name or
// duration keeps what the block holds.
void write(mUgodie& landUse, const Edited<RestrictionValues>& values);

// The title of the chosen code: the shown text less the code and one separator, trimmed;
// nothing while no code's item is shown.
std::optional<QString> titleOf(const QString& code, const QString& shown);

}  // namespace RestrictionFields
