#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "platform/sheet/CellAddress.h"

class Worksheet;

// A cell's value as text, the way the table readers take it: an empty cell gives an empty
// text, a text itself, a number its general form (at most 15 significant digits) with the
// locale's decimal separator, a number in a date format its day as "dd.mm.yyyy", a truth
// value "True" or "False". An error value (a failed formula) cannot be read: nothing.
std::optional<QString> cellText(const Worksheet& sheet, CellRef cell, const QLocale& locale = QLocale());
