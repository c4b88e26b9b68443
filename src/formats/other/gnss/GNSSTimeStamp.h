#pragma once

#include <QString>

// A receiver's time stamp, written yyyy-mm-ddThh:mm:ss and taken apart by position.
namespace GNSSTimeStamp {

// The month of characters 6 and 7, read as a number (0 when they give none).
int month(const QString& stamp);

// "15 березня 2019": the day as written, the month's genitive name, the year; the empty
// text when the month is not 1 to 12.
QString dateInWords(const QString& stamp);

// The last eight characters: "10:20:30".
QString time(const QString& stamp);

}  // namespace GNSSTimeStamp
