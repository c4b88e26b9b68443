#pragma once

#include <QHash>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "model/ModelObserver.h"
#include "plan/PlanScreen.h"
#include "plan/gui/PlanMouse.h"
#include "plan/gui/PlanPicks.h"
#include "plan/gui/PlanPreviews.h"
#include "plan/gui/PlanWindowState.h"
#include "plan/memObj.h"

class MDIfrmMain;
class PlanLayerList;
class PlanPicture;
class QAction;
class QLabel;
class QMdiSubWindow;
class QStatusBar;
class QToolBar;
class memObj;

// The plan window, a child of the main window's client area: the layer list and the view
// toolbar on top, the picture of the plan canvas, the editing toolbar on the right and the
// read-out below. While it is open it owns the canvas (memPlan()), watches the points
// under the cursor and blinks the points the analysis flagged. The object outlives its
// closing, so its modes and the layer ticks carry to the next opening.
class frmPlan : public QWidget, public PlanScreen, public ModelObserver {
    Q_OBJECT
public:
    // closeByFrame is called when the user closes the window by its frame: it is to toggle
    // the window off as "План" does.
    frmPlan(MDIfrmMain& main, std::function<void()> closeByFrame);
    ~frmPlan() override;

    // Opens (load) or closes (unload) the window.
    void setShown(bool shown);
    bool isOpen() const { return m_state.open; }

    // The pick routines and previews for the editing commands.
    void ReadPoint(const std::shared_ptr<mPoint>& basePoint, std::shared_ptr<mPoint>& resPnt) { m_picks.ReadPoint(basePoint, resPnt); }
    void ReadFreePoint() { m_picks.ReadFreePoint(); }
    void ReadNoFreePoint() { m_picks.ReadNoFreePoint(); }
    void ReadPointUniv() { m_picks.ReadPointUniv(); }
    PlanPreviews& previews() { return m_previews; }
    PlanWindowState& state() { return m_state; }
    PlanMouse& mouse() { return *m_mouse; }

    // Zooms in (zn > 0) or out about the last cursor position.
    void WheelC(int zn);
    // The view's size from the picture's, and a fresh bitmap zoomed to all.
    void InitView();

    // Gives a button of the editing toolbar its command (which enables it); the press runs
    // it inside the toolbar's wrapper.
    void setEditCommand(const QString& key, std::function<void()> command);
    // What the tile area's release loads (world corners); the tile dialog's acceptance
    // starts the area.
    void setTileLoader(std::function<void(double, double, double, double)> loader);
    void startTileArea();

    // The blink of the points the analysis flagged.
    void startBlink() { m_blink.start(); }
    bool blinking() const { return m_blink.isActive(); }
    void blinkTick();

    // Key releases of the window: Delete removes the selected parcels, Esc cancels; both
    // redraw.
    void keyReleased(int key);

    // The controls, for the commands and for the tests.
    PlanPicture* Graff() const { return m_graff; }
    PlanLayerList* ImgCmbL() const { return m_layers; }
    QToolBar* ToolbarPlanM() const { return m_viewBar; }
    QToolBar* ToolbarModify() const { return m_editBar; }
    QLabel* statusPanel() const { return m_readOut; }
    // Panel 2 of the status bar: the last measured distance.
    QLabel* distancePanel() const { return m_distance; }
    QAction* viewButton(const QString& key) const { return m_viewButtons.value(key); }
    QAction* editButton(const QString& key) const { return m_editButtons.value(key); }
    QMdiSubWindow* subWindow() const { return m_sub; }

    // PlanScreen
    void screenCopied() override;
    void redrawing(bool busy) override;
    // ModelObserver
    void pointSelected(mPoint& point) override;
    void pointDeselected(mPoint& point) override;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectPicture();
    void buildViewToolbar();
    void buildEditToolbar();
    void viewButtonPressed(const QString& key);
    void editButtonPressed(const QString& key);
    void enterMode(bool PlanWindowState::*mode, int cursor, bool vertexDrag);
    void load();
    void unload();
    void releaseCanvas();
    void placeWindow();
    void storePlace();
    void bindToShell(memObj* canvas);
    void exposed();

    MDIfrmMain& m_main;
    std::function<void()> m_closeByFrame;
    PlanWindowState m_state;
    PlanPreviews m_previews{m_state};
    PlanPicks m_picks{m_state};
    std::unique_ptr<PlanMouse> m_mouse;
    QMdiSubWindow* m_sub = nullptr;
    QToolBar* m_viewBar = nullptr;
    QToolBar* m_editBar = nullptr;
    PlanLayerList* m_layers = nullptr;
    PlanPicture* m_graff = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QLabel* m_readOut = nullptr;
    QLabel* m_distance = nullptr;
    QHash<QString, QAction*> m_viewButtons;
    QHash<QString, QAction*> m_editButtons;
    QHash<QString, std::function<void()>> m_editCommands;
    QTimer m_blink;
    bool m_blinkBusy = false;
    // No place is kept: the window fills the client area.
    bool m_fillArea = false;
    QCursor m_beforeRedraw;
    // The canvas of this opening, kept until the next one: a redraw of it that yields may
    // still be on the stack when the window closes.
    std::shared_ptr<memObj> m_canvas;
};
