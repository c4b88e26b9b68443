#pragma once

#include <QString>

#include "app/ProjectViews.h"
#include "platform/ui/WaitProgress.h"

// The hourglass and the wait window over a save of the current project, for as long as
// the object lives: the file's name in the first line, the writers' stage and how far it
// has come in the second. The windows repaint between the writers' steps; user input
// waits until the save is done.
class SaveWaitWindow {
public:
    explicit SaveWaitWindow(const QString& fullFilename);
    ~SaveWaitWindow();
    SaveWaitWindow(const SaveWaitWindow&) = delete;
    SaveWaitWindow& operator=(const SaveWaitWindow&) = delete;

private:
    const ProjectViews::WaitPointer m_pointer;
    WaitProgress m_progress;
};
