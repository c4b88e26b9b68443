/*
 * Wires the project editing into a loaded main window. bind attaches a drop target to the object
 * tree and maps the command ids of the Edit menu and the tree toolbar to ProjectEdit operations
 * through the window's command binder. It also builds the parcel and owner navigators as hidden,
 * fixed child windows of the client area. The navigators' refresh functions are published in
 * app().hooks and withdrawn when the widgets are destroyed. MainCommands gets a callback that lays
 * the navigators out and shows or hides them.
 */
#include "tree/gui/EditCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTreeWidget>

#include "app/AppState.h"
#include "app/gui/MainCommands.h"
#include "app/gui/Twips.h"
#include "tree/EditRefresh.h"
#include "tree/ProjectEdit.h"
#include "tree/gui/TreeDropTarget.h"
#include "tree/gui/frmLandOwner.h"
#include "tree/gui/frmPolygons.h"
#include "tree/mTreManipulate.h"

namespace EditCommands {

namespace {

constexpr int kNavigatorWidth = 4185;  // twips

void registerCommands(CommandBinder& binder)
{
    // Each handler ignores the command's int argument and calls a function without parameters.
    // Operations that need the tree selection are wrapped in lambdas, so the selection is read at
    // the moment of the command, not at registration.
    const auto on = [&binder](const char* id, void (*operation)()) {
        binder.setHandler(QString::fromLatin1(id), [operation](int) { operation(); });
    };
    on("mnuEdtComputSQ", ProjectEdit::RecomputeAreas);
    on("mnuEdtRenumb", ProjectEdit::AutoNumberParcels);
    on("mnuEditLinks", ProjectEdit::DefaultLinks);
    on("mnuCreateMetrUgodFromDilForAll", ProjectEdit::CreateUgodFromUch);
    on("mnuEditDelAllPiple", ProjectEdit::DelAllOwners);
    on("mnuEditDelAllPoly", ProjectEdit::DelAllParcels);
    on("mnuEditDelAllUgod", ProjectEdit::DelAllUgod);
    on("mnuEditDelAllDoc", ProjectEdit::DelAllDocs);
    on("mdlInterfaceBase.AddDoc", [] { ProjectEdit::AddDoc(); });
    on("mdlInterfaceBase.AddSmej", [] { ProjectEdit::AddSmej(); });
    on("mdlInterfaceBase.DelSelected", [] { ProjectEdit::DelSelected(EditRefresh::selection()); });
    on("mnuDublCurRecord", [] { ProjectEdit::DublCurRecord(treMan().SelectedItem()); });
    // One button moves both kinds: SmejUp and then UgodUp each get the selection, read afresh for
    // each call.
    on("ToolTreStyle.smj_up", [] {
        ProjectEdit::SmejUp(EditRefresh::selection());
        ProjectEdit::UgodUp(EditRefresh::selection());
    });
    on("ToolTreStyle.smj_dwn", [] {
        ProjectEdit::SmejDown(EditRefresh::selection());
        ProjectEdit::UgodDown(EditRefresh::selection());
    });
}

// A child window of the client area that the user neither moves nor closes.
QMdiSubWindow* fixedChild(QMdiArea& area, QWidget* content)
{
    // With only the title hint added to CustomizeWindowHint, the frame has no minimise, maximise
    // or close buttons.
    QMdiSubWindow* child = area.addSubWindow(content, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    child->setOption(QMdiSubWindow::RubberBandMove, false);
    // Starts hidden; only the navigators callback shows it.
    child->hide();
    // The frame's caption follows the content's title, so the owner count set by frmLandOwner
    // appears on it.
    QObject::connect(content, &QWidget::windowTitleChanged, child, &QWidget::setWindowTitle);
    child->setWindowTitle(content->windowTitle());
    return child;
}

void makeNavigators(MainCommands& commands, QMdiArea& area)
{
    auto* parcels = new frmPolygons;
    auto* owners = new frmLandOwner;
    QPointer<QMdiSubWindow> parcelWindow = fixedChild(area, parcels);
    QPointer<QMdiSubWindow> ownerWindow = fixedChild(area, owners);

    ShellHooks& hooks = app().hooks;
    hooks.refreshParcelNavigator = [parcels] { parcels->treRefresh(); };
    hooks.refreshOwnerNavigator = [owners] { owners->lvwRefresh(); };
    // Clearing the hook when the widget dies keeps callers of app().hooks from reaching a deleted
    // navigator.
    QObject::connect(parcels, &QObject::destroyed, [] { app().hooks.refreshParcelNavigator = nullptr; });
    QObject::connect(owners, &QObject::destroyed, [] { app().hooks.refreshOwnerNavigator = nullptr; });

    QPointer<QMdiArea> client = &area;
    commands.setNavigators([parcelWindow, ownerWindow, client, parcels, owners](bool shown) {
        // The callback does nothing once either frame or the client area has been destroyed.
        if (!parcelWindow || !ownerWindow || !client) return;
        if (!shown) {
            parcelWindow->hide();
            ownerWindow->hide();
            return;
        }
        parcels->treRefresh();
        owners->lvwRefresh();
        const int width = Twips::toPixels(kNavigatorWidth);
        // The parcel window takes half the client height less 10 twips, but never less than its
        // minimum height. The owner window takes whatever height remains below it, clamped at
        // zero. Both share one width: kNavigatorWidth or the parcel window's minimum width,
        // whichever is larger.
        const int height = std::max(client->height() / 2 - Twips::toPixels(10), parcelWindow->minimumSizeHint().height());
        parcelWindow->setGeometry(0, 0, std::max(width, parcelWindow->minimumSizeHint().width()), height);
        ownerWindow->setGeometry(0, height, parcelWindow->width(), std::max(client->height() - height, 0));
        parcelWindow->show();
        ownerWindow->show();
    });
}

}  // namespace

void bind(QObject* mainWindow)
{
    // The drop target is made even when the window has no MainCommands; the commands and
    // navigators need the binder, and the navigators also need the client area.
    if (auto* tree = mainWindow->findChild<QTreeWidget*>(QStringLiteral("TreUni"))) new TreeDropTarget(*tree);
    auto* commands = mainWindow->findChild<MainCommands*>();
    if (!commands) return;
    registerCommands(commands->commands());
    if (auto* area = mainWindow->findChild<QMdiArea*>(QStringLiteral("clientArea"))) makeNavigators(*commands, *area);
}

void install()
{
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace EditCommands
