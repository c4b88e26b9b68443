#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Routes the mouse wheel of the plan window to the plan's zoom. A notch of 1 to 3 steps
// with no key or button held sets the direction (-1 out, 1 in); any other wheel event keeps
// the last direction. The zoom is called only while the plan is visible, and the window
// itself never sees the wheel.
class WheelHook : public QObject {
    Q_OBJECT
public:
    WheelHook(QWidget* window, std::function<void(int direction)> zoom);
    int wheelDir() const { return m_wheelDir; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int)> m_zoom;
    int m_wheelDir = 0;
};

namespace mdlApiFunction {

void HookWheel(QWidget* window, std::function<void(int direction)> zoom);
void UnhookWheel(QWidget* window);

}  // namespace mdlApiFunction
