/*
 * Turns a typed value into a number, warning through the shared prompts and falling back to 0.
 * ReadNumber tries the locale's strict reading first, then the lenient leading-number reading, and
 * checked applies the upper limit to both.
 */
#include "app/ServiceReadNumber.h"

#include <QLocale>

#include "app/AppState.h"
#include "platform/text/VbNumber.h"
#include "platform/ui/Prompts.h"

namespace mdlServiceFunc {

namespace {

constexpr double largest = 1e20;

void warn(const QString& text)
{
    app().prompts().message(text, QStringLiteral("Внимание"), Prompts::Icon::Warning);
}

double checked(double number)
{
    if (number <= largest) return number;
    warn(QStringLiteral("Очень большое значение, повторите ввод"));
    return 0;
}

}  // namespace

double ReadNumber(const QVariant& value)
{
    bool ok = false;
    double number = value.typeId() == QMetaType::QString ? QLocale().toDouble(value.toString().trimmed(), &ok)
                                                          : value.toDouble(&ok);
    if (ok) return checked(number);
    // An invalid value, or one with no text form, has nothing for Val to read, so it is refused
    // here.
    if (!value.canConvert<QString>() || !value.isValid()) {
        warn(QStringLiteral("Ошибка ввода, повторите ввод"));
        return 0;
    }
    return checked(VbNumber::Val(value.toString()));
}

}  // namespace mdlServiceFunc
