#include "platform/ui/gui/WheelNeedsFocus.h"

#include <QEvent>
#include <QWidget>

WheelNeedsFocus::WheelNeedsFocus(QWidget* control) : QObject(control) {}

void WheelNeedsFocus::install(QWidget* control)
{
    // Qt gives the focus to a control under the wheel whose policy asks for it, and only
    // then hands it the wheel: without that part of the policy the focus stays put.
    constexpr int kWheelPart = Qt::WheelFocus & ~Qt::StrongFocus;
    control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() & ~kWheelPart));
    control->installEventFilter(new WheelNeedsFocus(control));
}

// An ignored wheel goes on to the parent, the pane's scroll area in the end.
bool WheelNeedsFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus()) return false;
    event->ignore();
    return true;
}
