/*
 * Exercises SavingZvk on projects built in the fixture, where parcels and land uses are added with
 * contours on the pool. The folder export and the save dialogs are driven through scripted
 * prompts, and the written catalogues are read back with clsZvkFile or readCatalogue. The cases
 * pin down file naming, rounding, which files the export refuses or reports, the overwrite
 * question, the wait window and a bit-exact round trip through LoadingZvk.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <bit>
#include <functional>
#include <gtest/gtest.h>

#include "ZvkFixture.h"
#include "formats/other/LoadingZvk.h"
#include "formats/other/SavingZvk.h"
#include "formats/mIOfile.h"
#include "model/mVnutrKontur.h"
#include "support/RecordingDesktop.h"

namespace {

class SavingZvkTest : public ZvkFixture {
protected:
    SavingZvk& writer() { return app().ioFiles->SavingZvk(); }

    // Sets the fields the export builds file names from: MassiveName, ProektName and SC_NomUch. As
    // the first test shows, SC_NomUch is used when ProektName is empty.
    std::shared_ptr<mPolygon> addParcel(const QString& massive, const QString& number, const QString& parcelNumber,
                                        const QList<Point>& points)
    {
        auto parcel = project->colPolygons.Add();
        parcel->MassiveName = massive;
        parcel->ProektName = number;
        parcel->SC_NomUch = parcelNumber;
        parcel->ColMetric = contour(points);
        return parcel;
    }
    // When parcel is null the land use is added to the project but listed under no parcel, and the
    // export then writes no file for it.
    std::shared_ptr<mUgodie> addLandUse(const std::shared_ptr<mPolygon>& parcel, qint16 id, const QString& code,
                                        const QList<Point>& points)
    {
        auto landUse = project->colUgodies.Add();
        landUse->CI_IdUg = id;
        landUse->CN_KodUgF6Zem = code;
        landUse->ColMetric = contour(points);
        if (parcel) parcel->ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
        return landUse;
    }
    QStringList filesIn(const QString& name) const
    {
        // Lists files and folders sorted by name, so a stray subfolder or escaped file shows up in
        // the comparison.
        return QDir(path(name)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    QByteArray bytesOf(const QString& file) const
    {
        QFile f(path(file));
        // Returns empty bytes when the file cannot be opened, so a missing file compares
        // differently from the old content.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void exportInto(const QString& name)
    {
        // The subfolder is created first and is then offered as the folder browser's answer.
        QDir(folder.path()).mkdir(name);
        prompts.answerText(path(name));
        writer().WriteCollZvk(project.get(), shell);
    }

    const QList<Point> kTriangle = {{"a", 100, 100}, {"b", 110, 100}, {"c", 110, 110}};
};

TEST_F(SavingZvkTest, TheFolderExportNamesFilesAfterMassiveParcelAndLandUse)
{
    const auto first = addParcel("12", "5", "1205", kSquare);
    addLandUse(first, 1, "001.01", kTriangle);
    addParcel("", "", "0001", kTriangle);
    addParcel(" 3 ", "8", "", kTriangle);
    addLandUse(nullptr, 2, "002.00", kTriangle);  // no parcel lists it
    const QString lastFolder = app().settings.pathFolder;

    exportInto("out");
    EXPECT_EQ(titles(ScriptedPrompts::Kind::Folder), QStringList({"Укажите папку для сохранения участков..."}));
    // The names trace as follows. Massive 12 and number 5 give m12d5, and its land use with id 1
    // and code 001.01 gives m12d5u1 (001.01). An empty number falls back to parcel number 0001,
    // giving d0001. Massive " 3 " is trimmed to m3d8. The unlisted land use gets no file.
    EXPECT_EQ(filesIn("out"), QStringList({"d0001.zvk", "m12d5.zvk", "m12d5u1 (001.01).zvk", "m3d8.zvk"}));
    EXPECT_TRUE(messages().isEmpty());
    // The folder export leaves the remembered folder as it was, unlike the folder import.
    EXPECT_EQ(app().settings.pathFolder, lastFolder);

    clsZvkFile file;
    ASSERT_TRUE(file.OpenFile(path("out/m12d5.zvk")).ok());
    EXPECT_EQ(file.Title(), QStringLiteral("Каталог координат"));
    EXPECT_EQ(file.Comment(), QStringLiteral("Файл синтезирован системой 'Сартол'"));
    // The point names written are the pool keys of the parcel's contour.
    EXPECT_EQ(file.PointNames(), QStringList({"_1", "_2", "_3", "_4"}));
    EXPECT_EQ(readCatalogue(path("out/m12d5u1 (001.01).zvk")), kTriangle);
}

TEST_F(SavingZvkTest, TheFolderExportRoundsParcelsAsPrintedButNotLandUses)
{
    // With okrCoord 0.00, the parcel's file in the folder export holds 5.6789 as 5.68 and 7.12345
    // as 7.12. The land use on the same pool points, and a parcel saved through WriteZvk, keep
    // full precision.
    app().settings.okrCoord = QStringLiteral("0.00");
    const QList<Point> points = {{"_1", 5.6789, 7.12345}, {"_2", 15.6789, 7.12345}, {"_3", 15.6789, 17.12345}};
    const auto parcel = addParcel("12", "5", "", points);
    const auto landUse = addLandUse(parcel, 1, "001.01", {});
    landUse->ColMetric = parcel->ColMetric;  // the same pool points

    exportInto("out");
    const QList<Point> parcelPoints = readCatalogue(path("out/m12d5.zvk"));
    ASSERT_EQ(parcelPoints.size(), 3);
    EXPECT_EQ(parcelPoints[0], (Point{"_1", 5.68, 7.12}));
    EXPECT_EQ(readCatalogue(path("out/m12d5u1 (001.01).zvk")), points);

    prompts.answerFile(path("one.zvk"));
    writer().WriteZvk(parcel.get(), nullptr, project.get(), shell);
    EXPECT_EQ(readCatalogue(path("one.zvk")), points);
}

TEST_F(SavingZvkTest, TheFolderExportKeepsFilesInTheFolderAndNamesWhatWentWrong)
{
    // Path separators in the names become underscores, so ../.. and a/b\c give m.._..da_b_c, and
    // nothing is written outside out.
    addParcel("../..", "a/b\\c", "", kTriangle);
    addParcel("", "9", "", kSquare);
    addParcel("", "9", "", kTriangle);  // the same name again
    addParcel("", "empty", "", {});
    const auto broken = addParcel("", "lost", "", kTriangle);
    // _999 is not in the pool, so this contour cannot be written, and both its file and the
    // missing key are named.
    broken->ColMetric.append("_999");

    exportInto("out");
    // Only two files remain: the duplicate d9 is kept once, and the empty and broken parcels are
    // left out.
    EXPECT_EQ(filesIn("out"), QStringList({"d9.zvk", "m.._..da_b_c.zvk"}));
    EXPECT_EQ(filesIn(""), QStringList({"out"}));
    EXPECT_EQ(readCatalogue(path("out/d9.zvk")), kTriangle);  // the later parcel stays
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(titles(ScriptedPrompts::Kind::Message), QStringList({"Сохранить набор участков"}));
    const QString& message = messages()[0];
    EXPECT_TRUE(message.contains("dempty.zvk")) << message.toStdString();
    EXPECT_TRUE(message.contains("dlost.zvk"));
    EXPECT_TRUE(message.contains("_999"));
    EXPECT_TRUE(message.contains("Записаны более одного раза"));
    // The duplicate is listed on its own line under the written-more-than-once heading.
    EXPECT_TRUE(message.contains("\nd9.zvk"));
}

TEST_F(SavingZvkTest, TheFolderExportTellsHowFarItGotAndEndsItsWaitWindow)
{
    for (const char* number : {"1", "2", "3"})
        addParcel("", number, "", kTriangle);
    addParcel("", "empty", "", {});
    RecordingWaitWindow wait;
    app().setWaitWindow(&wait);
    exportInto("out");
    app().setWaitWindow(nullptr);

    // Four parcels make steps of 25%. The empty parcel counts toward progress even though its file
    // fails, and that failure is reported in one message.
    EXPECT_EQ(wait.events, QStringList({"show: Сохранить набор участков | Пожалуйста, подождите...",
                                        "line2: Выполнено - 25%", "line2: Выполнено - 50%", "line2: Выполнено - 75%",
                                        "line2: Выполнено - 100%", "hide"}));
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(SavingZvkTest, CancellingTheFolderBrowserWritesNothing)
{
    addParcel("12", "5", "", kSquare);
    prompts.answerCancel();
    writer().WriteCollZvk(project.get(), shell);
    EXPECT_EQ(filesIn(""), QStringList());
    // Only the first call's browser was shown.
    writer().WriteCollZvk(nullptr, shell);  // without a project nothing is asked
    EXPECT_EQ(prompts.shown().size(), 1u);
}

TEST_F(SavingZvkTest, TheSaveDialogPaths)
{
    const auto parcel = addParcel("", "1", "", kSquare);
    const QByteArray old = "old";
    const QString plot = path("plot.zvk");
    struct Case {
        const char* what;
        bool plotExists;
        std::function<void()> answer;
        QStringList files;
        bool plotWritten;
        int questions;
    };
    // A name typed without an extension gets .zvk. An existing file raises one yes/no/cancel
    // question: No asks for another name, Cancel writes nothing and keeps the old bytes, and Yes
    // overwrites.
    const Case cases[] = {
        {"cancelled", false, [&] { prompts.answerCancel(); }, {}, false, 0},
        {"a blank name", false, [&] { prompts.answerFile("  "); }, {}, false, 0},
        {"plot typed", false, [&] { prompts.answerFile(path("plot")); }, {"plot.zvk"}, true, 0},
        {"No, then another name", true,
         [&] {
             prompts.answerFile(plot);
             prompts.answer(Prompts::Answer::No);
             prompts.answerFile(path("other.zvk"));
         },
         {"other.zvk", "plot.zvk"}, false, 1},
        {"Cancel", true,
         [&] {
             prompts.answerFile(plot);
             prompts.answer(Prompts::Answer::Cancel);
         },
         {"plot.zvk"}, false, 1},
        {"Yes", true,
         [&] {
             prompts.answerFile(plot);
             prompts.answer(Prompts::Answer::Yes);
         },
         {"plot.zvk"}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        // Every row starts from an empty folder, so files lists exactly what that row wrote.
        for (const QString& name : filesIn("")) QFile::remove(path(name));
        if (c.plotExists) {
            QFile file(plot);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        c.answer();
        writer().WriteZvk(parcel.get(), nullptr, project.get(), shell);
        // Every scripted answer must be consumed, which shows that No led to a second file dialog.
        EXPECT_TRUE(prompts.allAnswersUsed());
        EXPECT_EQ(filesIn(""), c.files);
        EXPECT_EQ(titles(ScriptedPrompts::Kind::YesNoCancel).size(), c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(titles(ScriptedPrompts::Kind::YesNoCancel)[0], QStringLiteral("Сартол"));
            EXPECT_EQ(prompts.texts().filter("перезаписать").value(0),
                      QStringLiteral("Файл ") + plot + QStringLiteral(" уже существует, перезаписать?"));
        }
        if (c.plotWritten) {
            EXPECT_EQ(readCatalogue(plot), kSquare);
        } else if (c.plotExists) {
            EXPECT_EQ(bytesOf("plot.zvk"), old);
        }
        // Every file dialog in a row, first or repeated, carries the save title.
        for (const auto& shown : prompts.shown()) {
            if (shown.kind == ScriptedPrompts::Kind::File) {
                EXPECT_EQ(shown.title, QStringLiteral("Сохранить участок"));
            }
        }
    }
}

// The file goes to the chosen folder, whatever the process's current folder is.
TEST_F(SavingZvkTest, TheChosenFullNameIsWrittenWhateverTheCurrentFolder)
{
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    // The current folder is switched to an empty temporary one, so a write resolved against it
    // would land there and the last check would catch it.
    QDir::setCurrent(elsewhere.path());
    const auto parcel = addParcel("", "1", "", kSquare);
    prompts.answerFile(path("plot.zvk"));
    writer().WriteZvk(parcel.get(), nullptr, project.get(), shell);
    QDir::setCurrent(previous);
    EXPECT_EQ(filesIn(""), QStringList({"plot.zvk"}));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST_F(SavingZvkTest, AContourThatCannotBeWrittenIsTold)
{
    // An empty contour writes no file and tells the user it has no points.
    const auto parcel = addParcel("", "1", "", {});
    prompts.answerFile(path("plot.zvk"));
    writer().WriteZvk(parcel.get(), nullptr, project.get(), shell);
    EXPECT_EQ(filesIn(""), QStringList());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains("нет точек"));
}

TEST_F(SavingZvkTest, AnInnerContourIsWrittenByWriteZvkNew)
{
    mVnutrKontur hole;
    hole.ColMetric = contour(kTriangle);
    // The typed name hole gets .zvk added, just as parcel names do.
    prompts.answerFile(path("hole"));
    writer().WriteZvkNew(&hole, project.get(), shell);
    EXPECT_EQ(readCatalogue(path("hole.zvk")), kTriangle);
}

TEST_F(SavingZvkTest, AParcelAndALandUseReadBackIntoAnEmptyProjectUnchanged)
{
    // The coordinates use full double precision, and 231040.1 + 0.2 is not exactly 231040.3, so
    // only an exact round trip keeps their bits.
    const QList<Point> points = {{"_17", 231000.123456789, 5460000.987654321},
                                 {"UIDP-3", 231040.1 + 0.2, 5460000.000000001},
                                 {"_2", 231040.5, 5460025.125},
                                 {"_9", 230999.99999999997, 5460025.125}};
    const auto parcel = addParcel("1", "2", "102", points);
    const auto landUse = addLandUse(parcel, 1, "001.01", {points[2], points[1], points[0]});
    prompts.answerFile(path("m1d2.zvk"));
    writer().WriteZvk(parcel.get(), nullptr, project.get(), shell);
    prompts.answerFile(path("m1d2u1.zvk"));
    writer().WriteZvk(nullptr, landUse.get(), project.get(), shell);

    const auto source = project;
    project = std::make_shared<mProj>(&app());
    app().curProj = project;
    LoadingZvk& loader = app().ioFiles->LoadingZvk();
    // The land use is read first. The parcel read after it finds three of its points already in
    // the pool, so four points remain in all.
    ASSERT_TRUE(loader.ZagrUchastIzFaila(project.get(), folder.path(), "m1d2u1.zvk", true).ok());
    ASSERT_TRUE(loader.ZagrUchastIzFaila(project.get(), folder.path(), "m1d2.zvk", true).ok());

    const mPolygon& readParcel = *project->colPolygons.Item(1);
    const mUgodie& readLandUse = *project->colUgodies.Item(1);
    EXPECT_EQ(readParcel.ColMetric, parcel->ColMetric);
    EXPECT_EQ(readLandUse.ColMetric, landUse->ColMetric);
    for (const QString& key : parcel->ColMetric) {
        SCOPED_TRACE(key.toStdString());
        const auto before = source->colPoints.Item_ID(key);
        const auto after = project->colPoints.Item_ID(key);
        ASSERT_TRUE(after);
        // bit_cast compares the raw double bits, so even a difference in the last digit fails.
        EXPECT_EQ(std::bit_cast<quint64>(after->X_Full()), std::bit_cast<quint64>(before->X_Full()));
        EXPECT_EQ(std::bit_cast<quint64>(after->Y_Full()), std::bit_cast<quint64>(before->Y_Full()));
    }
    EXPECT_EQ(project->colPoints.Count(), 4);
}

}  // namespace
