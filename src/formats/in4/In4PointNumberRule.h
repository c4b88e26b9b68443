#pragma once

#include <QString>

#include "model/In4Record.h"

class mPoint;

// What a point's number (NP) in an IN4 text is made of: the number a point may be written
// under, and that number as its point line carries it, which readers compare.
namespace In4PointNumberRule {

// A number as its point line carries it (the line's closing quote follows it): every change
// the records' rule makes, a backslash before that quote left out among them; made, when
// given, gets what the rule changed. Every writer of a point line writes this.
QString carried(const QString& number, In4Record::Alteration* made = nullptr);
// What a point is written under without a number from an exchange file: its key, or the
// number an IN4 file gave it (mPoint::fileNumber).
const QString& keyOf(const mPoint& point);
// Whether an exchange file gave the point a number (its PN, mPoint::xml_NM) other than its key.
bool hasOwnNumber(const mPoint& point);

}  // namespace In4PointNumberRule
