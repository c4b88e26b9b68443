/*
 * Checks whether a number's two-decimal text has seven characters before its point.
 */
#include "app/mdlServiceFunc.h"

#include "platform/text/VbNumber.h"

namespace mdlServiceFunc {

bool HasSevenIntDigits(double value)
{
    return VbNumber::Format(value, QStringLiteral("#0.00")).indexOf(u'.') == 7;
}

}  // namespace mdlServiceFunc
