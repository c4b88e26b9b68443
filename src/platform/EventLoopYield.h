#pragma once

#include <QElapsedTimer>

// Lets the event loop run during long work on the user-interface thread, so the windows
// repaint and timers tick. The first call yields; later calls only once a little time has
// passed, so a loop over thousands of objects does not spend its time there. User input
// waits until the work is done: no command runs on a half-built project.
class EventLoopYield {
public:
    void operator()();

private:
    QElapsedTimer m_since;
};
