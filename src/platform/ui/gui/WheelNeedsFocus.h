#pragma once

#include <QObject>

class QWidget;

// A control that takes the wheel only while it has the keyboard focus. Over any other
// closed list, spin box, date field or tab strip the wheel goes on to the control's
// parents, so a pane of such controls scrolls under it rather than changing whatever
// value the pointer happens to pass over; and the wheel alone never gives the control
// the focus. A popup the control has opened still takes the wheel.
class WheelNeedsFocus : public QObject {
    Q_OBJECT
public:
    static void install(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WheelNeedsFocus(QWidget* control);
};
