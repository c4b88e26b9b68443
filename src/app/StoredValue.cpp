/*
 * Converts settings texts to numbers and Booleans: numbers are read in the C locale after
 * trimming, and a Boolean that is neither "True" nor "False" is read as a number.
 */
#include "app/StoredValue.h"

#include <QLocale>

namespace StoredValue {

bool toNumber(const QString& text, double& value)
{
    QString t = text.trimmed();
    // The C locale takes only ".", so "2,5" becomes "2.5" first; a result that is not finite is
    // refused.
    t.replace(',', '.');
    bool ok = false;
    value = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(value);
}

bool toBool(const QString& text, bool& value)
{
    const QString t = text.trimmed();
    const bool isTrue = t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    if (isTrue || t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        value = isTrue;
        return true;
    }
    double number = 0;
    if (!toNumber(t, number)) return false;
    value = number != 0;
    return true;
}

}  // namespace StoredValue
