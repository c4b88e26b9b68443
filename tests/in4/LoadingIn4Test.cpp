/*
 * Tests the IN4 loader through In4Opening on the fresh application the FreshApp fixture gives each
 * test. Opening a file makes a new current project, adding a file extends the current one, and
 * addData reads base text into a new current project. Fixtures come from the test data directory;
 * other inputs are written by writeIn4 into a scratch directory. Tests check the project's fields
 * and collections, the links among documents, parcels, owners, land uses and adjacent parcels, and
 * the prompts recorded by the fixture. A failed load shows one message naming file, line and
 * reason, while a failed add leaves the current project as it was.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/AppState.h"
#include "app/In4Opening.h"
#include "app/Init.h"
#include "formats/in4/LoadingIn4.h"
#include "model/mProj.h"
#include "platform/text/Cp1251.h"
#include "support/FreshApp.h"

namespace {

// The reason expected for bad_ci.in4, whose CI of 40000 lies above the signed 16-bit range; the
// open test and the add test share it so both check the same text.
const QString kCiOutOfRange =
    QStringLiteral("Недопустимое значение \"40000\": идентификатор угодья (CI) должен быть целым числом от -32768 до 32767");

// Keys of a link list in stored order, so tests can compare which ids are linked and in what
// order.
QStringList keysOf(const KeyedList<QString>& list)
{
    return QStringList(list.keys().begin(), list.keys().end());
}

// Collects key(element) for each element in iteration order; Collection must name its element type
// as Element.
template <class Collection>
QStringList keysOf(const Collection& collection, QString (*key)(const typename Collection::Element&))
{
    QStringList keys;
    for (const auto& element : collection) keys << key(element);
    return keys;
}

// Each test gets a loader, an In4Opening bound to it and its own QTemporaryDir, which removes its
// files when the fixture is destroyed.
class LoadingIn4Test : public FreshApp {
protected:
    // SARTOL_TEST_DATA has to be a string literal, since it is pasted next to "/in4/" inside
    // QStringLiteral.
    static QString fixture(const QString& name) { return QStringLiteral(SARTOL_TEST_DATA "/in4/") + name; }

    // An IN4 file of our own, Windows-1251 with CR LF.
    QString writeIn4(const QString& name, const QStringList& lines)
    {
        const QString path = scratch.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The lines are joined with CR LF and one more CR LF is added, so the last line ends like
        // the others. The text is then encoded to Windows-1251.
        file.write(Cp1251::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        return path;
    }

    // Gives the new project, or null when the load fails.
    std::shared_ptr<mProj> open(const QString& path) { return reader.OpenIn4(path); }

    // Looks up a point by its key, the NP written in the file; the point must exist, since the
    // result is dereferenced.
    mPoint& point(const mProj& project, const QString& key) { return *project.colPoints.Item_ID(key); }

    // The most recent prompt's text, or empty when none was shown, so a failing case can be
    // checked after others ran.
    QString lastMessage() const { return prompts.shown().empty() ? QString() : prompts.shown().back().text; }

    // The full message a failed load shows. Lines count from 0: ci_twice's second CI is the fifth
    // line and is reported as 4, and a missing file reports 0.
    static QString errorText(const QString& path, int line, const QString& reason)
    {
        return QStringLiteral("Ошибка открытия файла: \n%1\nстрока - %2\n%3").arg(path).arg(line).arg(reason);
    }

    LoadingIn4 loader;
    In4Opening reader{loader};
    QTemporaryDir scratch;
};

TEST_F(LoadingIn4Test, TwoDocumentQuarter)
{
    const auto project = open(fixture("two_documents.in4"));
    ASSERT_TRUE(project);
    // Opening makes the project current, shows nothing and clears flagIn4Loading once done.
    EXPECT_EQ(app().curProj, project);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_FALSE(app().flagIn4Loading);

    // The quarter record and its outline, with the file's X as the northing.
    EXPECT_EQ(project->BC_KvartalCadastr, "012");
    EXPECT_EQ(project->DS_KodKOATU, "3221810100");
    EXPECT_EQ(project->SZ_EdIzmSQ, "га");
    EXPECT_EQ(project->CS_Systkoord1Kod, "2");
    EXPECT_EQ(project->CS_Systkoord2Param, "X");
    EXPECT_EQ(project->ZM_PIBzemResurs, "");
    EXPECT_DOUBLE_EQ(project->AB_SQkv, 1.0);
    EXPECT_DOUBLE_EQ(project->PB_Perimetr, 400.0);
    EXPECT_DOUBLE_EQ(project->MB_OhibkaPloshadiUch, 0.5);
    EXPECT_EQ(project->ColMetric, (QStringList{"1", "2", "3", "4"}));
    // By the northing rule, X_Full holds the file's Y and Y_Full the file's X.
    EXPECT_DOUBLE_EQ(point(*project, "2").X_Full(), 231100.0);
    EXPECT_DOUBLE_EQ(point(*project, "2").Y_Full(), 5460000.0);
    EXPECT_EQ(point(*project, "2").H, 0.0);

    // The counts are asserted first so the Item lookups below find records. The 10 points are 1 to
    // 4 of the outline, 11 and 12 on the dividing side, 20 and 21 of the land use, and 30 and 31
    // of the neighbour, each stored once though shared by several contours.
    ASSERT_EQ(project->colDocuments.Count(), 2);
    ASSERT_EQ(project->colPolygons.Count(), 2);
    ASSERT_EQ(project->colOwners.Count(), 2);
    ASSERT_EQ(project->colUgodies.Count(), 2);
    ASSERT_EQ(project->colSmejnik.Count(), 1);
    EXPECT_EQ(project->colPoints.Count(), 10);

    // Ids are numbered per collection in load order with five digits, so the first document is
    // D_00001.
    const auto doc1 = project->colDocuments.Item("D_00001");
    const auto doc2 = project->colDocuments.Item("D_00002");
    const auto west = project->colPolygons.Item("P_00001");
    const auto east = project->colPolygons.Item("P_00002");
    const auto owner1 = project->colOwners.Item("O_00001");
    ASSERT_TRUE(doc1 && doc2 && west && east && owner1);
    // Each document links its own parcel and owner, and both point back through LinkDoc.
    EXPECT_EQ(keysOf(doc1->LinkPolygon), QStringList{"P_00001"});
    EXPECT_EQ(keysOf(doc1->LinkOwner), QStringList{"O_00001"});
    EXPECT_EQ(keysOf(doc2->LinkPolygon), QStringList{"P_00002"});
    EXPECT_EQ(keysOf(doc2->LinkOwner), QStringList{"O_00002"});
    EXPECT_EQ(west->LinkDoc, "D_00001");
    EXPECT_EQ(owner1->LinkDoc, "D_00001");
    EXPECT_TRUE(west->Linked && west->mVisible && owner1->Linked);
    EXPECT_EQ(west->SC_NomUch, "0001");
    EXPECT_EQ(east->SC_NomUch, "0002");
    EXPECT_DOUBLE_EQ(west->AS_PlosadUch, 0.5);
    EXPECT_EQ(owner1->NM_PibVlasn, "Іванов Іван Іванович");
    EXPECT_EQ(doc1->V1, "перше");
    EXPECT_EQ(doc1->V3, "а,,б");
    EXPECT_EQ(doc2->V1, "");

    // Corners that coincide with the outline's take the outline's points, whatever the file calls them.
    EXPECT_EQ(west->ColMetric, (QStringList{"1", "11", "12", "4", "1"}));
    // Parcel rings end by repeating their first point; 11 and 12 are the two corners shared by
    // both parcels.
    EXPECT_EQ(east->ColMetric, (QStringList{"11", "2", "3", "12", "11"}));

    EXPECT_EQ(keysOf(west->ColUgodie), (QStringList{"U_00001", "U_00002"}));
    // Both land uses belong to the west parcel, so the east one's list stays empty.
    EXPECT_TRUE(keysOf(east->ColUgodie).isEmpty());
    const auto south = project->colUgodies.Item("U_00001");
    const auto north = project->colUgodies.Item("U_00002");
    EXPECT_EQ(south->LinkPol, "P_00001");
    EXPECT_EQ(north->LinkPol, "P_00001");
    EXPECT_EQ(south->CI_IdUg, 1);
    EXPECT_EQ(north->LC_NomBudKv, "2");
    EXPECT_EQ(south->ColMetric, (QStringList{"1", "11", "20", "21"}));
    EXPECT_EQ(south->StrOpis, "Угодье");

    const auto adjacent = project->colSmejnik.Item("S_00001");
    EXPECT_EQ(adjacent->NM_PibVlasn, "Петров П.П.,Петрова О.О.");  // read back exactly as written
    EXPECT_EQ(adjacent->ColMetric, (QStringList{"30", "31"}));
    // Point 31 shares point 2's easting, 231100, and lies 10 south of it.
    EXPECT_DOUBLE_EQ(point(*project, "31").X_Full(), 231100.0);
    EXPECT_DOUBLE_EQ(point(*project, "31").Y_Full(), 5459990.0);
}

// The same content saved with LF only and with CR only must read as the CR LF file does.
class LineEnds : public LoadingIn4Test, public ::testing::WithParamInterface<const char*> {};

TEST_P(LineEnds, ReadLikeCrLf)
{
    const auto project = open(fixture(GetParam()));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->BC_KvartalCadastr, "007");
    EXPECT_EQ(project->ColMetric, (QStringList{"1", "2"}));
    ASSERT_EQ(project->colPolygons.Count(), 1);
    // Item with a number takes a record by its 1-based position, while Item with a string takes it
    // by id.
    const auto parcel = project->colPolygons.Item(1);
    EXPECT_EQ(parcel->SC_NomUch, "0005");
    EXPECT_DOUBLE_EQ(parcel->AS_PlosadUch, 0.1);
    EXPECT_EQ(parcel->ColMetric, (QStringList{"1", "11", "12"}));
    EXPECT_EQ(project->colOwners.Item(1)->NM_PibVlasn, "Коваль К.К.");
}

INSTANTIATE_TEST_SUITE_P(Files, LineEnds, ::testing::Values("lf_only.in4", "cr_only.in4"));

// The file's MX belongs to its X, the northing (the point's My), MY to the easting.
TEST_F(LoadingIn4Test, PointsKeepTheHeightAndAccuraciesReadFirst)
{
    // Point 1 is read first in BL and again, with point number 9, in NB at the same coordinates.
    // The neighbour's contour takes the existing point "1", which keeps H 125.03 and its first
    // accuracies rather than 99.00 and 0.50.
    const auto project = open(writeIn4("heights.in4", {
        "BL,",
        "N=1,NP=\"1\",X=5539880.30,Y=4254468.52,H=125.03,MX=0.02,MY=0.03,MH=0.05,",
        "N=2,NP=\"2\",X=5539880.30,Y=4254568.52,MX=0.00,MY=0.00",
        "NB,",
        "NM=\"Сусід\",",
        "N=1,NP=\"9\",X=5539880.30,Y=4254468.52,H=99.00,MX=0.50,MY=0.50,MH=0.50",
    }));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->colSmejnik.Item(1)->ColMetric, QStringList{"1"});
    const mPoint& first = point(*project, "1");
    EXPECT_DOUBLE_EQ(first.H, 125.03);
    // MX 0.02 goes to My and MY 0.03 to Mx, since the file's X is the northing.
    EXPECT_DOUBLE_EQ(first.My, 0.02);
    EXPECT_DOUBLE_EQ(first.Mx, 0.03);
    EXPECT_DOUBLE_EQ(first.MH, 0.05);
    const mPoint& plain = point(*project, "2");
    // A missing H or MH and zero accuracies all read as 0; one sum checks the four at once.
    EXPECT_EQ(plain.H + plain.Mx + plain.My + plain.MH, 0.0);
}

TEST_F(LoadingIn4Test, CombinedSectionLinesCarryTheirFirstRecord)
{
    const auto project = open(fixture("combined_sections.in4"));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->BC_KvartalCadastr, "013");
    EXPECT_EQ(project->DS_KodKOATU, "3221810100");
    const auto parcel = project->colPolygons.Item(1);
    EXPECT_EQ(parcel->SC_NomUch, "0007");
    // Each combined CL,CI line starts a new land use. One written without LC keeps an empty
    // number, as the third's CI 9 shows.
    EXPECT_EQ(keysOf(parcel->ColUgodie), (QStringList{"U_00001", "U_00002", "U_00003"}));
    const auto first = project->colUgodies.Item("U_00001");
    const auto third = project->colUgodies.Item("U_00003");
    ASSERT_TRUE(third);
    EXPECT_EQ(third->CI_IdUg, 9);
    EXPECT_EQ(third->LC_NomBudKv, "");
    const auto second = project->colUgodies.Item("U_00002");
    EXPECT_EQ(first->CI_IdUg, 5);
    EXPECT_EQ(first->LC_NomBudKv, "1");
    EXPECT_EQ(second->CI_IdUg, 6);
    EXPECT_EQ(second->LC_NomBudKv, "8");
}

// A file whose quarter key is written the other way round is put right before it is read,
// whether it is opened or added.
TEST_F(LoadingIn4Test, AReversedQuarterKeyIsReadAsTheQuarter)
{
    const QString path = writeIn4("reversed.in4", {"BC,BL=\"021\",", "DS=\"3221810100\",", "SR,SC=\"0007\",",
                                                   "N=1,NP=\"10\",X=5460000.00,Y=231000.00,MX=0.00,MY=0.00"});
    const auto project = open(path);
    ASSERT_TRUE(project);
    EXPECT_EQ(project->BC_KvartalCadastr, "021");
    EXPECT_EQ(project->DS_KodKOATU, "3221810100");
    ASSERT_EQ(project->colPolygons.Count(), 1);
    EXPECT_EQ(project->colPolygons.Item(1)->ColMetric, QStringList{"10"});
    // Adding the same file again gives a second parcel, since without razrIdDubl no record is
    // merged.
    ASSERT_TRUE(reader.OpenIn4Add(path));
    EXPECT_EQ(project->colPolygons.Count(), 2);
}

TEST_F(LoadingIn4Test, BrSectionsAreSkippedToTheNextSection)
{
    // The BR lines are passed over up to the next section, so the project outline stays empty
    // while the following parcel and neighbour still load.
    const auto project = open(fixture("br_section.in4"));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->BC_KvartalCadastr, "014");
    EXPECT_TRUE(project->ColMetric.isEmpty());
    EXPECT_EQ(project->colPolygons.Item(1)->SC_NomUch, "0011");
    ASSERT_EQ(project->colSmejnik.Count(), 1);
    EXPECT_EQ(project->colSmejnik.Item(1)->NM_PibVlasn, "Сусід");
    EXPECT_EQ(project->colSmejnik.Item(1)->ColMetric.size(), 2);
}

class NothingToRead : public LoadingIn4Test, public ::testing::WithParamInterface<const char*> {};

// An empty file or one holding only a header still gives a current project with no records, no
// points and no message.
TEST_P(NothingToRead, GivesAnEmptyProject)
{
    const auto project = open(fixture(GetParam()));
    ASSERT_TRUE(project);
    EXPECT_EQ(app().curProj, project);
    EXPECT_EQ(project->colDocuments.Count() + project->colPolygons.Count() + project->colSmejnik.Count(), 0);
    EXPECT_EQ(project->colPoints.Count(), 0);
    EXPECT_TRUE(prompts.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, NothingToRead, ::testing::Values("empty.in4", "header_only.in4"));

// The land use's identifier is a 16-bit number in the format: a larger one stops the load,
// and the message says which value and why.
TEST_F(LoadingIn4Test, AFailingLineIsNamedWithItsReasonAndNoProjectStays)
{
    // A project that was current before the failed open is not restored: curProj ends null.
    const auto previous = std::make_shared<mProj>(&app());
    app().curProj = previous;
    const QString path = fixture("bad_ci.in4");
    EXPECT_FALSE(open(path));
    EXPECT_EQ(app().curProj, nullptr);
    EXPECT_FALSE(app().flagIn4Loading);
    ASSERT_EQ(prompts.shown().size(), 1u);
    // Exactly one prompt, titled with the application's title.
    EXPECT_EQ(prompts.shown().front().text, errorText(path, 6, kCiOutOfRange));
    EXPECT_EQ(prompts.shown().front().title, Init::AppTitle());
}

TEST_F(LoadingIn4Test, FailuresOfTheSectionReadersStopTheLoad)
{
    struct Case {
        const char* name;
        QStringList lines;
        int failingLine;
        const char* reason;
    };
    // failingLine counts from 0. The short point has three elements where four are needed, and the
    // bare 7 in "CL,CI=4,7" lacks LC=. For the co-owners, NM holds two names split by '|' and VP
    // three values; the fault is reported at index 3, the SR starting the next record, not at the
    // VP line.
    const Case cases[] = {
        {"ci_twice", {"SR,", "SC=\"1\"", "CL,", "CI=1,", "CI=2,"}, 4, "второй код CI у одного угодья"},
        {"land_use_first", {"BL,", "CL,", "CI=1,"}, 1, "угодье (CL) раньше первого участка (SR)"},
        {"short_point", {"NB,", "N=1,NP=\"_1\",X=1"}, 1, "в строке точки меньше четырёх элементов"},
        {"short_key", {"NB,", "N=1,NP=,X=1,Y=2"}, 1, "номер точки (NP) записан не полностью"},
        {"combined_number_without_code", {"SR,", "CL,CI=4,7"}, 1, "номер угодья в строке CL,CI записан без кода LC="},
        {"co_owner_values_beyond_names",
         {"SR,", "NM=\"А|Б\",", "VP=\"1|2|3\",", "SR,"},
         3,
         "у совладельцев значений больше, чем имён в NM"},
    };
    // Prompts are cleared each round so lastMessage belongs to this case, and each case is written
    // under its own file name.
    for (const Case& c : cases) {
        prompts.clear();
        const QString path = writeIn4(QString(c.name) + ".in4", c.lines);
        EXPECT_FALSE(open(path)) << c.name;
        EXPECT_EQ(lastMessage(), errorText(path, c.failingLine, QString::fromUtf8(c.reason))) << c.name;
    }
}

TEST_F(LoadingIn4Test, MissingFileFailsWithTheMessage)
{
    const QString path = scratch.filePath("absent.in4");
    EXPECT_FALSE(open(path));
    EXPECT_EQ(lastMessage(), errorText(path, 0, QStringLiteral("файл не удаётся прочитать")));
}

TEST_F(LoadingIn4Test, CoOwnerRecordBecomesOneOwnerEach)
{
    // One record gives three owners linked to the same document. A value that is shared, like KZ,
    // reaches each owner, while a part left out for an owner stays empty.
    const auto project = open(fixture("co_owner.in4"));
    ASSERT_TRUE(project);
    ASSERT_EQ(project->colDocuments.Count(), 1);
    ASSERT_EQ(project->colOwners.Count(), 3);
    const auto document = project->colDocuments.Item(1);
    EXPECT_EQ(keysOf(document->LinkOwner), (QStringList{"O_00001", "O_00002", "O_00003"}));
    const auto o1 = project->colOwners.Item("O_00001");
    const auto o2 = project->colOwners.Item("O_00002");
    const auto o3 = project->colOwners.Item("O_00003");
    EXPECT_EQ(o1->NM_PibVlasn, "Іванов І.І.");
    EXPECT_EQ(o2->NM_PibVlasn, "Петренко П.П.");
    EXPECT_EQ(o3->NM_PibVlasn, "ТОВ \"Поле\"");
    for (const auto& owner : {o2, o3}) {
        EXPECT_TRUE(owner->Linked);
        EXPECT_EQ(owner->LinkDoc, document->Doc_ID);
    }
    EXPECT_EQ(o1->VP_PravVlasnDola, "1/2");
    EXPECT_EQ(o3->VP_PravVlasnDola, "1/4");
    EXPECT_EQ(o1->AU_AdressVlasn3_Oblast, "Київська");
    EXPECT_EQ(o2->AU_AdressVlasn3_Oblast, "");
    EXPECT_EQ(o3->AU_AdressVlasn3_Oblast, "Львівська");
    EXPECT_EQ(o1->AU_AdressVlasn4_Raion, "Броварський");
    EXPECT_EQ(o3->AU_AdressVlasn4_Raion, "");
    EXPECT_EQ(o2->AU_AdressVlasn51_SeloNazva, "м. Київ");
    EXPECT_EQ(o2->AU_AdressVlasn9_NomKv, "7");
    EXPECT_EQ(o1->KF_INKfizOsobi, "1234567890");
    EXPECT_EQ(o2->KF_INKfizOsobi, "");
    EXPECT_EQ(o3->KU_INKUredOsobi, "12345678");
    EXPECT_EQ(o2->PP_Pasport3_SeriaNom, "ВВ2");
    EXPECT_EQ(o3->PP_Pasport3_SeriaNom, "");
    for (const auto& owner : {o1, o2, o3}) EXPECT_EQ(owner->KZ_KodVlasnF6Zem, "100");
}

TEST_F(LoadingIn4Test, CoOwnerNamesWithCommasAreKeptWhole)
{
    // Names holding commas stay whole, and the second owner's VP and KF line up with the second
    // name.
    const auto project = open(fixture("co_owner_comma.in4"));
    ASSERT_TRUE(project);
    ASSERT_EQ(project->colOwners.Count(), 2);
    EXPECT_EQ(project->colOwners.Item(1)->NM_PibVlasn, "Іванов, Іван");
    EXPECT_EQ(project->colOwners.Item(2)->NM_PibVlasn, "Петренко, Петро");
    EXPECT_EQ(project->colOwners.Item(2)->VP_PravVlasnDola, "1/2");
    EXPECT_EQ(project->colOwners.Item(2)->KF_INKfizOsobi, "2345678901");
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(LoadingIn4Test, DuplicateParcelRecordsMergeWithTheirLinks)
{
    // With razrIdDubl, the second of three records repeats the first's parcel. Its P_00002 and
    // D_00002 are dropped, its owner O_00002 moves to D_00001, and the third record keeps P_00003
    // and D_00003, so ids are not renumbered.
    app().settings.razrIdDubl = true;
    const auto project = open(fixture("duplicate_parcel.in4"));
    ASSERT_TRUE(project);
    ASSERT_EQ(project->colPolygons.Count(), 2);
    ASSERT_EQ(project->colDocuments.Count(), 2);
    EXPECT_EQ(project->colOwners.Count(), 3);
    EXPECT_FALSE(project->colPolygons.Item("P_00002"));
    EXPECT_FALSE(project->colDocuments.Item("D_00002"));
    const auto survivor = project->colPolygons.Item("P_00001");
    EXPECT_EQ(keysOf(project->colDocuments.Item("D_00001")->LinkOwner), (QStringList{"O_00001", "O_00002"}));
    EXPECT_EQ(project->colOwners.Item("O_00002")->LinkDoc, "D_00001");
    // The second record's land use follows it into the surviving parcel.
    EXPECT_EQ(keysOf(survivor->ColUgodie), (QStringList{"U_00001", "U_00002"}));
    EXPECT_EQ(project->colUgodies.Item("U_00002")->LinkPol, "P_00001");
    EXPECT_EQ(project->colPolygons.Item("P_00003")->LinkDoc, "D_00003");
}

TEST_F(LoadingIn4Test, WithoutTheMergeSettingEveryRecordStays)
{
    // Without razrIdDubl, as by default, all three records stay.
    const auto project = open(fixture("duplicate_parcel.in4"));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->colPolygons.Count(), 3);
    EXPECT_EQ(project->colDocuments.Count(), 3);
}

TEST_F(LoadingIn4Test, ALandUseWrittenAgainWithTheNextOwnerIsNotDoubled)
{
    app().settings.razrIdDubl = true;
    // The first owner's record gives U_00001 (CI 3 over a,b) and U_00002 (CI 4 over a,c). The
    // second owner repeats CI 3 over a,b, taking U_00003 and dropped as a copy, then gives CI 4
    // over a,d as U_00004. The copy's id is not reused.
    const QStringList record = {"SC=\"5\"", "AS=0.1", "CL,", "CI=3,", "N=1,NP=\"a\",X=1,Y=1", "N=2,NP=\"b\",X=2,Y=1",
                                "CL,", "CI=4,", "N=1,NP=\"a\",X=1,Y=1", "N=2,NP=\"c\",X=3,Y=1"};
    QStringList lines = QStringList{"SR,", "NM=\"Перший\""} + record;
    lines << "SR," << "NM=\"Другий\"";
    lines << record.mid(0, 6) << "CL," << "CI=4," << "N=1,NP=\"a\",X=1,Y=1" << "N=2,NP=\"d\",X=9,Y=9";
    const auto project = open(writeIn4("again.in4", lines));
    ASSERT_TRUE(project);
    const auto survivor = project->colPolygons.Item("P_00001");
    EXPECT_EQ(project->colPolygons.Count(), 1);
    // CI 3 came again with the same contour: a copy. CI 4 came with another contour: kept.
    EXPECT_EQ(keysOf(survivor->ColUgodie), (QStringList{"U_00001", "U_00002", "U_00004"}));
    EXPECT_EQ(project->colUgodies.Count(), 3);
}

// Each land use's kind follows its records: the last of restriction, lease and sublease
// that it holds, else a plain land use; the first and the last of a file alike. A part of
// blanks is held (a restriction whose code is a blank is one), a dash is not. A file added
// to a project, and the base's text, give the kinds a file opened gives.
TEST_F(LoadingIn4Test, LandUsesTakeTheKindTheirRecordsGive)
{
    // Trace: CI 1 holds LE, a lease; CI 2 holds LS, a restriction; CI 3 ends with SL, a sublease;
    // CI 4's LM is a dash, a plain land use. CI 5's LM "01" counts as a restriction, and so does
    // CI 6, whose first part is a blank. CI 7's SL has a blank part, a sublease, while CI 8's LE
    // is only dashes, a plain land use.
    const QStringList lines{"SR,", "SC=\"1\"", "CL,", "CI=1,", "LE=\"Орендар\"", "CL,", "CI=2,", "LS=\"01.01\"", "SR,",
                            "SC=\"2\"", "CL,", "CI=3,", "LS=\"01.01\"", "LE=\"Орендар\"", "SL=\"Суборендар\"", "CL,",
                            "CI=4,", "LM=\"-\"", "NB,", "CL,", "CI=5,", "LM=\"01\"", "CL,", "CI=6,",
                            "LS=\" ,-,-,-,-,-\"", "CL,", "CI=7,", "SL=\"-, \"", "CL,", "CI=8,", "LE=\"-,-\""};
    const QString file = writeIn4("kinds.in4", lines);
    const auto opened = open(file);
    const auto added = std::make_shared<mProj>(&app());
    app().curProj = added;
    ASSERT_TRUE(reader.OpenIn4Add(file));
    // The base text is the same lines joined by CR LF, since only CR LF ends a line there.
    const auto fromBase = reader.addData(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).project;
    // Kinds are listed in colUgodies order, the order of the CL records.
    for (const auto& [how, project] : {std::pair{"opened", opened}, {"added", added}, {"from the base", fromBase}}) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(project);
        QStringList kinds;
        for (const auto& landUse : project->colUgodies) kinds << landUse->StrOpis;
        EXPECT_EQ(kinds, (QStringList{mUgodie::kLease, mUgodie::kRestriction, mUgodie::kSublease, mUgodie::kLandUse,
                                      mUgodie::kRestriction, mUgodie::kRestriction, mUgodie::kSublease, mUgodie::kLandUse}));
        EXPECT_EQ(project->colUgodies.Item(6)->LS_ObmPravVlas1_Kod, QString()) << "the code itself is held trimmed";
    }
}

// The copy is the record's last land use, its points the last lines before the next record.
TEST_F(LoadingIn4Test, ALandUseCopyJustBeforeTheNextRecordIsFound)
{
    app().settings.razrIdDubl = true;
    const QStringList first = {"SR,", "SC=\"5\"", "AS=0.1", "CL,", "CI=3,", "N=1,NP=\"a\",X=1,Y=1", "N=2,NP=\"b\",X=2,Y=1"};
    const QStringList again = {"SR,", "SC=\"5\"", "AS=0.1", "CL,", "CI=4,", "N=1,NP=\"c\",X=3,Y=1",
                               "CL,", "CI=3,", "N=1,NP=\"a\",X=1,Y=1", "N=2,NP=\"b\",X=2,Y=1"};
    // The second record's CI 3 over a,b, just before "SR,SC=\"6\"", is found as the copy of
    // U_00001. Only U_00001 (CI 3) and U_00002 (CI 4) stay on parcel 5.
    const auto project = open(writeIn4("copy_last.in4", first + again + QStringList{"SR,", "SC=\"6\""}));
    ASSERT_TRUE(project);
    EXPECT_EQ(keysOf(project->colPolygons.Item("P_00001")->ColUgodie), (QStringList{"U_00001", "U_00002"}));
    EXPECT_EQ(project->colUgodies.Count(), 2);
}

// A field line among a contour's points does not part them from their object.
TEST_F(LoadingIn4Test, PointsAroundAFieldLineStayWithTheirObject)
{
    // The SR points a and b flank the SC line, the CL points c and a flank the CI line, and NB
    // takes b.
    const auto project = open(writeIn4("interleaved.in4", {"SR,", "N=1,NP=\"a\",X=1,Y=1", "SC=\"5\"",
                                                          "N=2,NP=\"b\",X=2,Y=1", "CL,", "N=1,NP=\"c\",X=3,Y=1",
                                                          "CI=3,", "N=2,NP=\"a\",X=1,Y=1", "NB,",
                                                          "N=1,NP=\"b\",X=2,Y=1"}));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->colPolygons.Item(1)->ColMetric, (QStringList{"a", "b"}));
    EXPECT_EQ(project->colUgodies.Item(1)->ColMetric, (QStringList{"c", "a"}));
    EXPECT_EQ(project->colSmejnik.Item(1)->ColMetric, QStringList{"b"});
}

TEST_F(LoadingIn4Test, AddingAFileExtendsTheCurrentProject)
{
    const auto project = open(fixture("two_documents.in4"));
    ASSERT_TRUE(project);
    // The added file's quarter fields replace those read first ("007" over "012"). Its parcel and
    // document continue the numbering at 3, and its outline points are appended to the project's.
    ASSERT_TRUE(reader.OpenIn4Add(fixture("lf_only.in4")));
    EXPECT_EQ(app().curProj, project);
    EXPECT_EQ(project->BC_KvartalCadastr, "007");
    EXPECT_EQ(project->colPolygons.Count(), 3);
    EXPECT_EQ(project->colPolygons.Item(3)->Pol_ID, "P_00003");
    EXPECT_EQ(project->colDocuments.Item(3)->Doc_ID, "D_00003");
    EXPECT_EQ(project->ColMetric, (QStringList{"1", "2", "3", "4", "1", "2"}));
    EXPECT_EQ(project->colPolygons.Item(3)->ColMetric, (QStringList{"1", "11", "12"}));
}

TEST_F(LoadingIn4Test, AddedRecordsMergeIntoParcelsThatWereThere)
{
    app().settings.razrIdDubl = true;
    const auto project = open(fixture("two_documents.in4"));
    ASSERT_TRUE(project);
    // The added record's SC "0002" matches a parcel already there, so no parcel is added and the
    // new owner O_00003 joins D_00002.
    ASSERT_TRUE(reader.OpenIn4Add(writeIn4("owner.in4", {"SR,", "SC=\"0002\"", "NM=\"Новий\"", "AS=0.5"})));
    EXPECT_EQ(project->colPolygons.Count(), 2);
    EXPECT_EQ(keysOf(project->colDocuments.Item("D_00002")->LinkOwner), (QStringList{"O_00002", "O_00003"}));
}

TEST_F(LoadingIn4Test, AFailedAddLeavesTheProjectAsItWasAndCurrent)
{
    const auto project = open(fixture("two_documents.in4"));
    ASSERT_TRUE(project);
    const QString path = fixture("bad_ci.in4");
    // The failed add takes back all it read: counts, key counters (the next id would still be 3),
    // the outline and the quarter number are as before.
    EXPECT_FALSE(reader.OpenIn4Add(path));
    EXPECT_EQ(app().curProj, project);
    EXPECT_EQ(lastMessage(), errorText(path, 6, kCiOutOfRange));
    EXPECT_EQ(project->BC_KvartalCadastr, "012");
    EXPECT_EQ(project->colDocuments.Count(), 2);
    EXPECT_EQ(project->colPolygons.Count(), 2);
    EXPECT_EQ(project->colOwners.Count(), 2);
    EXPECT_EQ(project->colUgodies.Count(), 2);
    EXPECT_EQ(project->colPoints.Count(), 10);
    EXPECT_EQ(project->colDocuments.keyCounter(), 2);
    EXPECT_EQ(project->colPolygons.keyCounter(), 2);
    EXPECT_EQ(project->ColMetric.size(), 4);
    EXPECT_FALSE(app().flagIn4Loading);
}

TEST_F(LoadingIn4Test, AddingWithoutACurrentProjectReadsNothing)
{
    // With no current project, adding reads nothing, reports success and shows no message.
    EXPECT_TRUE(reader.OpenIn4Add(fixture("two_documents.in4")));
    EXPECT_EQ(app().curProj, nullptr);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(LoadingIn4Test, BaseTextBecomesANewCurrentProject)
{
    const auto previous = std::make_shared<mProj>(&app());
    app().curProj = previous;
    // A base project gets the fixed name "Данные_Базы.in4", is marked as from the base, and the
    // reader is no longer busy afterwards.
    const auto project = reader.addData("BL,\r\nBC=\"021\",\r\nSR,\r\nSC=\"1\",\r\n").project;
    ASSERT_TRUE(project);
    EXPECT_EQ(app().curProj, project);
    EXPECT_EQ(project->iFullFileName(), "Данные_Базы.in4");
    EXPECT_TRUE(project->iFromBase());
    EXPECT_EQ(project->BC_KvartalCadastr, "021");
    EXPECT_EQ(project->colPolygons.Count(), 1);
    EXPECT_FALSE(reader.Busy());

    // Only CR LF ends a line here: an LF text is one line, before any section.
    const In4Opening::BaseText oneLine = reader.addData("BL,\nBC=\"022\",\n");
    ASSERT_TRUE(oneLine.project);
    // The one LF line stands before any section, so nothing is placed and the quarter number stays
    // empty.
    EXPECT_EQ(oneLine.project->BC_KvartalCadastr, "");
    // What could not be placed goes to the base's report, not to a message of its own.
    ASSERT_EQ(oneLine.unplaced.size(), 1);
    EXPECT_TRUE(oneLine.unplaced[0].endsWith("стоит до первого раздела")) << oneLine.unplaced[0].toStdString();
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(LoadingIn4Test, AFailedBaseTextRestoresTheCurrentProject)
{
    const auto previous = std::make_shared<mProj>(&app());
    app().curProj = previous;
    // A failed base text makes the earlier project current again. Its message carries the reason
    // without a path or line, unlike errorText.
    EXPECT_FALSE(reader.addData("BL,\r\nCL,\r\n").project);
    EXPECT_EQ(app().curProj, previous);
    EXPECT_FALSE(reader.Busy());
    EXPECT_EQ(lastMessage(), QStringLiteral("Ошибка открытия файла\nугодье (CL) раньше первого участка (SR)"));
}

}  // namespace
