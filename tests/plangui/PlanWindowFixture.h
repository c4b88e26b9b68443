/*
 * Test fixture that builds a shown 900 × 700 px main window with its commands and the plan window
 * bound into it, over the app state and projects of PlanFixture. It offers helpers to open the
 * plan, reset its view and send synthetic mouse and key events to the plan picture. Events go
 * through QCoreApplication::sendEvent, so handlers run before the helper returns. A handler that
 * starts a wait blocks until a step queued with later() ends it. onPicture() and the tests'
 * expected positions assume the view set by showWorld().
 */
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QTimer>
#include <initializer_list>
#include <memory>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "geometry/PlanePoint.h"
#include "model/mPoint.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "plan/gui/PlanPicture.h"
#include "plan/gui/PlanWindowBinder.h"
#include "plan/gui/frmPlan.h"
#include "plan/memObj.h"
#include "../plan/PlanFixture.h"

// A main window with the plan window bound to it, the open projects of PlanFixture, and helpers that drive the plan's picture as the mouse would. After
// openPlan() the view shows the world from (0, 200) at its top left, one pixel a metre.
class PlanWindowFixture : public PlanFixture {
protected:
    void SetUp() override
    {
        PlanFixture::SetUp();
        // Options are stored in an INI file inside the test's userFolder, so saved window places
        // stay within the test.
        app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
        window = std::make_unique<MDIfrmMain>();
        // Gives access to the toolbar buttons and menu actions that planButton() and planItem()
        // look up.
        commands = new MainCommands(*window);
        // Binding makes the plan window a child of the main window, which is how findChild fetches
        // it.
        PlanWindowBinder::bind(window.get());
        plan = window->findChild<frmPlan*>();
        window->resize(900, 700);
        // Shown so the widgets get real sizes; tests compare geometries and ViewExtX against them.
        window->show();
    }
    void TearDown() override
    {
        // Destroys the window before the base fixture tears down the state it was built over.
        window.reset();
        PlanFixture::TearDown();
    }

    static std::shared_ptr<mPoint> addPoint(mProj& into, double x, double y)
    {
        // Adds the point at world (x, y); the returned pointer lets tests read its flags later.
        auto point = into.colPoints.Add(x, y);
        point->mVisible = true;
        return point;
    }

    QAction* planButton() { return commands->commands().button("Toolbar1", "plan"); }
    // First action of the view-tools menu; it toggles the plan window open and closed.
    QAction* planItem() { return commands->commands().action("mnuViewToolsAdd", 0); }

    void openPlan()
    {
        // Triggered only when the window is closed, because the item toggles and would close an
        // open plan.
        if (!plan->isOpen()) planItem()->trigger();
        // Lets the queued events of the opening run before the view is set.
        QCoreApplication::processEvents();
        showWorld();
    }
    // Shadows the fixture's own canvas: the plan window's is memPlan().
    void showWorld()
    {
        memObj& canvas = memPlan();
        canvas.WinOrgX = 0;
        canvas.WinOrgY = 200;
        // IsoExt() gives the isotropic width; the negative height makes world y grow upward on the
        // picture.
        canvas.WinExtX = canvas.IsoExt();
        canvas.WinExtY = -canvas.WinExtX;
        // The picture starts a third of mExt into the canvas on both axes; onPicture() and
        // topLeft() remove and add this offset.
        canvas.mCurX = canvas.mCurY = canvas.mExt / 3;
        canvas.Redraw();
    }
    // The picture position of a world point.
    static QPoint onPicture(double x, double y)
    {
        const memObj& canvas = memPlan();
        qint32 px = 0;
        qint32 py = 0;
        canvas.DevKoord(x, y, px, py);
        // DevKoord gives a canvas position, and subtracting the offset gives the picture position,
        // e.g. world (20, 120) → (20, 80).
        return QPoint(px - canvas.mCurX, py - canvas.mCurY);
    }

    void mouse(QEvent::Type type, Qt::MouseButton button, QPoint where, Qt::MouseButtons held)
    {
        QWidget* picture = plan->Graff();
        // Both local and global positions are filled in, since a Qt handler may read either.
        QMouseEvent event(type, QPointF(where), picture->mapToGlobal(QPointF(where)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &event);
    }
    // A press reports its button as held; a release reports none held.
    void press(QPoint where, Qt::MouseButton button = Qt::LeftButton) { mouse(QEvent::MouseButtonPress, button, where, button); }
    void release(QPoint where, Qt::MouseButton button = Qt::LeftButton) { mouse(QEvent::MouseButtonRelease, button, where, Qt::NoButton); }
    void moveTo(QPoint where, Qt::MouseButtons held = Qt::NoButton) { mouse(QEvent::MouseMove, Qt::NoButton, where, held); }
    void click(QPoint where, Qt::MouseButton button = Qt::LeftButton)
    {
        moveTo(where);
        press(where, button);
        release(where, button);
    }
    // Despite the name, the button is a parameter, and middle drags use it too.
    void dragLeft(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        moveTo(from);
        press(from, button);
        moveTo(to, button);
        release(to, button);
    }
    void doubleClick(QPoint where) { mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, where, Qt::LeftButton); }
    void key(int code)
    {
        // Only a release is sent; that is the key event the plan's Esc handling in these tests
        // responds to.
        QKeyEvent event(QEvent::KeyRelease, code, Qt::NoModifier);
        QCoreApplication::sendEvent(plan->Graff(), &event);
    }
    // Runs step once the event loop is entered (by a pick that waits).
    static void later(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }

    std::unique_ptr<MDIfrmMain> window;
    MainCommands* commands = nullptr;
    frmPlan* plan = nullptr;
};
