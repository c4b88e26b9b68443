#pragma once

// How a load of IN4 text shows its progress (the main window's progress bar). Headless
// callers pass none.
//
// An implementation may let the window repaint, but never let user input through: a
// command run in the middle of a load could switch or close the project being filled.
// Yield, if at all, with QEventLoop::ExcludeUserInputEvents.
class LoadingIn4Progress {
public:
    virtual ~LoadingIn4Progress() = default;

    // Before the first line; lines are counted from 0.
    virtual void started(int lastLineIndex) = 0;
    // Once per line, before the line is read: keep it cheap.
    virtual void reached(int lineIndex) = 0;
    // After the last line, and also when the load stops on an error.
    virtual void finished() = 0;
};
