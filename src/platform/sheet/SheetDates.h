#pragma once

#include <QDate>
#include <optional>

// Dates as a spreadsheet stores them: a serial number of days. In the 1900 system day 1 is
// 1 January 1900 and day 60 the 29 February 1900 that never was (kept for compatibility),
// so from day 61 on the serial counts from 30 December 1899. In the 1904 system day 0 is
// 1 January 1904.
namespace SheetDates {

// The day of a serial (its time of day dropped); nothing outside 1 January 1900 (1904)
// to 31 December 9999, and for the day 60 of the 1900 system.
std::optional<QDate> toDate(double serial, bool dates1904);
double toSerial(const QDate& date, bool dates1904);

}  // namespace SheetDates
