/*
 * Tests Write_Excel_new through writeRows. Each document of the project becomes one table row,
 * starting at the first row of the answer. A row holds the document's first parcel, first owner
 * and the document's own fields, each put in the column whose row-1 header matches. The ExcelWrite
 * fixture sets DS_KodKOATU and SD_ZonaCadastr, which open every cadastral number as
 * 5122786400:02:. It also maps a header to its column and builds full-layout tables with preset
 * cells. Tests reopen the saved file to check values, number formats and where writing stopped.
 * prompts.shownDocuments shows whether the file was saved and shown.
 */
#include <functional>

#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "office/ExcelFixture.h"
#include "office/ExcelLayout.h"
#include "platform/sheet/Worksheet.h"
#include "support/FlatSpreadsheet.h"

namespace {

using namespace ExcelHeader;

// Write_Excel_new on tables of the new layout (all its headers, in the blank table's order,
// unless a test says otherwise).
class ExcelWrite : public ExcelFixture {
protected:
    void SetUp() override
    {
        ExcelFixture::SetUp();
        project->DS_KodKOATU = QStringLiteral("5122786400");
        project->SD_ZonaCadastr = QStringLiteral("02");
    }
    // Gives the 1-based column of a header in the new layout. An unknown header gives indexOf's -1
    // plus one, that is 0.
    static int column(const QString& header) { return int(ExcelLayout::newHeaders().indexOf(header)) + 1; }
    // A table of all headers whose data rows hold the given cells (header, value) already.
    QString fullTable(const QList<QList<std::pair<QString, QVariant>>>& rows = {}, const QString& name = QStringLiteral("table.xlsx"))
    {
        QList<Row> cells;
        for (const auto& row : rows) {
            // Each row starts as empty values across the whole layout, so headers a test does not
            // name stay blank.
            Row cellRow(ExcelLayout::newHeaders().size());
            for (const auto& [header, value] : row) cellRow[column(header) - 1] = value;
            cells << cellRow;
        }
        return table(ExcelLayout::newHeaders(), cells, name);
    }
    static QString text(const Worksheet& sheet, const QString& header, int row)
    {
        return sheet.value({row, column(header)}).toText();
    }
};

// Three linked documents are written into a table headed only by RowNumber, one new file per case.
TEST_F(ExcelWrite, TheFirstRowOfTheAnswerIsWhereWritingStarts)
{
    for (int i = 0; i < 3; ++i) linkedDocument();
    struct Case {
        const char* answer;
        int firstRow;  // 0: nothing written
    };
    // "1" and "0" still start at row 2, below the header row. "3,10-12" starts at its first entry,
    // 3. "4-" and the empty answer write nothing. For example, "5" fills rows 5, 6 and 7 with the
    // numbers 4, 5 and 6.
    const Case cases[] = {{"5", 5}, {"1", 2}, {"0", 2}, {"3,10-12", 3}, {"2-", 2}, {"4-", 0}, {"", 0}};
    int n = 0;
    for (const Case& c : cases) {
        const QString path = table({RowNumber}, {}, QStringLiteral("rows%1.xlsx").arg(++n));
        writeRows(path, QString::fromUtf8(c.answer));
        // rowCount holds the three documents in every case, whatever the answer.
        EXPECT_EQ(excel.rowCount(), 3) << c.answer;
        const auto book = reopen(path);
        const Worksheet& sheet = *book->activeSheet();
        // Three rows end at firstRow + 2; when nothing was written only the header row 1 holds
        // values.
        EXPECT_EQ(sheet.lastRowWithValue(), c.firstRow ? c.firstRow + 2 : 1) << c.answer;
        for (int i = 0; c.firstRow && i < 3; ++i)
            EXPECT_EQ(sheet.value({c.firstRow + i, 1}), CellValue::number(c.firstRow + i - 1)) << c.answer;
        // The file is shown only when something was written.
        EXPECT_EQ(prompts.shownDocuments().contains(path), c.firstRow != 0) << c.answer;
    }
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ExcelWrite, ARowCarriesTheFirstParcelTheFirstOwnerAndTheDocument)
{
    // Only the first parcel and first owner of the document reach the row; the co-owner and the
    // second parcel added below must not.
    const Linked row = linkedDocument();
    mPolygon& p = *row.parcel;
    p.SC_NomUch = QStringLiteral("0010012");
    p.AS_PlosadUch = 0.1234;
    p.AD_AdressUch2_NasNaz = QStringLiteral(" с. Нове ");
    p.AD_AdressUch4_PrNazva = QStringLiteral("вул. Шкільна");
    p.AD_AdressUch5_NomBud = QStringLiteral("5");
    p.PV_UmovaStrokNad1_Rejim = QStringLiteral("1");
    p.PV_UmovaStrokNad2_Termin = QStringLiteral(" 49 років ");
    p.CV_CelevoeIsp = QStringLiteral(" 01.01 ");
    p.TX_OpisUch = QStringLiteral(" для ведення ");
    p.PF_KodUKFVZ = QStringLiteral(" 100 ");
    p.MP_SposViznKoordUzlov = QStringLiteral("3");
    p.CM_Comment = QStringLiteral(" примітка ");
    mOwner& o = *row.owner;
    o.NM_PibVlasn = QStringLiteral(" Іваненко Петро ");
    o.AU_AdressVlasn3_Oblast = QStringLiteral(" Одеська ");
    o.AU_AdressVlasn4_Raion = QStringLiteral("Біляївський");
    o.AU_AdressVlasn51_SeloNazva = QStringLiteral("с. Нерубайське");
    o.AU_AdressVlasn61_PrNazva = QStringLiteral("вул. Миру");
    o.AU_AdressVlasn7_NomBud = QStringLiteral("7");
    o.AU_AdressVlasn8_NomKorp = QStringLiteral("А");
    o.AU_AdressVlasn9_NomKv = QStringLiteral("12");
    o.PP_Pasport3_SeriaNom = QStringLiteral(" КЕ123456 ");
    o.PP_Pasport1_KodStrani = QStringLiteral("804");
    o.PP_Pasport2_TipDoc = QStringLiteral("1");
    o.KF_INKfizOsobi = QStringLiteral("1234567890");
    o.KZ_KodVlasnF6Zem = QStringLiteral("11");
    o.VP_PravVlasnDola = QStringLiteral("1/2");
    mDocument& d = *row.document;
    d.PZ_PidstNad1_Kod = QStringLiteral("РС");
    d.PZ_PidstNad2_Data = QStringLiteral("01.02.2024");
    d.PZ_PidstNad3_NomRih = QStringLiteral("15");
    d.PZ_Dop = QStringLiteral("сесія");
    d.TD_TipTechDok1_Tip = QStringLiteral("2");
    d.TD_TipTechDok2_Data = QStringLiteral("01.02.2024");
    d.TD_TipTechDok3_PidprVikon = QStringLiteral(" ТОВ Геодезист ");
    d.TD_TipTechDok4_PIBVikonav = QStringLiteral("Петренко");
    d.GA_DocumNaPravo1_Vid = QStringLiteral("ДА");
    d.GA_DocumNaPravo5_DataReg = QStringLiteral("03.03.2024");
    d.V3 = QStringLiteral("третє");
    // A co-owner and a second parcel of the same document are not written.
    const auto second = project->colOwners.Add();
    second->NM_PibVlasn = QStringLiteral("Співвласник");
    d.LinkOwner.Add(second->Vl_ID, second->Vl_ID);
    const auto other = project->colPolygons.Add();
    other->SC_NomUch = QStringLiteral("0010099");
    d.LinkPolygon.Add(other->Pol_ID, other->Pol_ID);

    // These two preset cells have no source in the project and must survive the write.
    const QString path = fullTable({{{NameGenitive, QStringLiteral("як було")}, {Restrictions, QStringLiteral("є")}}});
    writeRows(path, QStringLiteral("2"));
    const auto book = reopen(path);
    const Worksheet& sheet = *book->activeSheet();

    EXPECT_EQ(sheet.value({2, column(RowNumber)}), CellValue::number(1));
    EXPECT_EQ(sheet.value({2, column(Area)}), CellValue::number(0.1234));
    // Most texts are trimmed, and compound cells join their parts with commas, keeping empty
    // parts. For example, Basis gives "РС,01.02.2024,15,,сесія", and the address ends with a comma
    // for its empty last part. Purpose is the trimmed code, a comma, then the description with its
    // trailing blank kept. Passport is series, country code and document type.
    const std::pair<QString, QString> texts[] = {
        {CadastralNumber, "5122786400:02:001:0012"},    {ParcelNumber, "0010012"},
        {ParcelAddress, "с. Нове,вул. Шкільна,5,"},     {Terms, "1,49 років"},
        {Purpose, "01.01, для ведення "},               {OwnershipForm, "100"},
        {SurveyMethod, "3"},                            {Comment, "примітка"},
        {Region, "Одеська"},                            {District, "Біляївський"},
        {Settlement, "с. Нерубайське"},                 {FullName, "Іваненко Петро"},
        {Passport, "КЕ123456,804,1"},                   {TaxNumber, "1234567890"},
        {OwnerAddress, "вул. Миру,7,А,12"},             {OwnerCode, "11"},
        {Share, "1/2"},                                 {Basis, "РС,01.02.2024,15,,сесія"},
        {TechnicalDocs, "2,01.02.2024,ТОВ Геодезист,Петренко"}, {TitleDocument, "ДА,,,,03.03.2024"},
        {extraValue(3), "третє"},                       {NameGenitive, "як було"},
        {Restrictions, "є"},
    };
    for (const auto& [header, expected] : texts) EXPECT_EQ(text(sheet, header, 2), expected) << header.toStdString();
    // extraValue(1) and NameDative stay empty because the project supplies nothing for them.
    EXPECT_TRUE(sheet.value({2, column(extraValue(1))}).isEmpty());
    EXPECT_TRUE(sheet.value({2, column(NameDative)}).isEmpty());
    EXPECT_EQ(sheet.lastRowWithValue(), 2);

    // Texts that may start with zeros are stored in text format "@". Area uses "0.0000", and the
    // other checked cells keep "General".
    for (const QString& header : {ParcelNumber, Purpose, OwnershipForm, SurveyMethod, Comment, OwnerCode, Share})
        EXPECT_EQ(sheet.numberFormat({2, column(header)}), QStringLiteral("@")) << header.toStdString();
    EXPECT_EQ(sheet.numberFormat({2, column(Area)}), QStringLiteral("0.0000"));
    for (const QString& header : {RowNumber, CadastralNumber, FullName, TaxNumber})
        EXPECT_EQ(sheet.numberFormat({2, column(header)}), QStringLiteral("General")) << header.toStdString();
    // Writing a table does not mark the project as modified.
    EXPECT_FALSE(project->iPrModify());
}

// Each case is one document written to its own row, starting at row 2. The cadastral number ends
// with the block and the parcel number. A seven-digit number splits as 001:0123; any other length
// goes whole into the last part, after an empty block. A blank settlement, or a missing tax number
// and entity code, leaves the earlier "до запису" cell. A non-empty entity code is written instead
// of the tax number.
TEST_F(ExcelWrite, CadastralNumberDistrictAndIdentificationCodeRules)
{
    struct Case {
        const char* parcelNumber;
        const char* district;
        const char* settlement;
        const char* taxNumber;
        const char* entityCode;
        const char* cadastral;
        const char* districtCell;
        const char* settlementCell;  // the cell was "до запису" before
        const char* codeCell;
    };
    const Case cases[] = {
        {"0010123", "Біляївський", "с. Маяки", "1234567890", "", "5122786400:02:001:0123", "Біляївський", "с. Маяки", "1234567890"},
        {"123", "м.Одеса", " ", "1234567890", "12345678", "5122786400:02::123", "м.Одеса", "до запису", "12345678"},
        {"", " м. Ізмаїл ", "", "", "", "5122786400:02::", "м. Ізмаїл", "до запису", "до запису"},
        {"12345678", "м.Одеса", "с. Приморське", "", "87654321", "5122786400:02::12345678", "м.Одеса", "с. Приморське", "87654321"},
    };
    QList<QList<std::pair<QString, QVariant>>> before;
    for (const Case& c : cases) {
        const Linked row = linkedDocument();
        row.parcel->SC_NomUch = QString::fromUtf8(c.parcelNumber);
        row.owner->AU_AdressVlasn4_Raion = QString::fromUtf8(c.district);
        row.owner->AU_AdressVlasn51_SeloNazva = QString::fromUtf8(c.settlement);
        row.owner->KF_INKfizOsobi = QString::fromUtf8(c.taxNumber);
        row.owner->KU_INKUredOsobi = QString::fromUtf8(c.entityCode);
        // Every row starts with "до запису" in Settlement and TaxNumber, so the cases can show
        // which cells are overwritten.
        before << QList<std::pair<QString, QVariant>>{{Settlement, QStringLiteral("до запису")},
                                                       {TaxNumber, QStringLiteral("до запису")}};
    }
    const QString path = fullTable(before);
    writeRows(path, QStringLiteral("2"));
    const auto book = reopen(path);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        const Worksheet& sheet = *book->activeSheet();
        EXPECT_EQ(text(sheet, CadastralNumber, i + 2), QString::fromUtf8(c.cadastral)) << i;
        EXPECT_EQ(text(sheet, District, i + 2), QString::fromUtf8(c.districtCell)) << i;
        EXPECT_EQ(text(sheet, Settlement, i + 2), QString::fromUtf8(c.settlementCell)) << i;
        EXPECT_EQ(text(sheet, TaxNumber, i + 2), QString::fromUtf8(c.codeCell)) << i;
    }
}

TEST_F(ExcelWrite, AColumnWithoutItsHeaderIsNotTouched)
{
    const Linked row = linkedDocument();
    row.parcel->SC_NomUch = QStringLiteral("7");
    row.parcel->AS_PlosadUch = 2.5;
    row.owner->NM_PibVlasn = QStringLiteral("Власник");
    // The third header has a trailing blank, so it matches no layout header and its cell keeps
    // "своє".
    const QString path = table({RowNumber, ParcelNumber, QStringLiteral("площадь "), FullName},
                               {{QVariant(), QVariant(), QStringLiteral("своє"), QVariant()}});
    writeRows(path, QStringLiteral("2"));
    const auto book = reopen(path);
    const Worksheet& sheet = *book->activeSheet();
    EXPECT_EQ(sheet.value({2, 1}), CellValue::number(1));
    EXPECT_EQ(sheet.value({2, 2}), CellValue::text(QStringLiteral("7")));
    EXPECT_EQ(sheet.value({2, 3}), CellValue::text(QStringLiteral("своє")));  // "площадь " is no header
    EXPECT_EQ(sheet.value({2, 4}), CellValue::text(QStringLiteral("Власник")));
}

TEST_F(ExcelWrite, AProjectWithoutDocumentsIsAskedForRowsAndWritesNothing)
{
    // With no documents, the answer is still taken (allAnswersUsed), rowCount drops from 9 to 0,
    // nothing is written and no file is shown.
    excel.setRowCount(9);
    const QString path = fullTable();
    writeRows(path, QStringLiteral("2"));
    EXPECT_TRUE(prompts.allAnswersUsed());
    EXPECT_EQ(excel.rowCount(), 0);
    EXPECT_EQ(reopen(path)->activeSheet()->lastRowWithValue(), 1);
    EXPECT_TRUE(prompts.shownDocuments().isEmpty());  // nothing written, nothing saved
}

// A document whose parcel or owner cannot be had stops the writing: the rows before stay,
// its own row keeps the cells before the missing object, and the user learns which
// document it was.
TEST_F(ExcelWrite, ADocumentWithoutItsParcelOrOwnerStopsTheWritingAndIsNamed)
{
    // Each case names how the second document is spoiled, the answer, the row where writing stops,
    // the headers already written in that row, and what the message must name. The first document
    // is written one row above stopRow.
    struct Case {
        const char* name;
        std::function<void(mDocument&)> spoil;
        QString answer;
        int stopRow;
        QStringList cellsOfStopRow;  // headers of the cells written in the stopping row
        const char* told;
    };
    const auto noParcel = [](mDocument& d) { d.LinkPolygon.Clear(); };
    const auto noOwner = [](mDocument& d) { d.LinkOwner.Clear(); };
    const auto missingParcel = [](mDocument& d) {
        d.LinkPolygon.Clear();
        d.LinkPolygon.Add(QStringLiteral("P_09999"), QStringLiteral("P_09999"));
    };
    const auto missingOwner = [](mDocument& d) {
        d.LinkOwner.Clear();
        d.LinkOwner.Add(QStringLiteral("O_09999"), QStringLiteral("O_09999"));
    };
    const Case cases[] = {
        {"no parcel", noParcel, QStringLiteral("2"), 3, {}, "D_00002"},
        {"no owner", noOwner, QStringLiteral("2"), 3, {}, "D_00002"},
        {"missing parcel", missingParcel, QStringLiteral("2"), 3, {RowNumber}, "P_09999"},
        {"missing owner", missingOwner, QStringLiteral("2"), 3,
         {RowNumber, CadastralNumber, ParcelNumber, Area, ParcelAddress, Terms, Purpose}, "O_09999"},
        {"beyond the last row", [](mDocument&) {}, QStringLiteral("32767"), 32768, {}, "32767"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A fresh project per case restarts the ids, so document(2) is always the second of the
        // three documents added below.
        project = std::make_shared<mProj>(&app());
        app().curProj = project;
        prompts.clear();
        // All three parcels get a seven-digit number so every row has a full cadastral number.
        for (int i = 0; i < 3; ++i) linkedDocument().parcel->SC_NomUch = QStringLiteral("0010012");
        // With a parcel or owner that does not exist, the cells before it in column order are
        // already written. A missing owner leaves parcel cells up to Purpose, and a missing parcel
        // leaves only the row number.
        c.spoil(document(2));
        const QString path = fullTable({}, QStringLiteral("stop%1.xlsx").arg(++n));
        writeRows(path, c.answer);

        ASSERT_EQ(messages().size(), 1) << c.name;
        EXPECT_TRUE(messages()[0].contains(QString::fromUtf8(c.told))) << messages()[0].toStdString();
        EXPECT_TRUE(messages()[0].contains(QStringLiteral("Строк записано до этого: 1"))) << messages()[0].toStdString();
        // The rows written before the stop are saved and the file is shown.
        EXPECT_EQ(prompts.shownDocuments(), QStringList{path}) << c.name;  // what was written is saved
        const auto book = reopen(path);
        const Worksheet& sheet = *book->activeSheet();
        // The row number cell of the first written row is one less than its sheet row.
        const int first = c.stopRow - 1;
        EXPECT_EQ(sheet.value({first, column(RowNumber)}), CellValue::number(first - 1)) << c.name;
        for (int col = 1; col <= ExcelLayout::newHeaders().size(); ++col)
            EXPECT_EQ(sheet.value({c.stopRow, col}).isEmpty(), !c.cellsOfStopRow.contains(ExcelLayout::newHeaders()[col - 1]))
                << c.name << " " << ExcelLayout::newHeaders()[col - 1].toStdString();
        // When the stopping row got no cells, the first document's row is the last one holding
        // values.
        EXPECT_EQ(sheet.lastRowWithValue(), c.cellsOfStopRow.isEmpty() ? first : c.stopRow) << c.name;
    }
}

// LibreOffice reads the numbers as numbers with their formats, and the texts as texts.
TEST_F(ExcelWrite, LibreOfficeReadsWhatWasWritten)
{
    const Linked row = linkedDocument();
    // A four-digit parcel number and a tax number with a leading zero test that zeros survive. The
    // cadastral number then has an empty block: 5122786400:02::0012.
    row.parcel->SC_NomUch = QStringLiteral("0012");
    row.parcel->AS_PlosadUch = 0.5;
    row.owner->KF_INKfizOsobi = QStringLiteral("0123456789");
    const QString path = fullTable();
    writeRows(path, QStringLiteral("2"));
    const FlatSpreadsheet flat(path);
    ASSERT_TRUE(flat.valid());
    const QString sheet = QStringLiteral("Лист1");
    EXPECT_EQ(flat.text(sheet, QStringLiteral("A2")), QStringLiteral("1"));
    EXPECT_EQ(flat.text(sheet, QStringLiteral("B2")), QStringLiteral("0012"));
    EXPECT_TRUE(flat.textFormatted(sheet, QStringLiteral("B2")));
    // Area is stored as a number and shown through its "0.0000" format.
    EXPECT_EQ(flat.text(sheet, QStringLiteral("D2")), QStringLiteral("0.5000"));
    EXPECT_EQ(flat.text(sheet, QStringLiteral("L2")), QStringLiteral("0123456789"));
    EXPECT_EQ(flat.text(sheet, QStringLiteral("C2")), QStringLiteral("5122786400:02::0012"));
}

}  // namespace
