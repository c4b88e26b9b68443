/*
 * Tests Read_Excel_new, run through readRows, which reads chosen sheet rows of a workbook into the
 * current project. Each read row gives a linked document, owner and parcel; the parcel is an
 * earlier one when its number matches. The rows dialog takes answers such as "2", "2-3", "2,3,5"
 * or "3-". The checks cover how cells are split, trimmed and converted, how empty cells and error
 * values act, and how the cadastral number sets the project's KOATU, zone and quarter. They also
 * check that texts Windows-1251 lacks survive an IN4 save with SavingIn4 and a reopen with
 * LoadingIn4.
 */
#include <QFile>
#include <QRegularExpression>

#include "app/ReaderOptions.h"
#include "formats/in4/SavingIn4.h"
#include "model/PrintedAddress.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "office/ExcelFixture.h"
#include "office/ExcelLayout.h"
#include "platform/text/Cp1251.h"
#include "support/ControlCharacters.h"
#include "support/In4ChangedFields.h"
#include "support/SeparatedPlaces.h"
#include "tree/mTreManipulate.h"

namespace {

using namespace ExcelHeader;

// The keys of a KeyedList as a QStringList, in the list's order, so link lists compare with
// EXPECT_EQ.
QStringList keys(const KeyedList<QString>& list)
{
    return QStringList(list.keys().begin(), list.keys().end());
}

class ExcelRead : public ExcelFixture {};

TEST_F(ExcelRead, ARowBecomesADocumentAnOwnerAndAParcel)
{
    const QStringList headers = ExcelLayout::newHeaders();
    // The row is sized to the new layout's headers and filled by header name, so the order of
    // newHeaders does not matter here.
    Row row(headers.size());
    const auto put = [&](const QString& header, const QVariant& value) { row[headers.indexOf(header)] = value; };
    put(RowNumber, 1);
    put(ParcelNumber, QStringLiteral("0012"));
    put(CadastralNumber, QStringLiteral("5122786400:02:001:0012"));
    put(Area, 0.1234);
    put(ParcelAddress, QStringLiteral("с. Нове, вул. Шкільна, 5, 2"));
    put(FullName, QStringLiteral("Іваненко Петро Семенович"));
    put(Region, QStringLiteral(" Одеська "));
    put(District, QStringLiteral("Біляївський"));
    put(Settlement, QStringLiteral("с. Нерубайське"));
    put(OwnerAddress, QStringLiteral("вул. Миру,7,А, кв. 12"));
    put(Passport, QStringLiteral("КЕ123456,804,1"));
    put(TaxNumber, 1234567890);
    put(Terms, QStringLiteral("1,49 років"));
    put(Purpose, QStringLiteral("01.01, для ведення фермерського господарства"));
    put(Basis, QStringLiteral("РС,__.__.____,15,,сесія"));
    put(OwnershipForm, QStringLiteral("100"));
    put(TechnicalDocs, QStringLiteral("2, 01.02.2024"));
    put(TitleDocument, QStringLiteral("ДА,ЯЯ 123,5,77,03.03.2024"));
    put(OwnerCode, QStringLiteral("11"));
    put(SurveyMethod, QStringLiteral("3"));
    put(NameGenitive, QStringLiteral("Іваненка Петра Семеновича"));
    put(NameDative, QStringLiteral("Іваненку Петру Семеновичу"));
    put(Share, 0.5);
    put(extraValue(3), QStringLiteral(" третє "));
    put(Comment, QStringLiteral("примітка"));
    // The firm in the settings is set before the read. The TechnicalDocs cell has only two parts,
    // so the third field is expected to keep this firm.
    app().settings.NazvOrganiz = QStringLiteral("ТОВ Геодезист");
    // Answer "2" picks sheet row 2, the one data row below the headers.
    readRows(table(headers, {row}), QStringLiteral("2"));

    ASSERT_EQ(project->colDocuments.Count(), 1);
    ASSERT_EQ(project->colOwners.Count(), 1);
    ASSERT_EQ(project->colPolygons.Count(), 1);
    // 5122786400:02:001:0012 is split at its colons. The first three parts go to the project, and
    // parts 3 and 4 together give the parcel's SC_NomUch, 0010012.
    EXPECT_EQ(project->DS_KodKOATU, QStringLiteral("5122786400"));
    EXPECT_EQ(project->SD_ZonaCadastr, QStringLiteral("02"));
    EXPECT_EQ(project->BC_KvartalCadastr, QStringLiteral("001"));

    const mDocument& d = document(1);
    EXPECT_EQ(keys(d.LinkOwner), QStringList{QStringLiteral("O_00001")});
    EXPECT_EQ(keys(d.LinkPolygon), QStringList{QStringLiteral("P_00001")});
    // The basis cell's placeholder date "__.__.____" and its empty fourth part both end as empty
    // texts.
    EXPECT_EQ(QStringList({d.PZ_PidstNad1_Kod, d.PZ_PidstNad2_Data, d.PZ_PidstNad3_NomRih, d.PZ_PidstNad4_NomBl, d.PZ_Dop}),
              QStringList({"РС", "", "15", "", "сесія"}));
    EXPECT_EQ(QStringList({d.TD_TipTechDok1_Tip, d.TD_TipTechDok2_Data, d.TD_TipTechDok3_PidprVikon}),
              QStringList({"2", "01.02.2024", "ТОВ Геодезист"}));  // the settings' firm stays where the cell has no part
    EXPECT_EQ(QStringList({d.GA_DocumNaPravo1_Vid, d.GA_DocumNaPravo2_SerNomBl, d.GA_DocumNaPravo3_NomBookReg,
                           d.GA_DocumNaPravo4_RegNom, d.GA_DocumNaPravo5_DataReg}),
              QStringList({"ДА", "ЯЯ 123", "5", "77", "03.03.2024"}));
    // The extra column numbered 3 fills V3 after trimming; the other free values stay empty.
    EXPECT_EQ(d.V3, QStringLiteral("третє"));
    EXPECT_EQ(d.V1, QString());

    const mPolygon& p = parcel(1);
    EXPECT_EQ(p.SC_NomUch, QStringLiteral("0010012"));  // from the 19-digit cadastral number
    EXPECT_EQ(p.CM_Comment, QStringLiteral("примітка"));
    EXPECT_DOUBLE_EQ(p.AS_PlosadUch, 0.1234);
    EXPECT_EQ(QStringList({p.AD_AdressUch2_NasNaz, p.AD_AdressUch4_PrNazva, p.AD_AdressUch5_NomBud, p.AD_AdressUch6_NomKv}),
              QStringList({"с. Нове", "вул. Шкільна", "5", "2"}));
    // "1,49 років" splits at its comma into regime "1" and term "49 років". The purpose cell
    // splits the same way into code and description, trimmed.
    EXPECT_EQ(QStringList({p.PV_UmovaStrokNad1_Rejim, p.PV_UmovaStrokNad2_Termin, p.CV_CelevoeIsp, p.TX_OpisUch}),
              QStringList({"1", "49 років", "01.01", "для ведення фермерського господарства"}));
    EXPECT_EQ(QStringList({p.PF_KodUKFVZ, p.MP_SposViznKoordUzlov, p.LinkDoc}), QStringList({"100", "3", "D_00001"}));
    EXPECT_TRUE(p.mVisible);

    const mOwner& o = owner(1);
    EXPECT_EQ(o.LinkDoc, QStringLiteral("D_00001"));
    EXPECT_EQ(QStringList({o.NM_PibVlasn, o.NM_rad, o.NM_dat}),
              QStringList({"Іваненко Петро Семенович", "Іваненка Петра Семеновича", "Іваненку Петру Семеновичу"}));
    EXPECT_EQ(QStringList({o.AU_AdressVlasn1_KodStrani, o.AU_AdressVlasn3_Oblast, o.AU_AdressVlasn4_Raion,
                           o.AU_AdressVlasn51_SeloNazva}),
              QStringList({"804", "Одеська", "Біляївський", "с. Нерубайське"}));
    EXPECT_EQ(QStringList({o.AU_AdressVlasn61_PrNazva, o.AU_AdressVlasn7_NomBud, o.AU_AdressVlasn8_NomKorp,
                           o.AU_AdressVlasn9_NomKv}),
              QStringList({"вул. Миру", "7", "А", "12"}));
    // "КЕ123456,804,1" splits into series and number, country code and document type, in that
    // order.
    EXPECT_EQ(QStringList({o.PP_Pasport3_SeriaNom, o.PP_Pasport1_KodStrani, o.PP_Pasport2_TipDoc}),
              QStringList({"КЕ123456", "804", "1"}));
    // The 10-digit tax number, given as a number, lands in KF_INKfizOsobi and leaves
    // KU_INKUredOsobi empty.
    EXPECT_EQ(QStringList({o.KF_INKfizOsobi, o.KU_INKUredOsobi, o.KZ_KodVlasnF6Zem}), QStringList({"1234567890", "", "11"}));
    // ProektName is the ParcelNumber cell as written. With no massif, LinkedFileName is "d"
    // followed by it, and the share 0.5 is given two decimals.
    EXPECT_EQ(QStringList({o.ProektName, o.LinkedFileName, o.VP_PravVlasnDola}), QStringList({"0012", "d0012", "0.50"}));

    EXPECT_TRUE(project->iPrModify());
    EXPECT_NE(treMan().nodes().parentKey(QStringLiteral("O_00001")), QString());  // the tree was rebuilt
}

// A row whose texts hold the apostrophe Ukrainian texts carry (U+02BC), which Windows-1251
// lacks, keeps it in the project; the IN4 file saved from it holds "’" in its place and no
// control byte, and the save's warning names each field with its object.
TEST_F(ExcelRead, TextsTheCodePageLacksReachTheIn4FileAsTheirLookAlikesAndAreNamed)
{
    // U+02BC goes into a name, a district, a settlement and a parcel address, so the owner's NM
    // and AU parts and the parcel's AD part each meet it.
    const QString book = table({RowNumber, ParcelNumber, FullName, District, Settlement, ParcelAddress},
                               {{1, QStringLiteral("0001"), QStringLiteral("П\u02BCятничук Олена"),
                                 QStringLiteral("Солом\u02BCянський"), QStringLiteral("Кам\u02BCянець-Подільський"),
                                 QStringLiteral("с. Підгір\u02BCя")}});
    readRows(book, QStringLiteral("2"));
    ASSERT_EQ(project->colOwners.Count(), 1);
    EXPECT_EQ(owner(1).NM_PibVlasn, QStringLiteral("П\u02BCятничук Олена"));
    // The save writes Windows-1251, so the bytes are decoded with Cp1251 before each text is
    // searched for U+2019 in place of U+02BC.
    QString target = folder.filePath(QStringLiteral("таблиця.in4"));
    const SavingIn4::Outcome saved = SavingIn4().WriteIN4File(project, target);
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(ControlCharacters::inFile(bytes));
    const QString text = Cp1251::decode(bytes);
    for (const char* word : {"NM=\"П\u2019ятничук Олена\",", "Солом\u2019янський", "Кам\u2019янець-Подільський",
                             "AD=\"с. Підгір\u2019я"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << '\n' << text.toStdString();
    // In4ChangedFields reads the save's warnings back into field and object names. Each changed
    // owner field must be named with the owner, and the parcel's part with the object "участок ".
    const auto named = In4ChangedFields::in(saved.warnings);
    const QStringList owner{QStringLiteral("владелец «П\u02BCятничук Олена»")};
    for (const auto& [field, object] :
         {std::pair{"NM", owner}, {"AU, часть 4", owner}, {"AU, часть 5", owner},
          {"AD, часть 1", QStringList{QStringLiteral("участок ")}}})
        EXPECT_TRUE(In4ChangedFields::names(named, QString::fromUtf8(field), object))
            << field << ": " << saved.warnings.join(u'\n').toStdString();
}

// An owner's region and district from the table, however their words and places are
// parted, reach the IN4 file with each kind's word once, after the place that takes it (a
// comma as the record carries it); the file opened again prints them as every document does.
TEST_F(ExcelRead, PlacesPartedAnyWayReachTheIn4FileWithTheirWordsOnce)
{
    QList<Row> rows;
    // One row per kSeparatedPlaces entry, numbered from 1 with a four-digit parcel number (1
    // becomes "0001"). The same settlement goes in every row, since without the Settlement column
    // the district is not read.
    for (const SeparatedPlaces& places : kSeparatedPlaces) {
        const int number = int(rows.size()) + 1;
        rows << Row{number,
                    QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')),
                    QStringLiteral("Власник %1").arg(number),
                    QString::fromUtf8(places.region),
                    QString::fromUtf8(places.district),
                    QStringLiteral("с. Засулля")};
    }
    // With n rows the data sits in sheet rows 2 to n+1; for n = 5 the answer is "2-6".
    readRows(table({RowNumber, ParcelNumber, FullName, Region, District, Settlement}, rows),
             QStringLiteral("2-%1").arg(rows.size() + 1));
    ASSERT_EQ(project->colOwners.Count(), rows.size());
    QString target = folder.filePath(QStringLiteral("таблиця.in4"));
    ASSERT_TRUE(SavingIn4().WriteIN4File(project, target).ok());
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each AU record starts a line; its quoted text is captured up to the closing quote.
    static const QRegularExpression kAddressRecord(QStringLiteral("^AU=\"([^\"\r\n]*)\""),
                                                   QRegularExpression::MultilineOption);
    QStringList written;  // parts 3 and 4 of each AU record
    for (auto found = kAddressRecord.globalMatch(Cp1251::decode(file.readAll())); found.hasNext();)
        written << found.next().captured(1).split(u',').mid(2, 2).join(u',');
    // The file is reopened with the IN4 reader options. Each owner, by position, is compared with
    // its entry: the raw AU parts against places.in4, and the printed region and district against
    // places.printed.
    const LoadingIn4::Outcome opened = LoadingIn4().OpenIn4(target, ReaderOptions::in4());
    ASSERT_TRUE(opened.ok()) << opened.error.toStdString();
    ASSERT_EQ(opened.project->colOwners.Count(), rows.size());
    for (int i = 0; i < int(rows.size()); ++i) {
        const SeparatedPlaces& places = kSeparatedPlaces[i];
        SCOPED_TRACE(places.region);
        EXPECT_EQ(written.value(i).toStdString(), places.in4);
        const PrintedAddress address(*opened.project->colOwners.Item(i + 1));
        EXPECT_EQ(address.joined(PrintedAddress::Part::Region, PrintedAddress::Part::District).toStdString(),
                  places.printed);
    }
}

TEST_F(ExcelRead, AnEmptyRowNumberEndsTheReading)
{
    const QString book = table({RowNumber, FullName}, {{1, QStringLiteral("Перший")}, {QVariant(), QStringLiteral("Другий")},
                                                        {QStringLiteral(" "), QStringLiteral("Третій")}, {4, QStringLiteral("Четвертий")}});
    // Sheet rows 2, 3 and 5 are asked for. Row 3's empty row number ends the reading, so row 5 is
    // not read.
    readRows(book, QStringLiteral("2,3,5"));
    ASSERT_EQ(project->colOwners.Count(), 1);
    EXPECT_EQ(owner(1).NM_PibVlasn, QStringLiteral("Перший"));
    // Row 5 is read first. Row 4's number is a single space, which counts as empty and ends the
    // reading.
    readRows(book, QStringLiteral("5,4"));
    EXPECT_EQ(project->colOwners.Count(), 2);  // row 5 read, then the blank row 4 ends it
}

TEST_F(ExcelRead, WithoutTheRowNumberHeaderNothingIsReadButTheViewsRefresh)
{
    int refreshed = 0;
    // The hook counts calls, and flagPolyVisible is set, so the test can see the parcel navigator
    // refresh even though no row is read.
    app().flagPolyVisible = true;
    app().hooks.refreshParcelNavigator = [&refreshed] { ++refreshed; };
    readRows(table({ParcelNumber, FullName}, {{QStringLiteral("1"), QStringLiteral("Перший")}}), QStringLiteral("2"));
    EXPECT_EQ(project->colDocuments.Count(), 0);
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(project->iPrModify());
}

TEST_F(ExcelRead, CadastralNumbersOfNineteenAndEighteenDigits)
{
    // Sheet rows 2 to 4: a 19-digit number with spaces around it, an 18-digit one, and a row with
    // no cadastral cell.
    const QString book = table({RowNumber, CadastralNumber},
                               {{1, QStringLiteral(" 5122786400:02:001:0012 ")}, {2, QStringLiteral("512278640:02:001:0013")}, {3}});
    readRows(book, QStringLiteral("2"));
    // The padded cell is trimmed before parsing: 001 + 0012.
    EXPECT_EQ(parcel(1).SC_NomUch, QStringLiteral("0010012"));
    EXPECT_EQ(parcel(1).CM_Comment, QStringLiteral(" 5122786400:02:001:0012 "));  // the cell as it stands
    readRows(book, QStringLiteral("3"));
    // The 18-digit number gives no parcel number, yet it sets the project. Its digits without
    // colons, 512278640020010013, taken 10, 2 and 3 at a time, give 5122786400, 20 and 010.
    EXPECT_EQ(parcel(2).SC_NomUch, QString());
    EXPECT_EQ(parcel(2).CM_Comment, QStringLiteral("512278640:02:001:0013"));
    EXPECT_EQ(QStringList({project->DS_KodKOATU, project->SD_ZonaCadastr, project->BC_KvartalCadastr}),
              QStringList({"5122786400", "20", "010"}));
    // A row with an empty cadastral cell empties the project's three fields.
    readRows(book, QStringLiteral("4"));
    EXPECT_EQ(QStringList({project->DS_KodKOATU, project->SD_ZonaCadastr, project->BC_KvartalCadastr}),
              QStringList({"", "", ""}));
}

TEST_F(ExcelRead, TheCommentColumnReplacesTheCadastralNumber)
{
    // With a Comment column, that column alone fills CM_Comment, and the cadastral cell no longer
    // does.
    readRows(table({RowNumber, CadastralNumber, Comment},
                   {{1, QStringLiteral("5122786400:02:001:0015"), QStringLiteral("своя примітка")},
                    {2, QStringLiteral("5122786400:02:001:0016")}}),
             QStringLiteral("2-3"));
    EXPECT_EQ(parcel(1).CM_Comment, QStringLiteral("своя примітка"));
    EXPECT_EQ(parcel(2).CM_Comment, QString());  // an empty cell of a "set" column empties
}

TEST_F(ExcelRead, ARowFindsTheParcelAnEarlierRowNumbered)
{
    // The second row's ParcelNumber, "0010007", equals the SC_NomUch the first row's cadastral
    // number gave (001 + 0007). So it reuses that parcel rather than adding one.
    readRows(table({RowNumber, ParcelNumber, CadastralNumber, FullName},
                   {{1, QStringLiteral("7"), QStringLiteral("5122786400:02:001:0007"), QStringLiteral("Перший")},
                    {2, QStringLiteral("0010007"), QVariant(), QStringLiteral("Другий")}}),
             QStringLiteral("2-3"));
    ASSERT_EQ(project->colPolygons.Count(), 1);
    ASSERT_EQ(project->colDocuments.Count(), 2);
    // The parcel's LinkDoc follows the last row that reached it, while document 1 still lists it
    // in LinkPolygon.
    EXPECT_EQ(parcel(1).LinkDoc, QStringLiteral("D_00002"));
    EXPECT_TRUE(parcel(1).Linked);
    EXPECT_EQ(keys(document(1).LinkPolygon), QStringList{QStringLiteral("P_00001")});
    EXPECT_EQ(keys(document(2).LinkPolygon), QStringList{QStringLiteral("P_00001")});
    EXPECT_EQ(owner(2).LinkDoc, QStringLiteral("D_00002"));
}

TEST_F(ExcelRead, ParcelNumbersThatAreMissingOrEmpty)
{
    // A parcel with no number exists before the reads.
    const auto untitled = project->colPolygons.Add();
    readRows(table({RowNumber, FullName}, {{1, QStringLiteral("А")}, {2, QStringLiteral("Б")}}), QStringLiteral("2-3"));
    // Without a ParcelNumber header, each of the two rows adds a new parcel; the owner's file name
    // is a bare "d".
    EXPECT_EQ(project->colPolygons.Count(), 3);  // no header: every row a new parcel
    EXPECT_EQ(owner(1).ProektName, QString());
    EXPECT_EQ(owner(1).LinkedFileName, QStringLiteral("d"));
    // With the header but an empty cell, the row finds the first parcel without a number, the one
    // made above, and links it to the new document D_00003.
    readRows(table({RowNumber, ParcelNumber}, {{1, QVariant()}}), QStringLiteral("2"));
    EXPECT_EQ(project->colPolygons.Count(), 3);  // the first parcel without a number
    EXPECT_EQ(untitled->LinkDoc, QStringLiteral("D_00003"));
}

TEST_F(ExcelRead, OwnerCellRules)
{
    // Traced: 8 digits go to KU and 10 digits to KF. A settlement starting with "м." moves,
    // without its space, into the district, replacing the district cell. The flat's "кв." is
    // dropped. "1/2" is kept, "0,25" becomes "0.25", and 1 becomes "1.00".
    readRows(table({RowNumber, TaxNumber, Settlement, District, OwnerAddress, Share},
                   {{1, QStringLiteral("12345678"), QStringLiteral("м. Одеса"), QStringLiteral("Київський"),
                     QStringLiteral("Дерибасівська,1,2"), QStringLiteral("1/2")},
                    {2, QStringLiteral("1234567890"), QStringLiteral("с. Маяки"), QStringLiteral(" Біляївський "),
                     QStringLiteral(",,,кв.15"), QStringLiteral("0,25")},
                    {3, QVariant(), QStringLiteral("м.Котовськ"), QVariant(), QVariant(), 1}}),
             QStringLiteral("2-4"));
    EXPECT_EQ(QStringList({owner(1).KU_INKUredOsobi, owner(1).KF_INKfizOsobi}), QStringList({"12345678", ""}));
    EXPECT_EQ(QStringList({owner(1).AU_AdressVlasn4_Raion, owner(1).AU_AdressVlasn51_SeloNazva}), QStringList({"м.Одеса", ""}));
    EXPECT_EQ(QStringList({owner(1).AU_AdressVlasn61_PrNazva, owner(1).AU_AdressVlasn7_NomBud, owner(1).AU_AdressVlasn8_NomKorp,
                           owner(1).AU_AdressVlasn9_NomKv}),
              QStringList({"Дерибасівська", "1", "2", ""}));
    EXPECT_EQ(owner(1).VP_PravVlasnDola, QStringLiteral("1/2"));
    EXPECT_EQ(QStringList({owner(2).KU_INKUredOsobi, owner(2).KF_INKfizOsobi}), QStringList({"", "1234567890"}));
    EXPECT_EQ(QStringList({owner(2).AU_AdressVlasn4_Raion, owner(2).AU_AdressVlasn51_SeloNazva}),
              QStringList({"Біляївський", "с. Маяки"}));
    EXPECT_EQ(owner(2).AU_AdressVlasn9_NomKv, QStringLiteral("15"));
    EXPECT_EQ(owner(2).VP_PravVlasnDola, QStringLiteral("0.25"));
    EXPECT_EQ(owner(3).AU_AdressVlasn4_Raion, QStringLiteral("м.Котовськ"));
    EXPECT_EQ(owner(3).VP_PravVlasnDola, QStringLiteral("1.00"));
}

TEST_F(ExcelRead, WithoutTheSettlementColumnTheDistrictIsNotRead)
{
    // The district cell alone is ignored.
    readRows(table({RowNumber, District}, {{1, QStringLiteral("Біляївський")}}), QStringLiteral("2"));
    EXPECT_EQ(owner(1).AU_AdressVlasn4_Raion, QString());
}

TEST_F(ExcelRead, AreasWithEitherSeparatorAndZeroForTheRest)
{
    // "12,5" reads as 12.5 and 0.75 stays as it is. Text that is not a number, and an empty cell,
    // both give 0.
    readRows(table({RowNumber, Area}, {{1, QStringLiteral("12,5")}, {2, 0.75}, {3, QStringLiteral("немає")}, {4, QVariant()}}),
             QStringLiteral("2-5"));
    ASSERT_EQ(project->colPolygons.Count(), 4);
    EXPECT_DOUBLE_EQ(parcel(1).AS_PlosadUch, 12.5);
    EXPECT_DOUBLE_EQ(parcel(2).AS_PlosadUch, 0.75);
    EXPECT_DOUBLE_EQ(parcel(3).AS_PlosadUch, 0);
    EXPECT_DOUBLE_EQ(parcel(4).AS_PlosadUch, 0);
}

TEST_F(ExcelRead, ErrorValuesSkipTheirRowOrSetNothing)
{
    // An error in the row number or in the parcel number skips the row, so rows 2 and 3 give
    // nothing. In row 4, errors in the name and area set nothing: an empty name and an area of 0.
    readRows(table({RowNumber, ParcelNumber, FullName, Area},
                   {{error(), QStringLiteral("1"), QStringLiteral("Перший")},
                    {2, error(), QStringLiteral("Другий")},
                    {3, QStringLiteral("3"), error(), error()}}),
             QStringLiteral("2-4"));
    ASSERT_EQ(project->colOwners.Count(), 1);
    EXPECT_EQ(owner(1).NM_PibVlasn, QString());
    EXPECT_EQ(owner(1).ProektName, QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(parcel(1).AS_PlosadUch, 0);
}

TEST_F(ExcelRead, AnOpenRangeEndsAtTheLastRowWithAValue)
{
    // "3-" runs from sheet row 3 to the last row with a value, row 4. rowList holds exactly those
    // two rows.
    readRows(table({RowNumber, FullName}, {{1, QStringLiteral("А")}, {2, QStringLiteral("Б")}, {3, QStringLiteral("В")}}),
             QStringLiteral("3-"));
    EXPECT_EQ(excel.rowList(), std::vector<qint16>({3, 4}));
    EXPECT_EQ(project->colOwners.Count(), 2);
}

TEST_F(ExcelRead, CancelLeavesTheProjectAlone)
{
    prompts.answerCancel();
    excel.Read_Excel_new();
    EXPECT_TRUE(messages().isEmpty());  // a cancel is the user's answer, not a missing Excel
    EXPECT_EQ(project->colDocuments.Count(), 0);
    // With no current project, no further dialog is raised.
    app().curProj.reset();
    excel.Read_Excel_new();  // no project: nothing is asked
    EXPECT_EQ(prompts.shown().size(), 1u);  // the one file dialog
}

}  // namespace
