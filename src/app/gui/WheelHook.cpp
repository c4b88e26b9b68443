/*
 * Installs a named event filter on a window that takes every wheel event and turns it into a zoom
 * direction. HookWheel replaces any earlier hook on the window and UnhookWheel removes it; the
 * direction persists between events, so irregular wheel events repeat the last plain notch's
 * direction.
 */
#include "app/gui/WheelHook.h"

#include <QWheelEvent>
#include <QWidget>
#include <cstdlib>

#include "app/AppState.h"

namespace {
const QString hookName = QStringLiteral("wheelHook");
}

WheelHook::WheelHook(QWidget* window, std::function<void(int)> zoom) : QObject(window), m_zoom(std::move(zoom))
{
    // The fixed object name is how UnhookWheel finds the hook among the window's children.
    setObjectName(hookName);
    window->installEventFilter(this);
}

bool WheelHook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const int delta = wheel->angleDelta().y();
    const bool plain = wheel->modifiers() == Qt::NoModifier && wheel->buttons() == Qt::NoButton;
    // Example: +120 or +360 gives 1 and -240 gives -1, while 60, 480 or any event with Ctrl held
    // leaves the previous direction; before the first plain notch it is 0.
    if (plain && delta != 0 && std::abs(delta) % 120 == 0 && std::abs(delta) <= 360) m_wheelDir = delta < 0 ? -1 : 1;
    if (app().flagPlanVisible && m_zoom) m_zoom(m_wheelDir);
    // Wheel events are consumed even when the plan is hidden or no zoom is set.
    return true;
}

namespace mdlApiFunction {

void HookWheel(QWidget* window, std::function<void(int)> zoom)
{
    // Removing first keeps at most one hook per window.
    UnhookWheel(window);
    new WheelHook(window, std::move(zoom));
}

void UnhookWheel(QWidget* window)
{
    // Only direct children are searched; with no hook the pointer is null and delete does nothing.
    delete window->findChild<WheelHook*>(hookName, Qt::FindDirectChildrenOnly);
}

}  // namespace mdlApiFunction
