/*
 * Hands the answer and the open end to the shared interval expander with its Clip option.
 */
#include "office/ExcelRowRange.h"

#include "platform/text/NumberInterval.h"

namespace ExcelRowRange {

std::vector<qint16> parse(const QString& answer, int openEnd)
{
    return NumberInterval::expand(answer, openEnd, NumberInterval::Beyond::Clip);
}

}  // namespace ExcelRowRange
