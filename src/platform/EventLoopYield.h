#pragma once

#include <QElapsedTimer>

// Lets the event loop run during long work on the user-interface thread, so the windows
// repaint and timers tick. The first call yields; later calls only once a little time has
// passed, so a loop over thousands of objects does not spend its time there. User input
// waits until the work is done, so no command runs on a half-built project, unless the
// work lets it through (a listing that Esc can stop, whose window holds its own commands
// back meanwhile).
class EventLoopYield {
public:
    enum class Input { Held, Handled };
    explicit EventLoopYield(Input input = Input::Held) : m_input(input) {}

    void operator()();

private:
    Input m_input;
    QElapsedTimer m_since;
};
