#pragma once

#include "formats/in4/LoadingIn4Progress.h"
#include "platform/EventLoopYield.h"

class MDIfrmMain;

// The IN4 reader's progress on the main window: its progress bar in the status bar, which
// the window's one-second timer moves to the line reached. Every few hundred lines the
// windows repaint and the timer ticks; user input waits until the load is done.
class In4LoadProgress : public LoadingIn4Progress {
public:
    explicit In4LoadProgress(MDIfrmMain& window) : m_window(window) {}

    void started(int lastLineIndex) override;
    void reached(int lineIndex) override;
    void finished() override;

private:
    MDIfrmMain& m_window;
    EventLoopYield m_repaint;
};
