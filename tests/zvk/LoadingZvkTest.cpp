/*
 * Drives LoadingZvk against the fixture's project, temporary folder and scripted prompts, then
 * checks the parcels, land uses and shared point pool it produces. Catalogues are written to disk
 * and loaded by file name, by folder import, through the one-file dialog or as a contour reload.
 * File names carry the parcel data, so the name-parsing cases are tables rerun on a fresh project
 * each. Dialog answers are queued on prompts before each call, and messages() and titles() show
 * afterwards what the user was told.
 */
#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include "ZvkFixture.h"
#include "formats/other/LoadingZvk.h"
#include "formats/mIOfile.h"
#include "model/mVnutrKontur.h"
#include "support/RecordingDesktop.h"
#include "tree/ProjectEdit.h"

namespace {

class LoadingZvkTest : public ZvkFixture {
protected:
    LoadingZvk& loader() { return app().ioFiles->LoadingZvk(); }

    // A project of its own for the next case of a table.
    void freshProject()
    {
        // Both the test's project and app().curProj are replaced, so no row sees the parcels or
        // pool points left by the row before.
        project = std::make_shared<mProj>(&app());
        app().curProj = project;
    }
    void writeBroken(const QString& name) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The header declares two points but only one point line follows, so every load path fails
        // on this file. The dialog case expects the message to quote the declared count.
        file.write("SARTOL-ZVK 1\r\nt\r\nc\r\n2\r\n_1\t1\t2\r\n");
    }
    // Adds a parcel straight to the project's collection, with a contour built from points and
    // without going through the loader, so reload tests start from a known parcel and pool.
    std::shared_ptr<mPolygon> parcelWith(const QList<Point>& points)
    {
        auto parcel = project->colPolygons.Add();
        parcel->ColMetric = contour(points);
        return parcel;
    }

    // Lies far from kSquare, so loading it shares no pool point with the square. As a right
    // triangle with 10 m legs it measures 50 m², which is 0.005.
    const QList<Point> kOther = {{"a", 100, 100}, {"b", 110, 100}, {"c", 110, 110}};
    // kOther moved into kSquare, where it can be the square's inner contour.
    const QList<Point> kInside = {{"a", 231010, 5460005}, {"b", 231020, 5460005}, {"c", 231020, 5460015}};
};

TEST_F(LoadingZvkTest, TheFileNameMakesAParcel)
{
    struct Case {
        const char* file;
        const char* massive;
        const char* number;
        const char* fileName;
        const char* parcelNumber;
    };
    // Each row traces a name. m12d5 gives massive 12, number 5 and parcel number 1205; M3D14 is
    // lowercased to m3d14 and gives 3014; without m only the part after d is kept; plan and field
    // give no number; and everything after d, even letters as in dom12, becomes the number.
    const Case cases[] = {
        {"m12d5.zvk", "12", "5", "m12d5", "1205"},
        {"M3D14.ZVK", "3", "14", "m3d14", "3014"},
        {"d7.zvk", "", "7", "d7", "7"},
        {"plan.zvk", "", "", "plan", ""},
        {"field.zvk", "", "", "field", ""},
        {"dom12.zvk", "", "om12", "dom12", "om12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each row gets its own project, so its parcel is always item 1 with Pol_ID P_00001.
        freshProject();
        const QString name = QString::fromUtf8(c.file);
        writeCatalogue(name, kSquare);
        ASSERT_TRUE(loader().ZagrUchastIzFaila(project.get(), folder.path(), name, true).ok());
        ASSERT_EQ(project->colPolygons.Count(), 1);
        EXPECT_EQ(project->colUgodies.Count(), 0);
        const mPolygon& parcel = *project->colPolygons.Item(1);
        EXPECT_EQ(parcel.Pol_ID, QStringLiteral("P_00001"));
        EXPECT_EQ(parcel.MassiveName, QString::fromUtf8(c.massive));
        EXPECT_EQ(parcel.ProektName, QString::fromUtf8(c.number));
        EXPECT_EQ(parcel.FileName, QString::fromUtf8(c.fileName));
        EXPECT_EQ(parcel.SC_NomUch, QString::fromUtf8(c.parcelNumber));
        EXPECT_EQ(parcel.ColMetric, QStringList({"_1", "_2", "_3", "_4"}));
        EXPECT_TRUE(parcel.mVisible);
        EXPECT_TRUE(parcel.mFilling);
        // 1017.5625 m² is 0.1018 ha to four places, and the perimeter is 2 × (40.5 + 25.13).
        EXPECT_DOUBLE_EQ(parcel.AS_PlosadUch, 0.1018);  // 40.5 m by 25.125 m
        EXPECT_DOUBLE_EQ(parcel.PS_PerimetrUch, 131.26);  // 25.125 printed as 25.13
    }
}

TEST_F(LoadingZvkTest, ALandUsePartMakesAnUnlinkedLandUse)
{
    struct Case {
        const char* file;
        const char* massive;
        const char* linkedTo;
        const char* number;
    };
    // A u part makes a land use that is linked by name to its parcel file. m12d5u3 points to m12d5
    // with number 3; m5u2 has no d part and points to m5d; in m1d2u1 (01.01) the number stops at
    // the first dot, giving 1 (01, while FileName keeps the whole name without .zvk.
    const Case cases[] = {
        {"m12d5u3.zvk", "12", "m12d5", "3"},
        {"m5u2.zvk", "5", "m5d", "2"},
        {"d7u1.zvk", "", "d7", "1"},
        {"m1d2u1 (01.01).zvk", "1", "m1d2", "1 (01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        freshProject();
        const QString name = QString::fromUtf8(c.file);
        writeCatalogue(name, kSquare);
        ASSERT_TRUE(loader().ZagrUchastIzFaila(project.get(), folder.path(), name, false).ok());
        ASSERT_EQ(project->colUgodies.Count(), 1);
        EXPECT_EQ(project->colPolygons.Count(), 0);
        const mUgodie& landUse = *project->colUgodies.Item(1);
        EXPECT_EQ(landUse.Ug_ID, QStringLiteral("U_00001"));
        EXPECT_EQ(landUse.StrOpis, mUgodie::kLandUse);
        EXPECT_EQ(landUse.FileName, name.chopped(4));
        EXPECT_EQ(landUse.LinkedFileName, QString::fromUtf8(c.linkedTo));
        EXPECT_EQ(landUse.MassiveName, QString::fromUtf8(c.massive));
        EXPECT_EQ(landUse.LC_NomBudKv, QString::fromUtf8(c.number));
        EXPECT_EQ(landUse.CI_IdUg, 1);
        // The land use is loaded unlinked. Only ProjectEdit::DefaultLinks, as the next test shows,
        // puts it under its parcel.
        EXPECT_FALSE(landUse.Linked);
        EXPECT_FALSE(landUse.mFilling);
        EXPECT_EQ(landUse.ColMetric, QStringList({"_1", "_2", "_3", "_4"}));
        EXPECT_DOUBLE_EQ(landUse.AL_PlosadUg, 0.1018);
    }
}

TEST_F(LoadingZvkTest, DefaultLinksPutTheLandUseUnderItsParcelInEitherReadingOrder)
{
    writeCatalogue("m12d5.zvk", kSquare);
    writeCatalogue("m12d5u3.zvk", kSquare);
    // Both reading orders must end the same way. Whichever file comes second finds its four
    // corners already in the pool, so the total stays at four points.
    for (const QStringList& order : {QStringList{"m12d5.zvk", "m12d5u3.zvk"}, QStringList{"m12d5u3.zvk", "m12d5.zvk"}}) {
        SCOPED_TRACE(order.join(' ').toStdString());
        freshProject();
        for (const QString& name : order) loader().ZagrUchastIzFaila(project.get(), folder.path(), name, true);
        ProjectEdit::DefaultLinks();
        const mPolygon& parcel = *project->colPolygons.Item(1);
        const mUgodie& landUse = *project->colUgodies.Item(1);
        EXPECT_EQ(parcel.ColUgodie.keys(), std::vector<QString>({landUse.Ug_ID}));
        EXPECT_TRUE(landUse.Linked);
        EXPECT_EQ(landUse.LinkPol, parcel.Pol_ID);
        // Both contours hold the same pool points.
        EXPECT_EQ(landUse.ColMetric, parcel.ColMetric);
        EXPECT_EQ(project->colPoints.Count(), 4);
    }
}

TEST_F(LoadingZvkTest, AFolderImportReadsEveryCatalogueAndNamesWhatItSkipped)
{
    // The set holds five .zvk files, one of them upper-case, plus a .txt file. The wait window
    // steps by 20% per file, which shows the .txt is not counted and the .ZVK is.
    QDir(folder.path()).mkdir("набор");
    const QString set = path("набор");
    const auto inSet = [&](const QString& name) { return QStringLiteral("набор/") + name; };
    writeCatalogue(inSet("m12d5.zvk"), kSquare);
    writeCatalogue(inSet("m12d5u3.zvk"), kSquare);
    writeCatalogue(inSet("M3D14.ZVK"), kOther);
    writeCatalogue(inSet("empty.zvk"), {});
    writeBroken(inSet("broken.zvk"));
    writeCatalogue(inSet("notes.txt"), kOther);
    // The folder browser is answered with the set's path before OpenZvk asks for it.
    prompts.answerText(set);
    QList<bool> busy;
    // The hook records each busy switch, so the test can check that it is turned on once and off
    // once.
    app().hooks.busyWindows.push_back([&busy](bool on) { busy << on; });

    RecordingWaitWindow wait;
    app().setWaitWindow(&wait);
    // The two good parcels and the one land use load. empty.zvk and broken.zvk are skipped and
    // named together in a single message, which leaves the loaded names out.
    EXPECT_TRUE(loader().OpenZvk(true, project.get(), shell));
    app().setWaitWindow(nullptr);
    EXPECT_EQ(busy, QList<bool>({true, false}));
    EXPECT_EQ(wait.events, QStringList({"show: Открыть набор участков | Пожалуйста, подождите...",
                                        "line2: Выполнено - 20%", "line2: Выполнено - 40%", "line2: Выполнено - 60%",
                                        "line2: Выполнено - 80%", "line2: Выполнено - 100%", "hide"}));
    EXPECT_EQ(titles(ScriptedPrompts::Kind::Folder), QStringList({"Укажите папку с каталогами участков..."}));
    EXPECT_EQ(app().settings.pathFolder, set);
    EXPECT_EQ(project->colPolygons.Count(), 2);
    EXPECT_EQ(project->colUgodies.Count(), 1);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(titles(ScriptedPrompts::Kind::Message), QStringList({"Открытие файла"}));
    EXPECT_TRUE(messages()[0].contains("broken.zvk"));
    EXPECT_TRUE(messages()[0].contains("empty.zvk"));
    EXPECT_FALSE(messages()[0].contains("m12d5"));
}

TEST_F(LoadingZvkTest, AFolderWithoutCataloguesOrACancelledBrowser)
{
    QDir(folder.path()).mkdir("пусто");
    prompts.answerText(path("пусто"));
    // An empty folder still updates pathFolder, but the call returns false and shows no message.
    EXPECT_FALSE(loader().OpenZvk(true, project.get(), shell));
    EXPECT_EQ(app().settings.pathFolder, path("пусто"));
    EXPECT_TRUE(messages().isEmpty());

    prompts.answerCancel();
    // A cancelled browser also returns false, and it clears pathFolder to an empty string.
    EXPECT_FALSE(loader().OpenZvk(true, project.get(), shell));
    EXPECT_EQ(app().settings.pathFolder, QString());
    EXPECT_EQ(project->colPolygons.Count(), 0);
}

TEST_F(LoadingZvkTest, TheOneFileDialogPaths)
{
    QDir(folder.path()).mkdir("sub");
    writeCatalogue("sub/d7.zvk", kSquare);
    writeBroken("sub/broken.zvk");
    struct Case {
        const char* what;
        std::function<void()> answer;
        bool result;
        int parcels;
        QString lastFolder;
        QString message;
    };
    const QString start = folder.path();
    const QString sub = path("sub") + '/';
    // The rows trace pathFolder. A cancel leaves it at start, a blank name clears it, and any
    // named file, found or not, sets it to that file's folder with a trailing slash. Each failure
    // shows one message under the file-opening title.
    const Case cases[] = {
        {"cancelled", [&] { prompts.answerCancel(); }, false, 0, start, {}},
        {"a blank name", [&] { prompts.answerFile("  "); }, false, 0, {}, {}},
        {"a missing file", [&] { prompts.answerFile(path("sub/nope.zvk")); }, false, 0, sub, "Этот файл не существует"},
        {"an unreadable file", [&] { prompts.answerFile(path("sub/broken.zvk")); }, false, 0, sub, "указано точек 2"},
        {"a catalogue", [&] { prompts.answerFile(path("sub/d7.zvk")); }, true, 1, sub, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshProject();
        prompts.clear();
        // Reset on each row, so the dialog's initialFolder is always start, whatever the row
        // before stored.
        app().settings.pathFolder = start;
        c.answer();
        EXPECT_EQ(loader().OpenZvk(false, project.get(), shell), c.result);
        ASSERT_EQ(prompts.shown().front().kind, ScriptedPrompts::Kind::File);
        EXPECT_EQ(prompts.shown().front().title, QStringLiteral("Загрузить участок"));
        EXPECT_EQ(prompts.shown().front().file.filter, QStringLiteral("Файлы ZVK (*.zvk)|*.zvk"));
        EXPECT_EQ(prompts.shown().front().file.initialFolder, start);
        EXPECT_EQ(project->colPolygons.Count(), c.parcels);
        EXPECT_EQ(app().settings.pathFolder, c.lastFolder);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages().isEmpty());
        } else {
            ASSERT_EQ(messages().size(), 1);
            EXPECT_TRUE(messages()[0].contains(c.message)) << messages()[0].toStdString();
            EXPECT_EQ(titles(ScriptedPrompts::Kind::Message), QStringList({"Открытие файла"}));
        }
    }
    // project belongs to the last row, so this is the d7 catalogue, named without its extension.
    EXPECT_EQ(project->colPolygons.Item(1)->FileName, QStringLiteral("d7"));
}

TEST_F(LoadingZvkTest, ReloadingKeepsTheContourUnlessTheFileIsRead)
{
    writeCatalogue("new.zvk", kOther);
    writeBroken("broken.zvk");
    const auto parcel = parcelWith(kSquare);
    const QStringList before = parcel->ColMetric;
    struct Case {
        const char* what;
        QString file;  // empty: the dialog is cancelled
        bool messageShown;
    };
    // None of the three failures may touch the contour. Only the missing and malformed files are
    // reported; a cancel is silent.
    for (const Case& c : {Case{"cancelled", {}, false}, Case{"missing", path("nope.zvk"), true},
                          Case{"malformed", path("broken.zvk"), true}}) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        if (c.file.isEmpty())
            prompts.answerCancel();
        else
            prompts.answerFile(c.file);
        EXPECT_FALSE(loader().ReloadMetriks(parcel.get(), nullptr, project.get(), shell));
        EXPECT_EQ(parcel->ColMetric, before);
        EXPECT_EQ(messages().size(), c.messageShown ? 1 : 0);
        EXPECT_EQ(titles(ScriptedPrompts::Kind::File), QStringList({"Загрузить Метрику"}));
    }

    prompts.clear();
    prompts.answerFile(path("new.zvk"));
    // The pool keeps its four old points and gains three new ones, 4 + 3 = 7. The new triangle's
    // 50 m² gives 0.005.
    EXPECT_TRUE(loader().ReloadMetriks(parcel.get(), nullptr, project.get(), shell));
    // The file's names are not taken: the pool gives fresh keys; the old points stay in it.
    EXPECT_EQ(parcel->ColMetric, QStringList({"_5", "_6", "_7"}));
    EXPECT_EQ(project->colPoints.Count(), 7);
    EXPECT_DOUBLE_EQ(parcel->AS_PlosadUch, 0.005);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(LoadingZvkTest, ReloadedPointsWithinTheToleranceAreThePoolsOwn)
{
    const auto parcel = parcelWith(kSquare);
    const auto landUse = project->colUgodies.Add();
    // x is 0.0004 off in each axis from the square's corner at 231000, 5460000, and y and z match
    // corners exactly. All three therefore resolve to the existing keys _1 to _3, and no point is
    // added.
    writeCatalogue("near.zvk", {{"x", 231000.0004, 5460000.0004}, {"y", 231040.5, 5460000}, {"z", 231040.5, 5460025.125}});
    prompts.answerFile(path("near.zvk"));
    // Only the land use is passed; the parcel argument is null, and the parcel's own four keys
    // stay as they were.
    EXPECT_TRUE(loader().ReloadMetriks(nullptr, landUse.get(), project.get(), shell));
    EXPECT_EQ(landUse->ColMetric, QStringList({"_1", "_2", "_3"}));
    EXPECT_EQ(project->colPoints.Count(), 4);
    EXPECT_EQ(parcel->ColMetric.size(), 4);
}

TEST_F(LoadingZvkTest, WithoutAProjectNothingIsAsked)
{
    const auto parcel = parcelWith(kSquare);
    mVnutrKontur hole;
    // With a null project each entry point returns false before any dialog, so prompts.shown()
    // stays empty.
    EXPECT_FALSE(loader().ReloadMetriks(parcel.get(), nullptr, nullptr, shell));
    EXPECT_FALSE(loader().ZagrUgIzFaila(parcel.get(), nullptr, shell));
    EXPECT_FALSE(loader().ReloadMetriksNew(&hole, *parcel, nullptr, shell));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(LoadingZvkTest, AnInnerContourTakesTheFileAndItsMeasures)
{
    const auto parcel = parcelWith(kSquare);
    auto hole = std::make_shared<mVnutrKontur>();
    hole->Vn_ID = QStringLiteral("c1");
    parcel->ColVn.Add(hole->Vn_ID, hole);
    writeCatalogue("hole.zvk", kInside);
    writeBroken("broken.zvk");

    // The path variant reads a file without any dialog. On failure it returns the reader's result,
    // shows nothing and leaves the hole empty.
    const clsZvkFile::Result failed =
        loader().ReloadMetriksNewPath(hole.get(), *parcel, project.get(), path("broken.zvk"));
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(hole->ColMetric.isEmpty());
    EXPECT_TRUE(prompts.shown().empty());

    // kInside is a right triangle with 10 m legs inside the square. Its 50 m² gives 0.005 for both
    // area fields, and its perimeter of 10 + 10 + 14.14 gives 34.14.
    ASSERT_TRUE(loader().ReloadMetriksNewPath(hole.get(), *parcel, project.get(), path("hole.zvk")).ok());
    EXPECT_EQ(hole->ColMetric, QStringList({"_5", "_6", "_7"}));
    EXPECT_DOUBLE_EQ(hole->vnSquare, 0.005);
    EXPECT_DOUBLE_EQ(hole->vnSquareFull, 0.005);
    EXPECT_DOUBLE_EQ(hole->vnPerimetr, 34.14);

    // Through the dialog: a failure is told and the contour stays.
    prompts.answerFile(path("broken.zvk"));
    // The dialog variant reports this failure as one entry in messages().
    EXPECT_FALSE(loader().ReloadMetriksNew(hole.get(), *parcel, project.get(), shell));
    EXPECT_EQ(hole->ColMetric, QStringList({"_5", "_6", "_7"}));
    EXPECT_EQ(messages().size(), 1);
    prompts.answerFile(path("hole.zvk"));
    // Reloading the same file gives back _5 to _7, because its points already sit in the pool.
    EXPECT_TRUE(loader().ReloadMetriksNew(hole.get(), *parcel, project.get(), shell));
    EXPECT_EQ(hole->ColMetric, QStringList({"_5", "_6", "_7"}));
}

TEST_F(LoadingZvkTest, ALandUseOfAParcelIsNumberedByItsPlace)
{
    const auto parcel = parcelWith(kSquare);
    // Two land uses are already listed under the parcel, so the loaded one becomes the third, and
    // its CI_IdUg and LC_NomBudKv are 3.
    for (int i = 0; i < 2; ++i) {
        const auto existing = project->colUgodies.Add();
        parcel->ColUgodie.Add(existing->Ug_ID, existing->Ug_ID);
    }
    writeCatalogue("use.zvk", kOther);

    prompts.answerCancel();
    // A cancelled dialog adds no land use.
    EXPECT_FALSE(loader().ZagrUgIzFaila(parcel.get(), project.get(), shell));
    EXPECT_EQ(project->colUgodies.Count(), 2);

    prompts.answerFile(path("use.zvk"));
    EXPECT_TRUE(loader().ZagrUgIzFaila(parcel.get(), project.get(), shell));
    EXPECT_EQ(titles(ScriptedPrompts::Kind::File), QStringList({"Загрузить Угодье", "Загрузить Угодье"}));
    ASSERT_EQ(parcel->ColUgodie.Count(), 3);
    const mUgodie& landUse = *project->colUgodies.Item(parcel->ColUgodie.keyAt(3));
    EXPECT_EQ(landUse.StrOpis, mUgodie::kLandUse);
    EXPECT_TRUE(landUse.Linked);
    EXPECT_EQ(landUse.LinkPol, parcel->Pol_ID);
    EXPECT_EQ(landUse.CI_IdUg, 3);
    EXPECT_EQ(landUse.LC_NomBudKv, QStringLiteral("3"));
    EXPECT_TRUE(landUse.mVisible);
    // The contour holds the file's own point names a, b and c, not fresh pool keys like the _5
    // that ReloadMetriks hands out.
    EXPECT_EQ(landUse.ColMetric, QStringList({"a", "b", "c"}));
    EXPECT_EQ(landUse.AL_PlosadUg, 0);  // measured by the navigator
}

}  // namespace
