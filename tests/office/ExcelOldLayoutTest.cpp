/*
 * Tests the owner navigator's older exchange: ReadExcel turns workbook rows into owners and links
 * them to parcels and documents by file name, and Write_Excel writes one row per document, laying
 * out the old template first on a blank sheet. Each test builds a workbook with the fixture's
 * table helper, or picks a path in the temporary folder. It queues the file dialog's answer on
 * prompts and runs the command. It then checks the project's owners, documents and parcels, the
 * messages shown and the saved workbook, reopened.
 */
#include <QLocale>

#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "office/ExcelFixture.h"
#include "office/ExcelLayout.h"
#include "platform/sheet/Worksheet.h"
#include "tree/mTreManipulate.h"

namespace {

using namespace ExcelHeader;

// The owner navigator's exchange with the old layout: LoadExcel::ReadExcel and Write_Excel.
class ExcelOldLayout : public ExcelFixture {
protected:
    // The path is queued before ReadExcel runs, so the file dialog the command raises is answered
    // from prompts.
    void readOwners(const QString& workbook)
    {
        prompts.answerFile(workbook);
        excel.ReadExcel();
    }
    // The same for Write_Excel; the path may name a file that does not exist yet, which the
    // template tests rely on.
    void writeOwners(const QString& workbook)
    {
        prompts.answerFile(workbook);
        excel.Write_Excel();
    }
    // Owner names in collection order, empty ones included, so a test can compare them with its
    // rows one for one.
    QStringList ownerNames() const
    {
        QStringList names;
        for (const auto& o : project->colOwners) names << o->NM_PibVlasn;
        return names;
    }
};

TEST_F(ExcelOldLayout, TheRowsEndAtTheMarkOrAtTheLastRowWithAValue)
{
    // The ParcelNumber cell " -u " marks the end: its row and every row after it are left out. Of
    // the five data rows, only the first three become owners, and rowCount reports those 3.
    readOwners(table({FullName, ParcelNumber}, {{QStringLiteral("Перший"), QStringLiteral("1")},
                                                {},
                                                {QStringLiteral("Третій"), QStringLiteral("3")},
                                                {QStringLiteral("Після мітки"), QStringLiteral(" -u ")},
                                                {QStringLiteral("Далі"), QStringLiteral("5")}}));
    EXPECT_EQ(ownerNames(), QStringList({"Перший", "", "Третій"}));  // an empty row gives an owner too
    EXPECT_EQ(excel.rowCount(), 3);

    // Owners are cleared so the second read's names are not appended to the first read's.
    project->colOwners.Clear();
    // Without the mark, reading stops at the sheet's last row with a value, so two rows give two
    // owners.
    readOwners(table({FullName, ParcelNumber}, {{QStringLiteral("Один"), QStringLiteral("1")},
                                                {QStringLiteral("Два")}}, QStringLiteral("unmarked.xlsx")));
    EXPECT_EQ(ownerNames(), QStringList({"Один", "Два"}));  // not 5001 owners, nearly all empty
}

TEST_F(ExcelOldLayout, ARowBecomesAnOwnerWithTheCatalogueFileNameOfItsParcel)
{
    // The default locale is kept and restored right after the read, so later tests run in the
    // fixture's C locale again. Under the Ukrainian default the share 0.5 is still expected as
    // "0.50".
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));  // "," as the decimal separator
    // Traced: " 7 " is trimmed to ProektName "7", and the massif number 12 becomes "12". The file
    // name is "m" + massif + "d" + parcel, giving m12d7. The address splits on commas into street,
    // building, block and flat, with "кв." dropped and the fifth part ignored. The passport text
    // is kept whole after trimming.
    readOwners(table({ParcelNumber, MassifName, FullName, Settlement, OwnerAddress, TaxNumberOld, Passport, Share},
                     {{QStringLiteral(" 7 "), 12, QStringLiteral(" Іваненко Петро "), QStringLiteral("с. Маяки"),
                       QStringLiteral("вул. Лісова, 5, 2, кв.14, зайве"), QStringLiteral("1234567890"),
                       QStringLiteral(" 804,1,КЕ 123456 "), 0.5},
                      {QStringLiteral("8"), QVariant(), QVariant(), QVariant(), QStringLiteral("   "), QVariant(), QVariant(),
                       QStringLiteral("1/2")}}));
    QLocale::setDefault(previous);
    ASSERT_EQ(project->colOwners.Count(), 2);
    const mOwner& o = owner(1);
    EXPECT_EQ(QStringList({o.NM_PibVlasn, o.MassiveName, o.ProektName, o.LinkedFileName}),
              QStringList({"Іваненко Петро", "12", "7", "m12d7"}));
    EXPECT_EQ(QStringList({o.AU_AdressVlasn1_KodStrani, o.AU_AdressVlasn3_Oblast, o.AU_AdressVlasn4_Raion,
                           o.AU_AdressVlasn51_SeloNazva}),
              QStringList({"804", "", "", "с. Маяки"}));
    EXPECT_EQ(QStringList({o.AU_AdressVlasn61_PrNazva, o.AU_AdressVlasn7_NomBud, o.AU_AdressVlasn8_NomKorp,
                           o.AU_AdressVlasn9_NomKv}),
              QStringList({"вул. Лісова", "5", "2", "14"}));
    EXPECT_EQ(QStringList({o.KF_INKfizOsobi, o.PP_Pasport3_SeriaNom, o.VP_PravVlasnDola}),
              QStringList({"1234567890", "804,1,КЕ 123456", "0.50"}));
    // The second row's cells are mostly empty. A blank address gives empty parts, the text share
    // "1/2" is kept as it stands, and the file name has no "m" part.
    const mOwner& blanks = owner(2);
    EXPECT_EQ(blanks.LinkedFileName, QStringLiteral("d8"));
    EXPECT_EQ(QStringList({blanks.AU_AdressVlasn61_PrNazva, blanks.AU_AdressVlasn7_NomBud, blanks.AU_AdressVlasn9_NomKv}),
              QStringList({"", "", ""}));
    EXPECT_EQ(blanks.VP_PravVlasnDola, QStringLiteral("1/2"));

    // A table holding only ParcelNumber gives "d7": with no massif cell, the "m" part is left out.
    project->colOwners.Clear();
    readOwners(table({ParcelNumber}, {{QStringLiteral("7")}}, QStringLiteral("nomassif.xlsx")));
    EXPECT_EQ(owner(1).LinkedFileName, QStringLiteral("d7"));
}

TEST_F(ExcelOldLayout, OwnersAreLinkedByFileNameAndTheProjectIsModified)
{
    // The fixture's document already holds owner 1. Naming its parcel m12d7 lets the row with
    // massif 12 and parcel 7 find it.
    const Linked existing = linkedDocument();
    existing.parcel->FileName = QStringLiteral("m12d7");
    const auto alone = project->colPolygons.Add();  // a parcel of no document gets one
    alone->FileName = QStringLiteral("d9");
    // Traced: row one makes m12d7 and joins the existing document. Row two makes d9, so the lone
    // parcel gets a new document, document 2. Row three makes d7, which matches no parcel, so its
    // owner stays unlinked.
    readOwners(table({ParcelNumber, MassifName, FullName},
                     {{QStringLiteral("7"), QStringLiteral("12"), QStringLiteral("До документа")},
                      {QStringLiteral("9"), QVariant(), QStringLiteral("До нового")},
                      {QStringLiteral("7"), QVariant(), QStringLiteral("Без ділянки")}}));
    // Four owners: the fixture's one plus one per row, the unmatched row included.
    ASSERT_EQ(project->colOwners.Count(), 4);
    EXPECT_EQ(owner(2).LinkDoc, existing.document->Doc_ID);
    // The index is above 0 because the document's own owner stays first and the read owner is
    // appended after it.
    EXPECT_GT(existing.document->LinkOwner.indexOf(owner(2).Vl_ID), 0);
    ASSERT_EQ(project->colDocuments.Count(), 2);
    EXPECT_EQ(owner(3).LinkDoc, document(2).Doc_ID);
    EXPECT_EQ(alone->LinkDoc, document(2).Doc_ID);
    EXPECT_FALSE(owner(4).Linked);
    EXPECT_EQ(owner(4).LinkDoc, QString());
    EXPECT_TRUE(project->iPrModify());
    EXPECT_EQ(excel.sheet(), nullptr);  // the workbook is released
    EXPECT_NE(treMan().nodes().parentKey(owner(2).Vl_ID), QString());
    EXPECT_TRUE(prompts.shownDocuments().isEmpty());
}

TEST_F(ExcelOldLayout, NothingIsReadWithoutAProjectOrAWorkbook)
{
    // With no current project nothing is shown at all, not even the file dialog.
    app().curProj.reset();
    excel.ReadExcel();
    EXPECT_TRUE(prompts.shown().empty());
    app().curProj = project;
    // With the project back, the file dialog is answered with cancel; no owner may be added and
    // the project must stay unmodified.
    prompts.answerCancel();
    excel.ReadExcel();
    EXPECT_TRUE(messages().isEmpty());  // a cancel is the user's answer, not a missing Excel
    EXPECT_EQ(project->colOwners.Count(), 0);
    EXPECT_FALSE(project->iPrModify());
}

TEST_F(ExcelOldLayout, ABlankSheetGetsTheOldTemplateThenOneRowPerDocument)
{
    project->DS_KodKOATU = QStringLiteral("5122786400");
    project->SD_ZonaCadastr = QStringLiteral("02");
    // Three documents with distinct parcel numbers 0010121..0010123, catalogue names 1..3 and
    // areas 0.25, 0.5 and 0.75.
    for (int i = 1; i <= 3; ++i) {
        const Linked row = linkedDocument();
        row.parcel->SC_NomUch = QStringLiteral("001012%1").arg(i);
        row.parcel->ProektName = QStringLiteral("%1").arg(i);
        row.parcel->AS_PlosadUch = i / 4.0;
        row.owner->NM_PibVlasn = QStringLiteral("Власник %1").arg(i);
        row.owner->KF_INKfizOsobi = QStringLiteral("123456789%1").arg(i);
        row.owner->AU_AdressVlasn61_PrNazva = QStringLiteral("вул. Лісова");
        row.owner->PP_Pasport3_SeriaNom = QStringLiteral("КЕ 12345%1").arg(i);
    }
    // A second owner on document 1 shows that writing gives one row per document, not per owner.
    // rowCount stays 3, and row 2 still carries the first owner's name.
    const auto coOwner = project->colOwners.Add();
    coOwner->NM_PibVlasn = QStringLiteral("Співвласник");
    document(1).LinkOwner.Add(coOwner->Vl_ID, coOwner->Vl_ID);

    const QString path = folder.filePath(QStringLiteral("нова.xlsx"));
    writeOwners(path);
    EXPECT_EQ(excel.rowCount(), 3);
    EXPECT_EQ(prompts.shownDocuments(), QStringList{path});
    const auto book = reopen(path);
    const Worksheet& sheet = *book->activeSheet();
    EXPECT_EQ(sheet.value({1, 16}), CellValue::text(QStringLiteral("центр_X")));  // the template came first
    EXPECT_TRUE(sheet.value({1, 7}).isEmpty());
    // Row 1 holds the template's headers and rows 2 to 4 the three documents.
    EXPECT_EQ(sheet.lastRowWithValue(), 4);
    for (int i = 1; i <= 3; ++i) {
        const int r = i + 1;
        EXPECT_EQ(sheet.value({r, 1}), CellValue::number(i));
        EXPECT_EQ(sheet.value({r, 2}), CellValue::text(QString::number(i)));  // the parcel's catalogue number
        EXPECT_EQ(sheet.value({r, 3}), CellValue::number(i / 4.0));
        EXPECT_EQ(sheet.value({r, 8}), CellValue::text(QStringLiteral("Власник %1").arg(i)));
        // SC_NomUch 0010121 is cut after its third digit and placed behind the project's KOATU and
        // zone: 5122786400:02:001:0121.
        EXPECT_EQ(sheet.value({r, 12}), CellValue::text(QStringLiteral("5122786400:02:001:012%1").arg(i)));
        EXPECT_EQ(sheet.value({r, 14}), CellValue::text(QStringLiteral("123456789%1").arg(i)));
        EXPECT_EQ(sheet.value({r, 5}), CellValue::text(owner(i).AU_L()));  // the whole IN4 address record
        EXPECT_TRUE(owner(i).AU_L().contains(QStringLiteral("вул. Лісова")));
    }
    // Columns 17 to 30 of the first data row stay empty.
    for (int column = 17; column <= 30; ++column) EXPECT_TRUE(sheet.value({2, column}).isEmpty()) << column;
}

TEST_F(ExcelOldLayout, PassportsGoOnlyToASheetThatHasTheirColumn)
{
    const Linked row = linkedDocument();
    row.parcel->SC_NomUch = QStringLiteral("0010123");
    row.owner->PP_Pasport1_KodStrani = QStringLiteral("804");
    row.owner->PP_Pasport3_SeriaNom = QStringLiteral("КЕ 123456");
    // A header row already present makes the sheet a table, so the writer puts values under the
    // columns those headers name.
    const QString path = table({RowNumber, Passport, CadastralNumber}, {});
    writeOwners(path);
    const auto book = reopen(path);
    EXPECT_EQ(book->activeSheet()->value({2, 2}), CellValue::text(row.owner->PP_L()));
    // The project's KOATU and zone are empty here, so the cadastral number keeps only its
    // separators: "::001:0123".
    EXPECT_EQ(book->activeSheet()->value({2, 3}), CellValue::text(QStringLiteral("::001:0123")));
    EXPECT_TRUE(book->activeSheet()->value({1, 4}).isEmpty());  // a table already: no template
}

TEST_F(ExcelOldLayout, ADocumentWithoutAnOwnerStopsTheWritingAndIsNamed)
{
    // Four documents: the first owner is named, the second document loses its owner, and the
    // fourth's owner points to D_09999, an id no document has.
    linkedDocument().owner->NM_PibVlasn = QStringLiteral("Перший");
    linkedDocument().document->LinkOwner.Clear();
    linkedDocument();
    const Linked stray = linkedDocument();
    stray.owner->LinkDoc = QStringLiteral("D_09999");
    const QString path = table(ExcelLayout::oldHeaders(), {});
    writeOwners(path);
    // Writing stops at document 2, which has no owner, and the one message names it. Only row 2
    // was written.
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("D_00002"))) << messages()[0].toStdString();
    const auto book = reopen(path);
    EXPECT_EQ(book->activeSheet()->lastRowWithValue(), 2);
    EXPECT_EQ(book->activeSheet()->value({2, 5}), CellValue::text(QStringLiteral("Перший")));

    // Clearing prompts drops the first run's message, so the count below covers the second run
    // only.
    prompts.clear();
    // Relinking document 2's owner lets the writing reach the fourth document. That document is
    // not written, and the message names the id its owner points to.
    document(2).LinkOwner.Add(owner(2).Vl_ID, owner(2).Vl_ID);
    writeOwners(path);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("D_09999"))) << messages()[0].toStdString();
    EXPECT_EQ(reopen(path)->activeSheet()->lastRowWithValue(), 4);
}

TEST_F(ExcelOldLayout, WithoutAProjectOnlyTheTemplateIsLaidOut)
{
    // With no current project, the chosen file still gets the template's header row and nothing
    // else; rowCount is 0.
    app().curProj.reset();
    const QString path = folder.filePath(QStringLiteral("порожня.xlsx"));
    writeOwners(path);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(excel.rowCount(), 0);
    const auto book = reopen(path);
    EXPECT_EQ(book->activeSheet()->value({1, 1}), CellValue::text(RowNumber));
    EXPECT_EQ(book->activeSheet()->lastRowWithValue(), 1);
}

}  // namespace
