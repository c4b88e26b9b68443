#pragma once

#include <QApplication>
#include <QWidget>

// A top-level window of which the program keeps one: the open one, or a new one, shown
// without waiting and brought to the front.
template <class Window>
Window* showSingleWindow()
{
    Window* window = nullptr;
    for (QWidget* open : QApplication::topLevelWidgets())
        if (auto* same = qobject_cast<Window*>(open)) window = same;
    if (!window) window = new Window;
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
