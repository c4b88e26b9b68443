#include "office/gui/CardCommandsBinder.h"

#include <QAction>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include "app/AppState.h"
#include "app/gui/MainCommands.h"
#include "office/RegCardCommands.h"
#include "office/TemplToWord.h"

namespace CardCommandsBinder {

namespace {

const QString kCardItem = QStringLiteral("mnuEditCard");

// The documents show what the user sees: the attribute pane's pending edits first.
void writeBack()
{
    if (app().flagSemVisible && app().hooks.writeBackEditor) app().hooks.writeBackEditor();
}

void editCard()
{
    writeBack();
    mdlRegCard::EditCard();
}

// Qt neither fires nor enables a hidden action, so the window keeps the item's shortcut;
// the command itself tells which nodes give a card.
void keepShortcut(QObject* mainWindow, const QAction* item)
{
    auto* window = qobject_cast<QWidget*>(mainWindow);
    if (!window || !item || item->shortcut().isEmpty()) return;
    auto* shortcut = new QShortcut(item->shortcut(), window);
    shortcut->setObjectName(kCardItem + QStringLiteral("Shortcut"));
    QObject::connect(shortcut, &QShortcut::activated, window, [] { editCard(); });
}

}  // namespace

void bind(QObject* mainWindow)
{
    QPointer<MainCommands> commands = mainWindow->findChild<MainCommands*>();
    if (!commands) return;
    CommandBinder& binder = commands->commands();
    binder.setHandler(kCardItem, [](int) { editCard(); });
    binder.setHandler(QStringLiteral("mnuToWord"), [](int) {
        writeBack();
        mdlRegCard::ToWord();
    });
    keepShortcut(mainWindow, binder.action(kCardItem));
}

void install()
{
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace CardCommandsBinder
