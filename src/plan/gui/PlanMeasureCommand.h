#pragma once

#include <QString>

class PlanCommandKit;
class QLabel;

// Measures the distance between two points picked on the plan (existing points or clicks
// on the plan): the hint window guides the picks, the plan's status bar keeps the distance.
class PlanMeasureCommand {
public:
    PlanMeasureCommand(PlanCommandKit& kit, QLabel& panel) : m_kit(kit), m_panel(panel) {}

    void cmndIzmer();

private:
    // True, after "Отмена операции", when Esc (or a right click on empty plan) cancelled
    // the pick.
    bool cancelled(bool picked);
    static QString coordinate(double value);

    PlanCommandKit& m_kit;
    QLabel& m_panel;
};
