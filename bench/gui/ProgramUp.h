#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "app/gui/MessWaitWindow.h"
#include "gui/WindowPrompts.h"
#include "platform/ui/gui/QtWindowActivation.h"

class MDIfrmMain;

// The program started with no file as main() starts it (its pictures, its wait window, the
// start procedure; the child's heap is set up as the program's by BenchRun), its settings and
// layout those of a first start in a folder of its own, its dialogs answered by the benchmark.
// Made once, as the first thing of a benchmark's child process.
class ProgramUp {
public:
    ProgramUp();
    ~ProgramUp();
    ProgramUp(const ProgramUp&) = delete;
    ProgramUp& operator=(const ProgramUp&) = delete;

    // Everything the windows posted meanwhile handled: repaints, deferred refreshes, layouts.
    static void settle();

    // The menu item as the user clicks it, the dialog answered by the file; what it posted is handled.
    void click(const char* item, const QString& file);

    // The highest resident size of the process once it was up, before any file.
    double startPeak() const { return m_startPeak; }

    WindowPrompts prompts;

private:
    QTemporaryDir m_userFolder;
    MessWaitWindow m_wait;
    QtWindowActivation m_windows;
    std::unique_ptr<MDIfrmMain> m_window;
    double m_startPeak = 0;
};
