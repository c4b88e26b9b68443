#include "editors/gui/SemanticsBinder.h"

#include <QPointer>
#include <QTreeWidget>

#include "app/AppState.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "editors/gui/SemForm.h"
#include "editors/gui/mdlSemantics.h"
#include "tree/mTreManipulate.h"

namespace SemanticsBinder {

namespace {

void bindHooks(const QPointer<mdlSemantics>& panel)
{
    ShellHooks& hooks = app().hooks;
    hooks.writeBackEditor = [] { treMan().SaveSem(); };
    hooks.clearEditors = [panel] {
        if (panel) panel->ClearAllSem();
    };
    hooks.busyWindows.push_back([panel](bool busy) {
        if (!panel || !app().flagSemVisible) return;
        if (busy)
            panel->DisableSemForms();
        else
            panel->EnableSemForms();
    });
    hooks.quarterEditorHeight = [] { return SemForm::kHeight; };
}

void bindPaneModes(MainCommands& commands, const QPointer<mdlSemantics>& panel)
{
    MainCommands::PaneParts parts = commands.paneParts();
    parts.attributePane = [panel](bool shown) {
        if (!panel) return;
        if (!shown) {
            panel->HideSemForms();
            return;
        }
        // While the pane was hidden the tree's selection may have moved: the pane shows
        // what the tree selects, not the editor it showed last. A pane on show already
        // keeps its editor and what is typed there.
        if (!app().flagSemVisible) treMan().ShowSelected();
    };
    parts.writeBack = [] {
        if (app().flagSemVisible) treMan().SaveSem();
    };
    commands.setPaneParts(parts);
}

}  // namespace

void bind(QObject* mainWindow)
{
    auto* window = qobject_cast<MDIfrmMain*>(mainWindow);
    if (!window || !window->attributePanel()) return;
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreUni"));
    const QPointer<mdlSemantics> panel = new mdlSemantics(*window->attributePanel(), tree);
    treMan().setAttributePanel(panel);
    bindHooks(panel);
    if (auto* commands = window->findChild<MainCommands*>()) bindPaneModes(*commands, panel);
    panel->LoadSemForms(AttributePanel::Editor::Kvartal);
}

void install()
{
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace SemanticsBinder
