#include "tree/gui/TreePane.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>

#include "app/AppState.h"
#include "app/gui/MainCommands.h"
#include "tree/gui/TreUniView.h"
#include "tree/mTreManipulate.h"

namespace TreePane {

namespace {

// The commands that act on the parcel on show: menu item and its toolbar button.
struct ParcelCommand {
    const char* menuItem;
    const char* button;
};
constexpr ParcelCommand kParcelCommands[] = {{"mnuEditCard", "kartk"}, {"mnuGa", "gosakt"}};

void enableParcelCommands(CommandBinder& binder, bool enabled)
{
    for (const ParcelCommand& command : kParcelCommands) {
        const QString item = QString::fromLatin1(command.menuItem);
        // A command whose subsystem is not there yet stays off.
        const bool on = enabled && binder.hasHandler(item);
        if (QAction* action = binder.action(item)) action->setEnabled(on);
        if (QAction* button = binder.button(QStringLiteral("Toolbar1"), QString::fromLatin1(command.button)))
            button->setEnabled(on);
    }
}

}  // namespace

void bind(QObject* mainWindow)
{
    auto* tree = mainWindow->findChild<QTreeWidget*>(QStringLiteral("TreUni"));
    if (!tree) return;
    mTreManipulate& controller = treMan();
    new TreUniView(*tree, mainWindow->findChild<QLabel*>(QStringLiteral("mainL(2)")), controller);

    QPointer<MainCommands> commands = mainWindow->findChild<MainCommands*>();
    if (!commands) return;
    commands->setTreeRefresh([] { treMan().Refresh(); });
    controller.setParcelCommandsEnabled([commands](bool enabled) {
        if (commands) enableParcelCommands(commands->commands(), enabled);
    });
}

// Opening, switching and closing projects refresh the tree and select a node through
// the shell's view hooks.
void bindViewHooks()
{
    app().hooks.refreshTree = [] { treMan().Refresh(); };
    app().hooks.clickTreeNode = [](const QString& nodeKey) {
        mTreManipulate& controller = treMan();
        const QString key = nodeKey.isEmpty() && controller.nodes().Count() > 0 ? controller.nodes().at(0).key : nodeKey;
        if (key.isEmpty()) return;
        controller.setSelectedItem(key);
        // Handled as the user's click, so the node's editor and contour are shown.
        controller.MouseDown(1, 0);
        controller.tre_NodeClick();
    };
}

void install()
{
    bindViewHooks();
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace TreePane
