#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "model/mDocument.h"
#include "model/mPoint.h"
#include "model/mPolygon.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "office/ExcelApp.h"
#include "office/KatalogBlock.h"
#include "office/KatalogToExcel.h"
#include "office/PrintExcelFixture.h"
#include "office/SheetListing.h"
#include "office/gui/ExcelCommands.h"
#include "office/gui/frmMenegerReport.h"
#include "office/mdlPrintExcel.h"
#include "platform/sheet/Worksheet.h"
#include "support/FlatSpreadsheet.h"
#include "support/GoldenFile.h"
#include "support/LibreOffice.h"

namespace {

const QString kSheet = QStringLiteral("Лист1");

class KatalogToExcelTest : public PrintExcelFixture {
protected:
    void SetUp() override
    {
        PrintExcelFixture::SetUp();
        Settings& settings = app().settings;
        settings.flagSostavil = true;
        settings.Ispoln = QStringLiteral("Іваненко Петро Сидорович");
        settings.flagProveril = true;
        settings.Proveril = QStringLiteral("Петренко О.В.");
    }

    Worksheet& sheet() const { return *memory->activeSheet(); }
    // Each cell of the row, A to I, as text.
    QStringList row(int number) const
    {
        QStringList texts;
        for (char column = 'A'; column <= 'I'; ++column) texts << text(sheet(), KatalogBlock::cell(column, number));
        return texts;
    }
    void fill(int first, int last, const QString& junk = QStringLiteral("старе")) const
    {
        for (int r = first; r <= last; ++r)
            for (int column = 1; column <= 9; ++column) sheet().setValue({r, column}, CellValue::text(junk));
    }
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The line LibreOffice draws on that side of the cell: "", "hair" or "thin" (by its width).
QString flatBorder(const FlatSpreadsheet& flat, const QString& address, const char* side)
{
    QString line = flat.cellProperty(kSheet, address, (QByteArray("fo:border-") + side).constData());
    if (line.isEmpty()) line = flat.cellProperty(kSheet, address, "fo:border");
    if (line.isEmpty() || line == u"none") return {};
    return FlatSpreadsheet::inches(line.section(u' ', 0, 0)) * 72 < 0.4 ? QStringLiteral("hair") : QStringLiteral("thin");
}

// Two blocks of the closed parcel contour, the first at row 0 (taken as 1), the second where
// the first left katRow: every cell, merge, size and border as expected, and as LibreOffice
// reads the saved workbook.
TEST_F(KatalogToExcelTest, TwoBlocksAsListedAndAsLibreOfficeReadsThem)
{
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    ASSERT_TRUE(runKatalog(book()));
    EXPECT_EQ(app().numStrokExcel, 1 + 2 * 5 + 11);
    ASSERT_TRUE(runKatalog(book()));
    EXPECT_EQ(app().numStrokExcel, 22 + 2 * 5 + 11);
    EXPECT_EQ(messages(), QStringList{});
    EXPECT_EQ(prompts.shownDocuments(), (QStringList{book(), book()}));

    const auto saved = reopen(book());
    const Worksheet& written = *saved->activeSheet();
    const QByteArray listing = sheetListing(written).toUtf8();
    EXPECT_EQ(listing, goldenFile(QStringLiteral("office/katalog_two_blocks.txt"), listing));

    const FlatSpreadsheet flat(book());
    ASSERT_TRUE(flat.valid());
    ASSERT_EQ(written.merges().size(), 20u);
    for (const CellRange& merged : written.merges())
        EXPECT_EQ(flat.span(kSheet, merged.topLeft().text()),
                  std::make_pair(merged.right - merged.left + 1, merged.bottom - merged.top + 1))
            << merged.text().toStdString();
    const double widths[] = {5, 8, 8, 8, 8, 10, 14, 14, 7.5};
    const auto onScreen = [](double characters) { return characters * 7 + 5; };
    for (int column = 1; column <= 9; ++column)
        EXPECT_NEAR(flat.columnWidth(kSheet, column) / flat.columnWidth(kSheet, 1),
                    onScreen(widths[column - 1]) / onScreen(widths[0]), 0.02)
            << column;
    const std::pair<BorderSide, const char*> sides[] = {
        {BorderSide::Left, "left"}, {BorderSide::Top, "top"}, {BorderSide::Bottom, "bottom"}, {BorderSide::Right, "right"}};
    for (int r = 1; r <= 43; ++r)
        for (int column = 1; column <= 9; ++column)
            for (const auto& [side, name] : sides) {
                const QString address = CellRef{r, column}.text();
                EXPECT_EQ(flatBorder(flat, address, name), written.border({r, column}, side))
                    << address.toStdString() << ' ' << name;
            }
    EXPECT_NEAR(flat.pageMargin(kSheet, "left") * 72, 60, 0.5);
    EXPECT_NEAR(flat.pageMargin(kSheet, "top") * 72, 10, 0.5);
    EXPECT_NEAR(flat.pageMargin(kSheet, "right") * 72, 20, 0.5);
}

// LibreOffice's CSV export of the saved workbook shows the block's texts in their rows.
TEST_F(KatalogToExcelTest, LibreOfficeCsvShowsTheBlocksTexts)
{
    ASSERT_TRUE(runKatalog(book()));
    const QStringList lines = LibreOffice::sheetsAsCsv(book()).value(kSheet).split(u'\n');
    ASSERT_GE(lines.size(), 18);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Каталог поворотних точок,"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\"зовнішних меж земельної ділянки гр. Шевченка Тараса Григоровича,\"")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("\"розташованої за адресою: с. Гребінки, вул. Лісова, 12\"")))
        << lines[2].toStdString();
    EXPECT_EQ(lines[3], QStringLiteral("№№     п/п,Кути,,,,Довжина лінії,Координати,,Назва пункту"));
    EXPECT_EQ(lines[4], QStringLiteral(",праві,,дирекційні,,,,,"));
    EXPECT_EQ(lines[5], QStringLiteral(",град.,хв.,град.,хв.,,X,Y,"));
    EXPECT_EQ(lines[10], QStringLiteral("3,74,8.44,,,,5600030.50,3300080.25,т3"));
    EXPECT_EQ(lines[11], QStringLiteral(",,,206,33.9,45.28,,,"));
    EXPECT_TRUE(lines[15].startsWith(QStringLiteral(",Периметр полігону: 207.25 м,,,,Площа полігону: 0.2464 га")))
        << lines[15].toStdString();
    EXPECT_TRUE(lines[17].startsWith(QStringLiteral(",Склав: _____________ П.С. Іваненко,,,,Перевірив: _____________ Петренко О.В.")))
        << lines[17].toStdString();
}

// Where the table, the footer and the next block stand for contours listed closed and open.
TEST_F(KatalogToExcelTest, TheBlockTakesTwoRowsAPointAndMovesKatRowPastIt)
{
    QStringList open = contour.mid(0, 4);
    QStringList xRepeats = open;
    xRepeats << project->colPoints.Add(3300010.0, 5600000.0)->p_Id;  // the X of point 1, another Y
    struct Case {
        const char* what;
        QStringList keys;
        qint16 katRow;
        int lastPointRow;  // the upper row of the last point
        const char* lastPoint;
        int footerRow;
        int nextRow;
    };
    const Case cases[] = {
        {"closed, 5 keys", contour, 0, 13, "4", 16, 22},
        {"open, 4 keys", open, 30, 42, "4", 45, 49},
        {"only X repeats", xRepeats, 100, 114, "5", 117, 121},
    };
    for (const Case& c : cases) {
        app().numStrokExcel = c.katRow;
        fill(c.footerRow - 1, c.footerRow + 3);
        EXPECT_EQ(writeBlock(sheet(), c.keys), c.nextRow) << c.what;
        EXPECT_EQ(text(sheet(), KatalogBlock::cell('A', c.lastPointRow)), QString::fromUtf8(c.lastPoint)) << c.what;
        EXPECT_EQ(text(sheet(), KatalogBlock::cell('A', c.lastPointRow + 2)), QStringLiteral("старе")) << c.what;
        EXPECT_TRUE(text(sheet(), KatalogBlock::cell('B', c.footerRow)).startsWith(QStringLiteral("Периметр полігону: "))) << c.what;
        EXPECT_TRUE(text(sheet(), KatalogBlock::cell('B', c.footerRow + 2)).startsWith(QStringLiteral("Склав: "))) << c.what;
        EXPECT_EQ(text(sheet(), KatalogBlock::cell('B', c.footerRow + 1)), QStringLiteral("старе")) << c.what;
        EXPECT_EQ(app().numStrokExcel, c.katRow) << "the command, not the block, moves katRow";
    }
}

// Point 3 of a block at row 1: its own values in row 11, those of its side in row 12, and
// the other cell of each pair emptied.
TEST_F(KatalogToExcelTest, PointThreeFillsRowsElevenAndTwelve)
{
    app().numStrokExcel = 1;
    fill(11, 12);
    ASSERT_TRUE(writeBlock(sheet(), contour));
    EXPECT_EQ(row(11), (QStringList{"3", "74", "8.44", "", "", "", "5600030.50", "3300080.25", "т3"}));
    EXPECT_EQ(row(12), (QStringList{"", "", "", "206", "33.9", "45.28", "", "", ""}));
    EXPECT_EQ(sheet().value({11, 1}).type(), CellValue::Type::Number);
    EXPECT_EQ(sheet().value({11, 7}), CellValue::text(QStringLiteral("5600030.50")));  // G and H are text columns
    EXPECT_EQ(sheet().value({12, 5}), CellValue::number(33.9));
}

TEST_F(KatalogToExcelTest, ThePointNameIsItsNumberOrItsTrimmedName)
{
    project->colPoints.Item_ID(contour[1])->xml_Desc = QStringLiteral("   ");
    for (const bool numbered : {true, false}) {
        app().settings.PorNomInNamePnt = numbered;
        ASSERT_TRUE(writeBlock(sheet(), contour));
        const QStringList names = {text(sheet(), "I7"), text(sheet(), "I9"), text(sheet(), "I11"), text(sheet(), "I13")};
        EXPECT_EQ(names, numbered ? QStringList({"1", "2", "3", "4"}) : QStringList({"т1", "", "т3", "т4"}));
        EXPECT_EQ(sheet().value({7, 9}).type(), numbered ? CellValue::Type::Number : CellValue::Type::Text);
    }
}

TEST_F(KatalogToExcelTest, TheSignatureLines)
{
    struct Case {
        bool sostavil;
        const char* compiler;
        const char* executor;
        bool proveril;
        const char* checker;
        const char* b;  // B18
        const char* f;  // F18
    };
    const Case cases[] = {
        {true, "Коваль І.П.", "Іваненко Петро Сидорович", true, "Петренко О.В.", "Склав: _____________ Коваль І.П.",
         "Перевірив: _____________ Петренко О.В."},
        {true, "  ", "  Іваненко Петро Сидорович ", true, "", "Склав: _____________ П.С. Іваненко", "Перевірив: _____________ "},
        {true, "", "Іваненко", false, "Петренко", "Склав: _____________ .. Іваненко", "старе"},
        {true, "", "", false, "", "Склав: _____________ ", "старе"},
        {false, "Коваль", "", false, "", "старе", "старе"},
    };
    for (const Case& c : cases) {
        Settings& settings = app().settings;
        settings.flagSostavil = c.sostavil;
        settings.Sostavil = QString::fromUtf8(c.compiler);
        settings.Ispoln = QString::fromUtf8(c.executor);
        settings.flagProveril = c.proveril;
        settings.Proveril = QString::fromUtf8(c.checker);
        fill(18, 18);
        ASSERT_TRUE(writeBlock(sheet(), contour));
        EXPECT_EQ(text(sheet(), "B18"), QString::fromUtf8(c.b)) << c.b;
        EXPECT_EQ(text(sheet(), "F18"), QString::fromUtf8(c.f)) << c.f;
    }
    EXPECT_EQ(text(sheet(), "B16"), QStringLiteral("Периметр полігону: 207.25 м"));
    EXPECT_EQ(text(sheet(), "F16"), QStringLiteral("Площа полігону: 0.2464 га"));
}

// The title follows the first selected object; the rest of the block is laid out alike.
TEST_F(KatalogToExcelTest, EveryKindOfObjectGetsItsTitleAndTheWholeLayout)
{
    auto landUse = project->colUgodies.Add();
    landUse->LC_NomBudKv = QStringLiteral("003");
    landUse->CN_KodUgF6Zem = QStringLiteral("01");
    auto adjacent = project->colSmejnik.Add();
    adjacent->NM_PibVlasn = QStringLiteral("Коваль Іван Петрович");
    struct Case {
        std::shared_ptr<ModelObject> selected;
        QStringList lines;
    };
    const Case cases[] = {
        {nullptr, {"", "", "гр. _______________________"}},
        {project, {"Каталог поворотних точок", "зовнішних меж кварталу земельної ділянки", ""}},
        {landUse, {"Каталог поворотних точок", "зовнішних меж угіддя земельної ділянки", "Угіддя №003 код за формою 6 зем. 01"}},
        {adjacent, {"Каталог поворотних точок", "Коваль Іван Петрович", ""}},
        {project->colDocuments.Item(1), {"", "", ""}},
        {project->colOwners.Item(1), {"", "", ""}},  // no kind code
    };
    for (const Case& c : cases) {
        app().colSelected.clear();
        if (c.selected) app().colSelected.push_back(c.selected);
        const auto book = Workbook::create(kSheet);
        Worksheet& target = *book->activeSheet();
        ASSERT_TRUE(writeBlock(target, contour));
        EXPECT_EQ((QStringList{text(target, "A1"), text(target, "A2"), text(target, "A3")}), c.lines);
        EXPECT_EQ(text(target, "A4"), QStringLiteral("№№     п/п"));
        EXPECT_EQ(target.merges().size(), 10u);
        EXPECT_EQ(target.border({13, 7}, BorderSide::Right), QStringLiteral("hair"));
        EXPECT_NEAR(target.columnWidth(9).value_or(0), 7.5, 0.1);  // widths snap to whole pixels
    }
}

// A parcel whose document has no owner is laid out in full, without a name.
TEST_F(KatalogToExcelTest, AParcelWithoutOwnerGetsTheWholeLayout)
{
    document->LinkOwner.Clear();
    ASSERT_TRUE(writeBlock(sheet(), contour));
    EXPECT_EQ(text(sheet(), "A2"), QStringLiteral("зовнішних меж земельної ділянки гр.   ,"));
    EXPECT_EQ(text(sheet(), "A4"), QStringLiteral("№№     п/п"));
    EXPECT_EQ(sheet().merges().size(), 10u);
    EXPECT_EQ(sheet().rowHeight(14), 12);
    EXPECT_EQ(text(sheet(), "I7"), QStringLiteral("т1"));
}

// One point: the table has no body rows; the body's ranges name rows R+6 and R+5 and so
// cover both, the last row R+5 ending 12 points high.
TEST_F(KatalogToExcelTest, OnePointLeavesAnEmptyTable)
{
    app().numStrokExcel = 3;
    EXPECT_EQ(writeBlock(sheet(), contour.mid(0, 1)), 3 + 2 + 11);
    EXPECT_EQ(sheet().rowHeight(8), 12);
    EXPECT_EQ(sheet().rowHeight(9), 10);
    EXPECT_EQ(sheet().selection(), CellRange::parse(u"A8:I8"));
    EXPECT_EQ(text(sheet(), "A9"), QString());
    EXPECT_TRUE(text(sheet(), "B10").startsWith(QStringLiteral("Периметр полігону: 0.00 м")));
    EXPECT_EQ(sheet().border({9, 1}, BorderSide::Bottom), QStringLiteral("thin"));
}

TEST_F(KatalogToExcelTest, WithoutAContourNothingIsAskedNorWritten)
{
    app().colKatalog.reset();
    app().numStrokExcel = 5;
    EXPECT_TRUE(mdlPrintExcel::KatalogCommand());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(messages().front().startsWith(QStringLiteral("Контур для каталога не выбран.")));
    EXPECT_EQ(app().numStrokExcel, 5);
    EXPECT_FALSE(QFile::exists(book()));
}

TEST_F(KatalogToExcelTest, CancellingTheWorkbookChoiceSaysNothing)
{
    prompts.answerCancel();
    EXPECT_FALSE(mdlPrintExcel::KatalogCommand());
    EXPECT_TRUE(messages().isEmpty());  // a cancel is the user's answer, not a missing Excel
    EXPECT_EQ(app().numStrokExcel, 0);
}

// Rows are 16-bit: a block whose next row would pass 32767 is refused whole.
TEST_F(KatalogToExcelTest, ABlockPastRow32767IsRefused)
{
    table({}, {}, QStringLiteral("katalog.xlsx"));
    const QByteArray before = bytesOf(book());
    app().numStrokExcel = 32747;  // the next block would start at 32768
    EXPECT_TRUE(runKatalog(book()));
    EXPECT_EQ(app().numStrokExcel, 32747);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages().front().contains(QStringLiteral("32767")));
    EXPECT_TRUE(prompts.shownDocuments().isEmpty());
    EXPECT_EQ(bytesOf(book()), before);

    app().numStrokExcel = 32746;
    EXPECT_TRUE(runKatalog(book()));
    EXPECT_EQ(app().numStrokExcel, 32767);
    const auto saved = reopen(book());
    EXPECT_EQ(text(*saved->activeSheet(), "A32746"), QStringLiteral("Каталог поворотних точок"));
    EXPECT_EQ(text(*saved->activeSheet(), "B32763"), QStringLiteral("Склав: _____________ П.С. Іваненко"));
}

// katRow moves only once the block is in the file.
TEST_F(KatalogToExcelTest, AWorkbookThatCannotBeSavedKeepsKatRow)
{
    table({}, {}, QStringLiteral("katalog.xlsx"));
    QFile lock(folder.filePath(QStringLiteral(".~lock.katalog.xlsx#")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    app().numStrokExcel = 7;
    EXPECT_TRUE(runKatalog(book()));
    EXPECT_EQ(app().numStrokExcel, 7);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages().front().contains(QStringLiteral("открыта в другой программе")));
}

// "Формировать" of the report manager's catalogue tab writes the block at the row of its
// field; the next opening offers the row the block left.
TEST_F(KatalogToExcelTest, TheReportManagerWritesAtItsRowField)
{
    ExcelCommands::install();
    QPointer<frmMenegerReport> dialog = frmMenegerReport::showOn(frmMenegerReport::KatalogTab, nullptr);
    dialog->txtNumStrok->setText(QStringLiteral("40"));
    prompts.answerFile(book());
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(app().numStrokExcel, 40 + 2 * 5 + 11);
    EXPECT_EQ(text(*reopen(book())->activeSheet(), "A40"), QStringLiteral("Каталог поворотних точок"));
    dialog = frmMenegerReport::showOn(frmMenegerReport::KatalogTab, nullptr);
    EXPECT_EQ(dialog->txtNumStrok->text(), QStringLiteral("61"));
    delete dialog.data();
}

}  // namespace
