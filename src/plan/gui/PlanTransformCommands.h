#pragma once

class PlanCommandKit;

// The commands that move, turn or align by points picked on the plan: the selected parcel
// with its land uses (or, with the whole-project switch, every point of its project) by a
// vector or about a base point, and the current project onto two target points. Each
// waits in the pick routines, talks through the hint window and refuses a second start.
class PlanTransformCommands {
public:
    explicit PlanTransformCommands(PlanCommandKit& kit) : m_kit(kit) {}

    void cmndMove();
    void cmndRotate();
    void cmndJointPP();

private:
    void move();
    void rotate();
    void align();
    void endMove();
    void endRotate();
    void endAlign();

    PlanCommandKit& m_kit;
    bool m_moveRunning = false;
    bool m_rotateRunning = false;
    bool m_alignRunning = false;
};
