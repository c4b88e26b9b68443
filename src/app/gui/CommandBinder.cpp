/*
 * Turns the command table into the menu bar's menus and the toolbars' actions, and keeps lookup
 * tables so other code can reach them by name or position. build() walks the top-level entries,
 * buildMenu recurses into each submenu, and buildToolbar fills each toolbar it is given. Every
 * action that names a handler is recorded in m_handlerOf and starts disabled; setHandler stores
 * the function and enables each action bound to that name. A trigger looks its handler up by name
 * only when it fires, so registering or replacing a handler later needs no new connection.
 */
#include "app/gui/CommandBinder.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/CommandTable.h"
#include "app/gui/CommandSeam.h"
#include "app/gui/ThemeIcons.h"

namespace {
QString actionKey(const QString& name, int index)
{
    // A negative index gives the bare name, so "X" with index -1 stays "X", while index 2 gives
    // "X(2)"; action() and buildMenu use the same key, so both must pass the item's own index.
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

QString buttonKey(const QString& toolbar, const QString& key)
{
    return toolbar + QLatin1Char('/') + key;
}

QString positionKey(const QString& toolbar, int position)
{
    // The '/' and '#' separators keep key entries and position entries apart in the one m_buttons
    // hash: button "k" on "Toolbar1" is "Toolbar1/k", its slot 3 is "Toolbar1#3".
    return toolbar + QLatin1Char('#') + QString::number(position);
}

// Items whose check mark the commands set: the pane modes, the tool windows, the arrangements.
bool carriesCheckMark(const QString& name)
{
    return name == QLatin1String("mnuViewTools") || name == QLatin1String("mnuViewToolsAdd")
        || name == QLatin1String("mnuViewArrangeBy");
}
}  // namespace

CommandBinder::CommandBinder(QObject* parent)
    : QObject(parent)
{
}

void CommandBinder::build(QMenuBar* bar, const QHash<QString, QToolBar*>& toolbars)
{
    // Top-level entries are the ones listed under an empty menu name; each gets a menu on the bar,
    // but only a named one is recorded and filled.
    for (const CommandTable::MenuItem* top : CommandTable::itemsOf(QString())) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(top->caption));
        const QString name = QString::fromUtf8(top->name);
        // A hidden top menu is still built and recorded; only its entry on the bar is hidden.
        menu->menuAction()->setVisible(!top->isHidden());
        if (!name.isEmpty()) {
            m_menus.insert(name, menu);
            m_actions.insert(name, menu->menuAction());
            buildMenu(menu, name);
        }
    }
    for (auto it = toolbars.begin(); it != toolbars.end(); ++it) buildToolbar(it.value(), it.key());
}

void CommandBinder::buildMenu(QMenu* into, const QString& menuName)
{
    for (const CommandTable::MenuItem* item : CommandTable::itemsOf(menuName)) {
        const QString name = QString::fromUtf8(item->name);
        QAction* action = nullptr;
        if (item->isSeparator()) {
            action = into->addSeparator();
        } else if (CommandTable::isMenu(name)) {
            QMenu* submenu = into->addMenu(QString::fromUtf8(item->caption));
            m_menus.insert(name, submenu);
            action = submenu->menuAction();
            buildMenu(submenu, name);
        } else {
            action = into->addAction(QString::fromUtf8(item->caption));
            action->setShortcut(QKeySequence(QString::fromUtf8(item->shortcut)));
            action->setCheckable(carriesCheckMark(name));
            const QString handler = item->handler();
            const int index = item->index;
            if (!handler.isEmpty()) {
                m_handlerOf.insert(action, handler);
                // Stays disabled until setHandler registers this handler name, which enables it
                // through refreshEnabled.
                action->setEnabled(false);
                // An icon would take the place of the check mark that shows the state.
                if (!action->isCheckable()) action->setIcon(ThemeIcons::command(handler, index));
                // Qt has already toggled a checkable action when triggered fires: an unchecked
                // item arrives with checked true and is set back to unchecked before run(), so the
                // handler sees the state from before the click.
                connect(action, &QAction::triggered, this, [this, action, handler, index](bool checked) {
                    // The commands set their own check marks from the state before the click.
                    if (action->isCheckable()) action->setChecked(!checked);
                    run(handler, index);
                });
            }
        }
        // The object name is the same key m_actions uses, so a non-negative index makes it
        // "name(index)".
        action->setObjectName(actionKey(name, item->index));
        action->setVisible(!item->isHidden());
        // Applied at build time to items with or without a handler.
        if (item->shown == CommandTable::Shown::HiddenDisabled) action->setEnabled(false);
        // Unnamed entries such as separators are not recorded; a repeated key replaces the earlier
        // action in the hash.
        if (!name.isEmpty()) m_actions.insert(actionKey(name, item->index), action);
    }
}

void CommandBinder::buildToolbar(QToolBar* toolbar, const QString& name)
{
    for (const CommandTable::Button* button : CommandTable::buttonsOf(name)) {
        QAction* action = nullptr;
        if (button->isSeparator()) {
            action = toolbar->addSeparator();
        } else {
            action = toolbar->addAction(QString::fromUtf8(button->tooltip));
            action->setToolTip(QString::fromUtf8(button->tooltip));
            action->setObjectName(QString::fromUtf8(button->key));
            action->setCheckable(button->style == CommandTable::Style::Check || button->style == CommandTable::Style::Group);
            action->setChecked(button->pressed);
            if (button->style == CommandTable::Style::Group) {
                // One action group per toolbar, made on its first Group button and owned by the
                // toolbar; a QActionGroup is exclusive by default, so pressing one Group button
                // releases the others.
                QActionGroup*& group = m_groups[name];
                if (!group) group = new QActionGroup(toolbar);
                group->addAction(action);
            }
            const QString handler = QString::fromUtf8(button->handler);
            const int index = button->handlerIndex;
            if (!handler.isEmpty()) {
                m_handlerOf.insert(action, handler);
                action->setEnabled(false);
                action->setIcon(ThemeIcons::command(handler, index));
                // Unlike menu items, no check mark is put back, so a checkable button already
                // shows its toggled state when the handler runs.
                connect(action, &QAction::triggered, this, [this, handler, index] { run(handler, index); });
            }
            m_buttons.insert(buttonKey(name, QString::fromUtf8(button->key)), action);
        }
        action->setVisible(!button->isHidden());
        // Every button, separators included, is recorded under the position the table gives it,
        // while only non-separators get a key entry.
        m_buttons.insert(positionKey(name, button->position), action);
    }
}

void CommandBinder::setHandler(const QString& id, Handler handler)
{
    m_handlers.insert(id, std::move(handler));
    // Enabling happens at once, so items bound to a handler registered after build() become usable
    // immediately; nothing here ever disables them again.
    refreshEnabled(id);
}

void CommandBinder::refreshEnabled(const QString& id)
{
    // A linear scan over all bound actions; each one whose handler name matches is enabled, and an
    // unknown id enables nothing.
    for (auto it = m_handlerOf.begin(); it != m_handlerOf.end(); ++it)
        if (it.value() == id) it.key()->setEnabled(true);
}

void CommandBinder::run(const QString& id, int index)
{
    const auto handler = m_handlers.find(id);
    // An id with no registered handler is ignored silently.
    if (handler == m_handlers.end()) return;
    // The handler is copied out of the hash, so it stays valid even if m_handlers is changed while
    // it runs.
    const Handler command = *handler;
    // Passing through CommandSeam writes the pending attribute edit back before the command runs.
    CommandSeam::run([&command, index] { command(index); });
}

QAction* CommandBinder::action(const QString& name, int index) const
{
    return m_actions.value(actionKey(name, index));
}

QAction* CommandBinder::button(const QString& toolbar, const QString& key) const
{
    return m_buttons.value(buttonKey(toolbar, key));
}

QAction* CommandBinder::buttonAt(const QString& toolbar, int position) const
{
    // Null when the table gave no button that position on that toolbar.
    return m_buttons.value(positionKey(toolbar, position));
}

bool CommandBinder::isPressed(const QString& toolbar, int position) const
{
    const QAction* action = buttonAt(toolbar, position);
    // A position with no button reads as not pressed.
    return action && action->isChecked();
}

void CommandBinder::setPressed(const QString& toolbar, int position, bool pressed)
{
    // A position with no button is ignored; checking a Group button releases the other buttons of
    // its group.
    if (QAction* action = buttonAt(toolbar, position)) action->setChecked(pressed);
}
