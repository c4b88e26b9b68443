#pragma once

#include <optional>

#include "formats/other/ZvkShell.h"
#include "platform/ui/WaitProgress.h"

// The catalogue commands' shell in the program: the shared file dialog (dlgFiles) with the
// catalogue filter starting in pathFolder, the folder browser, the start module's
// Yes/No/Cancel question (AskUser mode 1), the messages of the Prompts seam, the
// fill-polygons flag, the event loop and the busy state.
class ZvkAppShell : public ZvkShell {
public:
    std::optional<QString> chooseOpen(const QString& title) override;
    std::optional<QString> chooseSave(const QString& title) override;
    QString browseFolder(const QString& prompt) override;
    void setLastFolder(const QString& folder) override;
    Prompts::Answer ask(const QString& question) override;
    void message(const QString& text, const QString& title, Prompts::Icon icon) override;
    bool fillPolygons() const override;
    void yield() override;
    // The busy state of the main window, the wait pointer and the wait window.
    void beginWork(const QString& what) override;
    void endWork() override;
    void reached(qint64 done, qint64 total) override;

private:
    // The shared dialog prepared and shown; nothing when cancelled.
    static std::optional<QString> show(const QString& title, bool save);

    std::optional<WaitProgress> m_progress;
};
