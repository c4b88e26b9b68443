/*
 * Exercises the base commands of mdlBaseRefr against a fixture base: saving a project as a record,
 * searching by extent and by text, deleting into the "fordelited" folder, and creating or locating
 * the base file. Each test builds in4 or xml files through fixture helpers and runs one static
 * command. It then checks the records table through sql(), the bytes of the stored files, the
 * prompts shown, and the order in which the plan and manager hooks were called. SetUp must install
 * the reader/writer and the project list before any command runs.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "app/cProjs.h"
#include "base/BaseShared.h"
#include "base/clsIn4Set.h"
#include "base/clsMenBase.h"
#include "base/clsXmlSet.h"
#include "base/mdlBaseRefr.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "platform/text/Cp1251.h"
#include "shell/FileCommands.h"
#include "support/BaseFixture.h"
#include "support/ControlCharacters.h"
#include "support/ExternalReader.h"

namespace {

// Separator for the lines of a multi-line prompt text, as in the refusal built in the first test.
const QString kCrLf = QStringLiteral("\r\n");

// The base commands with the readers and writers, the list of open projects and the hooks
// of the plan and the base manager recording their calls.
class MdlBaseRefrTest : public BaseFixture {
protected:
    void SetUp() override
    {
        BaseFixture::SetUp();
        app().ioFiles = std::make_unique<mIOfile>();
        app().colProjs = std::make_unique<cProjs>();
        // Each hook appends its name to calls, so a test can check both which of redraw and
        // manager ran and in what order.
        app().hooks.redrawPlan = [this] { calls << "redraw"; };
        app().hooks.showBaseManager = [this] { calls << "manager"; };
    }
    void TearDown() override
    {
        // The current project is released before the list that holds it, then the fixture's own
        // teardown runs.
        app().curProj.reset();
        app().colProjs.reset();
        BaseFixture::TearDown();
    }

    std::shared_ptr<mProj> open(const QString& path)
    {
        // Opens the file the way the file command does and expects success; the returned project
        // is whatever became current.
        EXPECT_TRUE(FileCommands().OpenIn4(path));
        return app().curProj;
    }
    // The project as the base manager opens one: from the base, with its id.
    std::shared_ptr<mProj> openFromBase(const QString& storedName, qint32 id)
    {
        auto project = open(storedPath(storedName));
        // Both flags are needed: deleting and re-saving go by iFromBase and look up Id_iBase, so a
        // mismatched id (7 in a later test) names no record.
        project->setIFromBase(true);
        project->Id_iBase = id;
        return project;
    }
    static QStringList listNames(const BaseRecordSet& set)
    {
        QStringList names;
        // Each entry is the list name, a space and lidendBase, for example "1-plan.in4 1" for the
        // first stored plan.
        for (const auto& record : set.Records) names << record->ListName + ' ' + record->lidendBase;
        return names;
    }

    // Hook names in call order, filled by the lambdas installed in SetUp.
    QStringList calls;
};

TEST_F(MdlBaseRefrTest, AProjectWithoutATenDigitCodeOrWithOtherThanOneParcelIsRefused)
{
    struct Case {
        const char* koatuu;
        int parcels;
        bool stored;
    };
    // Only a ten-digit code, with spaces ignored, and exactly one parcel is stored: the first two
    // cases pass, while nine digits, zero parcels and two parcels are refused with the same
    // message.
    const Case cases[] = {
        {"3221810100", 1, true}, {"32 2181 0100", 1, true}, {"322181010", 1, false},
        {"3221810100", 0, false}, {"3221810100", 2, false},
    };
    const QString refusal = QStringList{"Для записи в базу должны быть заполнены поля КОАТУУ", "Неполные исходные данные",
                                        "Количество участков в проекте больше 1", "Подсистема анализа исходных данных"}
                                .join(kCrLf);
    for (const Case& c : cases) {
        // Cleared per case so that each case sees only its own prompt.
        prompts.clear();
        auto project = std::make_shared<mProj>(&app());
        app().colProjs->Add(project);
        app().curProj = project;
        project->DS_KodKOATU = QString::fromUtf8(c.koatuu);
        // The parcels of a document, so that the file stored holds them.
        const auto document = project->colDocuments.Add();
        for (int i = 0; i < c.parcels; ++i) {
            const QString parcel = project->colPolygons.Add()->Pol_ID;
            document->LinkPolygon.Add(parcel, parcel);
        }
        // The parcel count and the code go into the name, so each case writes a distinct file and
        // a stored case never masks a refused one.
        const QString file = work.filePath(QStringLiteral("p%1.in4").arg(c.parcels) + c.koatuu);
        project->setIFullFileName(file + ".in4");
        mdlBaseRefr::SaveProjToBase();
        // A refused project is not even written to its own file.
        EXPECT_EQ(QFile::exists(file + ".in4"), c.stored) << c.koatuu << ' ' << c.parcels;
        EXPECT_EQ(prompts.texts(), c.stored ? QStringList() : QStringList{refusal}) << c.koatuu << ' ' << c.parcels;
        if (!c.stored) {
            EXPECT_EQ(prompts.shown().front().icon, Prompts::Icon::Information);
        }
    }
    // Only the two accepted cases reach the table.
    EXPECT_EQ(sql("SELECT count(*) FROM records"), "2");
}

TEST_F(MdlBaseRefrTest, AProjectNotFromTheBaseIsStoredAsANewRecordAndTakesItsId)
{
    auto project = open(makeIn4("plan.in4"));
    mdlBaseRefr::SaveProjToBase();
    // The new record's id, 1 in an empty base, becomes the project's id, yet the project is still
    // not treated as loaded from the base.
    EXPECT_EQ(project->Id_iBase, 1);
    EXPECT_FALSE(project->iFromBase());
    // The base copy is named "files/<id>-<name>" and is byte-identical to the project's own file.
    EXPECT_EQ(sql("SELECT id, stored_name FROM records"), "1|files/1-plan.in4");
    EXPECT_EQ(bytesOf(storedPath("files/1-plan.in4")), bytesOf(project->iFullFileName()));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(MdlBaseRefrTest, AProjectFromTheBaseIsStoredAgainUnderItsId)
{
    store(makeIn4("plan.in4"));
    auto project = openFromBase("files/1-plan.in4", 1);
    // Changing the owner shows that the record's fields are rewritten; the owner column holds the
    // name in lower case and no second record appears.
    project->colOwners.Item(1)->NM_PibVlasn = QStringLiteral("Коваль Іван Іванович");
    mdlBaseRefr::SaveProjToBase();
    EXPECT_EQ(project->Id_iBase, 1);
    EXPECT_TRUE(project->iFromBase());
    EXPECT_EQ(sql("SELECT id, stored_name, owner FROM records"), "1|files/1-plan.in4|коваль іван іванович");
}

// A name whose apostrophe Windows-1251 lacks (U+02BC) is stored, in the file and in the
// record's search field, with "’", never as a control byte; the warning names the field.
TEST_F(MdlBaseRefrTest, ATextTheCodePageLacksIsStoredWithItsLookAlikeAndNamed)
{
    auto project = open(makeIn4("plan.in4"));
    project->colOwners.Item(1)->NM_PibVlasn = QStringLiteral("П\u02BCятничук Олена Іванівна");
    mdlBaseRefr::SaveProjToBase();
    const QByteArray stored = bytesOf(storedPath("files/1-plan.in4"));
    // The stored file holds the name encoded in Windows-1251 with U+2019 in place of U+02BC.
    EXPECT_TRUE(stored.contains(Cp1251::encode(QStringLiteral("NM=\"П\u2019ятничук Олена Іванівна\","))));
    EXPECT_FALSE(ControlCharacters::inFile(stored));
    EXPECT_EQ(sql("SELECT owner FROM records"), QStringLiteral("п\u2019ятничук олена іванівна"));
    ASSERT_EQ(prompts.texts().size(), 1);
    // The one warning names the field NM, both characters of the replacement and the owner's
    // original value.
    EXPECT_TRUE(prompts.texts()[0].contains(QStringLiteral("NM (знаки вне кодировки Windows-1251 заменены: «\u02BC» на "
                                                           "«\u2019»): владелец «П\u02BCятничук Олена Іванівна»")))
        << prompts.texts()[0].toStdString();
}

// A name with "_" marks a project that must become a record of its own: the new record is
// stored before the old one goes.
TEST_F(MdlBaseRefrTest, AFakeProjectFromTheBaseReplacesItsRecordWithANewOne)
{
    store(makeIn4("plan_a.in4"));
    auto project = openFromBase("files/1-plan_a.in4", 1);
    // A project marked fake gets a new record, id 2, whose stored name prefixes the new id to the
    // old stored name, and the old record is removed.
    project->pFake = true;  // as the file list's row marks it
    mdlBaseRefr::SaveProjToBase();
    EXPECT_EQ(project->Id_iBase, 2);
    EXPECT_FALSE(project->iFromBase());
    EXPECT_EQ(sql("SELECT id, stored_name FROM records"), "2|files/2-1-plan_a.in4");
}

// The project counts as saved once its own file was written, whatever the base made of it.
TEST_F(MdlBaseRefrTest, AFailedWriteStoresNothingAndAFailedStoreIsSaid)
{
    auto project = open(makeIn4("plan.in4"));
    // A folder that does not exist makes the write fail, so nothing reaches the base and the
    // project stays modified.
    project->setIFullFileName(work.filePath("missing/plan.in4"));
    project->setIPrModify(true);
    mdlBaseRefr::SaveProjToBase();
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith("Ошибка сохранения!")) << prompts.texts()[0].toStdString();
    EXPECT_EQ(sql("SELECT count(*) FROM records"), "0");
    EXPECT_TRUE(project->iPrModify());

    prompts.clear();
    project->setIFullFileName(work.filePath("plan.in4"));
    // Pointing the base manager at a path with no base makes storing fail after the file was
    // written, so the modified flag clears while the id stays 0.
    menBase().CheckBase(work.filePath("no base.mdb"));
    mdlBaseRefr::SaveProjToBase();
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith("Файл не сохранен в базе")) << prompts.texts()[0].toStdString();
    EXPECT_EQ(project->Id_iBase, 0);
    EXPECT_FALSE(project->iPrModify());
}

TEST_F(MdlBaseRefrTest, TheExtentSearchReplacesTheRecordsOfBothSetsThenRedrawsAndShowsTheManager)
{
    store(makeIn4("plan.in4"));
    // far.in4 has its Y coordinate moved from 2310 to 2350, enough to leave the current project's
    // extent, so only plan.in4 (id 1) is found.
    store(makeIn4("far.in4", {{"Y=2310", "Y=2350"}}));
    store(copyFixture("xmlsave/complete.xml", "complete.xml"));
    open(makeIn4("current.in4"));
    mdlBaseRefr::SearchBaseByExtent();
    EXPECT_EQ(listNames(in4Set()), QStringList{"1-plan.in4 1"});
    // The extent search redraws before showing the manager, the reverse of the text search.
    EXPECT_EQ(calls, (QStringList{"redraw", "manager"}));

    // With an xml project current, the in4 set is emptied and the xml set holds the stored xml
    // record, id 3.
    open(copyFixture("xmlsave/complete.xml", "current.xml"));
    mdlBaseRefr::SearchBaseByExtent();
    EXPECT_EQ(in4Set().Records.Count(), 0);
    EXPECT_EQ(listNames(xmlSet()), QStringList{"3-complete.xml 3"});

    // Moved to 2390, the project overlaps no stored record, so both sets end empty.
    open(makeIn4("nowhere.in4", {{"Y=2310", "Y=2390"}}));
    mdlBaseRefr::SearchBaseByExtent();
    EXPECT_EQ(in4Set().Records.Count() + xmlSet().Records.Count(), 0);
}

// Names come from the base file: only an exact small ending counts, and nothing outside the
// base folder is read.
TEST_F(MdlBaseRefrTest, TheTextSearchLoadsOnlyHitsOfItsKindsInsideTheBaseFolder)
{
    store(makeIn4("plan.in4"));
    store(makeIn4("big.in4"));
    store(makeIn4("outside.in4"));
    // Record 2 now names a file ending ".IN4", which the search skips because only an exact
    // lower-case ending counts.
    QFile::copy(storedPath("files/2-big.in4"), storedPath("files/2-big.IN4"));
    sql("UPDATE records SET stored_name = 'files/2-big.IN4' WHERE id = 2");
    // Record 3 now points into the work folder through "..", outside the base folder; it is not
    // loaded and the single prompt names it.
    sql(QStringLiteral("UPDATE records SET stored_name = '../%1/outside.in4' WHERE id = 3")
            .arg(QFileInfo(work.path()).fileName()));
    QList<float> progress;
    mdlBaseRefr::SearchBase("3221810100:01:012:0001", clsMenBase::CadastralNumber,
                            [&progress](float percent) { progress << percent; });
    EXPECT_EQ(listNames(in4Set()), QStringList{"1-plan.in4 1"});
    // The callback receives the percentages 0, 50 and 100 in that order.
    EXPECT_EQ(progress, (QList<float>{0, 50, 100}));
    EXPECT_EQ(calls, (QStringList{"manager", "redraw"}));
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains("outside.in4")) << prompts.texts()[0].toStdString();
    // A search with no hits empties the set, and the progress callback may be left out.
    mdlBaseRefr::SearchBase("nobody", clsMenBase::Owner);
    EXPECT_EQ(in4Set().Records.Count(), 0);
}

TEST_F(MdlBaseRefrTest, DeletingAsksFirstAndNeedsAProjectFromTheBase)
{
    auto project = open(makeIn4("plan.in4"));
    // Cancel at the confirmation stops everything; the second attempt confirms, then is refused
    // because the project was not opened from the base.
    prompts.answerCancel();
    mdlBaseRefr::DelProjFromBase();
    prompts.answer(Prompts::Answer::Yes);
    mdlBaseRefr::DelProjFromBase();
    EXPECT_EQ(prompts.texts(),
              (QStringList{"Вы пытаетесь удалить файл из базы данных\r\nДанные будут удалены, файл помещен в папку для удаленных",
                           "Вы пытаетесь удалить файл из базы данных\r\nДанные будут удалены, файл помещен в папку для удаленных",
                           "Файл не загружен из базы. Чтобы удалить данный участок, откройте его из базы"}));
    EXPECT_EQ(prompts.shown().front().kind, ScriptedPrompts::Kind::OkCancel);
    // Neither attempt moves the file or creates the folder for deleted files.
    EXPECT_TRUE(QFile::exists(project->iFullFileName()));
    EXPECT_FALSE(QDir(baseFolder.filePath("fordelited")).exists());
}

TEST_F(MdlBaseRefrTest, DeletingMovesTheFileBesideEarlierOnesAndDropsTheRecord)
{
    store(makeIn4("plan.in4"));
    store(makeIn4("plan.in4"));
    QDir(baseFolder.path()).mkdir("fordelited");
    // An unrelated file (owner changed) already occupies "2-plan.in4", so the deleted file goes to
    // "2-plan_1.in4" and the earlier one keeps its bytes.
    QFile::copy(makeIn4("earlier.in4", {{"Іванов ", "Коваль "}}), baseFolder.filePath("fordelited/2-plan.in4"));
    auto project = openFromBase("files/2-plan.in4", 2);
    const QByteArray content = bytesOf(project->iFullFileName());
    prompts.answer(Prompts::Answer::Yes);
    mdlBaseRefr::DelProjFromBase();
    EXPECT_EQ(bytesOf(baseFolder.filePath("fordelited/2-plan_1.in4")), content);
    EXPECT_NE(bytesOf(baseFolder.filePath("fordelited/2-plan.in4")), content);
    // Only record 2 goes; the project keeps its id and path, but no longer counts as from the
    // base.
    EXPECT_EQ(sql("SELECT id FROM records"), "1");
    EXPECT_FALSE(project->iFromBase());
    EXPECT_EQ(project->Id_iBase, 2);
    EXPECT_EQ(project->iFullFileName(), storedPath("files/2-plan.in4"));
    EXPECT_EQ(prompts.texts().size(), 1);
}

// A link at the free name, even one that leads nowhere, occupies it: the file goes to the
// next name and the link is left alone.
TEST_F(MdlBaseRefrTest, DeletingPassesALinkAtTheFreeName)
{
    store(makeIn4("plan.in4"));
    QDir(baseFolder.path()).mkdir("fordelited");
    // The link's target does not exist, so the free-name search must look at the link itself
    // rather than follow it.
    ASSERT_TRUE(QFile::link(baseFolder.filePath("nowhere/plan.in4"), baseFolder.filePath("fordelited/1-plan.in4")));
    auto project = openFromBase("files/1-plan.in4", 1);
    const QByteArray content = bytesOf(project->iFullFileName());
    prompts.answer(Prompts::Answer::Yes);
    mdlBaseRefr::DelProjFromBase();
    EXPECT_EQ(prompts.texts().size(), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(bytesOf(baseFolder.filePath("fordelited/1-plan_1.in4")), content);
    EXPECT_TRUE(QFileInfo(baseFolder.filePath("fordelited/1-plan.in4")).isSymLink());
    // Writing the file does not create the link's target.
    EXPECT_FALSE(QFileInfo::exists(baseFolder.filePath("nowhere")));
    EXPECT_FALSE(project->iFromBase());
}

TEST_F(MdlBaseRefrTest, ARecordThatCannotGoTakesItsFileBack)
{
    store(makeIn4("plan.in4"));
    // No record 7 exists, so the record cannot be deleted and the file moved into "fordelited" is
    // moved back.
    auto project = openFromBase("files/1-plan.in4", 7);
    prompts.answer(Prompts::Answer::Yes);
    mdlBaseRefr::DelProjFromBase();
    EXPECT_TRUE(QFile::exists(storedPath("files/1-plan.in4")));
    EXPECT_TRUE(QDir(baseFolder.filePath("fordelited")).isEmpty());
    EXPECT_TRUE(project->iFromBase());
    ASSERT_EQ(prompts.texts().size(), 2);
    // The second prompt gives the missing id and says the file stayed where it was.
    EXPECT_EQ(prompts.texts()[1], "Не удалось удалить запись из базы.\r\nВ базе нет записи 7\r\nФайл оставлен на прежнем месте.");
}

TEST_F(MdlBaseRefrTest, CreatingABaseMakesItInTheChosenFolderNeverOverAFile)
{
    const QString before = app().settings.PathBase;
    // Cancelling the folder prompt leaves the base path unchanged.
    prompts.answerCancel();
    mdlBaseRefr::CreateBase();
    EXPECT_EQ(app().settings.PathBase, before);

    QTemporaryDir chosen;
    prompts.answerText(chosen.path());
    mdlBaseRefr::CreateBase();
    const QString made = chosen.filePath("arkhin4.mdb");
    EXPECT_EQ(app().settings.PathBase, made);
    EXPECT_TRUE(app().flagBaseExists);
    EXPECT_EQ(app().baseFolder, chosen.path());
    // The new base is checked by an external sqlite3 run, independent of the program's own reader.
    EXPECT_EQ(ExternalReader::sqlite3(made, "PRAGMA integrity_check").output.trimmed(), "ok");
    EXPECT_EQ(prompts.shown()[0].title, "Укажите папку для размещения базы...");
}

TEST_F(MdlBaseRefrTest, CreatingABaseOverAnExistingOneKeepsItAsTheCurrentBase)
{
    store(makeIn4("plan.in4"));
    menBase().CheckBase(QString());  // closed, so its journal is in the file
    // Renamed to the name CreateBase uses, so creating in that folder meets an existing base.
    QFile::rename(basePath, baseFolder.filePath("arkhin4.mdb"));
    const QByteArray before = bytesOf(baseFolder.filePath("arkhin4.mdb"));
    prompts.answerText(baseFolder.path());
    mdlBaseRefr::CreateBase();
    EXPECT_TRUE(app().flagBaseExists);
    // The existing base is kept byte for byte and stays searchable: the owner search still finds
    // record 1.
    EXPECT_EQ(bytesOf(baseFolder.filePath("arkhin4.mdb")), before);
    QStringList names, ids;
    menBase().SearchByText("іванов", names, ids, clsMenBase::Owner);
    EXPECT_EQ(ids, QStringList{"1"});

    QTemporaryDir foreign;
    QFile file(foreign.filePath("arkhin4.mdb"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A file with this name that is not a base is neither overwritten nor adopted; the flag goes
    // false and the last prompt says why.
    file.write("Standard Jet DB");
    file.close();
    prompts.answerText(foreign.path());
    mdlBaseRefr::CreateBase();
    EXPECT_FALSE(app().flagBaseExists);
    EXPECT_EQ(bytesOf(foreign.filePath("arkhin4.mdb")), "Standard Jet DB");
    EXPECT_TRUE(prompts.texts().last().endsWith("не является базой данных Сартола"));
}

TEST_F(MdlBaseRefrTest, TheDefaultBaseIsMadeTheFirstTimeItIsLookedFor)
{
    app().settings.PathBase = app().defaultPathBase();
    // On the first lookup the default path gets a base made in the user folder, and both the app
    // and the base manager take that folder.
    EXPECT_TRUE(mdlBaseRefr::CheckPathBase());
    EXPECT_EQ(app().baseFolder, userFolder.path());
    EXPECT_EQ(menBase().FolderBase, userFolder.path());
    app().settings.PathBase = work.filePath("none.mdb");
    // A missing non-default path is reported as false and not created.
    EXPECT_FALSE(mdlBaseRefr::CheckPathBase());
    EXPECT_FALSE(QFile::exists(work.filePath("none.mdb")));
}

TEST_F(MdlBaseRefrTest, ClosingAllProjectsEmptiesBothSets)
{
    store(makeIn4("plan.in4"));
    mdlBaseRefr::SearchBase("іванов", clsMenBase::Owner);
    ASSERT_EQ(in4Set().Records.Count(), 1);
    // Closing all projects also empties the search results, so the in4 set found above is cleared.
    FileCommands().CloseAllProj();
    EXPECT_EQ(in4Set().Records.Count(), 0);
}

}  // namespace
