#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

// The number behaviours the exchange formats were defined by: reading that stops at
// the first character that is not part of a number, "0.00"-style masks that always
// write "." in files, and rounding of halves to even.
namespace VbNumber {

// Blanks (anywhere, as in " 1 2.5" = 12.5) are skipped, "." is the decimal point, an
// exponent ("E" or "D") is taken, reading stops at the first character that is not part
// of a number; 0 when there is no number at all or it lies beyond the range of a double.
double Val(const QString& text);

// Formats with a mask of "#" and "0", an optional "." and more "0" then "#" ("0",
// "#0.00", "0.000", "0.0000", "00000"); the integer zeros give the least number of
// integer digits, the decimal zeros the digits always written, a decimal "#" a digit
// written only when not a trailing zero. The value is first taken to 15 significant
// digits, so 1.005 with "0.00" gives "1.01"; halves then round away from zero, as the
// masks did. A result that rounds to zero carries no sign. The separator is always ".".
QString Format(double value, const QString& mask);
// Val(Format(value, mask)), without making the text.
double FormattedValue(double value, const QString& mask);

// The same mask for display in the user's locale (its decimal separator, no grouping); the
// empty mask gives the general number form (GeneralNumber) in that locale.
QString FormatLocale(double value, const QString& mask, const QLocale& locale = QLocale());

// Rounds to the nearest whole number, halves to the even neighbour.
qint64 CInt(double value);

// The same into a 32-bit integer: nothing when the result lies beyond its range or the
// value is not a number (where the conversion fails, its target keeps its value).
std::optional<qint32> CLng(double value);

// The "general number" form: at most 15 significant digits, no trailing zeros, "." as
// separator; an exponent ("1E+15", "1E-05") only below 0.0001 or from 1E+15 on.
QString GeneralNumber(double value);
// The same into a buffer of the caller's, for texts made by the thousand; the view
// points into the buffer and is followed there by a null character.
using NumberBuffer = std::array<char, 32>;
std::string_view GeneralNumber(double value, NumberBuffer& buffer);
// The same with the locale's decimal separator: a number written as text for the user.
QString GeneralNumberLocale(double value, const QLocale& locale = QLocale());

}  // namespace VbNumber
