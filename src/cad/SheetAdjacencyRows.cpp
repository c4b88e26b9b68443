/*
 * Writes the rows of the adjacent-parcel table on the sheet, in a T8 style and an A4 style, each
 * with a late-bound and a nanoCAD form. Each row takes the sheet's current text and looks up its
 * parcel from the parcels' last rows in smegLastRow. It prefixes the row's text with the letters
 * of its boundary stretch, then moves the text to the text layer and fits it to a width of 140. A
 * row beyond smegRowCount is parked on the template layer instead, except for the placeholder row
 * 1 of an empty table.
 */
#include "cad/SheetAdjacencyRows.h"

#include <QString>

#include "app/AppState.h"
#include "cad/SheetCad.h"
#include "cad/SheetTextFields.h"
#include "platform/drawing/CadText.h"

namespace mdlAcadPlanADD {

namespace {

using SheetCad::Form;
using SheetCad::TemplateLayer;
using SheetCad::TextLayer;

constexpr double RowWidth = 140;
// Rows 1 to 4 name only the letter where their stretch ends; from row 30 on a row is
// lettered only when it closes its parcel.
constexpr int LastShortRow = 4;
constexpr int LastLetteredRow = 29;
const QString Gap = QStringLiteral("  ");

QString letter(int index)
{
    return SheetCad::entry(app().sheet.smegAlphabet, index);
}

int firstRowOf(int parcel)
{
    // A parcel starts one row after the previous parcel's last row: with last rows 3 and 7, parcel
    // 2 starts at row 4.
    return parcel == 1 ? 1 : SheetCad::entry(app().sheet.smegLastRow, parcel - 1) + 1;
}

using Prefix = QString (*)(int row, int parcel);

// A parcel's closing row leads back to the letter of its first row.
QString prefixT8(int row, int parcel)
{
    // A parcel's last row is its closing row.
    const bool closing = row == SheetCad::entry(app().sheet.smegLastRow, parcel);
    const int end = closing ? firstRowOf(parcel) : row + 1;
    // Short rows carry no leading letter. Parcel 1 starts its prefix with "- ", and later parcels
    // add a leading space.
    if (row <= LastShortRow) return (parcel == 1 ? QStringLiteral("- ") : QStringLiteral(" - ")) + letter(end) + Gap;
    // With last rows 31 and 40, row 35 gets no prefix, and row 40 still gets its letter and the
    // first row's letter.
    if (row > LastLetteredRow && !closing) return {};
    return letter(row) + QStringLiteral(" - ") + letter(end) + Gap;
}

// Every row names both letters of its stretch; the thirtieth has no next letter.
QString prefixA4(int row, int parcel)
{
    const bool closing = row == SheetCad::entry(app().sheet.smegLastRow, parcel);
    // A non-closing row from the alphabet's size on gets no prefix, because it has no next letter.
    if (!closing && row >= int(app().sheet.smegAlphabet.size())) return {};
    return letter(row) + QStringLiteral(" - ") + letter(closing ? firstRowOf(parcel) : row + 1) + Gap;
}

void setRowNotMade(CadText& text, int row)
{
    const SheetState& sheet = app().sheet;
    // This covers an empty table, where row 1 gets "- А" and the owner name.
    if (row == 1 && sheet.smegRowsLast == 0) {
        text.setTextString(QStringLiteral("- А  ") + SheetCad::entry(sheet.docOwnerName, sheet.docCount));
        text.setLayer(TextLayer);
    } else {
        text.setLayer(TemplateLayer);
    }
    text.Update();
}

void setSmegRow(Form form, int row, Prefix prefix)
{
    const auto text = SheetCad::currentText(form);
    // The parcel is found before the row-count check, but only made rows use it.
    const int parcel = RowToUchIndex(row);
    // This row is beyond the ones filled in, so it takes the not-made branch.
    if (row > app().sheet.smegRowCount) return setRowNotMade(*text, row);
    text->setTextString(prefix(row, parcel) + SheetCad::entry(app().sheet.smegRowText, row));
    text->setLayer(TextLayer);
    text->Update();
    // The form decides which fitting routine runs on the current text.
    form == Form::LateBound ? FitTextBox(RowWidth) : FitTextBoxNano(RowWidth);
    text->Update();
}

}  // namespace

void SetSmegRowT8(int row)
{
    setSmegRow(Form::LateBound, row, prefixT8);
}

void SetSmegRowT8Nano(int row)
{
    setSmegRow(Form::Nano, row, prefixT8);
}

void SetSmegRow(int row)
{
    setSmegRow(Form::LateBound, row, prefixA4);
}

void SetSmegRowNano(int row)
{
    setSmegRow(Form::Nano, row, prefixA4);
}

int RowToUchIndex(int row)
{
    const std::vector<int>& lastRows = app().sheet.smegLastRow;
    // Returns the first parcel whose last row is not before the row. With last rows 3 and 7, row 5
    // gives parcel 2, and row 9, past every parcel, gives parcel 1.
    for (size_t i = 0; i < lastRows.size(); ++i)
        if (row <= lastRows[i]) return int(i) + 1;
    return 1;
}

}  // namespace mdlAcadPlanADD
