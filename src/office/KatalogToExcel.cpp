/*
 * Writes a whole catalogue block to Excel. KatalogToExcel places the block from
 * app().numStrokExcel and app().katalog and refuses it when the next block's row would pass the
 * 16-bit limit. It then has KatalogTitle lay out the frame, KatalogRows write two rows per point
 * and KatalogFooter write the totals and signatures. Values come from the shared app().katalog by
 * the 1-based point number, and each cell is written as formatted text.
 */
#include "office/KatalogToExcel.h"

#include "app/AppState.h"
#include "model/mPoint.h"
#include "model/mProj.h"
#include "office/KatalogBlock.h"
#include "office/KatalogTitle.h"
#include "office/PrintExcelCells.h"
#include "platform/text/VbNumber.h"
#include "platform/text/mdlDopFuction.h"

namespace mdlPrintExcel {
namespace {

const QString kUnderline = QStringLiteral("_____________ ");

// The cells of point i: the column, whether the value stands in the lower row, the
// catalogue array (none: the number i) and the format (none: okrCoord).
struct PointColumn {
    char column;
    bool lower;
    std::vector<double> Katalog::*values;
    const char* mask;
};

const PointColumn kPointColumns[] = {
    {'A', false, nullptr, "0"},
    {'B', false, &Katalog::katUgolVnGrad, "0"},
    {'C', false, &Katalog::katUgolVnMin, "#0.00"},
    {'D', true, &Katalog::katDirGrad, "0"},
    {'E', true, &Katalog::katDirMin, "#0.00"},
    {'F', true, &Katalog::katDlina, "0.00"},
    {'G', false, &Katalog::katX, nullptr},
    {'H', false, &Katalog::katY, nullptr},
};

QString column(char letter)
{
    return QString(QChar::fromLatin1(letter));
}

double at(const std::vector<double>& values, int i)
{
    // An index outside the array gives 0, so a catalogue shorter than the contour writes zeros
    // rather than reading past its end.
    return i >= 0 && size_t(i) < values.size() ? values[size_t(i)] : 0.0;
}

QString pointValue(const PointColumn& cell, const Katalog& k, int i)
{
    // The number column has no array and writes i itself: point 3 gives "3" through mask "0".
    const double value = cell.values ? at(k.*cell.values, i) : double(i);
    return VbNumber::FormatLocale(value, cell.mask ? QString::fromLatin1(cell.mask) : app().settings.okrCoord);
}

void writePoint(Worksheet& sheet, int upper, int i, const QString& name)
{
    const Katalog& k = app().katalog;
    for (const PointColumn& cell : kPointColumns) {
        const QString value = pointValue(cell, k, i);
        // Each column writes its value into one row of the pair and an empty text into the other,
        // so both cells of every pair are written.
        SetCell(sheet, column(cell.column), upper, cell.lower ? QString() : value);
        SetCell(sheet, column(cell.column), upper + 1, cell.lower ? value : QString());
    }
    SetCell(sheet, QStringLiteral("I"), upper, name);
    SetCell(sheet, QStringLiteral("I"), upper + 1, QString());
}

// "Склав: _____________ " and the compiler's name, or the executor's initials and surname
// ("Іваненко Петро Сидорович" gives "П.С. Іваненко"; a missing word counts as empty).
QString sostavilLine()
{
    const Settings& settings = app().settings;
    const QString line = QStringLiteral("Склав: ") + kUnderline;
    if (!settings.Sostavil.trimmed().isEmpty()) return line + settings.Sostavil;
    QString executor = settings.Ispoln.trimmed();
    if (executor.isEmpty()) return line;
    const auto word = [&executor](int n) { return mdlDopFuction::GetWord(executor, n, false); };
    // With one word, "Іваненко" gives "Склав: _____________ .. Іваненко", since the missing words
    // count as empty.
    return line + word(1).left(1) + u'.' + word(2).left(1) + QStringLiteral(". ") + word(0);
}

}  // namespace

void KatalogRows(Worksheet& sheet, const KatalogBlock& block, const QStringList& contour)
{
    const mProj* project = app().curProj.get();
    const bool numbered = app().settings.PorNomInNamePnt;
    // Stops at the block's n or at the contour's end, whichever comes first; n is one less than
    // katKol when the contour is listed closed.
    for (int i = 1; i <= block.n && i <= contour.size(); ++i) {
        const auto point = project ? project->colPoints.Item_ID(contour.at(i - 1)) : nullptr;
        if (!point) return;
        // The upper row is R+2i+4: for R = 1, point 1 takes rows 7 and 8.
        writePoint(sheet, block.R + 2 * i + 4, i, numbered ? QString::number(i) : point->xml_Desc.trimmed());
    }
}

void KatalogFooter(Worksheet& sheet, const KatalogBlock& block)
{
    const Settings& settings = app().settings;
    const Katalog& k = app().katalog;
    const int L = block.L();
    SetCell(sheet, QStringLiteral("B"), L + 2,
            QStringLiteral("Периметр полігону: ") + VbNumber::FormatLocale(k.katPerimetr, QStringLiteral("#0.00")) +
                QStringLiteral(" м"));
    SetCell(sheet, QStringLiteral("F"), L + 2,
            QStringLiteral("Площа полігону: ") + VbNumber::FormatLocale(k.katPlosad, settings.okrSquare) +
                QStringLiteral(" га"));
    if (settings.flagSostavil) SetCell(sheet, QStringLiteral("B"), L + 4, sostavilLine());
    if (settings.flagProveril)
        SetCell(sheet, QStringLiteral("F"), L + 4, QStringLiteral("Перевірив: ") + kUnderline + settings.Proveril);
}

std::optional<int> KatalogToExcel(Worksheet& sheet, const QStringList& contour)
{
    const KatalogBlock block = KatalogBlock::at(app().numStrokExcel, app().katalog);
    // Checked before anything is written, so a refused block leaves the sheet as it was.
    if (!block.fits()) return std::nullopt;
    const auto& selected = app().colSelected;
    KatalogTitle(sheet, block,
                 KatalogTitleText::forObject(selected.empty() ? nullptr : selected.front().get(),
                                             KatalogTitleText::Layout::Excel));
    KatalogRows(sheet, block, contour);
    KatalogFooter(sheet, block);
    // Example: R = 1 and katCount 5 give 1 + 10 + 11 = 22.
    return block.nextRow();
}

}  // namespace mdlPrintExcel
