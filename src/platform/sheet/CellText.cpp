/*
 * Reads a cell's value as text, with numbers shaped by the cell's format and the locale.
 */
#include "platform/sheet/CellText.h"

#include "platform/sheet/SheetDates.h"
#include "platform/sheet/Worksheet.h"
#include "platform/text/VbNumber.h"

namespace {

QString numberText(const Worksheet& sheet, CellRef cell, double number, const QLocale& locale)
{
    // A date-formatted number that SheetDates cannot turn into a day falls through to the general
    // form.
    if (sheet.isDateFormatted(cell))
        if (const std::optional<QDate> day = SheetDates::toDate(number, sheet.dates1904()))
            return day->toString(QStringLiteral("dd.MM.yyyy"));
    QString text = VbNumber::GeneralNumber(number);
    // Each '.' in the general form becomes the locale's decimal point.
    return text.replace(u'.', locale.decimalPoint());
}

}  // namespace

std::optional<QString> cellText(const Worksheet& sheet, CellRef cell, const QLocale& locale)
{
    const CellValue value = sheet.value(cell);
    switch (value.type()) {
    case CellValue::Type::Empty: return QString();
    case CellValue::Type::Text: return value.toText();
    case CellValue::Type::Number: return numberText(sheet, cell, value.toNumber(), locale);
    case CellValue::Type::Boolean: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Error values leave the switch and give nothing.
    case CellValue::Type::Error: break;
    }
    return std::nullopt;
}
