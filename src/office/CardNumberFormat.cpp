#include "office/CardNumberFormat.h"

#include "platform/text/VbNumber.h"
#include "platform/text/clsTextUtil.h"

namespace mdlRegCard {

QString FormatNum(double value, const QString& pattern)
{
    return VbNumber::FormatLocale(value, pattern, QLocale());
}

std::optional<QString> FormatNum(const QString& value, const QString& pattern)
{
    const std::optional<double> number = clsTextUtil().TextToNumber(value);
    if (!number) return std::nullopt;
    return FormatNum(*number, pattern);
}

}  // namespace mdlRegCard
