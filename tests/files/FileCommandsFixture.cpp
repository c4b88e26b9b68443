/*
 * Builds each file-command test on a fresh app state with file IO, an empty project collection and
 * a settings folder inside the test's temporary folder. The view hooks are replaced by lambdas
 * that append a label to views, so tests can check which refreshes a command asked for. The
 * helpers copy fixtures into that folder, open them by scripting the file choice before calling
 * Open, and read back the collection. TearDown releases the collection and the current project
 * before the base teardown.
 */
#include "FileCommandsFixture.h"

#include <QFile>

#include "app/cProjs.h"
#include "formats/mIOfile.h"

void FileCommandsFixture::SetUp()
{
    FreshApp::SetUp();
    AppState& state = app();
    state.ioFiles = std::make_unique<mIOfile>();
    state.colProjs = std::make_unique<cProjs>();
    state.settings.pathFolder = folder.path() + QLatin1Char('/');
    state.hooks.refreshTree = [this] { views << QStringLiteral("tree"); };
    state.hooks.clearEditors = [this] { views << QStringLiteral("clear editors"); };
    state.hooks.zoomPlanAll = [this] { views << QStringLiteral("zoom"); };
    state.hooks.redrawPlan = [this] { views << QStringLiteral("redraw"); };
    // Tree clicks are recorded with the clicked key, so a test can see which node was shown.
    state.hooks.clickTreeNode = [this](const QString& key) { views << QStringLiteral("node ") + key; };
    state.hooks.writeBackEditor = [this] { views << QStringLiteral("write back"); };
}

void FileCommandsFixture::TearDown()
{
    app().colProjs.reset();
    app().curProj.reset();
    FreshApp::TearDown();
}

QString FileCommandsFixture::copy(const QString& fixture, const QString& name)
{
    // With no name given, the copy keeps the fixture's own name.
    const QString target = path(name.isEmpty() ? fixture : name);
    // QFile::copy does not overwrite an existing file, so the target is removed first.
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/in4/") + fixture, target)) << fixture.toStdString();
    return target;
}

std::shared_ptr<mProj> FileCommandsFixture::open(const QString& path)
{
    // The queued path answers the file dialog that Open shows; the project Open makes current is
    // returned.
    prompts.answerFile(path);
    commands.Open();
    return app().curProj;
}

std::vector<std::shared_ptr<mProj>> FileCommandsFixture::projects() const
{
    return {app().colProjs->begin(), app().colProjs->end()};
}

QStringList FileCommandsFixture::fileNames() const
{
    QStringList names;
    for (const auto& project : *app().colProjs) names << project->iFileName;
    return names;
}

QStringList FileCommandsFixture::toldBesideSchemaVerdict() const
{
    QStringList told;
    for (const ScriptedPrompts::Shown& shown : prompts.shown()) {
        QStringList lines = shown.text.split(u'\n');
        // Lines holding the schema verdict are dropped from each shown text, and texts left with
        // no lines are not kept.
        lines.removeIf([](const QString& line) {
            return line.contains(QStringLiteral(" не пройдёт проверку по схеме обменного файла: "));
        });
        if (!lines.isEmpty()) told << lines.join(u'\n');
    }
    return told;
}
