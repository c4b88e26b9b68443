#pragma once

#include <QString>
#include <optional>

#include "platform/ui/Prompts.h"

// What the coordinate-catalogue loader and writer need from the program around them: the
// dialogs, the last folder, the fill setting of new contours and a chance for the windows
// to repaint. The program's implementation uses the shared file dialog, the folder browser
// and the start module's question (ZvkAppShell); the loader and writer stay free of the
// application state.
class ZvkShell {
public:
    virtual ~ZvkShell() = default;

    // The open dialog titled title, with the filter "Файлы ZVK (*.zvk)|*.zvk", starting in
    // the last folder; the chosen full name, or nothing when cancelled. A choice makes the
    // chosen file's folder the last folder.
    virtual std::optional<QString> chooseOpen(const QString& title) = 0;
    // The same with the save dialog, which appends ".zvk" to a name that lacks it; the last
    // folder stays.
    virtual std::optional<QString> chooseSave(const QString& title) = 0;
    // The folder browser with the prompt; empty when cancelled. The last folder stays.
    virtual QString browseFolder(const QString& prompt) = 0;
    virtual void setLastFolder(const QString& folder) = 0;
    // Yes, No or Cancel, titled as the program's questions are.
    virtual Prompts::Answer ask(const QString& question) = 0;
    virtual void message(const QString& text, const QString& title, Prompts::Icon icon) = 0;
    // Whether new parcels and land uses are drawn filled.
    virtual bool fillPolygons() const = 0;
    // Lets the windows repaint and take input during a long run.
    virtual void yield() = 0;
    // A run over a folder's files begins (what: the command's caption) or ends: the program
    // shows it is at work and how far it got, and keeps the windows that would change the
    // project from being used meanwhile.
    virtual void beginWork(const QString& what) = 0;
    virtual void endWork() = 0;
    // Done of total files of the run; the windows repaint now and then.
    virtual void reached(qint64 done, qint64 total) = 0;

    // A run of work for the guard's lifetime.
    class Working {
    public:
        Working(ZvkShell& shell, const QString& what) : m_shell(shell) { m_shell.beginWork(what); }
        ~Working() { m_shell.endWork(); }
        Working(const Working&) = delete;
        Working& operator=(const Working&) = delete;

    private:
        ZvkShell& m_shell;
    };
};
