#include <QFile>

#include "office/ExcelFixture.h"
#include "office/ExcelLayout.h"
#include "platform/sheet/CellAddress.h"
#include "platform/sheet/Worksheet.h"
#include "support/FlatSpreadsheet.h"

namespace {

using namespace ExcelHeader;

const QString kSheet = QStringLiteral("Лист1");

// A column width in the spreadsheet's character units as a width on screen: characters of
// 7 pixels and 5 pixels of padding, at 96 pixels an inch.
double inches(double characters)
{
    return (characters * 7 + 5) / 96;
}

// LibreOffice measures the default font's digit a little wider than the spreadsheet's 7
// pixels, so each width is checked against column A's, and A's within that difference.
void expectWidth(const FlatSpreadsheet& flat, int column, double characters, double columnA)
{
    const double a = flat.columnWidth(QStringLiteral("Лист1"), 1);
    EXPECT_NEAR(a / inches(columnA), 1, 0.08);
    EXPECT_NEAR(flat.columnWidth(QStringLiteral("Лист1"), column) / a, inches(characters) / inches(columnA), 0.01)
        << "column " << column;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

class ExcelBlankTable : public ExcelFixture {
protected:
    // Runs the template on the workbook (a new one when it does not exist yet).
    void makeNew(const QString& path)
    {
        prompts.answerFile(path);
        excel.MakeTable_new();
    }
    void makeOld(const QString& path)
    {
        prompts.answerFile(path);
        excel.MakeTable();
    }
    static QString address(int column, int row = 1) { return CellRef{row, column}.text(); }

    QString blank() const { return folder.filePath(QStringLiteral("blank.xlsx")); }
    // A workbook whose row 1 holds "номер пп" in that column only.
    QString headerAt(int column, const QString& name)
    {
        const QString path = table({}, {}, name);
        const auto book = reopen(path);
        book->activeSheet()->setValue({1, column}, CellValue::text(RowNumber));
        EXPECT_TRUE(book->save(path, nullptr));
        return path;
    }
};

TEST_F(ExcelBlankTable, TheNewTemplateAsLibreOfficeReadsIt)
{
    makeNew(blank());
    EXPECT_EQ(prompts.shownDocuments(), QStringList{blank()});
    const FlatSpreadsheet flat(blank());
    ASSERT_TRUE(flat.valid());
    const double widths[] = {7,  7,  12, 7,  12, 25, 10, 10, 15, 15, 9,  9,  10, 10, 10, 10, 10, 10,
                             10, 10, 15, 15, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    const QStringList& headers = ExcelLayout::newHeaders();
    for (int column = 1; column <= 35; ++column) {
        EXPECT_EQ(flat.text(kSheet, address(column)), headers[column - 1]) << column;
        expectWidth(flat, column, widths[column - 1], widths[0]);
        EXPECT_EQ(flat.cellProperty(kSheet, address(column), "fo:text-align"), column <= 34 ? "center" : "")
            << column;  // A1 to AH1; AI1 is not centred
    }
    EXPECT_TRUE(flat.text(kSheet, address(36)).isEmpty());
    for (const char* cell : {"A1", "B1", "AI1", "B7", "Z40", "BA3"})
        EXPECT_EQ(flat.cellProperty(kSheet, QString::fromLatin1(cell), "fo:font-size"), QStringLiteral("8pt")) << cell;
    EXPECT_TRUE(flat.textFormatted(kSheet, QStringLiteral("B5")));
    EXPECT_FALSE(flat.textFormatted(kSheet, QStringLiteral("C5")));

    // What a user types into column B stays text, leading zeros included.
    const auto book = reopen(blank());
    book->activeSheet()->enter({5, 2}, QStringLiteral("0012"));
    EXPECT_EQ(book->activeSheet()->value({5, 2}), CellValue::text(QStringLiteral("0012")));
    book->activeSheet()->enter({5, 3}, QStringLiteral("0012"));
    EXPECT_EQ(book->activeSheet()->value({5, 3}), CellValue::number(12));
}

TEST_F(ExcelBlankTable, TheOldTemplateAsLibreOfficeReadsIt)
{
    makeOld(blank());
    const FlatSpreadsheet flat(blank());
    ASSERT_TRUE(flat.valid());
    struct Column {
        const char* address;
        QString header;
        double width;  // 0: not set
    };
    const Column columns[] = {
        {"A1", RowNumber, 7},        {"B1", ParcelNumber, 7},         {"C1", Area, 10},
        {"D1", Settlement, 15},      {"E1", OwnerAddress, 15},        {"F1", ParcelAddress, 15},
        {"G1", QString(), 0},        {"H1", FullName, 30},            {"I1", NameGenitive, 30},
        {"J1", NameDative, 30},      {"K1", FileName, 15},            {"L1", CadastralNumber, 12},
        {"M1", CertificateNumber, 12}, {"N1", TaxNumberOld, 12},      {"O1", Restrictions, 12},
        {"P1", QStringLiteral("центр_X"), 10}, {"Q1", QStringLiteral("центр_Y"), 10},
    };
    for (const Column& c : columns) {
        const QString cell = QString::fromLatin1(c.address);
        EXPECT_EQ(flat.text(kSheet, cell), c.header) << c.address;
        const int column = CellRef::parse(cell)->column;
        if (c.width) expectWidth(flat, column, c.width, 7);
        EXPECT_EQ(flat.cellProperty(kSheet, cell, "fo:text-align"), QStringLiteral("center")) << c.address;
    }
    EXPECT_EQ(flat.cellProperty(kSheet, QStringLiteral("Z1"), "fo:text-align"), QStringLiteral("center"));
    EXPECT_EQ(flat.cellProperty(kSheet, QStringLiteral("AA1"), "fo:text-align"), QString());
    EXPECT_EQ(flat.cellProperty(kSheet, QStringLiteral("G9"), "fo:font-size"), QStringLiteral("8pt"));
    EXPECT_TRUE(flat.textFormatted(kSheet, QStringLiteral("B3")));
}

// "номер пп" anywhere in A1 to AZ1 is a table already; in BA1 it is not.
TEST_F(ExcelBlankTable, ATableIsNeverLaidOutOverATable)
{
    makeNew(blank());
    const QByteArray laidOut = bytesOf(blank());
    prompts.clear();
    makeNew(blank());
    makeOld(blank());
    EXPECT_EQ(bytesOf(blank()), laidOut);
    EXPECT_TRUE(prompts.shownDocuments().isEmpty());

    const QString oldTable = folder.filePath(QStringLiteral("old.xlsx"));
    makeOld(oldTable);
    makeNew(oldTable);
    EXPECT_EQ(reopen(oldTable)->activeSheet()->value({1, 3}), CellValue::text(Area));

    const QString inAZ = headerAt(52, QStringLiteral("az.xlsx"));
    const QByteArray before = bytesOf(inAZ);
    makeNew(inAZ);
    EXPECT_EQ(bytesOf(inAZ), before);

    const QString inBA = headerAt(53, QStringLiteral("ba.xlsx"));
    makeNew(inBA);
    const auto book = reopen(inBA);
    EXPECT_EQ(book->activeSheet()->value({1, 1}), CellValue::text(RowNumber));
    EXPECT_EQ(book->activeSheet()->value({1, 35}), CellValue::text(Comment));
    EXPECT_EQ(book->activeSheet()->value({1, 53}), CellValue::text(RowNumber));
}

TEST_F(ExcelBlankTable, WithoutAWorkbookNothingIsLaidOut)
{
    prompts.answerCancel();
    excel.MakeTable_new();
    EXPECT_TRUE(messages().isEmpty());  // a cancel is the user's answer, not a missing Excel
    EXPECT_FALSE(QFile::exists(blank()));
}

}  // namespace
