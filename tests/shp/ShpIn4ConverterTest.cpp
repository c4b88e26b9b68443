#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

#include "ShpAppFixture.h"
#include "ShpTestFiles.h"
#include "app/ReaderOptions.h"
#include "app/cProjs.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/mIOfile.h"
#include "formats/other/LoadingShp.h"
#include "formats/other/ShpIn4Names.h"
#include "formats/other/ShpIn4Writer.h"
#include "platform/io/AtomicFile.h"
#include "platform/text/Cp1251.h"
#include "shell/ShpCommands.h"
#include "support/ControlCharacters.h"
#include "support/FileOwnership.h"
#include "support/FullFilesystem.h"
#include "support/ModelFixture.h"
#include "support/OrdinaryUser.h"

using namespace ShpTestFiles;

namespace {

const std::vector<Column> kColumns = {{"BC"}, {"SD"}, {"DS"}, {"SC"}, {"AD"}, {"NM"}, {"CV"},
                                      {"DAS"}, {"AS"}, {"PS"}, {"MS"}};

// Keeps every record's project instead of writing it.
class KeptProjects : public ShpIn4Writer {
public:
    std::shared_ptr<mProj> newProject() override { return std::make_shared<mProj>(&app()); }
    Written write(const std::shared_ptr<mProj>& project, const QString& path) override
    {
        projects.push_back(project);
        paths << path;
        return {};
    }
    QString finish() override { return {}; }
    std::vector<std::shared_ptr<mProj>> projects;
    QStringList paths;
};

// A project that is current and open before the run, and the busy state recorded.
class ShpIn4ConverterTest : public ShpAppFixture {
protected:
    void SetUp() override
    {
        ShpAppFixture::SetUp();
        former = std::make_shared<mProj>(&app());
        former->setIFullFileName(QStringLiteral("/home/engineer/квартал.in4"));
        app().colProjs->Add(former);
        app().curProj = former;
        app().settings.FullFilename = former->iFullFileName();
        app().hooks.busyWindows.push_back([this](bool busy) { busyStates << busy; });
    }
    LoadingShp& reader() const { return app().ioFiles->LoadingShp(); }
    void convert(const QString& name)
    {
        prompts.answerFile(path(name));
        ShpCommands().ReadSHPfExpToin4();
    }
    // As an ordinary user, with the folder's rights for everyone as given meanwhile.
    void convertAsOrdinaryUser(const QString& name, QFile::Permissions folderRights)
    {
        const QFile::Permissions shared = QFileInfo(folder.path()).permissions();
        ASSERT_TRUE(QFile::setPermissions(folder.path(), folderRights));
        {
            const OrdinaryUser user;
            convert(name);
        }
        QFile::setPermissions(folder.path(), shared);
    }
    QStringList writtenFiles() const
    {
        return QDir(folder.path()).entryList({"*.in4", "*.bak"}, QDir::Files | QDir::Hidden, QDir::Name);
    }
    static QByteArray golden(const QString& name, const QByteArray& actual)
    {
        QFile file(QStringLiteral(SARTOL_TEST_DATA "/shp/in4/") + name);
        if (qEnvironmentVariableIsSet("SARTOL_UPDATE_GOLDEN") && file.open(QIODevice::WriteOnly)) {
            file.write(actual);
            file.close();
        }
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
    }
    QByteArray written(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::shared_ptr<mProj> former;
    QList<bool> busyStates;
};

TEST_F(ShpIn4ConverterTest, EveryRecordBecomesAnIn4FileThatReadsBack)
{
    writeTable(path("kvartal.dbf"), kColumns,
               {{"003", "01", "32224 86200", "0001", "Ірпінь,Садова,5,-", "Іваненко Іван Петрович", "01.01",
                 "0,1", "7", "40.2", "0.001"},
                {"003", "01", "32224 86200", "002:0002", "Ірпінь,Садова,7", "Петренко Марія", "02.01", "0.25",
                 "", "60,5"},
                {"004", "02", "3222486200", "00003", "", "ТОВ \"Колос\", Київ", "", ""}});
    writeShapes(path("kvartal.shp"), {polygon({square(5000, 3000, 10)}), polygon({square(5010, 3000, 10)}),
                                      polygon({square(5000, 3100, 20)})});
    convert("kvartal.shp");

    const QStringList files = {"3222486200010000001.in4", "3222486200010020002.in4", "3222486200020000003.in4"};
    ASSERT_EQ(writtenFiles(), files);
    for (const QString& file : files) {
        const QByteArray actual = written(file);
        EXPECT_EQ(Cp1251::decode(actual).toStdString(), Cp1251::decode(golden(file, actual)).toStdString())
            << file.toStdString();
    }
    const auto second = app().ioFiles->LoadingIn4().OpenIn4(path(files[1]), ReaderOptions::in4()).project;
    ASSERT_TRUE(second);
    EXPECT_EQ(second->DS_KodKOATU, "32224 86200");
    EXPECT_EQ(second->SD_ZonaCadastr, "01");
    EXPECT_DOUBLE_EQ(second->AB_SQkv, 0.25);
    ASSERT_EQ(second->colPolygons.Count(), 1);
    const mPolygon& parcel = *second->colPolygons.Item(1);
    EXPECT_EQ(parcel.SC_NomUch, "002:0002");
    EXPECT_DOUBLE_EQ(parcel.AS_PlosadUch, 0.25);
    EXPECT_DOUBLE_EQ(parcel.PS_PerimetrUch, 60.5);
    EXPECT_EQ(parcel.ColMetric.size(), 5);
    EXPECT_EQ(second->ColMetric, parcel.ColMetric);
    EXPECT_EQ(second->colOwners.Item(1)->NM_PibVlasn, "Петренко Марія");
}

// Afterwards the former project is current again and its file name is FullFilename; the
// run was busy all along; the counters are back to nothing but the number of shapes.
TEST_F(ShpIn4ConverterTest, RunLeavesTheFormerProjectCurrentAndTheCountersReset)
{
    writeTable(path("t.dbf"), kColumns,
               {{"1", "1", "1", "1"}, {"2", "2", "2", "2"}, {"3", "3", "3", "3"}, {"4", "4", "4", "4"}});
    writeShapes(path("t.shp"), {polygon({square(0, 0, 1)}), polygon({square(2, 0, 1)}), polygon({square(4, 0, 1)}),
                                polygon({square(6, 0, 1)}), polygon({square(8, 0, 1)}), polygon({square(10, 0, 1)})});
    convert("t.shp");

    EXPECT_EQ(writtenFiles(), QStringList({"1111.in4", "2222.in4", "3333.in4", "4444.in4"}));
    EXPECT_EQ(app().curProj, former);
    EXPECT_EQ(app().colProjs->Count(), 1);
    EXPECT_EQ(app().settings.FullFilename, former->iFullFileName());
    EXPECT_EQ(app().settings.pathFolder, folder.path() + QLatin1Char('/'));
    EXPECT_EQ(busyStates, QList<bool>({true, false}));
    EXPECT_EQ(reader().curVsegoU, "6");
    EXPECT_EQ(reader().curNom, 0);
    EXPECT_EQ(reader().curKadNom, "");
    EXPECT_EQ(reader().curNm, "");
    EXPECT_EQ(reader().shapes().size(), 6u);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

TEST_F(ShpIn4ConverterTest, NameStems)
{
    const struct {
        const char* ds;
        const char* sd;
        const char* sc;
        const char* stem;
    } cases[] = {
        {"32224 86200", "01", "0001", "3222486200010000001"},
        {"3222486200", "01", "123:4567", "322248620001123" "4567"},
        {"3222486200", "01", "12345", "322248620001123" "2345"},
        {"", "", "", ""},
        {"   ", "   ", "", ""},
        {"1", "2", "../../x", "12.._.._x"},
        {"1", "2", "..\\evil", "12.._evil"},
    };
    for (const auto& c : cases) {
        mProj project;
        project.DS_KodKOATU = QString::fromUtf8(c.ds);
        project.SD_ZonaCadastr = QString::fromUtf8(c.sd);
        mPolygon parcel;
        parcel.SC_NomUch = QString::fromUtf8(c.sc);
        EXPECT_EQ(ShpIn4Names::stemOf(project, parcel), QString::fromUtf8(c.stem)) << c.sc;
    }
}

// A run never overwrites its own files; one message names the records that took another name.
TEST_F(ShpIn4ConverterTest, RecordsOfOneStemKeepTheirOwnFiles)
{
    writeTable(path("t.dbf"), kColumns, {{"", "01", "1", "0001", "", "Перший"}, {"", "01", "1", "0001", "", "Другий"},
                                         {"", "01", "1", "0001", "", "Третій"}, {"", "01", "1", "9/9"}});
    writeShapes(path("t.shp"), {});
    convert("t.shp");
    EXPECT_EQ(writtenFiles(), QStringList({"1010000001.in4", "1010000001_2.in4", "1010000001_3.in4", "1019_99_9.in4"}));
    EXPECT_TRUE(Cp1251::decode(written("1010000001_3.in4")).contains("Третій"));
    EXPECT_EQ(messages(), QStringList({"Записи записаны без контура: 1–4 — нет фигуры в файле SHP.",
                                       "Записи с одинаковым кадастровым номером записаны в файлы с другими именами:\n"
                                       "1010000001 → 1010000001_2\n1010000001 → 1010000001_3"}));
}

// A record without KOATUU code, zone and parcel number, or whose number would hide its file,
// is named after the shapefile and its record number, and the run says which.
TEST_F(ShpIn4ConverterTest, RecordsWithoutANumberAreNamedByTheirRecord)
{
    writeTable(path("квартал.dbf"), kColumns,
               {{"", "", "", ""}, {"", "", "", "0001", "", "Перший"}, {"", "   ", "   ", ""}, {"", "", "", ".5"}});
    writeShapes(path("квартал.shp"), {});
    convert("квартал.shp");
    EXPECT_EQ(writtenFiles(),
              QStringList({"0000001.in4", "квартал_1.in4", "квартал_3.in4", "квартал_4.in4"}));
    EXPECT_EQ(messages(), QStringList({"Записи записаны без контура: 1–4 — нет фигуры в файле SHP.\n"
                                       "Записи без кадастрового номера записаны в файлы по номеру записи (3): "
                                       "квартал_1.in4, квартал_3.in4, квартал_4.in4."}));
}

TEST_F(ShpIn4ConverterTest, QuarterAndParcelAreasComeFromDasAndPolygonsOnly)
{
    writeTable(path("t.dbf"), kColumns,
               {{"", "", "", "1", "", "", "", "12,5", "99", "10,25"}, {"", "", "", "2", "", "", "", "", "99"},
                {"", "", "", "3"}, {"", "", "", "4"}, {"", "", "", "5"}});
    writeShapes(path("t.shp"), {polygon({square(0, 0, 1)}), polygon({square(2, 0, 1)}), polyline({{0, 0}, {1, 1}}),
                                polygon({square(6, 0, 1)}), point(9, 9)});
    KeptProjects kept;
    const LoadingShp::In4Run run = reader().ReadSHPfExpToin4(path("t.shp"), kept, false);
    EXPECT_EQ(run.notices, QStringList({"Записи записаны без контура: 5 — точки вместо полигона; 3 — линия вместо полигона."}));
    ASSERT_EQ(kept.projects.size(), 5u);
    const mProj& first = *kept.projects[0];
    EXPECT_DOUBLE_EQ(first.colPolygons.Item(1)->AS_PlosadUch, 12.5);
    EXPECT_DOUBLE_EQ(first.AB_SQkv, 12.5);
    EXPECT_DOUBLE_EQ(first.PB_Perimetr, 10.25);
    EXPECT_DOUBLE_EQ(first.colPolygons.Item(1)->PS_PerimetrUch, 10.25);
    EXPECT_DOUBLE_EQ(kept.projects[1]->colPolygons.Item(1)->AS_PlosadUch, 0);
    EXPECT_DOUBLE_EQ(kept.projects[1]->AB_SQkv, 0);
    for (std::size_t i = 0; i < 5; ++i) {
        const bool polygonShape = i != 2 && i != 4;
        EXPECT_EQ(kept.projects[i]->colPolygons.Item(1)->ColMetric.size(), polygonShape ? 5 : 0) << i;
        EXPECT_EQ(kept.projects[i]->ColMetric, kept.projects[i]->colPolygons.Item(1)->ColMetric) << i;
        EXPECT_EQ(kept.projects[i]->iFullFileName(), path("t.in4"));
    }
}

// A record whose rings make no sound contour is written without one, told by its row.
TEST_F(ShpIn4ConverterTest, FlawedPolygonsAreWrittenWithoutAContourAndTold)
{
    const Ring twoPoints = {{0, 0}, {10, 0}, {0, 0}};
    const Ring bowTie = {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}};
    writeTable(path("t.dbf"), kColumns, {{"", "", "", "1"}, {"", "", "", "2"}, {"", "", "", "3"}, {"", "", "", "4"}});
    writeShapes(path("t.shp"), {polygon({square(0, 0, 1)}), polygon({}), polygon({twoPoints}), polygon({bowTie})});
    KeptProjects kept;
    const LoadingShp::In4Run run = reader().ReadSHPfExpToin4(path("t.shp"), kept, false);
    ASSERT_EQ(kept.projects.size(), 4u);
    EXPECT_EQ(kept.projects[0]->colPolygons.Item(1)->ColMetric.size(), 5);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_TRUE(kept.projects[i]->colPolygons.Item(1)->ColMetric.isEmpty()) << i;
    EXPECT_EQ(run.notices,
              QStringList({"Записи записаны без контура: 2 — полигон без точек; 3 — полигон без площади (меньше трёх "
                           "разных точек или все точки на одной прямой с точностью до 0,01, с которой координаты "
                           "хранят файлы обмена): координаты похожи на градусы долготы и широты, а не на плоские "
                           "метры квартала (дайте файл в системе координат квартала); 4 — самопересечение контура."}));
}

// IN4 has no inner contours: the contour is the outer ring alone, and the run says so; a
// further outer ring is a parcel of its own in the record's file.
TEST_F(ShpIn4ConverterTest, HolesAreToldAndFurtherPartsBecomeParcelsOfTheRecordsFile)
{
    writeTable(path("t.dbf"), kColumns, {{"", "", "", "1"}, {"", "", "", "2"}});
    const Ring hole = {{2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}};
    writeShapes(path("t.shp"), {polygon({square(0, 0, 10), hole}), polygon({square(20, 0, 10), square(40, 0, 5)})});
    KeptProjects kept;
    const LoadingShp::In4Run run = reader().ReadSHPfExpToin4(path("t.shp"), kept, false);
    ASSERT_EQ(kept.projects.size(), 2u);
    const mProj& first = *kept.projects[0];
    ASSERT_EQ(first.colPolygons.Count(), 1);
    EXPECT_EQ(first.colPolygons.Item(1)->ColMetric.size(), 5);
    EXPECT_EQ(first.colPolygons.Item(1)->ColVn.Count(), 0);
    EXPECT_EQ(first.ColMetric, first.colPolygons.Item(1)->ColMetric);
    const mProj& second = *kept.projects[1];
    ASSERT_EQ(second.colPolygons.Count(), 2);
    EXPECT_EQ(second.colPolygons.Item(2)->FileName, "2-2");
    EXPECT_DOUBLE_EQ(second.colPolygons.Item(2)->AS_PlosadUch, 0.0025);
    EXPECT_EQ(second.ColMetric, second.colPolygons.Item(1)->ColMetric);
    EXPECT_EQ(run.notices,
              QStringList({"Дыры полигонов (1) не записаны: формат IN4 не содержит внутренних контуров.",
                           "Вторые и следующие части многоконтурных полигонов записаны отдельными участками в файлы "
                           "своих записей: 1."}));

    convert("t.shp");
    const auto written = app().ioFiles->LoadingIn4().OpenIn4(path("22.in4"), ReaderOptions::in4()).project;
    ASSERT_TRUE(written);
    EXPECT_EQ(written->colPolygons.Count(), 2);
    EXPECT_EQ(messages(), QStringList({run.notices.join('\n')}));
}

// Files that cannot be written are told once for the run, by record and in the program's
// words, and the run goes on: a folder in the place of a record's file, and names longer
// than the file system takes.
TEST_F(ShpIn4ConverterTest, FilesThatCannotBeWrittenAreToldOnceAndTheRunGoesOn)
{
    const QString longCode(254, u'1');
    writeTable(path("t.dbf"), {{"DS", 'C', 254}, {"SC"}},
               {{"", "1"}, {longCode, "2"}, {longCode.left(250), "3"}, {"", "4"}});
    writeShapes(path("t.shp"), {polygon({square(0, 0, 1)}), polygon({square(2, 0, 1)}), polygon({square(4, 0, 1)}),
                                polygon({square(6, 0, 1)})});
    QDir(folder.path()).mkdir("11.in4");
    convert("t.shp");
    EXPECT_EQ(writtenFiles(), QStringList({"44.in4"}));
    EXPECT_EQ(messages(), QStringList({QStringLiteral("Не удалось записать файлы IN4 в папку %1, записи: 2, 3 — имя "
                                                      "файла длиннее, чем допускает файловая система; 1 — на месте "
                                                      "файла папка.")
                                           .arg(QDir::toNativeSeparators(folder.path()))}));
    EXPECT_EQ(app().curProj, former);
}

// As an ordinary user, over earlier files he may not write (records 1, 3 and 5), then in a
// folder he may not add files to: each file that could not be written is told once, with
// its own reason (an earlier file he may still write is the folder's refusal), and none is
// among the files told as written: neither renamed, nor named by its record, nor written
// without a contour, nor counted with the holes and further parts written.
TEST_F(ShpIn4ConverterTest, UnwrittenFilesAreToldWithTheirReasonAndNeverAsWritten)
{
    const Ring hole = {{2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}};
    writeTable(
        path("t.dbf"), kColumns,
        {{"", "01", "", "0001"}, {"", "01", "", "0001"}, {}, {}, {"", "01", "", "0001"}, {"", "01", "", "0006"}});
    writeShapes(path("t.shp"),
                {polygon({square(0, 0, 10), hole, square(20, 0, 5)}), polygon({square(40, 0, 10), square(60, 0, 5)}),
                 polygon({square(80, 0, 1)}), polygon({square(90, 0, 1)}), nullShape()});
    const QByteArray earlier = Cp1251::encode(QStringLiteral("прежний файл"));
    const QStringList locked = {"010000001.in4", "t_3.in4", "010000001_5.in4"};
    for (const QString& file : locked) {
        writeFile(path(file), earlier);
        ASSERT_TRUE(QFile::setPermissions(path(file), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    OrdinaryUser::shareFolder(folder.path());
    const QString lead = QStringLiteral("Не удалось записать файлы IN4 в папку %1, записи: ")
                             .arg(QDir::toNativeSeparators(folder.path()));
    {
        const OrdinaryUser user;
        convert("t.shp");
    }
    EXPECT_EQ(writtenFiles(), QStringList({"010000001.in4", "010000001_2.in4", "010000001_5.in4", "010000006.in4",
                                           "t_3.in4", "t_4.in4"}));
    for (const QString& file : locked) EXPECT_EQ(written(file), earlier) << file.toStdString();
    EXPECT_EQ(messages(),
              QStringList({lead + "1, 3, 5 — нет права записи в файл.\n"
                                  "Вторые и следующие части многоконтурных полигонов записаны отдельными участками в "
                                  "файлы своих записей: 1.\n"
                                  "Записи записаны без контура: 6 — нет фигуры в файле SHP.\n"
                                  "Записи без кадастрового номера записаны в файлы по номеру записи (1): t_4.in4.",
                           "Записи с одинаковым кадастровым номером записаны в файлы с другими именами:\n"
                           "010000001 → 010000001_2"}));

    prompts.clear();
    convertAsOrdinaryUser("t.shp", QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::ExeOther);
    EXPECT_EQ(messages(),
              QStringList({lead + "2, 4, 6 — нет права записи в папку; 1, 3, 5 — нет права записи в файл."}));
}

// A run syncs its files to the disk once, at its end, not each on its own: one sync of the
// folder, once every file is written and before the run tells anything. When that sync
// fails, the files are in the folder but none is known to be on the disk: each is told so
// by its name with the reason, those that replaced an earlier file with the backup that
// holds its content (no more known to be on the disk), and none as written otherwise
// (neither renamed nor counted with the holes). A folder the user may add files to but not
// read cannot be opened for the one sync: its files are synced each on its own, as before.
TEST_F(ShpIn4ConverterTest, ARunSyncsItsFilesOnceAndTellsThemOnlyOnceSynced)
{
    const Ring hole = {{2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}};
    writeTable(path("t.dbf"), kColumns,
               {{"", "01", "", "0001"}, {"", "01", "", "0001"}, {"", "01", "", "0003"}, {"", "01", "", "0004"}});
    writeShapes(path("t.shp"), {polygon({square(0, 0, 10), hole}), polygon({square(20, 0, 1)}),
                                polygon({square(40, 0, 1)}), polygon({square(60, 0, 1)})});
    const QStringList files = {"010000001.in4", "010000001_2.in4", "010000003.in4", "010000004.in4"};
    QStringList syncs;  // what was synced, with the files there and the messages told by then
    bool failSync = false;
    const auto hook = qScopeGuard([] { AtomicFile::setFaultHook({}); });
    AtomicFile::setFaultHook([&](AtomicFile::Stage stage, const QString& target) {
        if (stage != AtomicFile::Stage::Sync) return false;
        syncs << QStringLiteral("%1: %2 files, %3 messages")
                     .arg(QFileInfo(target).fileName())
                     .arg(QDir(folder.path()).entryList({"*.in4"}, QDir::Files).size())
                     .arg(messages().size());
        return failSync;
    });
    const QString folderName = QFileInfo(folder.path()).fileName();

    convert("t.shp");
    EXPECT_EQ(writtenFiles(), files);
    EXPECT_EQ(syncs, QStringList({folderName + ": 4 files, 0 messages"}));
    EXPECT_EQ(messages(), QStringList({"Дыры полигонов (1) не записаны: формат IN4 не содержит внутренних контуров.",
                                       "Записи с одинаковым кадастровым номером записаны в файлы с другими именами:\n"
                                       "010000001 → 010000001_2"}));

    const QString unconfirmed = QStringLiteral("Файлы IN4 записаны в папку %1, но не подтверждены на диске (ошибка "
                                               "ввода-вывода диска): %2.")
                                    .arg(QDir::toNativeSeparators(folder.path()), files.join(QStringLiteral(", ")));
    QStringList backups;
    for (const QString& file : files) backups << QStringLiteral("%1 — в %2").arg(file, QString(file).replace(".in4", ".bak"));
    for (const bool overTheEarlierFiles : {true, false}) {
        SCOPED_TRACE(overTheEarlierFiles ? "over the earlier run's files" : "into an empty folder");
        prompts.clear();
        syncs.clear();
        failSync = true;
        if (!overTheEarlierFiles)
            for (const QString& file : QDir(folder.path()).entryList({"*.in4", "*.bak"}, QDir::Files)) QFile::remove(path(file));
        convert("t.shp");
        EXPECT_EQ(syncs, QStringList({folderName + ": 4 files, 0 messages"}));
        EXPECT_EQ(messages(), QStringList({overTheEarlierFiles ? unconfirmed + QStringLiteral(
                                                                     "\nПрежнее содержимое заменённых ими файлов — в "
                                                                     "резервных копиях, тоже не подтверждённых на диске: ") +
                                                                     backups.join(QStringLiteral(", ")) + "."
                                                               : unconfirmed}));
    }

    prompts.clear();
    syncs.clear();
    failSync = false;
    for (const QString& file : QDir(folder.path()).entryList({"*.in4", "*.bak"}, QDir::Files)) QFile::remove(path(file));
    OrdinaryUser::shareFolder(folder.path());
    convertAsOrdinaryUser("t.shp", QFile::WriteOwner | QFile::ExeOwner | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::WriteOther | QFile::ExeOther);
    EXPECT_EQ(writtenFiles(), files);
    EXPECT_EQ(syncs.size(), 4) << syncs.join(u'\n').toStdString();
    EXPECT_EQ(messages().size(), 2) << messages().join(u'\n').toStdString();
}

// A Windows-1251 table with an empty ".cpg" whose only letters beyond ASCII are one-letter
// codes filling their one-character fields: read as UTF-8 they would be lost, so the table
// is Windows-1251 and the letters reach the files.
TEST_F(ShpIn4ConverterTest, OneLetterCodesOfAWindows1251TableWithAnEmptyCpgKeepTheirLetters)
{
    writeTable(path("t.dbf"), {{"SC", 'C', 4}, {"TM", 'C', 1}}, {{"0001", "Н"}, {"0002", "Н"}});
    writeShapes(path("t.shp"), {polygon({square(0, 0, 1)}), polygon({square(2, 0, 1)})});
    writeFile(path("t.cpg"), "");
    convert("t.shp");
    for (const char* file : {"0000001.in4", "0000002.in4"})
        EXPECT_TRUE(Cp1251::decode(written(file)).contains(QStringLiteral("TM=\"Н"))) << file;
    EXPECT_EQ(messages(), QStringList({QStringLiteral("Файл %1 пуст: тексты таблицы %2 прочитаны в кодировке "
                                                      "Windows-1251, как показывают сами тексты.")
                                           .arg(QDir::toNativeSeparators(path("t.cpg")),
                                                QDir::toNativeSeparators(path("t.dbf")))}));
}

// A UTF-8 table's texts holding the apostrophe Ukrainian texts carry (U+02BC), which
// Windows-1251 lacks, reach the IN4 file with "’" in its place, never as a control byte.
TEST_F(ShpIn4ConverterTest, TextsTheCodePageLacksAreWrittenAsTheirLookAlikes)
{
    const auto padded = [](const QString& text, int width) { return text.toUtf8().leftJustified(width, ' '); };
    writeFile(path("t.dbf"), dbfBytes({{"SC", 'C', 4}, {"NM", 'C', 40}, {"AD", 'C', 40}},
                                      {" 0001" + padded(QStringLiteral("П\u02BCятничук Олена"), 40)
                                       + padded(QStringLiteral("с. Підгір\u02BCя"), 40)}));
    writeFile(path("t.cpg"), "UTF-8");
    writeShapes(path("t.shp"), {polygon({square(0, 0, 1)})});
    convert("t.shp");
    const QByteArray bytes = written("0000001.in4");
    EXPECT_FALSE(ControlCharacters::inFile(bytes));
    const QString text = Cp1251::decode(bytes);
    EXPECT_TRUE(text.contains(QStringLiteral("NM=\"П\u2019ятничук Олена\","))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("AD=\"с. Підгір\u2019я"))) << text.toStdString();
}

TEST_F(ShpIn4ConverterTest, ShapefileWithoutItsTableWritesNothingAndSaysSo)
{
    writeShapes(path("t.shp"), {polygon({square(0, 0, 1)})});
    convert("t.shp");
    EXPECT_TRUE(writtenFiles().isEmpty());
    EXPECT_EQ(messages(), QStringList({LoadingShp::unreadableFile(path("t.dbf"))}));
    EXPECT_EQ(reader().curVsegoU, "1");
    EXPECT_EQ(app().curProj, former);
}

TEST_F(ShpIn4ConverterTest, CancelledDialogLeavesEverythingAsItWas)
{
    prompts.answerCancel();
    ShpCommands().ReadSHPfExpToin4();
    EXPECT_TRUE(busyStates.isEmpty());
    EXPECT_EQ(app().settings.FullFilename, former->iFullFileName());
    EXPECT_EQ(reader().curVsegoU, "");
}

// On a full or read-only disk a conversion over earlier files leaves them (and their
// "bak") byte for byte and tells the records it could not write, once.
TEST_F(ShpIn4ConverterTest, ARefusingDiskKeepsTheEarlierFilesAndTellsEach)
{
    for (const auto refusal : {FullFilesystem::Refusal::Full, FullFilesystem::Refusal::ReadOnly}) {
        SCOPED_TRACE(static_cast<int>(refusal));
        FullFilesystem disk(QStringLiteral("256k"));
        SKIP_UNLESS_MOUNTED(disk);
        writeTable(disk.filePath("t.dbf"), kColumns, {{"1", "1", "1", "1"}, {"2", "2", "2", "2"}});
        writeShapes(disk.filePath("t.shp"), {polygon({square(0, 0, 1)}), polygon({square(2, 0, 1)})});
        for (int run = 0; run < 2; ++run) {
            prompts.answerFile(disk.filePath("t.shp"));
            ShpCommands().ReadSHPfExpToin4();
        }
        ASSERT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        const FullFilesystem::Files before = disk.files();
        ASSERT_TRUE(before.count("1111.bak") && before.count("2222.in4"));
        disk.refuse(refusal);

        prompts.answerFile(disk.filePath("t.shp"));
        ShpCommands().ReadSHPfExpToin4();

        EXPECT_EQ(disk.changesSince(before), "");
        const QString told = messages().join(u'\n');
        const QString lead = QStringLiteral("Не удалось записать файлы IN4 в папку %1, записи: 1, 2 — ")
                                 .arg(QDir::toNativeSeparators(disk.path()));
        ASSERT_TRUE(told.startsWith(lead)) << told.toStdString();
        EXPECT_FALSE(told.sliced(lead.size()).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            << "the system's words are told in ours: " << told.toStdString();
        prompts.clear();
    }
}

// A run over the IN4 files of an earlier one, where a file's backup cannot be made: a folder
// or a dangling link has its name, or, in a sticky folder of the group, a colleague's backup
// does. The file is written, and the run tells, as the IN4 save does, that its old content is
// in no backup; what stands at the backup's name stays.
TEST_F(ShpIn4ConverterTest, AFileWhoseOldContentCouldNotBeKeptIsTold)
{
    enum class AtTheBackup { Folder, DanglingLink, ColleaguesBackup };
    const struct {
        const char* what;
        AtTheBackup at;
        const char* reason;  // what the message says, when it is known beforehand
    } cases[] = {
        {"a folder", AtTheBackup::Folder, "это папка"},
        {"a dangling link", AtTheBackup::DanglingLink, "это символическая ссылка, запись через неё не выполняется"},
        {"a colleague's backup in a sticky group folder", AtTheBackup::ColleaguesBackup, nullptr},
    };
    using namespace TestAccounts;
    OrdinaryUser::shareFolder(folder.path());
    const QByteArray colleagues = "the colleague's own backup\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool shared = c.at == AtTheBackup::ColleaguesBackup;
        if (shared && !OrdinaryUser::canBeAnyone()) continue;
        const QString run = path(QStringLiteral("run%1").arg(int(c.at)));
        ASSERT_TRUE(QDir().mkpath(run));
        if (shared) {
            ASSERT_TRUE(FileOwnership::give(run, 0, sharedGroup, 03775));
        }
        writeTable(run + "/t.dbf", {{"SC", 'C', 4}}, {{"0001"}});
        writeShapes(run + "/t.shp", {polygon({square(0, 0, 1)})});
        const QString file = run + "/0000001.in4";
        const QString backup = run + "/0000001.bak";
        const auto convertThere = [&] {
            prompts.clear();
            prompts.answerFile(run + "/t.shp");
            std::optional<OrdinaryUser> saver;
            if (shared) saver.emplace(member, membersOwnGroup, std::vector<gid_t>{sharedGroup});
            ShpCommands().ReadSHPfExpToin4();
        };
        convertThere();
        ASSERT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        ASSERT_TRUE(QFileInfo::exists(file));
        switch (c.at) {
        case AtTheBackup::Folder: ASSERT_TRUE(QDir().mkpath(backup)); break;
        case AtTheBackup::DanglingLink: ASSERT_TRUE(QFile::link(run + "/nowhere", backup)); break;
        case AtTheBackup::ColleaguesBackup:
            writeFile(backup, colleagues);
            ASSERT_TRUE(FileOwnership::give(backup, colleague, sharedGroup, 0664));
            break;
        }

        convertThere();
        const QString lead = QStringLiteral("Файл %1 записан, но резервная копия %2 не создана: ")
                                 .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(backup));
        ASSERT_EQ(messages().size(), 1) << messages().join(u'\n').toStdString();
        const QString told = messages().first();
        EXPECT_TRUE(told.startsWith(lead) && told.endsWith(".") && !told.contains(u'\n')) << told.toStdString();
        if (c.reason) {
            EXPECT_EQ(told, lead + c.reason + ".");
        }
        switch (c.at) {
        case AtTheBackup::Folder: EXPECT_TRUE(QFileInfo(backup).isDir()); break;
        case AtTheBackup::DanglingLink: EXPECT_TRUE(AtomicFile::isLink(backup) && !QFileInfo::exists(backup)); break;
        case AtTheBackup::ColleaguesBackup: EXPECT_EQ(written("run2/0000001.bak"), colleagues); break;
        }
    }
}

// A member of a group converts into the group's folder, where a colleague's file of the group
// has a record's name: it is written in place, its old content first copied to its backup,
// and the disk fills while its own bytes are written over. The record is told with the
// program's words for the full disk and the copy that holds the file's content, which is the
// file's old content, as is the file.
TEST_F(ShpIn4ConverterTest, AFileWrittenInPlaceThatFailsNamesTheCopyOfItsContent)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    using namespace TestAccounts;
    OrdinaryUser::shareFolder(folder.path());
    const QString group = path("group");
    ASSERT_TRUE(QDir().mkpath(group));
    ASSERT_TRUE(FileOwnership::give(group, 0, sharedGroup, 02775));
    writeTable(group + "/t.dbf", {{"SC", 'C', 4}}, {{"0001"}, {"0002"}});
    writeShapes(group + "/t.shp", {polygon({square(0, 0, 1)}), polygon({square(2, 0, 1)})});
    const QString colleagues = group + "/0000001.in4";
    const QByteArray old = Cp1251::encode(QStringLiteral("прежний файл коллеги"));
    writeFile(colleagues, old);
    ASSERT_TRUE(FileOwnership::give(colleagues, colleague, sharedGroup, 0664));
    const auto hook = qScopeGuard([] { AtomicFile::setFaultHook({}); });
    int steps = 0;
    AtomicFile::setFaultHook([&](AtomicFile::Stage stage, const QString& target) {
        return stage == AtomicFile::Stage::InPlace && target == colleagues && ++steps == 1;
    });
    {
        const OrdinaryUser member(TestAccounts::member, membersOwnGroup, {sharedGroup});
        prompts.answerFile(group + "/t.shp");
        ShpCommands().ReadSHPfExpToin4();
    }
    const QString backup = group + "/0000001.bak";
    EXPECT_EQ(messages(), QStringList({QStringLiteral("Не удалось записать файлы IN4 в папку %1, записи: 1 — на диске нет "
                                                      "места; файл оставлен как был; прежнее содержимое файла сохранено в %2.")
                                           .arg(QDir::toNativeSeparators(group), QDir::toNativeSeparators(backup))}));
    EXPECT_EQ(written("group/0000001.in4"), old);
    EXPECT_EQ(written("group/0000001.bak"), old);
    EXPECT_EQ(FileOwnership::of(colleagues).owner, colleague);
}

}  // namespace
