#pragma once

#include <QObject>

#include "plan/gui/PlanCommandKit.h"
#include "plan/gui/PlanContourCommands.h"
#include "plan/gui/PlanMeasureCommand.h"
#include "plan/gui/PlanTransformCommands.h"

class frmPlan;

// The geometry commands of the plan's editing toolbar, given to their buttons; each press
// runs inside the toolbar's wrapper, which first names the command in the hint window. The
// object lives with the plan window, and so does the hint window.
class PlanEditCommands : public QObject {
public:
    static void install(frmPlan& plan);

    PlanCommandKit& kit() { return m_kit; }

private:
    explicit PlanEditCommands(frmPlan& plan);
    void registerButtons(frmPlan& plan);

    PlanCommandKit m_kit;
    PlanTransformCommands m_transform{m_kit};
    PlanContourCommands m_contours{m_kit};
    PlanMeasureCommand m_measure;
};
