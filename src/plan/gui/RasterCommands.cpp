/*
 * Binds the plan window's raster buttons and loads web tiles for a dragged area. The tile dialog's
 * acceptance only queues the start of the area mode, so it begins after the button's command has
 * finished. The plan's mouse handler later calls loadTiles, which setTileLoader registered, with
 * the released rectangle.
 */
#include "plan/gui/RasterCommands.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QScopeGuard>

#include "app/AppState.h"
#include "plan/NetworkTileFetcher.h"
#include "plan/mdlGoogle.h"
#include "plan/mdlOrtophoto.h"
#include "plan/mdlPhotoReestr.h"
#include "plan/gui/frmLoadRastr.h"
#include "plan/gui/frmMenedRastr.h"
#include "plan/gui/frmPlan.h"

namespace RasterCommands {

namespace {

void showManager(frmPlan& plan)
{
    frmMenedRastr manager(&plan);
    manager.exec();
}

// The area starts once the button's command has ended, which would otherwise put the
// window's modes back.
void showTileDialog(frmPlan& plan)
{
    frmLoadRastr dialog(&plan, plan.ImgCmbL());
    dialog.exec();
    // The queued call runs after editButtonPressed's guard has put the window's command state
    // back, so that guard cannot undo the area mode.
    if (dialog.rezLoadRastr) QMetaObject::invokeMethod(&plan, [&plan] { plan.startTileArea(); }, Qt::QueuedConnection);
}

}  // namespace

void loadTiles(double x1, double y1, double x2, double y2)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The scope guard restores the cursor even when a loader throws.
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    NetworkTileFetcher fetcher(app().settings.TileTimeoutMs, app().settings.TileMaxBytes);
    // Map types 0 to 2 choose the loader, in the dialog's radio-button order. Any other value
    // loads nothing.
    switch (app().mapType) {
    case 0: mdlGoogle::LoadGoogleTiles(x1, y1, x2, y2, fetcher); break;
    case 1: mdlOrtophoto::LoadOrtoTiles(x1, y1, x2, y2, fetcher); break;
    case 2: mdlPhotoReestr::LoadReestrTiles(x1, y1, x2, y2, fetcher); break;
    default: break;
    }
}

void bind(frmPlan& plan)
{
    plan.setEditCommand(QStringLiteral("rstr"), [&plan] { showManager(plan); });
    plan.setEditCommand(QStringLiteral("imgGoogl"), [&plan] { showTileDialog(plan); });
    plan.setTileLoader(loadTiles);
}

}  // namespace RasterCommands
