#include "cad/gui/CadWorkspaceBinder.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <functional>
#include <memory>
#include <vector>

#include "app/AppState.h"
#include "app/InitShell.h"
#include "app/gui/MainCommands.h"
#include "cad/AcadExportCommand.h"
#include "cad/stateact/ActGathering.h"
#include "cad/stateact/GAktRun.h"
#include "platform/drawing/gui/CadWorkspace.h"

namespace CadWorkspaceBinder {

namespace {

// Owns the workspace for the main window and keeps every command of the main window from
// starting while the CAD waits for an answer: the shell's busy state covers the lists and
// their toolbars; the menu bar, the other toolbars and every command's action (shortcuts
// included) are held here and given back as they were.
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
        if (busy) {
            hold(m_mainWindow.menuBar());
            for (QToolBar* toolbar : m_mainWindow.findChildren<QToolBar*>()) hold(toolbar);
            for (QAction* action : m_mainWindow.findChildren<QAction*>()) hold(action);
            return;
        }
        for (const auto& release : m_held) release();
        m_held.clear();
    }

    template <typename Control>
    void hold(Control* control)
    {
        if (!control->isEnabled()) return;
        control->setEnabled(false);
        m_held.push_back([held = QPointer<Control>(control)] {
            if (held) held->setEnabled(true);
        });
    }

    QMainWindow& m_mainWindow;
    std::unique_ptr<CadWorkspace> m_workspace;
    std::vector<std::function<void()>> m_held;
};

}  // namespace

void bind(QObject* mainWindow)
{
    auto* window = qobject_cast<QMainWindow*>(mainWindow);
    auto* commands = mainWindow->findChild<MainCommands*>();
    if (!window || !commands) return;
    new WorkspaceKeeper(*window);
    commands->commands().setHandler(QStringLiteral("mnuAcadexp"), [](int) { AcadExportCommand::mnuAcadexp_Click(); });
    commands->commands().setHandler(QStringLiteral("mnuLoadAutomat"), [](int) { mdlGAkt::LoadAllUchastki(); });
    commands->commands().setHandler(QStringLiteral("allga"), [](int) { mdlGAkt::MakeAllGAkt(); });
}

void install()
{
    app().hooks.chainMainWindowLoaded(bind);
    app().hooks.makeGAkt = mdlGAkt::MakeGAkt;
}

}  // namespace CadWorkspaceBinder
