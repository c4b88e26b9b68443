/*
 * Connects the file commands to the main window. The constructor builds a FileNavigator over the
 * window's project tree and label and hands it to app().colProjs. It then keeps the recent-file
 * item already in the menu, registers a handler per command id with the CommandBinder, fills the
 * free slots of app().hooks and shows the recent list. The open, split, close-all and recent-file
 * handlers reset the window title from app().caption() afterwards. The destructor clears again,
 * through m_uninstall, only the hooks this object filled, and detaches the IN4 reader's progress.
 */
#include "shell/gui/FileCommandsBinder.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "app/gui/CommandBinder.h"
#include "app/gui/FileNavigator.h"
#include "app/gui/In4LoadProgress.h"
#include "app/gui/MDIfrmMain.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/mIOfile.h"

FileCommandsBinder::FileCommandsBinder(MDIfrmMain& window, CommandBinder& commands)
    : QObject(&window)
    , m_window(window)
    , m_binder(commands)
    , m_in4Progress(std::make_unique<In4LoadProgress>(window))
{
    m_navigator = new FileNavigator(window.findChild<QTreeWidget*>(QStringLiteral("lstProj")),
                                    window.findChild<QLabel*>(QStringLiteral("mainL(1)")), this);
    // app().colProjs is dereferenced here, so it must exist before the binder is made.
    app().colProjs->setListViewCtl(m_navigator);
    // Without this first action m_recentItems stays empty and showRecentFiles returns at once, so
    // no recent file is ever listed.
    if (QAction* first = m_binder.action(QStringLiteral("mnuFileHistori"), 0)) m_recentItems << first;
    registerCommands();
    setHooks();
    showRecentFiles();
}

FileCommandsBinder::~FileCommandsBinder()
{
    // Each recorded lambda empties a hook this object set, so the shell no longer calls into a
    // destroyed binder; hooks that were already set elsewhere were never recorded and stay as they
    // are.
    for (const auto& uninstall : m_uninstall) uninstall();
    // The reader's progress pointed at m_in4Progress, which is destroyed with this object.
    if (app().ioFiles) app().ioFiles->LoadingIn4().setProgress(nullptr);
}

void FileCommandsBinder::registerCommands()
{
    // Binds an id to a FileCommands member that takes no argument; the int the binder passes is
    // ignored.
    const auto on = [this](const char* id, void (FileCommands::*command)()) {
        m_binder.setHandler(QString::fromUtf8(id), [this, command](int) { (m_commands.*command)(); });
    };
    on("mnuFileNew", &FileCommands::New);
    on("MDIfrmMain.OpenFileGroup", &FileCommands::OpenFileGroup);
    on("mnuFileAdd", &FileCommands::AddFileToProj);
    on("mnuFileSave", &FileCommands::Save);
    on("mnuFileSaveAs", &FileCommands::SaveAs);
    on("MDIfrmMain.CloseCurrentProj", &FileCommands::CloseCurrentProj);
    on("MDIfrmMain.SaveAll", &FileCommands::SaveAll);
    on("saveAllxml", &FileCommands::saveAllFromIn4Toxml);
    on("mnuUnion", &FileCommands::UnionProj);
    on("MDIfrmMain.UnionProj", &FileCommands::UnionProj);
    // Both split ids share one handler, which updates the title because splitting can change the
    // current project.
    for (const char* id : {"mnuSplit", "MDIfrmMain.SplitProj"})
        m_binder.setHandler(QString::fromUtf8(id), [this](int) {
            m_commands.SplitProj();
            resetCaption();
        });
    m_binder.setHandler(QStringLiteral("mnuFileOpen"), [this](int) {
        m_commands.Open();
        resetCaption();
    });
    m_binder.setHandler(QStringLiteral("Init.CloseAllProj"), [this](int) {
        m_commands.CloseAllProj();
        resetCaption();
    });
    // The binder passes the index of the recent item that was triggered.
    m_binder.setHandler(QStringLiteral("mnuFileHistori"), [this](int index) { openRecent(index); });
    m_binder.setHandler(QStringLiteral("mnuFileExit"), [this](int) { exit(); });
}

// A hook that is already set (by whoever embeds the window) is left as it is.
template <typename Signature>
void FileCommandsBinder::install(std::function<Signature>& hook, std::function<Signature> implementation)
{
    // When a hook is already set, nothing is added to m_uninstall, so the destructor leaves that
    // hook alone.
    if (hook) return;
    hook = std::move(implementation);
    // The hook is captured by reference, so app().hooks must outlive this binder for the
    // destructor's cleanup.
    m_uninstall << [&hook] { hook = nullptr; };
}

void FileCommandsBinder::setHooks()
{
    ShellHooks& hooks = app().hooks;
    install(hooks.saveAll, {[this] { m_commands.SaveAll(); }});
    install(hooks.releaseCurrentProject, {[this] { m_commands.releaseCurrentProject(); }});
    install(hooks.openCommandLine, {[this](const QString& path) { m_commands.OpenCommandLine(path); }});
    // Qt stacks override cursors, so each call with true needs one call with false before the
    // normal pointer returns.
    install(hooks.waitPointer, {[](bool waiting) {
                if (waiting)
                    QApplication::setOverrideCursor(Qt::WaitCursor);
                else
                    QApplication::restoreOverrideCursor();
            }});
    install(hooks.recentFilesChanged, {[this] { showRecentFiles(); }});
    // While the binder lives, the IN4 reader reports its progress through m_in4Progress.
    if (app().ioFiles) app().ioFiles->LoadingIn4().setProgress(m_in4Progress.get());
}

// Item 0 stands in the menu from the start; the others are made as the list grows, each
// opening the entry of its index.
void FileCommandsBinder::showRecentFiles()
{
    if (m_recentItems.isEmpty()) return;
    const QStringList& entries = app().recentFiles.entries();
    QMenu* menu = m_binder.menu(QStringLiteral("mnuFile"));
    QAction* below = m_binder.action(QStringLiteral("mnuDFDown"));
    // Adds one action per missing entry; with 3 entries and 1 item, it makes mnuFileHistori(1) and
    // mnuFileHistori(2), each inserted before mnuDFDown. Items are not removed here; surplus ones
    // are hidden below.
    while (m_recentItems.size() < entries.size() && menu) {
        const int index = int(m_recentItems.size());
        auto* item = new QAction(menu);
        item->setObjectName(QStringLiteral("mnuFileHistori(%1)").arg(index));
        item->setIcon(m_recentItems.first()->icon());
        connect(item, &QAction::triggered, this, [this, index] { m_binder.run(QStringLiteral("mnuFileHistori"), index); });
        menu->insertAction(below, item);
        m_recentItems << item;
    }
    for (int i = 0; i < m_recentItems.size(); ++i) {
        QAction* item = m_recentItems.at(i);
        // value(i) returns an empty string past the end of the list, which hides the item.
        const QString path = entries.value(i);
        // Doubled ampersands display as one instead of marking a mnemonic.
        item->setText(QString(path).replace(u'&', QStringLiteral("&&")));
        item->setVisible(!path.isEmpty());
    }
    if (QAction* above = m_binder.action(QStringLiteral("mnuDFUp"))) above->setVisible(!entries.isEmpty());
}

void FileCommandsBinder::openRecent(int index)
{
    m_commands.OpenRecent(index);
    resetCaption();
}

void FileCommandsBinder::resetCaption()
{
    m_window.setWindowTitle(app().caption());
}

// The window's close asks about every modified project once, as closing it any other way does.
void FileCommandsBinder::exit()
{
    m_window.close();
}
