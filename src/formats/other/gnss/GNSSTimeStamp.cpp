/*
 * Takes a yyyy-mm-ddThh:mm:ss stamp apart by fixed positions and turns its month digits into a
 * Ukrainian genitive name for a date written in words.
 */
#include "formats/other/gnss/GNSSTimeStamp.h"

#include <cmath>

#include "platform/text/UkrainianMonths.h"
#include "platform/text/clsTextUtil.h"

namespace GNSSTimeStamp {

int month(const QString& stamp)
{
    const double number = clsTextUtil().LeadingNumber(stamp.mid(5, 2));
    // A month outside 1 to 12, or one with a fraction, gives 0, just as digits that hold no number
    // do.
    return number >= 1 && number <= 12 && std::trunc(number) == number ? int(number) : 0;
}

QString dateInWords(const QString& stamp)
{
    const QString name = UkrainianMonths::genitive(month(stamp));
    if (name.isEmpty()) return {};
    return stamp.mid(8, 2) + QLatin1Char(' ') + name + QLatin1Char(' ') + stamp.left(4);
}

QString time(const QString& stamp)
{
    return stamp.right(8);
}

}  // namespace GNSSTimeStamp
