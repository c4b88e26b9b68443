/*
 * Lays out one sheet with a font size, alignment, text format, column widths, a merge, borders,
 * row heights, margins and a selection, saves it once, and checks that both LibreOffice and this
 * engine read that layout back. Further tests on freshly created workbooks cover how clearing a
 * border edge affects the neighbouring cell, how typed entries become numbers or texts under a
 * locale, and what merging does to values and to overlapping merges. Cells are addressed as {row,
 * column} throughout.
 */
#include <cmath>

#include "platform/sheet/Worksheet.h"
#include "sheet/SheetFixture.h"
#include "support/FlatSpreadsheet.h"

namespace {

CellRange range(const char16_t* text)
{
    // Dereferences without a check, so only texts known to parse may be passed.
    return *CellRange::parse(text);
}

class SheetFormats : public SheetFixture {
protected:
    // A sheet laid out the way the table templates and the catalogue lay theirs out.
    QString laidOut()
    {
        // Every setting below is made before the single save at the end; both layout tests open
        // that same saved file.
        const auto book = Workbook::create(QStringLiteral("Лист1"));
        Worksheet& s = *book->activeSheet();
        // The font size is set on all columns, so it reaches cells never written, which is why Z40
        // is checked in both readers.
        s.setFontSize(CellRange::columns(1, CellAddress::kMaxColumn), 8);
        AlignmentChange centred;
        centred.horizontal = HorizontalAlignment::Center;
        s.setAlignment(range(u"A1:C1"), centred);
        // Column B gets the text format before 0012 is entered in B2, so the entry stays the text
        // 0012 instead of becoming 12.
        s.setNumberFormat(range(u"B:B"), QStringLiteral("@"));
        s.setColumnWidth(1, 1, 7);
        s.setColumnWidth(6, 6, 25);
        s.setColumnWidth(9, 9, 7.5);
        s.setValue({1, 1}, CellValue::text(QStringLiteral("номер пп")));
        s.enter({2, 2}, QStringLiteral("0012"));
        // D2 gets four decimals and then the value 1.5, which LibreOffice shows as 1.5000.
        s.setNumberFormat(range(u"D2"), QStringLiteral("0.0000"));
        s.setValue({2, 4}, CellValue::number(1.5));
        // A3:I3 covers nine columns of one row, read back by LibreOffice as the span (9, 1).
        s.merge(range(u"A3:I3"));
        for (BorderEdge edge : {BorderEdge::Left, BorderEdge::Top, BorderEdge::Bottom, BorderEdge::Right})
            s.setBorder(range(u"A5:C6"), edge, BorderLine::Thin);
        // After the four outer edges are thin, the inner vertical lines become hairlines: B5's
        // left reads hair while its top, on the outer edge, stays thin.
        s.setBorder(range(u"A5:C6"), BorderEdge::InsideVertical, BorderLine::Hairline);
        s.setBorder(range(u"A5:C6"), BorderEdge::DiagonalDown, BorderLine::Thin);
        AlignmentChange body;
        body.vertical = VerticalAlignment::Center;
        body.wrapText = true;
        s.setAlignment(range(u"A5:C6"), body);
        // Rows 5 and 6 get 10 points each, which LibreOffice reports as 10/72 inch.
        s.setRowHeight(5, 6, 10);
        // Margins are given in points; LibreOffice reports them in inches, hence 60.0 / 72 below.
        // The bottom margin is never set here.
        s.setMargin(MarginSide::Left, 60);
        s.setMargin(MarginSide::Top, 10);
        s.setMargin(MarginSide::Right, 20);
        // The selection is saved with the sheet and read back as A6:C6 by the engine.
        s.select(range(u"A6:C6"));
        QString error;
        EXPECT_TRUE(book->save(path(QStringLiteral("laid.xlsx")), &error)) << error.toStdString();
        return path(QStringLiteral("laid.xlsx"));
    }
};

TEST_F(SheetFormats, LibreOfficeReadsTheLayoutBack)
{
    const FlatSpreadsheet flat(laidOut());
    ASSERT_TRUE(flat.valid());
    const QString s = QStringLiteral("Лист1");
    EXPECT_EQ(flat.cellProperty(s, QStringLiteral("A1"), "fo:font-size"), QStringLiteral("8pt"));
    EXPECT_EQ(flat.cellProperty(s, QStringLiteral("Z40"), "fo:font-size"), QStringLiteral("8pt"));
    EXPECT_EQ(flat.cellProperty(s, QStringLiteral("A1"), "fo:text-align"), QStringLiteral("center"));
    EXPECT_TRUE(flat.textFormatted(s, QStringLiteral("B2")));
    EXPECT_TRUE(flat.textFormatted(s, QStringLiteral("B900")));
    EXPECT_EQ(flat.text(s, QStringLiteral("B2")), QStringLiteral("0012"));
    EXPECT_EQ(flat.text(s, QStringLiteral("D2")), QStringLiteral("1.5000"));
    EXPECT_EQ(flat.span(s, QStringLiteral("A3")), std::make_pair(9, 1));
    // Thin lines read as 0.74pt and hairlines as 0.06pt; A5's right side is an inner vertical
    // line, so it is the hairline.
    EXPECT_EQ(flat.cellProperty(s, QStringLiteral("A5"), "fo:border-left"), QStringLiteral("0.74pt solid #000000"));
    EXPECT_EQ(flat.cellProperty(s, QStringLiteral("A5"), "fo:border-right"), QStringLiteral("0.06pt solid #000000"));
    EXPECT_EQ(flat.cellProperty(s, QStringLiteral("B6"), "fo:border-bottom"), QStringLiteral("0.74pt solid #000000"));
    // B5's bottom lies inside the box between rows 5 and 6, where no horizontal inner line was
    // set.
    EXPECT_EQ(flat.cellProperty(s, QStringLiteral("B5"), "fo:border-bottom"), QStringLiteral("none"));
    EXPECT_EQ(flat.cellProperty(s, QStringLiteral("C5"), "style:diagonal-tl-br"), QStringLiteral("0.74pt solid #000000"));
    EXPECT_EQ(flat.cellProperty(s, QStringLiteral("C5"), "style:vertical-align"), QStringLiteral("middle"));
    EXPECT_EQ(flat.cellProperty(s, QStringLiteral("C5"), "fo:wrap-option"), QStringLiteral("wrap"));
    EXPECT_NEAR(flat.rowHeight(s, 5), 10.0 / 72, 0.002);
    EXPECT_NEAR(flat.pageMargin(s, "left"), 60.0 / 72, 0.002);
    EXPECT_NEAR(flat.pageMargin(s, "top"), 10.0 / 72, 0.002);
    EXPECT_NEAR(flat.pageMargin(s, "right"), 20.0 / 72, 0.002);
    // LibreOffice draws a width of n characters (with the spreadsheet's padding) as n
    // digits of its default font; the widths keep their proportions.
    EXPECT_NEAR(flat.columnWidth(s, 6) / flat.columnWidth(s, 1), (25 * 7 + 5) / (7.0 * 7 + 5), 0.02);
    // For 7.5 characters: (7.5*7 + 5) / (7*7 + 5) = 57.5 / 54, about 1.065, taking 7 per digit and
    // 5 of padding as in the ratio above.
    EXPECT_NEAR(flat.columnWidth(s, 9) / flat.columnWidth(s, 1), (7.5 * 7 + 5) / (7.0 * 7 + 5), 0.03);
    EXPECT_NEAR(flat.columnWidth(s, 1), 0.59, 0.05);
}

TEST_F(SheetFormats, TheEngineReadsItsOwnLayoutBack)
{
    const auto book = open(laidOut());
    const Worksheet& s = *book->activeSheet();
    // {40, 26} is Z40, which has a font size only through the whole-column setting.
    EXPECT_EQ(s.fontSize({40, 26}), 8);
    EXPECT_EQ(s.numberFormat({900, 2}), QStringLiteral("@"));
    EXPECT_EQ(s.numberFormat({2, 4}), QStringLiteral("0.0000"));
    EXPECT_EQ(s.alignment({1, 2}).horizontal, HorizontalAlignment::Center);
    EXPECT_EQ(s.columnWidth(1), 7);
    EXPECT_EQ(s.columnWidth(6), 25);
    // Column B was given a number format but no width, so it has no width of its own.
    EXPECT_EQ(s.columnWidth(2), std::nullopt);
    EXPECT_EQ(s.rowHeight(6), 10);
    EXPECT_EQ(s.merges(), std::vector<CellRange>{range(u"A3:I3")});
    EXPECT_EQ(s.border({5, 2}, BorderSide::Left), QStringLiteral("hair"));
    EXPECT_EQ(s.border({5, 2}, BorderSide::Top), QStringLiteral("thin"));
    EXPECT_EQ(s.border({5, 2}, BorderSide::DiagonalDown), QStringLiteral("thin"));
    EXPECT_EQ(s.border({5, 2}, BorderSide::DiagonalUp), QString());
    EXPECT_EQ(s.selection(), range(u"A6:C6"));
    EXPECT_NEAR(s.margin(MarginSide::Left), 60, 1e-9);
    // Bottom was never set and reads back as 54 points.
    EXPECT_NEAR(s.margin(MarginSide::Bottom), 54, 1e-9);
}

TEST_F(SheetFormats, ClearingAnEdgeClearsTheNeighboursFacingSide)
{
    const auto book = Workbook::create(QStringLiteral("Лист1"));
    Worksheet& s = *book->activeSheet();
    s.setBorder(range(u"A1:A2"), BorderEdge::Right, BorderLine::Thin);
    s.setBorder(range(u"B1:B2"), BorderEdge::Left, BorderLine::None);
    // Setting no line on the left of B1:B2 also empties the facing right side of A1, set thin just
    // before; B2's own left is empty too.
    EXPECT_EQ(s.border({1, 1}, BorderSide::Right), QString());
    EXPECT_EQ(s.border({2, 2}, BorderSide::Left), QString());
}

TEST_F(SheetFormats, EntriesAreTakenAsTyped)
{
    const auto book = Workbook::create(QStringLiteral("Лист1"));
    Worksheet& s = *book->activeSheet();
    // The Russian locale takes a comma as the decimal sign, so 12.5 typed there stays a text; in
    // the C locale a dot is the decimal sign and 1,234 stays a text instead of a grouped thousand.
    const QLocale comma(QLocale::Russian);
    struct Case {
        const char16_t* typed;
        const QLocale& locale;
        CellValue value;
    };
    const Case cases[] = {
        {u"12,5", comma, CellValue::number(12.5)},
        {u"12.5", comma, CellValue::text(QStringLiteral("12.5"))},
        {u"12.5", QLocale::c(), CellValue::number(12.5)},
        {u" 007 ", QLocale::c(), CellValue::number(7)},
        {u"1,234", QLocale::c(), CellValue::text(QStringLiteral("1,234"))},
        {u"гр. Іваненко", comma, CellValue::text(QStringLiteral("гр. Іваненко"))},
        {u"", comma, CellValue()},
    };
    for (const Case& c : cases) {
        // Each entry overwrites an existing text, so the empty entry is seen to clear the cell to
        // an empty value instead of leaving the old text.
        s.setValue({1, 1}, CellValue::text(QStringLiteral("прежнее")));
        // Surrounding spaces and leading zeros do not stop a number from being read: " 007 " gives
        // 7.
        s.enter({1, 1}, QString::fromUtf16(c.typed), c.locale);
        EXPECT_EQ(s.value({1, 1}), c.value) << QString::fromUtf16(c.typed).toStdString();
    }
    // The text format on column G applies to cells that do not exist yet, such as G5.
    s.setNumberFormat(range(u"G:G"), QStringLiteral("@"));
    s.enter({5, 7}, QStringLiteral("0012"), comma);
    EXPECT_EQ(s.value({5, 7}), CellValue::text(QStringLiteral("0012")));  // a new cell of a text column
}

TEST_F(SheetFormats, MergingKeepsOnlyTheFirstValue)
{
    const auto book = Workbook::create(QStringLiteral("Лист1"));
    Worksheet& s = *book->activeSheet();
    s.setValue({1, 1}, CellValue::text(QStringLiteral("заголовок")));
    s.setValue({1, 2}, CellValue::text(QStringLiteral("лишнее")));
    s.merge(range(u"A1:C1"));
    // The second merge overlaps the first, so it takes its place instead of being added beside it.
    s.merge(range(u"B1:D1"));  // overlaps: replaces the first
    EXPECT_EQ(s.value({1, 1}).toText(), QStringLiteral("заголовок"));
    // B1's value is dropped by the first merge, since only the value of a merged range's first
    // cell is kept.
    EXPECT_TRUE(s.value({1, 2}).isEmpty());
    EXPECT_EQ(s.merges(), std::vector<CellRange>{range(u"B1:D1")});
}

}  // namespace
