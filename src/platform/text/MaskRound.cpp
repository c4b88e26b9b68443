#include "platform/text/MaskRound.h"

#include "platform/text/VbNumber.h"

namespace MaskRound {

double apply(double value, const QString& mask)
{
    if (mask.isEmpty()) return value;
    return VbNumber::FormattedValue(value, mask);
}

}  // namespace MaskRound
