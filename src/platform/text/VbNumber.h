#pragma once

#include <QLocale>
#include <QString>

// The number behaviours the exchange formats were defined by: reading that stops at
// the first character that is not part of a number, "0.00"-style masks that always
// write "." in files, and rounding of halves to even.
namespace VbNumber {

// Blanks are skipped, "." is the decimal point, an exponent is taken, reading stops at
// the first character that is not part of a number; 0 when there is no number at all.
double Val(const QString& text);

// Formats with a mask of zeros, an optional "." and more zeros ("0", "0.00", "0.000",
// "0.0000", "00000"); the integer zeros give the least number of integer digits.
// Halves round away from zero, as the masks did. The separator is always ".".
QString Format(double value, const QString& mask);

// The same mask for display in the user's locale (its decimal separator, no grouping).
QString FormatLocale(double value, const QString& mask, const QLocale& locale = QLocale());

// Rounds to the nearest whole number, halves to the even neighbour.
qint64 CInt(double value);

// The "general number" form: the shortest text that reads back to the value,
// no exponent for ordinary magnitudes, "." as separator, no trailing zeros.
QString GeneralNumber(double value);

}  // namespace VbNumber
