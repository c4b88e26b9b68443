/*
 * Tests the wheel hook on a bare widget. SetUp marks the plan visible and hooks the widget so that
 * each direction the hook reports is appended to zooms. The wheel helper then sends the widget a
 * vertical wheel event, and the tests read the directions recorded.
 */
#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/gui/WheelHook.h"
#include "support/FreshApp.h"

namespace {

class WheelHookTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        app().flagPlanVisible = true;
        mdlApiFunction::HookWheel(&plan, [this](int direction) { zooms.push_back(direction); });
    }
    void wheel(int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The angle delta's vertical part carries the notches, 120 per notch in Qt, so 240 is two
        // notches up.
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so zooms is updated before wheel returns.
        QCoreApplication::sendEvent(&plan, &event);
    }

    QWidget plan;
    std::vector<int> zooms;
};

TEST_F(WheelHookTest, NotchesSetTheZoomDirection)
{
    const std::pair<int, int> cases[] = {{-120, -1}, {240, 1}, {-360, -1}, {360, 1}, {480, 1}, {-60, 1}};
    for (const auto& [delta, direction] : cases) {
        wheel(delta);
        EXPECT_EQ(zooms.back(), direction) << delta;
    }
}

TEST_F(WheelHookTest, HeldKeyRepeatsTheLastDirection)
{
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(zooms.back(), 0);  // nothing recognised yet: zoom out
    wheel(-120);
    // With Ctrl held, the -1 of the plain scroll before is repeated, even though this delta is
    // positive.
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(zooms.back(), -1);
}

TEST_F(WheelHookTest, HiddenPlanIsNotZoomedAndUnhookEndsIt)
{
    app().flagPlanVisible = false;
    wheel(120);
    EXPECT_TRUE(zooms.empty());
    // The plan is made visible again so that only the unhook can explain why zooms stays empty.
    app().flagPlanVisible = true;
    mdlApiFunction::UnhookWheel(&plan);
    wheel(120);
    EXPECT_TRUE(zooms.empty());
}

}  // namespace
