/*
 * Finds a visible top-level window by title, first by a whole case-insensitive match and then by a
 * case-insensitive prefix, restores it if it is minimized, and brings it to the front.
 */
#include "platform/ui/gui/QtWindowActivation.h"

#include <QApplication>
#include <QWidget>

namespace {

QWidget* windowTitled(const QString& title, bool prefix)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        const QString caption = window->windowTitle();
        const bool match = prefix ? caption.startsWith(title, Qt::CaseInsensitive)
                                  : caption.compare(title, Qt::CaseInsensitive) == 0;
        if (match) return window;
    }
    return nullptr;
}

}  // namespace

bool QtWindowActivation::activate(const QString& title)
{
    // An empty title would prefix-match every visible window, so it finds nothing.
    if (title.isEmpty()) return false;
    QWidget* window = windowTitled(title, false);
    if (!window) window = windowTitled(title, true);
    if (!window) return false;
    if (window->isMinimized()) window->showNormal();
    window->raise();
    window->activateWindow();
    return true;
}
