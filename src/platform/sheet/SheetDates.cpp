/*
 * Converts between day serials and dates in either date system, with the phantom day 60 of the
 * 1900 system skipped in both directions.
 */
#include "platform/sheet/SheetDates.h"

#include <cmath>

namespace SheetDates {

namespace {

constexpr double kLastSerial1900 = 2958465;  // 31 December 9999
constexpr double kFirstDayAfterLeapBug = 61;

QDate epoch(bool dates1904)
{
    return dates1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
}

}  // namespace

std::optional<QDate> toDate(double serial, bool dates1904)
{
    const double day = std::floor(serial);
    const double first = dates1904 ? 0 : 1;
    const double last = dates1904 ? kLastSerial1900 - 1462 : kLastSerial1900;
    if (!(day >= first && day <= last) || (!dates1904 && day == 60)) return std::nullopt;
    // Day 1 is 1 January 1900; counted from the epoch, day 61 is 1 March.
    if (!dates1904 && day < kFirstDayAfterLeapBug) return QDate(1899, 12, 31).addDays(qint64(day));
    return epoch(dates1904).addDays(qint64(day));
}

double toSerial(const QDate& date, bool dates1904)
{
    const double serial = double(epoch(dates1904).daysTo(date));
    // 1 January 1900 lies two days after the epoch and gets serial 1; 1 March 1900 keeps 61.
    return !dates1904 && serial < kFirstDayAfterLeapBug ? serial - 1 : serial;
}

}  // namespace SheetDates
