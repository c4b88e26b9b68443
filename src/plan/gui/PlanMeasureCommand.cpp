/*
 * Runs the distance measurement as two blocking picks through the kit. Each readPoint waits for a
 * point, and cancelled decides whether to go on. The two coordinates and the distance are then
 * written to the hint window, and the distance to the status panel. The scope guard hides the hint
 * on every return, early ones included. Every number is formatted with the okrCoord rounding
 * setting.
 */
#include "plan/gui/PlanMeasureCommand.h"

#include <QLabel>
#include <QScopeGuard>
#include <cmath>

#include "app/AppState.h"
#include "model/mPoint.h"
#include "plan/gui/PlanCommandKit.h"
#include "plan/gui/PlanWindowState.h"
#include "plan/gui/frmPlan.h"
#include "plan/gui/frmPodsk.h"
#include "platform/text/VbNumber.h"

// The hint window closes once the measurement is over, measured or cancelled: the distance
// stays in the plan's status bar, and the window would cover the plan's buttons.
void PlanMeasureCommand::cmndIzmer()
{
    PlanWindowState& s = m_kit.state();
    const auto closeHint = qScopeGuard([this] { m_kit.hint().hide(); });
    m_kit.showHint();
    m_kit.hint().addCommand(QStringLiteral("Измерение расстояния"));
    m_kit.say(QStringLiteral("Укажите исходную точку:"));
    // Clears a leftover Esc or break from an earlier command, so the first pick does not end at
    // once.
    s.flagEsc = s.flagBreak = false;
    std::shared_ptr<mPoint> first;
    m_kit.readPoint(nullptr, first);
    if (cancelled(bool(first))) return;
    m_kit.say(QStringLiteral("X1 = ") + coordinate(first->X_Full()) + QStringLiteral(" : Y1 = ") +
              coordinate(first->Y_Full()));
    m_kit.say(QStringLiteral("Укажите конечную точку:"));
    std::shared_ptr<mPoint> second;
    // The first point is passed as the base, so a rubber line follows the cursor from it during
    // the second pick.
    m_kit.readPoint(first, second);
    if (cancelled(bool(second))) return;
    // Plane distance from full coordinates; for example (0, 0) and (3, 4) give 5 before
    // formatting.
    const QString distance =
        coordinate(std::hypot(first->X_Full() - second->X_Full(), first->Y_Full() - second->Y_Full()));
    m_kit.say(QStringLiteral("X2 = ") + coordinate(second->X_Full()) + QStringLiteral(" : Y2 = ") +
              coordinate(second->Y_Full()));
    m_kit.say(QStringLiteral("Расстояние = ") + distance + QStringLiteral(" м"));
    m_panel.setText(QStringLiteral("Расстояние = ") + distance);
}

bool PlanMeasureCommand::cancelled(bool picked)
{
    // Only a point picked without Esc goes on. A point that came back while flagEsc was set still
    // counts as cancelled.
    if (picked && !m_kit.state().flagEsc) return false;
    m_kit.say(QStringLiteral("Отмена операции"));
    return true;
}

QString PlanMeasureCommand::coordinate(double value)
{
    return VbNumber::FormatLocale(value, app().settings.okrCoord);
}
