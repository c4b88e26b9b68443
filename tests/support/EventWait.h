#pragma once

#include <QTest>

#include <chrono>
#include <limits>
#include <utility>

// Waits for what a test expects to happen, however long a busy machine takes to get there: a
// test whose event never comes is ended by ctest's time-out, never failed early by a bound a
// loaded machine can reach.
namespace EventWait {

// The bound of a watchdog that must end a wait a fault would make endless (a pipe opened to
// read): far beyond what any load makes of the few milliseconds the step takes, and within
// ctest's time-out.
constexpr std::chrono::minutes kFarBeyondAnyLoad{5};

// Runs the event loop until the predicate holds; true then.
template <class Predicate>
bool until(Predicate predicate)
{
    return QTest::qWaitFor(std::move(predicate), std::numeric_limits<int>::max());
}

// Runs the event loop until the window is active; true then.
template <class Window>
bool untilActive(Window* window)
{
    return QTest::qWaitForWindowActive(window, std::numeric_limits<int>::max());
}

}  // namespace EventWait
