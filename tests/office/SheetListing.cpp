/*
 * Builds the listing from small helpers that each return one piece of text. The page, sizes, and
 * merges-and-selection sections each end with a newline and are written even when empty. The cell
 * lines follow the order of the sheet's row map and, within each row, the order of its stored
 * cells. Each per-cell helper returns either nothing or text that starts with a space, so cellLine
 * can join them without separators. Cell numbers use VbNumber's general form, while margins and
 * sizes use the "0.##" pattern.
 */
#include "office/SheetListing.h"

#include <QStringList>

#include "platform/sheet/Worksheet.h"
#include "platform/text/VbNumber.h"

namespace {

QString number(double value)
{
    // Margins, widths and heights are written with at most two decimals.
    return VbNumber::Format(value, QStringLiteral("0.##"));
}

QString value(const CellValue& value)
{
    switch (value.type()) {
    case CellValue::Type::Empty: return QStringLiteral("(empty)");
    // Quoting keeps an empty text apart from an empty cell, and a text "5" apart from the number
    // 5.
    case CellValue::Type::Text: return u'"' + value.toText() + u'"';
    case CellValue::Type::Number: return VbNumber::GeneralNumber(value.toNumber());
    default: return QStringLiteral("(other)");
    }
}

QString alignment(const Alignment& a)
{
    // The names are indexed by the enums' integer values, so their order must follow the order of
    // the enumerators.
    static const char* const horizontal[] = {"general", "left", "center", "right", "fill", "justify", "centerContinuous", "distributed"};
    static const char* const vertical[] = {"top", "center", "bottom", "justify", "distributed"};
    // A default alignment adds nothing, so most cell lines carry no alignment part.
    if (a == Alignment{}) return {};
    QString text = QStringLiteral(" align=%1/%2").arg(QLatin1String(horizontal[int(a.horizontal)]),
                                                      QLatin1String(vertical[int(a.vertical)]));
    if (a.wrapText) text += QStringLiteral(" wrap");
    if (a.shrinkToFit) text += QStringLiteral(" shrink");
    if (a.indent) text += QStringLiteral(" indent=%1").arg(a.indent);
    if (a.rotation) text += QStringLiteral(" rotation=%1").arg(a.rotation);
    return text;
}

QString borders(const Worksheet& sheet, CellRef cell)
{
    // Sides are listed in this fixed order and only when drawn; for example, a cell with left and
    // bottom lines gives " border=L=…,B=…".
    static const std::pair<BorderSide, const char*> sides[] = {
        {BorderSide::Left, "L"}, {BorderSide::Top, "T"}, {BorderSide::Bottom, "B"}, {BorderSide::Right, "R"},
        {BorderSide::DiagonalDown, "DD"}, {BorderSide::DiagonalUp, "DU"}};
    QStringList drawn;
    for (const auto& [side, name] : sides)
        if (const QString line = sheet.border(cell, side); !line.isEmpty()) drawn << QLatin1String(name) + u'=' + line;
    return drawn.isEmpty() ? QString() : QStringLiteral(" border=") + drawn.join(u',');
}

QString cellLine(const Worksheet& sheet, CellRef cell)
{
    // The default "General" format is left out, and any other format is shown after " format=".
    const QString format = sheet.numberFormat(cell);
    return cell.text() + u' ' + value(sheet.value(cell)) +
           (format == QLatin1String("General") ? QString() : QStringLiteral(" format=") + format) +
           alignment(sheet.alignment(cell)) + borders(sheet, cell);
}

QString page(const Worksheet& sheet)
{
    return QStringLiteral("margins left=%1 top=%2 right=%3\n")
        .arg(number(sheet.margin(MarginSide::Left)), number(sheet.margin(MarginSide::Top)),
             number(sheet.margin(MarginSide::Right)));
}

QString sizes(const Worksheet& sheet)
{
    QStringList widths;
    // Each stored column span is walked from its first column to span.last, and only columns with
    // an explicit width are listed, named by letter.
    for (const auto& [first, span] : sheet.data().columns.spans())
        for (int column = first; column <= span.last; ++column)
            if (const auto width = sheet.columnWidth(column)) widths << CellAddress::columnName(column) + u'=' + number(*width);
    QStringList heights;
    // Only rows with an explicit height are listed.
    for (const auto& [row, data] : sheet.data().rows)
        if (data.height) heights << QString::number(row) + u'=' + number(*data.height);
    return QStringLiteral("widths ") + widths.join(u' ') + QStringLiteral("\nheights ") + heights.join(u' ') + u'\n';
}

QString mergesAndSelection(const Worksheet& sheet)
{
    QStringList merges;
    for (const CellRange& range : sheet.merges()) merges << range.text();
    // A sheet without a selection leaves the selection line empty after its label.
    const auto selection = sheet.selection();
    return QStringLiteral("merges ") + merges.join(u' ') + QStringLiteral("\nselection ") +
           (selection ? selection->text() : QString()) + u'\n';
}

}  // namespace

QString sheetListing(const Worksheet& sheet)
{
    QString listing = page(sheet) + sizes(sheet) + mergesAndSelection(sheet);
    // Each cell's reference is built from its row key and the column stored in the cell.
    for (const auto& [row, data] : sheet.data().rows)
        for (const SheetCell& cell : data.cells) listing += cellLine(sheet, {row, cell.column}) + u'\n';
    return listing;
}
