#include "platform/text/UkrainianMonths.h"

#include <array>

namespace UkrainianMonths {

QString genitive(int month)
{
    static const std::array<const char16_t*, 12> kNames = {u"січня",  u"лютого",  u"березня",  u"квітня",
                                                          u"травня", u"червня",  u"липня",    u"серпня",
                                                          u"вересня", u"жовтня", u"листопада", u"грудня"};
    if (month < 1 || month > 12) return QString();
    return QString::fromUtf16(kNames[static_cast<std::size_t>(month - 1)]);
}

}  // namespace UkrainianMonths
