#pragma once

#include <QString>

// The number formats a workbook names by number instead of by code (the built-in ones),
// and which codes show a number as a date.
namespace NumberFormats {

// The code of a built-in format ("0.00" for 2, "@" for 49); empty for a number that names
// none.
QString builtinCode(int id);
// The number of the built-in format with that code; -1 when the code is no built-in one.
int builtinId(const QString& code);
// Built-in formats that show dates and times but have no fixed code (they follow the
// regional settings of the program that shows them).
bool isBuiltinDate(int id);
// The code shows a number as a date or a time: it holds day, month, year, hour or second
// placeholders outside quoted and escaped literals.
bool isDateCode(const QString& code);

}  // namespace NumberFormats
