#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QToolBar;

// Builds the main window's menus and toolbars from the command table and routes every
// item and button to its handler. A handler is registered by the subsystem that owns the
// command; until then the items calling it stay disabled, with their captions in place.
// Every command runs through run(), which passes the command seam (CommandSeam): the
// attribute pane's pending edit goes back first.
class CommandBinder : public QObject {
    Q_OBJECT
public:
    // index: the item's index within its array, or the index the button hands over.
    using Handler = std::function<void(int index)>;

    explicit CommandBinder(QObject* parent = nullptr);

    // Fills the menu bar and the toolbars named "Toolbar1", "ToolProj", "ToolBase" and
    // "ToolTreStyle"; a toolbar missing from the map is skipped.
    void build(QMenuBar* bar, const QHash<QString, QToolBar*>& toolbars);

    // Registers (or replaces) the handler of that name and enables what calls it.
    void setHandler(const QString& id, Handler handler);
    bool hasHandler(const QString& id) const { return m_handlers.contains(id); }
    // Runs the command as its items and buttons do (an item made apart from the table, a
    // shortcut kept for a hidden item); nothing for a name without a handler.
    void run(const QString& id, int index = -1);

    QMenu* menu(const QString& name) const { return m_menus.value(name); }
    QAction* action(const QString& name, int index = -1) const;
    QAction* button(const QString& toolbar, const QString& key) const;
    // Code that sets a button's pressed state addresses it by its 1-based position.
    QAction* buttonAt(const QString& toolbar, int position) const;
    bool isPressed(const QString& toolbar, int position) const;
    void setPressed(const QString& toolbar, int position, bool pressed);

private:
    void buildMenu(QMenu* into, const QString& menuName);
    void buildToolbar(QToolBar* toolbar, const QString& name);
    void refreshEnabled(const QString& id);

    QHash<QString, Handler> m_handlers;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, QAction*> m_actions;  // "name" or "name(index)"
    QHash<QString, QAction*> m_buttons;  // "toolbar/key" and "toolbar#position"
    QHash<QAction*, QString> m_handlerOf;
    QHash<QString, QActionGroup*> m_groups;
};
