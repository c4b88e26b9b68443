/*
 * Drives the check commands through the main window: SetUp points settings at an INI file in the
 * temporary folder, loads the options, creates the file loaders and project list, builds the
 * window and its commands, installs the check commands and only then loads the window. Tests open
 * an IN4 or XML project, trigger menu actions or toolbar buttons by name through the command
 * binder, and read the findings from the statistic window's list model and from checkStore. They
 * cover the listed findings and their order, the error marks on objects and in the tree, the save
 * path, and the progress window over a large quarter.
 */
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QSettings>
#include <QTreeView>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "app/In4Opening.h"
#include "app/Init.h"
#include "app/InitShell.h"
#include "app/XmlOpening.h"
#include "app/cProjs.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "checks/CheckRuns.h"
#include "checks/CheckStore.h"
#include "checks/gui/CheckCommands.h"
#include "checks/gui/frmStatistic.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "shell/FileCommands.h"
#include "support/FreshApp.h"
#include "support/RecordingDesktop.h"
#include "support/SyntheticQuarter.h"
#include "tree/mTreManipulate.h"

namespace {

// The main window loaded with the check commands bound, and an IN4 fixture copied into
// the temporary folder and opened as the current project.
class CheckCommandsTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        // Settings go to an INI file in the temporary folder, so no setting outlives the test.
        app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("settings.ini"), QSettings::IniFormat));
        ASSERT_TRUE(Init::LoadOptionsXml());
        app().ioFiles = std::make_unique<mIOfile>();
        app().colProjs = std::make_unique<cProjs>();
        window = std::make_unique<MDIfrmMain>();
        commands = new MainCommands(*window);
        app().hooks.mainWindowLoaded = nullptr;
        // The check commands are installed before load, so the window binds them when it loads.
        CheckCommands::install();
        window->load();
    }

    void TearDown() override
    {
        // The window is destroyed before the base tear-down.
        window.reset();
        FreshApp::TearDown();
    }

    std::shared_ptr<mProj> openCopy(const char* fixture)
    {
        const QString file = userFolder.filePath(QString::fromLatin1(fixture));
        // QFile::copy keeps the source's permissions, so the copy is made writable by its owner
        // for runs that save it.
        QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/in4/") + fixture, file);
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(file);
    }

    QStringList listedColumn(int column) const
    {
        QStringList texts;
        // Requires the statistic window to exist; the tests assert that before calling.
        const QAbstractItemModel* model = frmStatistic::instance()->list()->model();
        for (int row = 0; row < model->rowCount(); ++row) texts << model->index(row, column).data().toString();
        return texts;
    }

    // Column 3 holds a finding's text; the XML test reads column 1 for its kind.
    QStringList listedTexts() const { return listedColumn(3); }

    CommandBinder& binder() { return commands->commands(); }

    std::unique_ptr<MDIfrmMain> window;
    MainCommands* commands = nullptr;
};

TEST_F(CheckCommandsTest, TheTwoMenuItemsAndTheTwoToolbarButtonsAreEnabled)
{
    EXPECT_TRUE(binder().action("mnuEditTestSem")->isEnabled());
    EXPECT_TRUE(binder().action("mnuEditTestSemXML")->isEnabled());
    EXPECT_TRUE(binder().button("Toolbar1", "analiz")->isEnabled());
    EXPECT_TRUE(binder().button("Toolbar1", "analizXML")->isEnabled());
    EXPECT_EQ(binder().action("mnuEditTestSem")->text(), QStringLiteral("Поиск ошибок (in4)"));
}

TEST_F(CheckCommandsTest, WithoutAProjectARunShowsNoWindow)
{
    binder().action("mnuEditTestSem")->trigger();
    EXPECT_EQ(frmStatistic::instance(), nullptr);
    EXPECT_FALSE(app().flagStatLoaded);
}

// The IN4 run lists its findings, a second run lists them once, the marks reach the tree
// at its next refresh, and the XML run replaces them by its own and unmarks the parcels.
TEST_F(CheckCommandsTest, TheIn4RunListsTheFixturesFindingsOnceAndTheTreeMarksTheFaultyObjects)
{
    const auto project = openCopy("co_owner.in4");
    ASSERT_TRUE(project);
    const auto parcel = project->colPolygons.Item(1);
    ASSERT_TRUE(parcel);
    // The IN4 run must flag the parcel as faulty and show the findings count in the second panel.
    binder().action("mnuEditTestSem")->trigger();
    ASSERT_NE(frmStatistic::instance(), nullptr);
    const QStringList first = listedTexts();
    EXPECT_TRUE(first.contains(QStringLiteral("Отсутствует целевое использование"))) << first.join('\n').toStdString();
    EXPECT_EQ(frmStatistic::instance()->panelText(1), CheckStore::totalText(first.size()));
    EXPECT_TRUE(parcel->ErrObj);

    // A second run through the toolbar button lists the same findings and the store holds just as
    // many, so runs do not pile up.
    binder().button("Toolbar1", "analiz")->trigger();
    EXPECT_EQ(listedTexts(), first);
    EXPECT_EQ(checkStore().msgCount(), first.size());

    app().treeMode = 3;
    treMan().Refresh();
    // The mark shows only after a refresh, as the parcel node's image "Err".
    EXPECT_EQ(treMan().nodes().find(parcel->Pol_ID)->image, QStringLiteral("Err"));

    binder().action("mnuEditTestSemXML")->trigger();
    const QStringList xml = listedTexts();
    EXPECT_FALSE(xml.contains(QStringLiteral("Отсутствует целевое использование")));
    // After the XML run the first finding's key starts with "Root;", and the parcel's IN4 mark is
    // cleared.
    EXPECT_TRUE(checkStore().messages().front().msgKey().startsWith(QStringLiteral("Root;")));
    EXPECT_EQ(xml.size(), checkStore().msgCount());
    EXPECT_FALSE(parcel->ErrObj);
}

// The kinds of the listed findings, each run of one kind once.
QStringList kindRuns(const QStringList& kinds)
{
    // Collapses adjacent equal kinds: "Участок", "Участок", "Угодье", "Участок" gives "Участок",
    // "Угодье", "Участок", so a kind that reappears later would show twice.
    QStringList runs;
    for (const QString& kind : kinds)
        if (runs.isEmpty() || runs.last() != kind) runs << kind;
    return runs;
}

// A file read from XML: the run lists the quarter, then the documents, owners, parcels,
// land uses and adjacent parcels, and a second run lists the same.
TEST_F(CheckCommandsTest, TheXmlRunListsEveryKindOfObjectInItsOrder)
{
    XmlOpening opening(app().ioFiles->LoadingXML());
    const auto project = opening.OpenXml(QStringLiteral(SARTOL_TEST_DATA "/xmlread2/quarter.xml"));
    ASSERT_TRUE(project);
    // The fixture's one document is asserted so the "Документ" run is expected.
    ASSERT_EQ(project->colDocuments.Count(), 1);
    binder().action("mnuEditTestSemXML")->trigger();
    ASSERT_NE(frmStatistic::instance(), nullptr);
    const QStringList kinds = listedColumn(1);
    EXPECT_EQ(kindRuns(kinds), (QStringList{"Квартал", "Документ", "Владелец", "Участок", "Угодье", "Смежник"}))
        << kinds.join(',').toStdString();
    const QStringList texts = listedTexts();
    for (const char* text : {"Количество цифр в ИНН не равно 10", "Не указан район", "Не указан код угодья по форме 6-зем.",
                             "Отсутствует дата акта-приема документации"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    binder().button("Toolbar1", "analizXML")->trigger();
    EXPECT_EQ(listedTexts(), texts);
}

// With the window closed the checks report nothing and leave the marks as they were.
TEST_F(CheckCommandsTest, WithTheWindowClosedTheXmlChecksDoNothing)
{
    XmlOpening opening(app().ioFiles->LoadingXML());
    const auto project = opening.OpenXml(QStringLiteral(SARTOL_TEST_DATA "/xmlread2/quarter.xml"));
    ASSERT_TRUE(project);
    const auto parcel = project->colPolygons.Item(1);
    // A mark set by hand shows that the run without a loaded window does not clear it.
    parcel->ErrObj = true;
    ASSERT_FALSE(app().flagStatLoaded);
    // Called directly, not through a command, with flagStatLoaded false.
    CheckRuns::xml(*project);
    EXPECT_EQ(checkStore().msgCount(), 0);
    EXPECT_TRUE(parcel->ErrObj);
}

TEST_F(CheckCommandsTest, SaveRunsTheIn4CheckFirstAndStillSaves)
{
    const auto project = openCopy("co_owner.in4");
    ASSERT_TRUE(project);
    app().settings.flagAnalizSave = true;
    const QString file = project->iFullFileName();
    // Removing the file first means its existence afterwards proves the save wrote it after the
    // check ran.
    QFile::remove(file);
    FileCommands().Save();
    EXPECT_TRUE(QFileInfo::exists(file));
    ASSERT_NE(frmStatistic::instance(), nullptr);
    EXPECT_GT(checkStore().msgCount(), 0);
}

// A run over a quarter of 600 parcels and their owners, documents, land uses and adjacent
// parcels: the wait window, titled as the command, counts up to 100% and goes before the
// findings are listed; the project reads as it did before the run.
TEST_F(CheckCommandsTest, ARunOverAQuarterShowsItsProgressAndLeavesTheProjectAsItWas)
{
    SyntheticQuarterSpec spec;
    // 30 parcels per row over 20 rows gives the 600 parcels.
    spec.parcelsPerRow = 30;
    spec.rows = 20;
    const QString file = userFolder.filePath(QStringLiteral("quarter.in4"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(makeSyntheticIn4(spec));
    out.close();
    const auto project = In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(file);
    ASSERT_TRUE(project);
    // Serialises the project to IN4 text; the same text and modified flag before and after show
    // the runs changed nothing that would be saved.
    const auto in4Text = [&] {
        QString text;
        EXPECT_TRUE(app().ioFiles->SavingIn4().In4Text(*project, text).ok());
        return text;
    };
    const QString before = in4Text();
    const bool modified = project->iPrModify();
    RecordingWaitWindow wait;
    app().setWaitWindow(&wait);

    const struct {
        const char* command;
        const char* caption;
    } runs[] = {{"mnuEditTestSem", "Поиск ошибок (in4)"}, {"mnuEditTestSemXML", "Поиск ошибок (XML)"}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.command);
        wait.events.clear();
        binder().action(run.command)->trigger();
        // At least the show, two progress steps and the hide.
        ASSERT_GE(wait.events.size(), 4) << wait.events.join('\n').toStdString();
        EXPECT_EQ(wait.events.first(), QStringLiteral("show: %1 | Пожалуйста, подождите...").arg(QString::fromUtf8(run.caption)));
        EXPECT_EQ(wait.events.last(), QStringLiteral("hide"));
        // Every event between show and hide must be a percent line, each higher than the one
        // before, the last at 90 or more.
        const QStringList steps = wait.events.mid(1, wait.events.size() - 2);
        int last = -1;
        const QRegularExpression percent(QStringLiteral("^line2: Выполнено - (\\d+)%$"));
        for (const QString& step : steps) {
            const QRegularExpressionMatch match = percent.match(step);
            ASSERT_TRUE(match.hasMatch()) << step.toStdString();
            EXPECT_GT(match.captured(1).toInt(), last);
            last = match.captured(1).toInt();
        }
        EXPECT_GE(last, 90);
        // The wait window is no longer shown once the findings are listed.
        EXPECT_FALSE(wait.shown);
        EXPECT_GT(listedTexts().size(), 0);
    }
    EXPECT_EQ(in4Text(), before);
    EXPECT_EQ(project->iPrModify(), modified);
    // The recording window is a local, so it is unset before the test returns and leaves no
    // dangling pointer in the app.
    app().setWaitWindow(nullptr);
}

}  // namespace
