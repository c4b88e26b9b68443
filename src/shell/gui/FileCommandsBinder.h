#pragma once

#include <QList>
#include <QObject>
#include <functional>
#include <memory>

#include "shell/FileCommands.h"

class CommandBinder;
class FileNavigator;
class In4LoadProgress;
class MDIfrmMain;
class QAction;

// Puts the file commands into the main window: their menu items and buttons, the
// recent-files items of the File menu, the file navigator bound to app().colProjs, and
// the shell hooks the window and the start procedure call (save all, release the
// current project, the command-line file, the wait pointer), and the IN4 reader's progress
// on the window's progress bar.
class FileCommandsBinder : public QObject {
    Q_OBJECT
public:
    // Becomes the window's child; app().colProjs must exist.
    FileCommandsBinder(MDIfrmMain& window, CommandBinder& commands);
    ~FileCommandsBinder() override;

    FileCommands& fileCommands() { return m_commands; }
    FileNavigator& navigator() { return *m_navigator; }
    // The recent-files items in menu order (item 0 the newest), shown or not.
    const QList<QAction*>& recentItems() const { return m_recentItems; }

private:
    void registerCommands();
    void setHooks();
    template <typename Signature>
    void install(std::function<Signature>& hook, std::function<Signature> implementation);
    void showRecentFiles();
    void openRecent(int index);
    void resetCaption();
    void exit();

    MDIfrmMain& m_window;
    CommandBinder& m_binder;
    FileCommands m_commands;
    FileNavigator* m_navigator = nullptr;
    QList<QAction*> m_recentItems;
    QList<std::function<void()>> m_uninstall;
    std::unique_ptr<In4LoadProgress> m_in4Progress;
};
