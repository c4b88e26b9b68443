#include "cad/gui/CadWorkspaceBinder.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <memory>
#include <vector>

#include "app/AppState.h"
#include "app/InitShell.h"
#include "app/gui/MainCommands.h"
#include "cad/AcadExportCommand.h"
#include "platform/drawing/gui/CadWorkspace.h"

namespace CadWorkspaceBinder {

namespace {

// Owns the workspace for the main window and keeps every command of the main window from
// starting while the CAD waits for an answer: the shell's busy state covers the lists and
// their toolbars, the menu bar and the other toolbars are held here.
class WorkspaceKeeper : public QObject {
public:
    explicit WorkspaceKeeper(QMainWindow& mainWindow)
        : QObject(&mainWindow),
          m_mainWindow(mainWindow),
          m_workspace(std::make_unique<CadWorkspace>(app().cadHost().shared_from_this(), app().prompts()))
    {
        app().cadHost().setInput(m_workspace.get());
        connect(m_workspace.get(), &CadWorkspace::waitingChanged, this, &WorkspaceKeeper::setBusy);
    }

private:
    void setBusy(bool busy)
    {
        Init::SetBusy(busy);
        if (busy) return hold();
        for (const QPointer<QWidget>& widget : m_held)
            if (widget) widget->setEnabled(true);
        m_held.clear();
    }

    void hold()
    {
        std::vector<QWidget*> commands{m_mainWindow.menuBar()};
        for (QToolBar* toolbar : m_mainWindow.findChildren<QToolBar*>()) commands.push_back(toolbar);
        for (QWidget* widget : commands)
            if (widget->isEnabled()) {
                widget->setEnabled(false);
                m_held.emplace_back(widget);
            }
    }

    QMainWindow& m_mainWindow;
    std::unique_ptr<CadWorkspace> m_workspace;
    std::vector<QPointer<QWidget>> m_held;
};

}  // namespace

void bind(QObject* mainWindow)
{
    auto* window = qobject_cast<QMainWindow*>(mainWindow);
    auto* commands = mainWindow->findChild<MainCommands*>();
    if (!window || !commands) return;
    new WorkspaceKeeper(*window);
    commands->commands().setHandler(QStringLiteral("mnuAcadexp"), [](int) { AcadExportCommand::mnuAcadexp_Click(); });
}

void install()
{
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace CadWorkspaceBinder
