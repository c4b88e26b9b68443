#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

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
class mTreManipulate;
class mSmejnik;
class FirmRegister;
class CheckStore;
class CadApplication;
class WaitWindow;
class WindowActivation;
class ExcelApp;
class Worksheet;
namespace mdlGAkt {
struct State;
}
namespace mdlRegCard {
struct State;
}
class clsMenBase;
class clsIn4Set;
class clsXmlSet;
class memObj;
class PlanUnderlays;
class NetBaseClient;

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
    // The current project, or null.
    std::shared_ptr<mProj> curProj;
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
    // The controller of the main object tree, made on first use. The tree, which sits
    // above the application state, defines it (src/tree/mTreManipulate.cpp).
    mTreManipulate& treMan();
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
    // The register of executor firms (domFirms), made on first use. The editors, which sit
    // above the application state, define it (src/editors/FirmRegister.cpp).
    FirmRegister& firmRegister();

    // --- Semantic checks ----------------------------------------------------------------
    // The findings of the check runs, made on first use. The checks, which sit above the
    // application state, define it (src/checks/CheckStore.cpp).
    CheckStore& checkStore();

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

    // The plan canvas: the plan window's while it is open, else a placeholder without a
    // view that draws nothing. The plan defines both (src/plan/memObj.cpp); setMemPlan
    // with null releases the window's canvas.
    memObj& memPlan();
    void setMemPlan(std::shared_ptr<memObj> canvas) { m_memPlan = std::move(canvas); }
    // What the base and the rasters draw under the projects (src/plan/PlanUnderlays.cpp).
    PlanUnderlays& planUnderlays();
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

    // --- Coordinate catalogue and land-use list in Excel ----------------------------------
    // The workbook standing for the Excel the catalogue and the land-use list attached last,
    // and its active sheet (mdlPrintExcel's excelApp and excelSheet); the next attach
    // replaces them.
    std::shared_ptr<ExcelApp> excelApp;
    Worksheet* excelSheet = nullptr;

    // --- State act sheet ------------------------------------------------------------------
    // The contour lists, scale and placement the sheet routines share with the state act.
    SheetState sheet;

    // --- State act ----------------------------------------------------------------------
    // The state act's module state: the gathered contours, the act's document and the
    // adjacency results. The state act, which sits above the application state, defines
    // it (src/cad/stateact/GAktState.cpp); made on first use.
    mdlGAkt::State& gakt();

    // --- Parcel card ----------------------------------------------------------------------
    // The card's module state: the chosen document, parcel and owner, its dictionaries and
    // results. The card, which sits above the application state, defines it
    // (src/office/RegCardState.cpp); made on first use.
    mdlRegCard::State& regCard();

    // --- Base of exchange files -------------------------------------------------------------
    // The folder of the base file as the base path test rebuilt it; stored files are named
    // relative to it.
    QString baseFolder;
    // The base manager and the two shared record sets (IN4 and XML files) that the base
    // manager window lists and the plan draws; made on first use. The base, which sits
    // above the application state, defines them (src/base/BaseShared.cpp).
    clsMenBase& menBase();
    clsIn4Set& in4Set();
    clsXmlSet& xmlSet();

    // --- Network base -------------------------------------------------------------------
    // The client of the network base service (its socket, frames and queue of received
    // texts), made on first use. The base defines it (src/base/net/NetBaseClient.cpp).
    NetBaseClient& netClient();

private:
    std::shared_ptr<mdlRegCard::State> m_regCard;
    // Shared so that the state can let it go without knowing it.
    std::shared_ptr<mdlGAkt::State> m_gakt;
    std::shared_ptr<CadApplication> m_cadHost;
    std::shared_ptr<memObj> m_memPlan;
    std::shared_ptr<PlanUnderlays> m_planUnderlays;
    WaitWindow* m_waitWindow = nullptr;
    WindowActivation* m_windows = nullptr;
    QString m_userDataFolder;
    std::unique_ptr<QSettings> m_settingsBackend;
    // Shared so that the state can let it go without knowing the tree.
    std::shared_ptr<mTreManipulate> m_treMan;
    // Shared for the same reason as the tree controller.
    std::shared_ptr<clsMenBase> m_menBase;
    std::shared_ptr<clsIn4Set> m_in4Set;
    std::shared_ptr<clsXmlSet> m_xmlSet;
    // Network base: shared for the same reason.
    std::shared_ptr<NetBaseClient> m_netClient;
    std::shared_ptr<FirmRegister> m_firmRegister;
    std::shared_ptr<CheckStore> m_checkStore;
};

AppState& app();
