/*
 * Builds the catalogue as a Writer table. The table starts with one column, is widened to a
 * 33-column grid and is then merged row by row into the nine catalogue columns before the title,
 * header, body lines and points are written. Cell names change as merges proceed, so each later
 * step names cells as they stand after the merges before it. The perimeter, area and compiler's
 * lines follow the table as plain paragraphs.
 */
#include "office/KatalogToWriter.h"

#include <QCoreApplication>

#include "app/AppState.h"
#include "model/mPoint.h"
#include "model/mProj.h"
#include "office/KatalogTitleText.h"
#include "platform/text/VbNumber.h"
#include "platform/wordproc/OdtDocument.h"

namespace mdlPrintExcel {
namespace {

constexpr int kCentred = 3;
constexpr int kLeft = 0;
constexpr double kTextSize = 10;
constexpr double kRowHeightCm = 0.5;
constexpr int kGridColumns = 33;
constexpr int kTitleRows = 3;
constexpr int kHeadRows = 3;

enum Side { Top = 1, Bottom = 2, Left = 3, Right = 4, All = 5 };

const QString kColumns = QStringLiteral("ABCDEFGHI");

QString cell(QChar column, int row)
{
    return column + QString::number(row);
}

QString number(double value, const QString& mask)
{
    return VbNumber::FormatLocale(value, mask);
}

// The catalogue value valueAt point i; 0 where the catalogue holds fewer points.
double valueAt(const std::vector<double>& values, int i)
{
    return i >= 0 && size_t(i) < values.size() ? values[size_t(i)] : 0.0;
}

void write(OdtTable& table, const QString& name, const QString& text)
{
    table.setCellText(name, text, kCentred, kTextSize);
}

void mergeRange(OdtTable& table, const QString& range)
{
    // "A1:I1" splits into the names of its two corner cells.
    table.merge(range.section(u':', 0, 0), range.section(u':', 1, 1));
}

// Each row's 33 grid columns become the nine cells A to I, 2, 4, 4, 4, 4, 4, 4, 4 and 3
// columns wide: every pass merges in each row, and the cells right of a merge move up a letter.
void mergeRows(OdtTable& table, int rows)
{
    static const char* const kPasses[][2] = {{"A", "B"}, {"B", "E"}, {"C", "F"}, {"D", "G"}, {"E", "H"},
                                             {"F", "I"}, {"G", "J"}, {"H", "K"}, {"I", "K"}};
    for (const auto& pass : kPasses) {
        for (int row = 1; row <= rows; ++row) {
            table.merge(QLatin1String(pass[0]) + QString::number(row), QLatin1String(pass[1]) + QString::number(row));
            if (pass[0][0] == 'A') table.clearBorder(cell(u'A', row), Top);
        }
    }
}

void writeTitle(OdtTable& table, const KatalogTitleText::Lines& title)
{
    for (const char* range : {"A1:I1", "A2:I2", "A3:I3"}) mergeRange(table, QLatin1String(range));
    // The first two title rows lose every border; the third keeps its bottom, which stays as the
    // line above the header.
    table.clearBorder(QStringLiteral("A1"), All);
    table.clearBorder(QStringLiteral("A2"), All);
    for (Side side : {Top, Left, Right}) table.clearBorder(QStringLiteral("A3"), side);
    write(table, QStringLiteral("A1"), title.line1);
    write(table, QStringLiteral("A2"), title.line2);
    write(table, QStringLiteral("A3"), title.line3);
}

void writeHeader(OdtTable& table)
{
    for (const char* range : {"A4:A6", "F4:F6", "I4:I6", "G4:H5", "B4:E4", "B5:C5", "C5:D5"})
        mergeRange(table, QLatin1String(range));
    // The names are those the cells have after the merges above.
    static const char* const kTexts[][2] = {
        {"A4", "№№     п/п"}, {"B4", "Кути"}, {"B5", "праві"}, {"B6", "град."}, {"C6", "хв."},
        {"C5", "дирекційні"}, {"D6", "град."}, {"E6", "хв."}, {"C4", "Довжина лінії"},
        {"D4", "Координати"}, {"E4", "Назва пункту"}, {"G6", "X"}, {"H6", "Y"}};
    for (const auto& text : kTexts) write(table, QLatin1String(text[0]), QString::fromUtf8(text[1]));
}

// No line between the body rows; the frame and the lines between the columns stay.
void clearBodyLines(OdtTable& table, int lastRow)
{
    // Body rows start after the three title and three header rows, at row 7. Example: 2 points
    // give rows 7 to 10: row 7 loses its bottom line, rows 8 and 9 both lines, row 10 its top.
    const int firstRow = kTitleRows + kHeadRows + 1;
    for (QChar column : kColumns) {
        table.clearBorder(cell(column, firstRow), Bottom);
        for (int row = firstRow + 1; row < lastRow; ++row) {
            table.clearBorder(cell(column, row), Top);
            table.clearBorder(cell(column, row), Bottom);
        }
        table.clearBorder(cell(column, lastRow), Top);
    }
}

// Point i fills row 2i + 5 with its own values and row 2i + 6 with those of its side.
void writePoint(OdtTable& table, const Katalog& k, int i, const QString& name)
{
    // Point 1 takes rows 7 and 8, right below the header.
    const int row = 2 * i + 5;
    write(table, cell(u'A', row), number(i, QStringLiteral("0")));
    write(table, cell(u'B', row), number(valueAt(k.katUgolVnGrad, i), QStringLiteral("0")));
    // Minutes take the catalogue's own katFmtMin format; the other columns use fixed masks.
    write(table, cell(u'C', row), number(valueAt(k.katUgolVnMin, i), k.katFmtMin));
    write(table, cell(u'D', row + 1), number(valueAt(k.katDirGrad, i), QStringLiteral("0")));
    write(table, cell(u'E', row + 1), number(valueAt(k.katDirMin, i), k.katFmtMin));
    write(table, cell(u'F', row + 1), number(valueAt(k.katDlina, i), QStringLiteral("0.00")));
    write(table, cell(u'G', row), number(valueAt(k.katX, i), QStringLiteral("0.00")));
    write(table, cell(u'H', row), number(valueAt(k.katY, i), QStringLiteral("0.00")));
    write(table, cell(u'I', row), name);
}

QString pointName(const QString& key)
{
    const mProj* project = app().curProj.get();
    const auto point = project ? project->colPoints.Item_ID(key) : nullptr;
    // A key that names no point gives an empty name, while the numbers of that point's rows are
    // still written.
    return point ? point->p_Id.trimmed() : QString();
}

void writeFooter(OdtDocument& document, const Katalog& k)
{
    const Settings& settings = app().settings;
    document.insertParagraphBreak();
    document.insertText(QStringLiteral("Периметр: ") + number(k.katPerimetr, k.katFmtDlina) + QStringLiteral(" м") +
                            QString(16, u' ') + QStringLiteral("Площа :") + number(k.katPlosad, settings.okrSquare) +
                            QStringLiteral(" га"),
                        kLeft, kTextSize);
    // Three paragraph breaks leave empty lines between the totals and the compiler's line.
    for (int i = 0; i < 3; ++i) document.insertParagraphBreak();
    // Only Ispoln is named here, with no check of a flag or of Sostavil.
    document.insertText(QStringLiteral("Склав: _____________ ") + settings.Ispoln, kLeft, kTextSize);
}

}  // namespace

bool KatalogToWriter(OdtDocument& document, const QStringList& contour)
{
    const int n = int(contour.size());
    // kMaxWriterKatalogPoints is (32767 - 6) / 2 = 16380, whose 2 * 16380 + 6 = 32766 rows stay
    // within the limit.
    if (n < 1 || n > kMaxWriterKatalogPoints) return false;
    const ModelObject* selected = app().colSelected.empty() ? nullptr : app().colSelected.front().get();
    const KatalogTitleText::Lines title = KatalogTitleText::forObject(selected, KatalogTitleText::Layout::Writer);
    // Example: 3 points give 6 + 6 = 12 rows.
    const int rows = 2 * n + kTitleRows + kHeadRows;
    // The name carries the document's table count, e.g. "numb2" for a document holding two tables.
    OdtTable table = document.addTable(rows, 1, QStringLiteral("numb") + QString::number(document.tableCount()));
    // The one column plus 32 more gives the 33 grid columns that mergeRows expects.
    table.insertColumns(0, kGridColumns - 1);
    for (int row = 0; row < rows; ++row) table.setRowHeight(row, kRowHeightCm, true);
    mergeRows(table, rows);
    writeTitle(table, title);
    writeHeader(table);
    clearBodyLines(table, rows);
    // Lets the application handle pending events between the table's layout and the point rows.
    QCoreApplication::processEvents();
    const Katalog& k = app().katalog;
    // Point i reads index i of each catalogue array, with contour key i - 1 for its name.
    for (int i = 1; i <= n; ++i) writePoint(table, k, i, pointName(contour.at(i - 1)));
    writeFooter(document, k);
    return true;
}

}  // namespace mdlPrintExcel
