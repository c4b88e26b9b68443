#include "office/gui/CardCommandsBinder.h"

#include <QAction>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include "app/AppState.h"
#include "app/gui/MainCommands.h"
#include "office/RegCardCommands.h"
#include "office/TemplToWord.h"
#include "office/TemplToWriter.h"

namespace CardCommandsBinder {

namespace {

const QString kCardItem = QStringLiteral("mnuEditCard");

// Qt neither fires nor enables a hidden action, so the window keeps the item's shortcut,
// which runs the command as the item would; the command itself tells which nodes give a card.
void keepShortcut(QObject* mainWindow, MainCommands& commands)
{
    auto* window = qobject_cast<QWidget*>(mainWindow);
    const QAction* item = commands.commands().action(kCardItem);
    if (!window || !item || item->shortcut().isEmpty()) return;
    auto* shortcut = new QShortcut(item->shortcut(), window);
    shortcut->setObjectName(kCardItem + QStringLiteral("Shortcut"));
    const QPointer<MainCommands> binder = &commands;
    QObject::connect(shortcut, &QShortcut::activated, window, [binder] {
        if (binder) binder->commands().run(kCardItem);
    });
}

}  // namespace

void bind(QObject* mainWindow)
{
    QPointer<MainCommands> commands = mainWindow->findChild<MainCommands*>();
    if (!commands) return;
    CommandBinder& binder = commands->commands();
    binder.setHandler(kCardItem, [](int) { mdlRegCard::EditCard(); });
    binder.setHandler(QStringLiteral("mnuToWord"), [](int) { mdlRegCard::ToWord(); });
    binder.setHandler(QStringLiteral("mnuToWriter"), [](int) { mdlRegCard::ToWriter(); });
    keepShortcut(mainWindow, *commands);
}

void install()
{
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace CardCommandsBinder
