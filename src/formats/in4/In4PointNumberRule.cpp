#include "formats/in4/In4PointNumberRule.h"

#include "model/mPoint.h"

namespace In4PointNumberRule {

namespace {

// What the reader of a point line takes for a separator in its number.
constexpr In4Record::Separators kSeparators = In4Record::Comma | In4Record::EscapedQuote;

}  // namespace

QString carried(const QString& number, In4Record::Alteration* made)
{
    return In4Record::carriedBeforeQuote(number, kSeparators, made);
}

const QString& keyOf(const mPoint& point)
{
    return point.fileNumber.isEmpty() ? point.p_Id : point.fileNumber;
}

bool hasOwnNumber(const mPoint& point)
{
    return !point.xml_NM.trimmed().isEmpty() && point.xml_NM != keyOf(point);
}

}  // namespace In4PointNumberRule
