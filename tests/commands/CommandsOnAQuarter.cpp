/*
 * A test fixture that drives the program through its own menu commands on a quarter project, and
 * builds on demand, in the work folder, the files and folders those commands are answered with.
 * SetUp opens the quarter through the File menu, adds an inner contour and an owner, then clears
 * the modified mark and the prompt answers. Each file builder returns a Files triple of refused,
 * empty and taken paths, which answerFile or answerFolder turns into the next dialog's answer
 * through pick. The press helpers show a navigator or the metrics editor, click a node, then
 * trigger one of its actions and process events so that its effects land before the test checks
 * them. TearDown deletes any GNSS or shapefile window still open before releasing the project.
 */
#include "CommandsOnAQuarter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/AppState.h"
#include "app/gui/MainCommands.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "formats/other/clsZvkFile.h"
#include "formats/other/gnss/gui/frmGNSS.h"
#include "geometry/gui/frmMetrics.h"
#include "model/ContourMeasure.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mVnutrKontur.h"
#include "platform/sheet/Worksheet.h"
#include "platform/sheet/Workbook.h"
#include "shell/gui/frmShp.h"
#include "shp/ShpTestFiles.h"
#include "support/TreeNodeClick.h"
#include "tree/gui/frmLandOwner.h"
#include "tree/gui/frmPolygons.h"

namespace {

constexpr double East = 4254000, North = 5539000;  // the quarter's corner in SK-63, in metres
constexpr int kMetricsEditor = 5;                   // of the View menu's windows
constexpr int kLinksPanes = 0;                      // "Связи": the navigators

// The parent folder is made first because QFile does not create missing folders. An ASSERT in a
// void helper returns only from the helper: the test is marked failed, but the caller keeps
// running.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A missing or unreadable file gives an empty array, so a write that produced nothing shows up as
// empty bytes in the comparison rather than failing here.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// EXPECT rather than ASSERT, so a failed save is reported with the writer's own message and the
// builder still returns its paths.
void saveWorkbook(Workbook& book, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString failure;
    EXPECT_TRUE(book.save(path, &failure)) << failure.toStdString();
}

}  // namespace

// Gives gtest's PrintTo a readable name for each answer. The final return covers values outside
// the four enumerators.
const char* CommandsOnAQuarter::nameOf(Answer answer)
{
    switch (answer) {
    case Answer::Cancel: return "Cancelled";
    case Answer::Refuse: return "Refused";
    case Answer::Empty: return "ReadingNothing";
    case Answer::Take: return "Taken";
    }
    return "";
}

void CommandsOnAQuarter::SetUp()
{
    QuarterUser::SetUp();
    openTheQuarter();
}

void CommandsOnAQuarter::TearDown()
{
    // shown gives null when no window of that class is open, and deleting null does nothing, so
    // both deletes are harmless when a test opened neither window.
    delete shown<frmGNSS>();
    delete shown<frmShp>();
    quarter.reset();
    QuarterUser::TearDown();
}

// Opened from the File menu, then given what its file cannot hold, as though the user had
// added it since; it counts as unmodified all the same, so that a command that marks it shows.
void CommandsOnAQuarter::openTheQuarter()
{
    // The answer is set before the command is triggered, because the command asks for its file
    // while it runs.
    prompts.answerFile(copied(QStringLiteral("commands/quarter.in4"), QStringLiteral("quarter.in4")));
    trigger("mnuFileOpen");
    quarter = app().curProj;
    // ASSERT returns from this helper, so addInnerContour never runs on a null project. Two
    // parcels is the count the fixture file holds.
    ASSERT_TRUE(quarter && quarter->colPolygons.Count() == 2) << "the quarter did not open";
    addInnerContour();
    // The owner goes straight into the collection and is linked to no document.
    quarter->colOwners.Add()->NM_PibVlasn = QStringLiteral("Владелец");
    // The mark is cleared only after both additions, so the project starts unmodified and a later
    // command's modified mark is its own.
    quarter->setIPrModify(false);
    // Drops whatever answers the open left, so the test's own answers are the only ones pending.
    prompts.clear();
}

void CommandsOnAQuarter::addInnerContour()
{
    // Linked to the quarter before its points are added. The corners (2,2), (2,4), (4,4), (4,2)
    // from the quarter's corner make a 2 by 2 m square. ContourMeasure then fills its area and
    // perimeter, and only after that is it filed under P_00001 by its key c1.
    auto inner = std::make_shared<mVnutrKontur>();
    inner->setLinkProj(quarter);
    inner->Vn_ID = QStringLiteral("c1");
    for (const auto& [east, north] : {std::pair{2, 2}, {2, 4}, {4, 4}, {4, 2}})
        inner->ColMetric << quarter->colPoints.Add(East + east, North + north)->p_Id;
    ContourMeasure::ComputeSqObj(quarter.get(), *inner);
    quarter->colPolygons.Item(QStringLiteral("P_00001"))->ColVn.Add(inner->Vn_ID, inner);
}

QString CommandsOnAQuarter::pick(Answer answer, const Files& files)
{
    // Refuse gives the refused path, Empty gives the empty one, and anything else gives the taken
    // one. An empty path fails the expectation: for example, catalogues() makes no empty file, so
    // Empty with it is flagged here.
    const QString& path = answer == Answer::Refuse  ? files.refused
                          : answer == Answer::Empty ? files.empty
                                                    : files.taken;
    EXPECT_FALSE(path.isEmpty()) << "no file to answer " << nameOf(answer);
    return path;
}

void CommandsOnAQuarter::answerFile(Answer answer, const Files& files)
{
    // Cancel never reaches pick, so a Files triple needs no path for it.
    if (answer == Answer::Cancel)
        prompts.answerCancel();
    else
        prompts.answerFile(pick(answer, files));
}

void CommandsOnAQuarter::answerFolder(Answer answer, const Files& files)
{
    // The folder browser is answered with the folder's path as text, not through a file answer.
    if (answer == Answer::Cancel)
        prompts.answerCancel();
    else
        prompts.answerText(pick(answer, files));
}

CommandsOnAQuarter::Saved CommandsOnAQuarter::saved()
{
    // The folder is removed and made again on every call, so the bytes read back come from this
    // write alone.
    QDir folder(work.filePath(QStringLiteral("saved")));
    folder.removeRecursively();
    QDir().mkpath(folder.path());
    Saved written;
    for (const QString& ending : {QStringLiteral("in4"), QStringLiteral("xml")}) {
        QString target = folder.filePath(QStringLiteral("Квартал.") + ending);
        // Written through the application's IN4 writer directly, once for each ending. The same
        // writer produces IN4 or XML from the target's ending.
        const SavingIn4::Outcome outcome = app().ioFiles->SavingIn4().WriteIN4File(quarter, target);
        EXPECT_TRUE(outcome.ok()) << outcome.error.toStdString();
        (ending == QLatin1String("in4") ? written.in4 : written.xml) = bytesOf(target);
    }
    return written;
}

// --- The files ----------------------------------------------------------------------------------

QString CommandsOnAQuarter::catalogue(const QString& name, double west, double south, double east, double north)
{
    // The four X and Y lists pair up into the corners (west,south), (west,north), (east,north),
    // (east,south), so the points go round the rectangle in order. The point count is set to match
    // the four names.
    clsZvkFile file;
    file.setPointNames({QStringLiteral("к1"), QStringLiteral("к2"), QStringLiteral("к3"), QStringLiteral("к4")});
    file.setX({west, west, east, east});
    file.setY({south, north, north, south});
    file.setPointCount(4);
    const QString path = work.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    EXPECT_TRUE(file.SaveFile(path).ok()) << name.toStdString();
    return path;
}

CommandsOnAQuarter::Files CommandsOnAQuarter::catalogues()
{
    // The first catalogue is the refused one, in degrees. There is no empty file. The taken square
    // runs from +10 to +20 m on both axes, clear of the inner contour's +2 to +4.
    return {catalogue(QStringLiteral("градусы.zvk"), 30.52, 50.45, 30.5207, 50.4505), {},
            catalogue(QStringLiteral("квадрат.zvk"), East + 10, North + 10, East + 20, North + 20)};
}

CommandsOnAQuarter::Files CommandsOnAQuarter::outlineCatalogues()
{
    // Calling catalogues() writes both of its files again, but only the refused one is used. The
    // 45 m square from the corner contains the inner contour at +2 to +4 m.
    return {catalogues().refused, {}, catalogue(QStringLiteral("контур.zvk"), East, North, East + 45, North + 45)};
}

QString CommandsOnAQuarter::folderOf(const QString& name, const QStringList& files)
{
    const QString folder = work.filePath(name);
    QDir().mkpath(folder);
    // QFile::copy does not overwrite, so a file already present under that name stays as it was.
    // Builders that pass no files only make sure the folder exists, as with the shared "пусто"
    // folder.
    for (const QString& file : files) QFile::copy(file, QDir(folder).filePath(QFileInfo(file).fileName()));
    return folder;
}

CommandsOnAQuarter::Files CommandsOnAQuarter::catalogueFolders()
{
    const Files files = catalogues();
    return {folderOf(QStringLiteral("каталоги в градусах"), {files.refused}), folderOf(QStringLiteral("пусто"), {}),
            folderOf(QStringLiteral("каталоги"), {files.taken})};
}

CommandsOnAQuarter::Files CommandsOnAQuarter::shapefiles(const QString& ending)
{
    using namespace ShpTestFiles;
    const QString degrees = work.filePath(QStringLiteral("shp в градусах"));
    const QString metres = work.filePath(QStringLiteral("shp"));
    // The degree square is 0.0005 wide from 30.52, 50.45, with its area and perimeter texts. The
    // metre square is 20 m wide and starts 200 m east of the corner, beyond both 50 m parcels.
    writeZemdil(degrees, ZemdilRecord{{square(30.52, 50.45, 0.0005)}, QStringLiteral("0.2471"), QStringLiteral("70.38"),
                                      {}});
    writeZemdil(metres, ZemdilRecord{{square(East + 200, North, 20)}, QStringLiteral("0.0400"),
                                     QStringLiteral("80.00")});
    // An empty ending answers with the folder itself; any other ending names zemdil.<ending>
    // inside it. The empty member is a folder whatever the ending.
    const auto file = [&ending](const QString& folder) {
        return ending.isEmpty() ? folder : folder + QStringLiteral("/zemdil.") + ending;
    };
    return {file(degrees), folderOf(QStringLiteral("пусто"), {}), file(metres)};
}

CommandsOnAQuarter::Files CommandsOnAQuarter::workbooks(const QStringList& headers, const QStringList& row)
{
    const QString refused = work.filePath(QStringLiteral("не книга.xlsx"));
    // A plain text file that carries a workbook's ending.
    writeFile(refused, "not a workbook\n");
    const QString empty = work.filePath(QStringLiteral("пустая книга.xlsx"));
    saveWorkbook(*Workbook::create(QStringLiteral("Лист1")), empty);
    const auto book = Workbook::create(QStringLiteral("Лист1"));
    Worksheet& sheet = *book->activeSheet();
    // Headers go in row 1 and values in row 2, with 1-based columns. row.value gives empty text
    // when the row is shorter than the headers, so those cells are blank.
    for (int column = 0; column < headers.size(); ++column) {
        sheet.setValue({1, column + 1}, CellValue::text(headers[column]));
        sheet.setValue({2, column + 1}, CellValue::text(row.value(column)));
    }
    const QString taken = work.filePath(QStringLiteral("таблица.xlsx"));
    saveWorkbook(*book, taken);
    return {refused, empty, taken};
}

CommandsOnAQuarter::Files CommandsOnAQuarter::gnssFiles()
{
    const QString refused = work.filePath(QStringLiteral("не gnss/job.xml"));
    writeFile(refused, "not a LandXML export\n");
    // The point list is copied beside job.xml; its path is not returned.
    copied(QStringLiteral("gnss/job.txt"), QStringLiteral("gnss/job.txt"));
    return {refused, {}, copied(QStringLiteral("gnss/job.xml"), QStringLiteral("gnss/job.xml"))};
}

CommandsOnAQuarter::Files CommandsOnAQuarter::in4Files()
{
    // bad_ci.in4 is the refused one and there is no empty file. three_parcels.in4 is copied under
    // the name added.in4.
    return {copied(QStringLiteral("in4/bad_ci.in4"), QStringLiteral("bad_ci.in4")), {},
            copied(QStringLiteral("in4/three_parcels.in4"), QStringLiteral("added.in4"))};
}

CommandsOnAQuarter::Files CommandsOnAQuarter::in4Folders()
{
    const Files files = in4Files();
    return {folderOf(QStringLiteral("in4 с ошибкой"), {files.refused}), folderOf(QStringLiteral("пусто"), {}),
            folderOf(QStringLiteral("in4"), {files.taken})};
}

// --- The windows --------------------------------------------------------------------------------

void CommandsOnAQuarter::pressParcelButton(const char* node, const char* toolbar, const char* key)
{
    // Triggers the kLinksPanes entry of the mnuViewTools group, then processes events so the
    // navigators exist before their node is clicked and their toolbar is searched.
    commands->commands().action(QStringLiteral("mnuViewTools"), kLinksPanes)->trigger();
    QCoreApplication::processEvents();
    clickNode(navigator(), QString::fromLatin1(node));
    QAction* button = window->findChild<frmPolygons*>()->toolbar(QString::fromLatin1(toolbar))->findChild<QAction*>(
        QLatin1String(key));
    // Returns from the helper when the toolbar has no action with that object name.
    ASSERT_NE(button, nullptr) << key;
    button->trigger();
    QCoreApplication::processEvents();
}

void CommandsOnAQuarter::pressOwnerButton(const char* key)
{
    commands->commands().action(QStringLiteral("mnuViewTools"), kLinksPanes)->trigger();
    // The action is looked up by object name on the owner navigator's toolbar.
    QAction* button = window->findChild<frmLandOwner*>()->toolbar()->findChild<QAction*>(QLatin1String(key));
    ASSERT_NE(button, nullptr) << key;
    button->trigger();
    QCoreApplication::processEvents();
}

void CommandsOnAQuarter::pressEditorButton(const char* node, const char* key, const char* innerContour)
{
    // Triggered only when unchecked, because triggering a checkable action toggles it and would
    // hide an editor that is already shown.
    QAction* shown = commands->commands().action(QStringLiteral("mnuViewToolsAdd"), kMetricsEditor);
    if (!shown->isChecked()) shown->trigger();
    QCoreApplication::processEvents();
    clickNode(tree(), QString::fromLatin1(node));
    frmMetrics& editor = *window->findChild<frmMetrics*>();
    // An empty string skips the inner-contour click, tested by its first character; a failed click
    // ends the helper before any button is pressed.
    if (*innerContour) {
        ASSERT_TRUE(TreeNodeClick::click(*editor.lstKont(), QString::fromLatin1(innerContour)));
    }
    editor.button(QString::fromLatin1(key))->trigger();
    QCoreApplication::processEvents();
}
