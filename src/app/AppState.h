#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "app/CdlgEx.h"
#include "app/DrawingDefaults.h"
#include "app/PlanColors.h"
#include "app/PlanLayers.h"
#include "app/RecentFiles.h"
#include "app/Settings.h"
#include "app/SheetState.h"
#include "app/ShellHooks.h"
#include "app/WindowLayout.h"
#include "geometry/Katalog.h"
#include "geometry/clsTransKoord.h"
#include "model/ContourKeys.h"
#include "model/ModelContext.h"
#include "platform/drawing/CadReferences.h"
#include "platform/text/NameDeclension.h"

class QSettings;
class ShellWindow;
class mProj;
class cProjs;
class mIOfile;
class mSmejnik;
class CadApplication;
class WaitWindow;
class WindowActivation;

// The application-wide state: the one place for what every subsystem shares.
// Reached through app(); tests install a fresh one with AppState::install. It is the
// context of the projects the program makes (ModelContext), with its own settings.
class AppState : public ModelContext {
public:
    AppState();
    ~AppState();
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    // Replaces the current state; returns the previous one (may be null).
    static std::unique_ptr<AppState> install(std::unique_ptr<AppState> state);

    // --- Injectable environment ---------------------------------------------------
    // The clock, the version, the program folder and the prompts are the ModelContext's.

    // Where the program writes its own files; created on first use.
    QString userDataFolder() const;
    void setUserDataFolder(const QString& folder) { m_userDataFolder = folder; }
    // The main window caption: "Сартол (версия 0.1.0)".
    QString caption() const;

    // --- Exchange-file model -------------------------------------------------------
    // The current project, or null. The program changes it only through setCurrentProject.
    std::shared_ptr<mProj> curProj;
    // Makes the project current (none for null). The attribute pane's pending edit goes into
    // the project it was typed for first, while that one is still current: once another is,
    // the pane's object belongs to no current project and its edit could go nowhere.
    void setCurrentProject(std::shared_ptr<mProj> project);
    // The list of open projects and the holder of the readers and writers; the start
    // procedure makes ioFiles first and colProjs right after it.
    std::unique_ptr<cProjs> colProjs;
    std::unique_ptr<mIOfile> ioFiles;
    // The selection, the model observer and the code dictionaries are the ModelContext's.

    // True while an IN4 text is read (In4Opening); the index (from 0) of the IN4 line read
    // last, which the reading error names.
    bool flagIn4Loading = false;
    int lineNumIn4 = 0;

    // --- Excel exchange --------------------------------------------------------------------
    // The workbook the Excel commands last attached; the next one proposes it.
    QString lastWorkbook;

    // --- Application shell ----------------------------------------------------------
    Settings settings;
    RecentFiles recentFiles;
    WindowLayout optionsDoc;
    CdlgEx dlgFiles;
    PlanColors planColors;
    DrawingDefaults drawing;
    std::array<QString, 20> purposeSections;
    ShellHooks hooks;
    ShellWindow* mainWindow = nullptr;

    bool flagModify = false;
    qint16 msgAnswer = 0;  // 6 Yes, 7 No, 2 Cancel
    bool flagExitCancel = false;
    qint16 treeMode = 0;
    bool flagSemVisible = false;
    bool flagSemLoaded = false;
    bool flagPlanVisible = false;
    bool flagMetrVisible = false;
    bool flagPolyVisible = false;
    bool flagOwnVisible = false;
    // The findings window is loaded: the checks report only then.
    bool flagStatLoaded = false;
    bool flagFilling = false;
    bool flagBaseExists = false;
    bool flagOnline = false;
    int progressValue = 0;
    // The name given to an adjacency whose owner is unknown; edited in the options, never stored.
    QString UnSmeg;

    // --- Object tree -------------------------------------------------------------------
    // A click in the object tree zooms the plan to the object (switched in the plan window).
    bool flagZoomOnSelect = false;
    // The parcel number is open for typing: a parcel opened from the tree puts the focus
    // into the number part of its cadastral number (switched by the parcel editor's locks).
    bool flagNumberUnlocked = false;

    // The settings store: organisation and application "sartol" unless one is installed.
    QSettings& settingsBackend();
    void setSettingsBackend(std::unique_ptr<QSettings> backend);
    // The user's layout file and the copy shipped beside the program.
    QString optionsFile() const;
    QString shippedOptionsFile() const;
    QString defaultPathBase() const;

    // --- Attribute panel ----------------------------------------------------------------
    // The editor form shown in the panel (the panel's QWidget; the jump to a field sets it
    // to the form whose field it flashes). Never released by the panel.
    QPointer<QObject> curSemForm;
    // The adjacent parcel last read into its editor, which that editor's write fills.
    std::weak_ptr<mSmejnik> curSemSmejnik;
    // A field of an editor is flashing; the jump to a field waits for it.
    bool flagFlashing = false;

    // --- Plan and geometry ----------------------------------------------------------
    // The one coordinate transformer (SK-63, WGS84, web tiles); it has no state to change.
    clsTransKoord transKoord;
    // The last coordinate catalogue computed; the metrics editor and the catalogue
    // outputs read it right after the run.
    Katalog katalog;

    // --- Metrics editor ---------------------------------------------------------------
    // The contour whose catalogue the report manager's Excel tab writes (the catalogue's
    // katKontur); set by the metrics editor's "excell" only, null until then. It shares
    // the contour's own key list, so points added to the contour later are listed too.
    ContourKeys colKatalog;

    PlanLayers planLayers;
    // The hover test covers the points of every open project (else the current one's).
    bool flagAllProjHover = false;
    // Move and rotate act on every point of the project (else on the selected parcel).
    bool flagWholeProject = false;
    // A pick waits for a point: hidden points are hover-tested too.
    bool flagPointInput = false;
    // The extremes the last bounding-box routine found.
    double extMinX = 0;
    double extMinY = 0;
    double extMaxX = 0;
    double extMaxY = 0;

    // --- Word and Writer documents ------------------------------------------------------
    // The parts of the last full name split or declined through clsTextUtil: surname, its
    // second form (where the rules know two), first name, patronymic. Other subsystems read
    // them right after their own call.
    QString fioFam;
    QString fioFam2;
    QString fioIm;
    QString fioOtch;
    void setFio(const PersonName& parts);
    // The documents last taken as the one open in Word and the current one in Writer; the
    // next pick proposes them.
    QString wordDocumentPath;
    QString writerDocumentPath;
    // --- CAD ---------------------------------------------------------------------------
    // The program's own CAD, holding the open drawings; made on first use.
    CadApplication& cadHost();
    // The references the CAD routines work through; the attach fills them.
    CadReferences cad;
    // The wait window and the bringing of other windows to the front; when none is
    // installed (headless runs) they show nothing and find no window.
    WaitWindow& waitWindow() const;
    void setWaitWindow(WaitWindow* window) { m_waitWindow = window; }
    WindowActivation& windows() const;
    void setWindows(WindowActivation* windows) { m_windows = windows; }

    // --- Report manager --------------------------------------------------------------------
    // The Excel row at which the next coordinate catalogue block starts (0 counts as 1), the
    // catalogue's katRow: the catalogue moves it past each block it writes, the report
    // manager shows and sets it.
    qint16 numStrokExcel = 0;

    // --- State act sheet ------------------------------------------------------------------
    // The contour lists, scale and placement the sheet routines share with the state act.
    SheetState sheet;

    // --- Base of exchange files -------------------------------------------------------------
    // The folder of the base file as the base path test rebuilt it; stored files are named
    // relative to it.
    QString baseFolder;

    // --- Rasters ------------------------------------------------------------------------
    // The tile dialog's choice: 0 satellite imagery, 1 orthophoto, 2 cadastral map, and
    // the detail level (1 the whole world in one tile).
    qint32 mapType = 0;
    quint8 tileLevel = 20;

    // --- The features' own state -----------------------------------------------------------
    // What the features above the application state keep for as long as this state lives
    // (the tree's controller, the plan's canvas, the findings, the base manager, …), so that a
    // fresh state starts without any of it. The state holds each as an object of a type it
    // does not know; the feature reaches its own through its own accessor (treMan() of the
    // tree, memPlan() of the plan, …), which makes it on first use with `make`.
    template <class T, class Make>
    T& feature(Make make)
    {
        if (const std::shared_ptr<void>& held = featureSlot(typeid(T))) return *static_cast<T*>(held.get());
        // Looked up again: making it may have put other features in place.
        std::shared_ptr<void> made = make();
        std::shared_ptr<void>& slot = featureSlot(typeid(T));
        if (!slot) slot = std::move(made);
        return *static_cast<T*>(slot.get());
    }
    // Puts an object in the feature's place; null lets the one there go.
    template <class T>
    void setFeature(std::shared_ptr<T> object)
    {
        featureSlot(typeid(T)) = std::move(object);
    }

private:
    std::shared_ptr<void>& featureSlot(const std::type_info& type);

    // In the order first asked for; let go in the reverse order.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_features;
    std::shared_ptr<CadApplication> m_cadHost;
    WaitWindow* m_waitWindow = nullptr;
    WindowActivation* m_windows = nullptr;
    QString m_userDataFolder;
    std::unique_ptr<QSettings> m_settingsBackend;
};

AppState& app();
