#pragma once

#include <QMetaObject>
#include <functional>

class QAbstractButton;
class QAction;
class QObject;

// The one way a command reaches its handler: the main window's menus, toolbars and shortcuts
// (CommandBinder::run) and the toolbars and buttons of every other window and navigator. The
// attribute pane's pending edit is written back first, so no command reads, writes or leaves
// a project without what the user typed. The pane's own controls are the edit itself and do
// not pass here: writing the pane back reads its object into it again.
namespace CommandSeam {

void run(const std::function<void()>& handler);

// The action's trigger, or the button's click, runs the handler through run() for as long as
// context lives.
QMetaObject::Connection bind(QAction* action, QObject* context, std::function<void()> handler);
QMetaObject::Connection bind(QAbstractButton* button, QObject* context, std::function<void()> handler);

}  // namespace CommandSeam
