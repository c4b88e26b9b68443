/*
 * Builds a small project of its own and runs each contour import on it as a user would, answering
 * the next file or folder prompt before calling the command. world and outcome take a snapshot of
 * every non-empty open project and of a folder's files, before and after a run, so a test can
 * compare the two. quarter() must run before runCatalogueLoad or runEditorLoad, because those read
 * the parcel and landUse members it sets. metricsEditor builds the main window once and keeps it
 * in window; TearDown drops it before the base fixture tears down.
 */
#include "QuarterFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTreeWidget>
#include <cmath>

#include "app/cProjs.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "geometry/gui/MetricsEditorBinder.h"
#include "geometry/gui/frmMetrics.h"
#include "model/ContourKeys.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"
#include "shell/ShpCommands.h"
#include "tree/ParcelCatalogue.h"

namespace {

// What a project holds, a line a thing: enough to tell any change a read could make.
QStringList stateOf(const mProj& project)
{
    // Each inner contour becomes "id=keys", joined by ';', so a change to any inner contour's keys
    // changes its owner's line.
    const auto inner = [](const auto& object) {
        QStringList keys;
        for (const auto& contour : object.ColVn) keys << contour->Vn_ID + u'=' + contour->ColMetric.join(u',');
        return keys.join(u';');
    };
    // The second line is empty when the project is unmodified, so a run that only marks the
    // project modified still changes the snapshot.
    QStringList lines{project.iFullFileName(), project.iPrModify() ? QStringLiteral("modified") : QString()};
    // Coordinates are printed to four decimals, so a move smaller than 0.05 mm would not show.
    for (const auto& point : project.colPoints)
        lines << QStringLiteral("point %1 %2 %3")
                     .arg(point->p_Id)
                     .arg(point->X_Full(), 0, 'f', 4)
                     .arg(point->Y_Full(), 0, 'f', 4);
    for (const auto& parcel : project.colPolygons)
        lines << QStringLiteral("parcel %1 %2 %3 %4")
                     .arg(parcel->Pol_ID, parcel->ColMetric.join(u','))
                     .arg(parcel->AS_PlosadUch)
                     .arg(inner(*parcel));
    for (const auto& landUse : project.colUgodies)
        lines << QStringLiteral("land use %1 %2 %3 %4")
                     .arg(landUse->Ug_ID, landUse->ColMetric.join(u','))
                     .arg(landUse->AL_PlosadUg)
                     .arg(inner(*landUse));
    // Documents, owners and adjacent entries are only counted, so the snapshot sees an addition or
    // removal but not an edit.
    lines << QStringLiteral("%1 documents, %2 owners, %3 adjacent")
                 .arg(project.colDocuments.Count())
                 .arg(project.colOwners.Count())
                 .arg(project.colSmejnik.Count());
    return lines;
}

// Unmodified, with no points, parcels, land uses, documents or owners; world leaves such a project
// out.
bool holdsNothing(const mProj& project)
{
    return !project.iPrModify() && project.colPoints.Count() == 0 && project.colPolygons.Count() == 0 &&
           project.colUgodies.Count() == 0 && project.colDocuments.Count() == 0 && project.colOwners.Count() == 0;
}

QStringList keysOf(mProj& project, const OgrFiles::Ring& ring)
{
    QStringList keys;
    // The last vertex is skipped as the ring's closing repeat, so the 5-vertex rectangle gives 4
    // keys; an empty ring gives none, since i + 1 < 0 never holds.
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        keys << project.colPoints.Add(ring[i].first, ring[i].second)->p_Id;
    return keys;
}

std::shared_ptr<mVnutrKontur> innerContour(mProj& project, const QString& key, const OgrFiles::Ring& ring)
{
    // The contour's points join the project's pool here, but the contour itself is not attached;
    // the caller adds it to an object's ColVn.
    auto contour = std::make_shared<mVnutrKontur>();
    contour->Vn_ID = key;
    contour->ColMetric = keysOf(project, ring);
    return contour;
}

}  // namespace

void QuarterFixture::TearDown()
{
    window.reset();
    ShpCommandsFixture::TearDown();
}

OgrFiles::Vertex QuarterFixture::inDegreesAt(double east, double north)
{
    constexpr double Longitude = 30.52, Latitude = 50.45;
    // Lengths of one degree at the fixed latitude: east comes to about 70,890 m, so 100 m east
    // adds about 0.00141° of longitude.
    const double metresPerDegreeNorth = 111132.954 - 559.822 * std::cos(2 * Latitude * M_PI / 180);
    const double metresPerDegreeEast = 111319.49 * std::cos(Latitude * M_PI / 180);
    return {Longitude + east / metresPerDegreeEast, Latitude + north / metresPerDegreeNorth};
}

OgrFiles::Ring QuarterFixture::inDegrees(const Ring& metres)
{
    Ring degrees;
    for (const auto& [east, north] : metres) degrees.push_back(inDegreesAt(east, north));
    return degrees;
}

OgrFiles::Ring QuarterFixture::rectangle(double west, double south, double east, double north)
{
    // Corner offsets are taken in the order SW, NW, NE, SE and back to SW, which makes the ring
    // clockwise and closed.
    return {{East + west, North + south},
            {East + west, North + north},
            {East + east, North + north},
            {East + east, North + south},
            {East + west, North + south}};
}

QStringList QuarterFixture::world(const QString& folder)
{
    QStringList lines;
    for (const auto& project : *app().colProjs)
        if (!holdsNothing(*project)) lines << stateOf(*project);
    return lines + filesOf(folder);
}

QStringList QuarterFixture::filesOf(const QString& folder)
{
    QStringList lines;
    // Links are skipped and subfolders are walked.
    QDirIterator files(folder, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            lines << QDir(folder).relativeFilePath(file.fileName()) + u' ' + file.readAll().toHex().left(4000);
    }
    return lines;
}

QuarterFixture::Outcome QuarterFixture::outcome(const QString& folder, const std::function<void()>& run)
{
    // before is taken from the folder's world ahead of the run; told and after are filled in once
    // it returns.
    Outcome made{{}, world(path(folder)), {}};
    // Earlier answers are cleared, so only the answers that run itself gives are used.
    prompts.clear();
    run();
    made.told = messages().join(u'\n');
    made.after = world(path(folder));
    return made;
}

std::shared_ptr<mProj> QuarterFixture::quarter()
{
    auto project = std::make_shared<mProj>(&app());
    app().curProj = project;
    // Registering the project in colProjs makes world include it.
    app().colProjs->Add(project);
    parcel = project->colPolygons.Add();
    parcel->ColMetric = keysOf(*project, rectangle(0, 0, 10, 10));
    parcel->ColVn.Add(QStringLiteral("c1"), innerContour(*project, QStringLiteral("c1"), InnerSquare));
    landUse = project->colUgodies.Add();
    // The land use shares the parcel's point keys, so both outlines run through the same pool
    // points.
    landUse->ColMetric = parcel->ColMetric;
    landUse->ColVn.Add(QStringLiteral("c2"), innerContour(*project, QStringLiteral("c2"), InnerSquare));
    // Cleared last, since the additions above would otherwise leave the project marked as
    // modified.
    project->setIPrModify(false);
    return project;
}

frmMetrics& QuarterFixture::metricsEditor()
{
    if (!window) {
        // The settings go to an INI file in userFolder, and forms are not saved.
        app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
        app().settings.flagSaveForms = false;
        window = std::make_unique<MDIfrmMain>();
        auto* commands = new MainCommands(*window);
        MetricsEditorBinder::bind(window.get());
        window->show();
        // Triggering this menu action is what opens the metrics editor that findChild then
        // returns.
        commands->commands().action("mnuViewToolsAdd", 5)->trigger();
    }
    return *window->findChild<frmMetrics*>();
}

void QuarterFixture::runShapefileCommand(const std::string& command, const QString& shp)
{
    if (command == "table" || command == "owner") {
        // chopped(4) drops ".shp", so "x/zemdil.shp" is answered as "x/zemdil.dbf".
        prompts.answerFile(shp.chopped(4) + QStringLiteral(".dbf"));
        if (command == "table") ShpCommands().ImportSHPproj();
        if (command == "owner") ShpCommands().ImportSHPprojNew();
    } else if (command == "folder") {
        // This command is answered with the folder that holds the .shp.
        prompts.answerText(QFileInfo(shp).path());
        ShpCommands().ImportSHPprojFolder();
    } else if (command == "coordinates") {
        prompts.answerFile(shp);
        ShpCommands().ImportSHP();
    } else {
        // Every other name, "converter" included, runs the IN4 converter.
        prompts.answerFile(shp);
        ShpCommands().ReadSHPfExpToin4();
    }
}

const char* QuarterFixture::nameOf(Way way)
{
    switch (way) {
    case Way::Add: return "the editor's Kont_Add";
    case Way::Open: return "the editor's Kont_Open";
    case Way::Folder: return "the editor's Kont_AddDir";
    case Way::ParcelOutline: return "the parcel's catalogue";
    case Way::LandUseOutline: return "the land use's catalogue";
    case Way::OpenOne: return "a catalogue opened";
    case Way::OpenFolder: return "a folder of catalogues opened";
    case Way::LandUse: return "a land use of the parcel";
    }
    // Reached only for a value outside the enum.
    return "";
}

void QuarterFixture::runCatalogueLoad(Way way, const QString& file)
{
    // The editor's ways answer their prompts inside runEditorLoad.
    if (way == Way::Add || way == Way::Open || way == Way::Folder) return runEditorLoad(way, file);
    if (way == Way::OpenFolder)
        prompts.answerText(QFileInfo(file).path());
    else
        prompts.answerFile(file);
    switch (way) {
    case Way::ParcelOutline: ParcelCatalogue::ReloadMetrPol(parcel->Pol_ID); break;
    case Way::LandUseOutline: ParcelCatalogue::ReloadMetrUg(landUse->Ug_ID); break;
    case Way::OpenOne: ParcelCatalogue::LoadZvk(false); break;
    case Way::OpenFolder: ParcelCatalogue::LoadZvk(true); break;
    case Way::LandUse: ParcelCatalogue::LoadUg(parcel->Pol_ID, {}); break;
    // These cases never get here because of the early return; they are listed only to keep the
    // switch exhaustive.
    case Way::Add:
    case Way::Open:
    case Way::Folder: break;
    }
}

void QuarterFixture::runEditorLoad(Way way, const QString& file)
{
    frmMetrics& editor = metricsEditor();
    // The parcel's contours are loaded into the editor first, and Open then selects the first
    // contour for the reload to replace.
    editor.ReadKoordPolygon(contourKeysOf(parcel), parcel);
    if (way == Way::Open) editor.lstKont()->setCurrentItem(editor.lstKont()->topLevelItem(0));
    if (way == Way::Folder)
        prompts.answerText(QFileInfo(file).path());
    else
        prompts.answerFile(file);
    // Folder falls through to Kont_AddDir.
    const char* button = way == Way::Add ? "Kont_Add" : way == Way::Open ? "Kont_Open" : "Kont_AddDir";
    editor.button(QString::fromLatin1(button))->trigger();
}
