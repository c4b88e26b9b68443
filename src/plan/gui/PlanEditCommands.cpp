/*
 * Builds the editing toolbar's geometry commands and connects each to its button on the plan
 * window. The command object is a child of the plan window, so Qt deletes it with the window. Its
 * members share one command kit: the transform, contour and measuring commands all use it. Each
 * button runs a closure that first names the command in the hint window, except the measuring one,
 * which is registered without that.
 */
#include "plan/gui/PlanEditCommands.h"

#include "plan/gui/frmPlan.h"

// m_kit is declared before m_measure, so it already exists when the measuring command is given a
// reference to it.
PlanEditCommands::PlanEditCommands(frmPlan& plan) : QObject(&plan), m_kit(plan), m_measure(m_kit, *plan.distancePanel())
{
    setObjectName(QStringLiteral("PlanEditCommands"));
}

void PlanEditCommands::install(frmPlan& plan)
{
    // No pointer is kept here; the plan window, as the Qt parent, owns the object and deletes it.
    auto* commands = new PlanEditCommands(plan);
    commands->registerButtons(plan);
}

void PlanEditCommands::registerButtons(frmPlan& plan)
{
    const auto withHint = [this](const char* command, auto run) {
        // The command name is copied into the closure as a pointer to a string literal, which
        // stays valid for the whole program.
        return [this, command, run] {
            m_kit.startHint(QString::fromUtf8(command));
            run();
        };
    };
    // Move and rotate run with the layers the wrapper hid taken off the plan at once.
    plan.setEditCommand(QStringLiteral("move"), withHint("Перемещение выделенного участка", [this] {
                            m_kit.redraw();
                            m_transform.cmndMove();
                        }));
    plan.setEditCommand(QStringLiteral("rotate"), withHint("Поворот выделенного участка", [this] {
                            m_kit.redraw();
                            m_transform.cmndRotate();
                        }));
    plan.setEditCommand(QStringLiteral("jointPP"),
                        withHint("Выравнивание по двум точкам", [this] { m_transform.cmndJointPP(); }));
    plan.setEditCommand(QStringLiteral("addPoint"),
                        withHint("Добавление точки в объект", [this] { m_contours.addPoint(); }));
    plan.setEditCommand(QStringLiteral("smj"), withHint("Определение смежника", [this] { m_contours.cmndSmejnik(); }));
    // The measuring command is registered without withHint, so its press does not name it in the
    // hint window.
    plan.setEditCommand(QStringLiteral("izmerRast"), [this] { m_measure.cmndIzmer(); });
}
