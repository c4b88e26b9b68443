#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "app/gui/CommandBinder.h"

class MDIfrmMain;
class UpdateChecker;
class frmMess;

// The main window's own commands: the pane modes, the tool-window toggles, the tree
// arrangement, the options, the update check, the about window and the commands on the
// point pool. It builds the menus and
// toolbars into the window and registers these handlers; other subsystems register theirs
// through commands() and the set* points below, which enable their items.
class MainCommands : public QObject {
    Q_OBJECT
public:
    // Builds the menus into the window and becomes its child; call before the window loads.
    explicit MainCommands(MDIfrmMain& window);
    ~MainCommands() override;

    CommandBinder& commands() { return m_binder; }

    // What the pane modes show and hide beyond the tool pane; unset parts are skipped.
    struct PaneParts {
        std::function<void(bool shown)> navigators;     // the parcel and owner navigators, stacked
        std::function<void(bool shown)> attributePane;  // the quarter editor in front, or hidden
        std::function<void()> writeBack;                 // pending attribute edits into the model
    };
    void setPaneParts(PaneParts parts) { m_panes = std::move(parts); }
    const PaneParts& paneParts() const { return m_panes; }
    void setNavigators(std::function<void(bool shown)> show) { m_panes.navigators = std::move(show); }
    // The window toggled by "План" (0) or "Редактор метрики" (5); enables its toggle.
    void setToolWindow(int index, std::function<void(bool shown)> show);
    // Rebuilds the object tree in the arrangement of app().treeMode; enables the arrangements.
    void setTreeRefresh(std::function<void()> refresh);

    // "Связи" (0) and "Ввод Данных" (1).
    void viewTools(int index);
    void viewToolsAdd(int index);
    void viewArrangeBy(int index);

private:
    void registerOwnCommands();
    void toolbarModeButton(int position, int mode);
    void arrangeFromTreeToolbar(int index);
    void showOptions();
    void showAbout();

    MDIfrmMain& m_window;
    CommandBinder m_binder;
    UpdateChecker* m_updates;
    frmMess* m_wait = nullptr;
    PaneParts m_panes;
    std::array<std::function<void(bool)>, 6> m_toolWindows;
    std::function<void()> m_treeRefresh;
    bool m_paneModeBusy = false;
};
