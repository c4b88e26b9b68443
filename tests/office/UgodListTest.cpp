#include <QDir>
#include <QFile>

#include "model/mPolygon.h"
#include "model/mUgodie.h"
#include "office/PrintExcelFixture.h"
#include "office/mdlPrintExcel.h"
#include "platform/sheet/Worksheet.h"

namespace {

// The land uses of the first parcel and a title dictionary of two codes: "100" (a code
// ending in "00", shown as it is) and "05" (indented).
class UgodListTest : public PrintExcelFixture {
protected:
    void SetUp() override
    {
        PrintExcelFixture::SetUp();
        app().programFolder = programFolder.path();
        QDir(programFolder.path()).mkpath(QStringLiteral("Base/xml"));
        QFile file(programFolder.filePath(QStringLiteral("Base/xml/LandCode6ZemDictionary.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XmlDictionary><Items>"
                   "<XmlDictionaryItem><Key>100</Key><Title>Сільськогосподарські угіддя</Title></XmlDictionaryItem>"
                   "<XmlDictionaryItem><Key>05</Key><Title>Пасовища</Title></XmlDictionaryItem>"
                   "</Items></XmlDictionary>\n");
    }

    mUgodie& addLandUse(const QString& number, const QString& code, double area)
    {
        const auto landUse = project->colUgodies.Add();
        landUse->LC_NomBudKv = number;
        landUse->CN_KodUgF6Zem = code;
        landUse->AL_PlosadUg = area;
        parcel->ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
        return *landUse;
    }
    // A workbook whose rows 1 to 20 hold "старе" in A to D.
    QString usedBook()
    {
        QList<Row> rows;
        for (int r = 1; r < 20; ++r) rows << Row{"старе", "старе", "старе", "старе"};
        return table({"старе", "старе", "старе", "старе"}, rows, QStringLiteral("ugod.xlsx"));
    }
    // Runs the command on the workbook and reads it back.
    std::unique_ptr<Workbook> run(const QString& path)
    {
        prompts.answerFile(path);
        mdlPrintExcel::VedUgod();
        return reopen(path);
    }
    static QStringList row(const Worksheet& sheet, int number)
    {
        return {text(sheet, QStringLiteral("A%1").arg(number)), text(sheet, QStringLiteral("B%1").arg(number)),
                text(sheet, QStringLiteral("C%1").arg(number)), text(sheet, QStringLiteral("D%1").arg(number))};
    }

    const QString x = QStringLiteral("100. Сільськогосподарські угіддя");
    const QString y = QStringLiteral("    05. Пасовища");
    QTemporaryDir programFolder;
};

// Codes X, Y, X: the parcel's order first, ten rows left alone, then X's land uses, then Y's.
TEST_F(UgodListTest, BothListsWithTenRowsBetween)
{
    addLandUse("1", "100", 0.5);
    addLandUse("2", "05", 1.25);
    addLandUse("3", "100", 2);
    const auto book = run(usedBook());
    const Worksheet& sheet = *book->activeSheet();
    EXPECT_EQ(row(sheet, 1), (QStringList{"1", x, "0.5", "старе"}));
    EXPECT_EQ(row(sheet, 2), (QStringList{"2", y, "1.25", "старе"}));
    EXPECT_EQ(row(sheet, 3), (QStringList{"3", x, "2", "старе"}));
    for (int r = 4; r <= 13; ++r) EXPECT_EQ(row(sheet, r), QStringList(4, "старе")) << r;
    EXPECT_EQ(row(sheet, 14), (QStringList{x, "1", "0.5", "старе"}));
    EXPECT_EQ(row(sheet, 15), (QStringList{x, "3", "2", "старе"}));
    EXPECT_EQ(row(sheet, 16), (QStringList{y, "2", "1.25", "старе"}));
    EXPECT_EQ(row(sheet, 17), QStringList(4, "старе"));
    EXPECT_EQ(prompts.shownDocuments(), QStringList{folder.filePath("ugod.xlsx")});
    EXPECT_EQ(messages(), QStringList{});
}

// A code the dictionary does not hold, an empty code, and no dictionary at all: empty titles.
TEST_F(UgodListTest, ACodeWithoutTitleLeavesItsTitleCellsEmpty)
{
    addLandUse("1", "07", 1);
    addLandUse("2", "", 2);
    addLandUse("3", "05", 3);
    auto book = run(usedBook());
    EXPECT_EQ(row(*book->activeSheet(), 1), (QStringList{"1", "", "1", "старе"}));
    EXPECT_EQ(row(*book->activeSheet(), 2), (QStringList{"2", "", "2", "старе"}));
    EXPECT_EQ(row(*book->activeSheet(), 14), (QStringList{"", "1", "1", "старе"}));
    EXPECT_EQ(row(*book->activeSheet(), 15), (QStringList{"", "2", "2", "старе"}));
    EXPECT_EQ(row(*book->activeSheet(), 16), (QStringList{y, "3", "3", "старе"}));

    app().programFolder = folder.path();  // no dictionary there
    book = run(usedBook());
    EXPECT_EQ(row(*book->activeSheet(), 3), (QStringList{"3", "", "3", "старе"}));
    EXPECT_EQ(row(*book->activeSheet(), 16), (QStringList{"", "3", "3", "старе"}));
}

// Values are entered as typed in the user's locale: numbers with leading zeros lose them,
// an area is written with the locale's decimal comma and read back as a number.
TEST_F(UgodListTest, ValuesAreTypedInTheUsersLocale)
{
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    addLandUse("007", "05", 0.25);
    addLandUse("7а", "05", 1234.5);
    const QString path = folder.filePath("new.xlsx");
    const auto book = run(path);
    const Worksheet& sheet = *book->activeSheet();
    EXPECT_EQ(sheet.value({1, 1}), CellValue::number(7));
    EXPECT_EQ(sheet.value({1, 3}), CellValue::number(0.25));
    EXPECT_EQ(sheet.value({2, 1}), CellValue::text(QStringLiteral("7а")));
    EXPECT_EQ(sheet.value({2, 3}), CellValue::number(1234.5));
    EXPECT_EQ(sheet.value({13, 3}), CellValue::number(0.25));
}

// A second run writes the same rows again; the rows below the lists keep what they held.
TEST_F(UgodListTest, ASecondRunOverwritesTheSameRows)
{
    addLandUse("1", "05", 1);
    addLandUse("2", "100", 2);
    const QString path = usedBook();
    const auto first = run(path);
    const auto second = run(path);
    for (int r = 1; r <= 20; ++r) EXPECT_EQ(row(*second->activeSheet(), r), row(*first->activeSheet(), r)) << r;
    EXPECT_EQ(row(*second->activeSheet(), 13), (QStringList{y, "1", "1", "старе"}));
    EXPECT_EQ(row(*second->activeSheet(), 14), (QStringList{x, "2", "2", "старе"}));
    EXPECT_EQ(row(*second->activeSheet(), 15), QStringList(4, "старе"));
}

// Leases, subleases and restrictions lie over the land uses and are not listed, so the list
// sums no more than the parcel; a land use whose code is held as its KVZU code alone (read
// from an XML file) is listed under that code.
TEST_F(UgodListTest, OnlyLandUsesAreListedEachUnderItsCode)
{
    addLandUse("1", "05", 1);
    for (const QString& kind : {mUgodie::kLease, mUgodie::kSublease, mUgodie::kRestriction})
        addLandUse("9", "05", 0.5).StrOpis = kind;
    addLandUse("2", "", 2).CN_KodUgKVZU = QStringLiteral("100");
    addLandUse("3", "05", 3).StrOpis = mUgodie::kLandUse;
    const auto book = run(usedBook());
    const Worksheet& sheet = *book->activeSheet();
    EXPECT_EQ(row(sheet, 1), (QStringList{"1", y, "1", "старе"}));
    EXPECT_EQ(row(sheet, 2), (QStringList{"2", x, "2", "старе"}));
    EXPECT_EQ(row(sheet, 3), (QStringList{"3", y, "3", "старе"}));
    EXPECT_EQ(row(sheet, 4), QStringList(4, "старе"));
    EXPECT_EQ(row(sheet, 14), (QStringList{y, "1", "1", "старе"}));
    EXPECT_EQ(row(sheet, 15), (QStringList{y, "3", "3", "старе"}));
    EXPECT_EQ(row(sheet, 16), (QStringList{x, "2", "2", "старе"}));
    EXPECT_EQ(row(sheet, 17), QStringList(4, "старе"));
}

// A key of the parcel that names no land use of the project is left out, leaving no gap.
TEST_F(UgodListTest, AKeyWithoutALandUseIsLeftOut)
{
    addLandUse("1", "05", 1);
    parcel->ColUgodie.Add(QStringLiteral("U_99999"), QStringLiteral("U_99999"));
    addLandUse("3", "05", 3);
    const auto book = run(usedBook());
    EXPECT_EQ(row(*book->activeSheet(), 2), (QStringList{"3", y, "3", "старе"}));
    EXPECT_EQ(row(*book->activeSheet(), 13), (QStringList{y, "1", "1", "старе"}));
    EXPECT_EQ(row(*book->activeSheet(), 14), (QStringList{y, "3", "3", "старе"}));
}

// Without a project or a parcel nothing is asked; a parcel without land uses writes nothing.
TEST_F(UgodListTest, NothingToListWritesNothing)
{
    project->colPolygons.Clear();
    mdlPrintExcel::VedUgod();
    app().curProj.reset();
    mdlPrintExcel::VedUgod();
    EXPECT_TRUE(prompts.shown().empty());

    app().curProj = project;
    project->colPolygons.Add();
    prompts.answerFile(book());
    mdlPrintExcel::VedUgod();
    EXPECT_TRUE(prompts.shownDocuments().isEmpty());
    EXPECT_FALSE(QFile::exists(book()));
}

}  // namespace
