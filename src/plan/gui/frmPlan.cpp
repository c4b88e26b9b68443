/*
 * Hosts the plan as an MDI child built in code: a view toolbar, the picture, a vertical editing
 * toolbar and a read-out. setShown opens and closes it. load creates a fresh memObj canvas, makes
 * it the program's plan canvas, places the window and hooks it into the shell: tree view, redraw
 * and zoom hooks, model observer and wheel. unload and the destructor undo this through
 * releaseCanvas, which also cancels a waiting pick. View buttons switch mode flags in the shared
 * PlanWindowState. Edit buttons run commands registered by key, under guards that restore layers
 * and command state. The model and canvas report back through the methods at the end.
 */
#include "plan/gui/frmPlan.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <array>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "app/gui/CommandSeam.h"
#include "app/gui/FormPlace.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/ToolChild.h"
#include "app/gui/Twips.h"
#include "app/gui/WheelHook.h"
#include "model/mPoint.h"
#include "model/mProj.h"
#include "plan/WindowMarks.h"
#include "plan/memObj.h"
#include "plan/gui/PlanArtwork.h"
#include "plan/gui/PlanKeys.h"
#include "plan/gui/PlanLayerList.h"
#include "plan/gui/PlanPicture.h"
#include "tree/mTreManipulate.h"

namespace {

const QString kFormName = QStringLiteral("frmPlan");
constexpr int kToolbarHeightTwips = 480;
constexpr int kEditToolbarWidthTwips = 360;
constexpr int kLayerListWidthTwips = 2000;
// In pixels, unlike the twips sizes above it.
constexpr int kStatusHeight = 17;
// The blink timer's interval; each tick redraws the error marks of every flagged point.
constexpr int kBlinkMilliseconds = 10;

struct ViewButton {
    const char* key;
    const char* tooltip;
    const char* picture;
};

// An empty key becomes a separator. The other keys are the ones viewButtonPressed compares.
constexpr ViewButton kViewButtons[] = {
    {"z_all", "Показать все", "z_all"},      {"z_window", "Увеличить в окне", "z_window"},
    {"z_in", "Увеличить", "z_in"},           {"z_out", "Уменьшить", "z_out"},
    {"", "", ""},                            {"move", "Двигать изображение", "pan"},
    {"", "", ""},                            {"select", "Выбрать участки", "select"},
    {"", "", ""},                            {"fig", "Увеличить по выбранным", "fig"},
    {"", "", ""},
};

// The editing toolbar; "" is a separator. Commands that move parcels work with the
// quarter, land uses, adjacent parcels and point names hidden.
struct EditButton {
    const char* key;
    const char* tooltip;
    const char* picture;
    bool hidesLayers;
    bool stopsVertexMoves;
};

// Keys must be unique: addButtons stores them in a hash, and editButtonOf returns the first match.
// Only jointPP also stops vertex moves.
constexpr EditButton kEditButtons[] = {
    {"prj1", "Проект/Участок", "prj1", false, false},
    {"", "", "", false, false},
    {"move", "Двигать", "move", true, false},
    {"rotate", "Вращать", "rotate", true, false},
    {"jointPP", "Пристыковать по 2-м точкам", "movePP", true, true},
    {"", "", "", false, false},
    {"addPoint", "Добавить точку", "addPoint", false, false},
    {"", "", "", false, false},
    {"smj", "Ввод смежников", "smj", false, false},
    {"", "", "", false, false},
    {"", "", "", false, false},
    {"rstr", "Менеджер изображений", "image", false, false},
    {"imgGoogl", "Загрузить из Интернета", "imageSel", false, false},
    {"", "", "", false, false},
    {"izmerRast", "Измерить расстояние", "izmer", false, false},
    {"", "", "", false, false},
    {"rastrSel", "Выделить растр", "rastrSel", false, false},
};

// A linear search over the table. An unknown key gives null, and the press is then ignored.
const EditButton* editButtonOf(const QString& key)
{
    for (const EditButton& button : kEditButtons)
        if (key == QLatin1String(button.key)) return &button;
    return nullptr;
}

// Puts the layers a command changed back, also when the command ends by an error.
class LayersKept {
public:
    // The layers are always saved but written back only when hide was true. Hiding clears kv, pnt,
    // ug and sm.
    explicit LayersKept(bool hide) : m_saved(app().planLayers), m_active(hide)
    {
        if (!hide) return;
        PlanLayers& layers = app().planLayers;
        layers.kv = layers.pnt = layers.ug = layers.sm = false;
    }
    ~LayersKept()
    {
        if (m_active) app().planLayers = m_saved;
    }
    LayersKept(const LayersKept&) = delete;
    LayersKept& operator=(const LayersKept&) = delete;

private:
    PlanLayers m_saved;
    bool m_active;
};

// The buttons of a table (an empty key is a separator), by key; a press passes its key.
template <typename Button, std::size_t N>
QHash<QString, QAction*> addButtons(QToolBar* toolbar, const Button (&table)[N], std::function<void(const QString&)> pressed)
{
    QHash<QString, QAction*> buttons;
    for (const Button& button : table) {
        const QString key = QString::fromLatin1(button.key);
        if (key.isEmpty()) {
            toolbar->addSeparator();
            continue;
        }
        QAction* action = toolbar->addAction(PlanArtwork::picture(QString::fromLatin1(button.picture)),
                                             QString::fromUtf8(button.tooltip));
        action->setObjectName(key);
        // The key is captured by value, so each action passes its own key.
        CommandSeam::bind(action, toolbar, [pressed, key] { pressed(key); });
        buttons.insert(key, action);
    }
    return buttons;
}

void redrawWhileShown()
{
    if (app().flagPlanVisible) memPlan().Redraw();
}

}  // namespace

frmPlan::frmPlan(MDIfrmMain& main, std::function<void()> closeByFrame)
    : m_main(main)
    , m_closeByFrame(std::move(closeByFrame))
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("План"));
    buildControls();
    connectPicture();
    m_blink.setInterval(kBlinkMilliseconds);
    connect(&m_blink, &QTimer::timeout, this, &frmPlan::blinkTick);

    // Closing by the frame toggles the window off as "План" does, which unloads it.
    auto* frame = new ToolChild(*main.clientArea(), *this, kFormName, Qt::WindowCloseButtonHint,
                                [this] { return m_state.open; },
                                [this] {
                                    // Without a closeByFrame callback, the window simply hides
                                    // itself.
                                    if (m_closeByFrame)
                                        m_closeByFrame();
                                    else
                                        setShown(false);
                                });
    m_sub = frame->subWindow();
    // Watching the client area's viewport lets the window follow its resizes while it fills the
    // area.
    main.clientArea()->viewport()->installEventFilter(this);
    // Esc stops the blink wherever in the main window the focus is, not only on the plan.
    qApp->installEventFilter(this);
}

// The view toolbar on top, the picture with the editing toolbar on its right, the
// read-out below.
void frmPlan::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildViewToolbar();
    layout->addWidget(m_viewBar);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    m_graff = new PlanPicture(this);
    middle->addWidget(m_graff, 1);
    buildEditToolbar();
    middle->addWidget(m_editBar);
    layout->addLayout(middle, 1);
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBarPlan"));
    m_statusBar->setFixedHeight(kStatusHeight);
    m_statusBar->setSizeGripEnabled(false);
    m_readOut = new QLabel(m_statusBar);
    m_statusBar->addWidget(m_readOut, 1);
    m_distance = new QLabel(m_statusBar);
    m_statusBar->addWidget(m_distance, 1);
    layout->addWidget(m_statusBar);
}

void frmPlan::connectPicture()
{
    // showScreen is how the handlers and previews get what they drew on the canvas onto the
    // screen.
    m_state.showScreen = [this] { m_graff->update(); };
    const auto readOut = [this](const QString& text) { m_readOut->setText(text); };
    // PlanMouse shares m_state, m_previews and m_picks with this window. The outlets give it the
    // picture and the read-out label.
    m_mouse = std::make_unique<PlanMouse>(m_state, m_previews, m_picks, PlanMouse::Outlets{m_graff, readOut, {}});
    m_graff->setMouse(m_mouse.get());
    // A resize rebuilds the view only while the window is open, and InitView skips the work when
    // nothing changed.
    m_graff->setResized([this] {
        if (m_state.open) InitView();
    });
    m_graff->setExposed([this] { exposed(); });
}

// Going with the main window, whose controls may be gone already: only what the program
// shares is let go.
frmPlan::~frmPlan()
{
    // A closed window has already released the canvas through unload, so it is released only while
    // open.
    if (m_state.open) releaseCanvas();
}

// --- Controls ----------------------------------------------------------------------------

void frmPlan::buildViewToolbar()
{
    m_viewBar = new QToolBar(this);
    m_viewBar->setObjectName(QStringLiteral("ToolbarPlanM"));
    m_viewBar->setFixedHeight(Twips::toPixels(kToolbarHeightTwips));
    m_viewButtons = addButtons(m_viewBar, kViewButtons, [this](const QString& key) { viewButtonPressed(key); });
    m_viewButtons.value(QStringLiteral("fig"))->setCheckable(true);
    m_layers = new PlanLayerList(m_viewBar);
    m_layers->setFixedWidth(Twips::toPixels(kLayerListWidthTwips));
    m_viewBar->addWidget(m_layers);
    m_layers->setSwitched([this] {
        m_graff->setFocus();
        memPlan().Redraw();
    });
}

void frmPlan::buildEditToolbar()
{
    m_editBar = new QToolBar(this);
    m_editBar->setObjectName(QStringLiteral("ToolbarModify"));
    m_editBar->setOrientation(Qt::Vertical);
    m_editBar->setFixedWidth(Twips::toPixels(kEditToolbarWidthTwips));
    m_editButtons = addButtons(m_editBar, kEditButtons, [this](const QString& key) { editButtonPressed(key); });
    // A button whose command is not there yet stays off.
    for (QAction* button : std::as_const(m_editButtons))
        button->setEnabled(button->objectName() == QLatin1String("prj1") || button->objectName() == QLatin1String("rastrSel"));
    // prj1 starts checked, so each load sets flagWholeProject to true until the user toggles the
    // button.
    QAction* whole = m_editButtons.value(QStringLiteral("prj1"));
    whole->setCheckable(true);
    whole->setChecked(true);
}

// --- View toolbar ------------------------------------------------------------------------

void frmPlan::enterMode(bool PlanWindowState::*mode, int cursor, bool vertexDrag)
{
    // All modes are cleared first, so exactly one is on. A break left from an earlier command is
    // cleared too.
    m_state.modesOff();
    m_state.*mode = true;
    m_state.flagBreak = false;
    m_state.flagVertexDrag = vertexDrag;
    // A cursor id of 0 means the arrow; any other id is taken from PlanArtwork.
    m_graff->setCursor(cursor ? PlanArtwork::cursor(cursor) : QCursor(Qt::ArrowCursor));
}

void frmPlan::viewButtonPressed(const QString& key)
{
    // Each key is tested on its own, and only one matches. "select" is ignored while a command
    // runs, so a waiting pick keeps its mode.
    if (key == QLatin1String("z_all")) memPlan().cmndViewZoomAll();
    if (key == QLatin1String("z_window")) enterMode(&PlanWindowState::flagZoomWin, 103, false);
    if (key == QLatin1String("z_in")) enterMode(&PlanWindowState::flagZoomIn, 104, false);
    if (key == QLatin1String("z_out")) enterMode(&PlanWindowState::flagZoomOut, 105, false);
    if (key == QLatin1String("move")) enterMode(&PlanWindowState::flagPan, 101, false);
    if (key == QLatin1String("select") && !m_state.flagCmdRunning) enterMode(&PlanWindowState::flagSelRect, 0, true);
    if (key == QLatin1String("fig")) {
        app().flagZoomOnSelect = !app().flagZoomOnSelect;
        m_viewButtons.value(key)->setChecked(app().flagZoomOnSelect);
    }
}

// --- Editing toolbar ---------------------------------------------------------------------

void frmPlan::setEditCommand(const QString& key, std::function<void()> command)
{
    // An unknown key is ignored. An empty command disables the button and is still stored, and
    // editButtonPressed then skips it.
    QAction* button = m_editButtons.value(key);
    if (!button) return;
    button->setEnabled(bool(command));
    m_editCommands.insert(key, std::move(command));
}

void frmPlan::editButtonPressed(const QString& key)
{
    const EditButton* button = editButtonOf(key);
    if (!button) return;
    app().flagAllProjHover = true;
    redrawWhileShown();
    // A press while a command waits for a point must not end that command's running state.
    const bool nested = m_state.flagCmdRunning;
    m_state.flagCmdRunning = true;
    // However the command ends, the plan is redrawn and ready for the next one.
    const auto finish = qScopeGuard([this, nested] {
        redrawWhileShown();
        // A nested press leaves flagCmdRunning and flagVertexDrag to the outer command's guard,
        // which still redraws.
        if (nested) return;
        m_state.flagCmdRunning = false;
        m_state.flagVertexDrag = true;
    });
    // Declared after the guard, so it is destroyed first: the layers come back before the guard's
    // final redraw.
    const LayersKept layers(button->hidesLayers);
    if (button->stopsVertexMoves) m_state.flagVertexDrag = false;
    if (key == QLatin1String("prj1")) {
        // The button's checked state becomes flagWholeProject and chooses its icon: prj1 when
        // checked, prj3 when not.
        const bool whole = m_editButtons.value(key)->isChecked();
        app().flagWholeProject = whole;
        m_editButtons.value(key)->setIcon(PlanArtwork::picture(whole ? QStringLiteral("prj1") : QStringLiteral("prj3")));
    }
    const auto command = m_editCommands.value(key);
    // Before the adjacent-parcels command runs, its layer is switched on if hidden and the plan is
    // redrawn, so the neighbours are visible during the command.
    if (key == QLatin1String("smj") && command) {
        if (!app().planLayers.sm) m_layers->switchOn(QStringLiteral("sm"));
        memPlan().Redraw();
    }
    if (command) command();
}

void frmPlan::setTileLoader(std::function<void(double, double, double, double)> loader)
{
    m_mouse->setTileLoader(std::move(loader));
}

void frmPlan::startTileArea()
{
    m_graff->setCursor(Qt::ArrowCursor);
    m_state.modesOff();
    // With vertex drags and break cleared, the next left drag is read only as the tile area.
    m_state.flagVertexDrag = m_state.flagBreak = false;
    m_state.flagTileArea = true;
}

// --- Opening and closing -----------------------------------------------------------------

void frmPlan::setShown(bool shown)
{
    // Repeated calls with the same state do nothing, so load and unload never run twice in a row.
    if (shown == m_state.open) return;
    if (shown) {
        // The canvas exists and open is set before the window shows. So the first resize and
        // expose find a plan, and InitView then sizes the canvas to the picture.
        load();
        m_sub->show();
        m_graff->setFocus();
        InitView();
    } else {
        unload();
        m_sub->hide();
    }
}

void frmPlan::load()
{
    AppState& state = app();
    state.flagAllProjHover = true;
    m_layers->fill();
    m_state.flagPick = true;
    m_state.flagVertexDrag = true;
    m_state.flagEsc = m_state.flagBreak = false;
    m_viewButtons.value(QStringLiteral("fig"))->setChecked(state.flagZoomOnSelect);
    // A new canvas is made at every opening. InitMem ties it to this window, and setMemPlan makes
    // it the one memPlan() returns.
    auto canvas = std::make_shared<memObj>();
    canvas->InitMem(this);
    m_canvas = canvas;
    setMemPlan(canvas);
    placeWindow();
    // flagWholeProject is taken from the button at each opening, not kept from elsewhere.
    state.flagWholeProject = m_editButtons.value(QStringLiteral("prj1"))->isChecked();
    state.flagPlanVisible = true;
    m_state.open = true;
    bindToShell(canvas.get());
}

void frmPlan::unload()
{
    releaseCanvas();
    if (QLabel* panel = m_main.statusPanel(1)) panel->clear();
    storePlace();
}

void frmPlan::releaseCanvas()
{
    AppState& state = app();
    // The hooks are removed first, so nothing redraws through them while the canvas is being
    // released.
    bindToShell(nullptr);
    m_blink.stop();
    // A pick that waits ends as cancelled.
    m_state.open = false;
    // open false and flagEsc true together make a pick that is still waiting end as cancelled.
    m_state.flagEsc = true;
    m_state.lPoint.reset();
    state.flagPlanVisible = false;
    // m_canvas is still held but detached from the window by InitMem(nullptr).
    if (m_canvas) m_canvas->InitMem(nullptr);
    setMemPlan(nullptr);
}

void frmPlan::bindToShell(memObj* canvas)
{
    AppState& state = app();
    treMan().setPlanView(canvas);
    state.hooks.redrawPlan = canvas ? std::function<void()>([] { memPlan().Redraw(); }) : nullptr;
    state.hooks.zoomPlanAll = canvas ? std::function<void()>([] { memPlan().cmndViewZoomAll(); }) : nullptr;
    // The observer is cleared only if it is still this window, so an observer set elsewhere in the
    // meantime is kept.
    if (canvas)
        state.modelObserver = this;
    else if (state.modelObserver == this)
        state.modelObserver = nullptr;
    if (canvas)
        mdlApiFunction::HookWheel(m_graff, [this](int direction) { WheelC(direction); });
    else
        mdlApiFunction::UnhookWheel(m_graff);
}

// The stored place when the layout keeps one; else the window fills the client area and
// follows its size (not maximised, which would put its caption into the main window's).
void frmPlan::placeWindow()
{
    m_sub->setWindowState(Qt::WindowNoState);
    // restore returning false means no place was stored. The window then fills the viewport, and
    // eventFilter keeps it matched on resize.
    m_fillArea = !FormPlace::restore(kFormName, *m_sub);
    if (m_fillArea) m_sub->setGeometry(m_main.clientArea()->viewport()->rect());
}

void frmPlan::storePlace()
{
    FormPlace::store(kFormName, *m_sub);
}

void frmPlan::InitView()
{
    if (!m_state.open) return;
    memObj& canvas = memPlan();
    const QSize size = m_graff->size();
    // Skips when the size is unchanged and a back buffer exists. For example, a second call at the
    // same 800x600 does nothing. The first call after load, with a null buffer, always builds it.
    if (size == QSize(canvas.ViewExtX(), canvas.ViewExtY()) && !canvas.backBuffer().isNull()) return;
    canvas.setViewOrgX(0);
    canvas.setViewOrgY(0);
    canvas.setViewExtX(size.width());
    canvas.setViewExtY(size.height());
    canvas.ResizeMem();
}

void frmPlan::exposed()
{
    if (!m_state.open) return;
    // A freshly exposed screen no longer shows the inverted preview. It is forgotten, because
    // drawing it again would draw it rather than erase it.
    m_previews.ClearDynamic();
    memPlan().Refresh();
}

bool frmPlan::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees every event in the application. It acts only on Esc during a blink, and only
    // for widgets inside the main window.
    if (event->type() == QEvent::KeyPress && m_blink.isActive() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &m_main) {
        m_blink.stop();
        memPlan().Redraw();
    }
    if (watched == m_main.clientArea()->viewport() && event->type() == QEvent::Resize && m_fillArea && m_state.open)
        m_sub->setGeometry(m_main.clientArea()->viewport()->rect());
    // Events are passed on, never consumed.
    return QWidget::eventFilter(watched, event);
}

// --- Wheel, keys, blink ------------------------------------------------------------------

void frmPlan::WheelC(int zn)
{
    memObj& canvas = memPlan();
    // The zoom centre is the cursor in picture pixels plus the canvas offset. For example, mouse
    // (10, 20) with mCurX 100 and mCurY 50 zooms about (110, 70).
    const qint32 x = m_state.mouse.x() + canvas.mCurX;
    const qint32 y = m_state.mouse.y() + canvas.mCurY;
    // A positive direction zooms in; zero or negative zooms out.
    if (zn > 0)
        canvas.cmndViewZoomPl(x, y);
    else
        canvas.cmndViewZoomMn(x, y);
    // A zoom redraws the plan, so any preview figure is stale and is forgotten.
    m_previews.ClearDynamic();
}

void frmPlan::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat releases are ignored, so holding Delete or Esc acts once.
    if (event->isAutoRepeat()) return;
    keyReleased(event->key());
}

void frmPlan::keyReleased(int key)
{
    if (key == Qt::Key_Delete) PlanKeys::deleteSelectedParcels();
    if (key == Qt::Key_Escape) {
        // Esc cancels a waiting pick through flagEsc, and it also clears the selection and stops
        // the blink.
        m_state.flagEsc = true;
        PlanKeys::deselectAll();
        m_blink.stop();
    }
    // Every key release redraws, not only Delete and Esc.
    memPlan().Redraw();
}

void frmPlan::blinkTick()
{
    // A tick that arrives while another is still drawing is dropped.
    if (m_blinkBusy) return;
    m_blinkBusy = true;
    memObj& canvas = memPlan();
    // The screen is refreshed from the canvas, then error marks are drawn on every point with
    // prznErrB in every project.
    canvas.Refresh();
    if (app().colProjs)
        for (const auto& project : *app().colProjs)
            for (const auto& point : project->colPoints)
                if (point->prznErrB) PlanMarks::DrawErr(*point, canvas);
    m_graff->update();
    m_blinkBusy = false;
}

// --- What the canvas and the model tell ----------------------------------------------------

void frmPlan::screenCopied()
{
    // Copying the back buffer removes any rubber line from the screen. lineR is cleared so that
    // line is not inverted again as an erase.
    m_state.lineR = false;
    m_graff->update();
}

void frmPlan::redrawing(bool busy)
{
    if (busy) {
        // The cursor in use before the redraw is put back when it ends. Calls must come in busy
        // and idle pairs, or the saved cursor is overwritten.
        m_beforeRedraw = m_graff->cursor();
        m_graff->setCursor(Qt::WaitCursor);
    } else {
        m_graff->setCursor(m_beforeRedraw);
    }
}

void frmPlan::pointSelected(mPoint& point)
{
    // weak_from_this yields the owning shared_ptr when one exists; otherwise lPoint becomes null.
    m_state.lPoint = point.weak_from_this().lock();
    // The mark is drawn at the point's xyPak position, truncated to whole pixels.
    PlanMarks::DrawSel(memPlan(), qint32(point.xyPak.x()), qint32(point.xyPak.y()));
    m_graff->update();
}

void frmPlan::pointDeselected(mPoint&)
{
    m_state.lPoint.reset();
    // The refresh removes the selection mark drawn by pointSelected.
    memPlan().Refresh();
}
