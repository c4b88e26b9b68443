#pragma once

#include <memory>

struct PlanWindowState;
class mPoint;
class mProj;

// The pick routines of the plan window: a command that needs a point calls one, which
// yields to the event loop until the mouse or key handlers set the flag it waits for.
// A pick ends as cancelled (flagEsc) when the window closes or the project it started on
// is closed meanwhile, so no command goes on with a released canvas or project.
class PlanPicks {
public:
    explicit PlanPicks(PlanWindowState& state) : m_state(state) {}

    // Waits for a left press (a rubber line from basePoint follows the cursor). resPnt gets
    // the hovered point or the free point the press filled; a right click over no point and
    // Esc leave resPnt as it was and flagEsc set. Nothing without a current project.
    void ReadPoint(const std::shared_ptr<mPoint>& basePoint, std::shared_ptr<mPoint>& resPnt);
    // Waits for a release over an existing point (result in pickPnt); returns at once while
    // pickPnt holds one. Esc or a right click end it with pickPnt as it was.
    void ReadFreePoint();
    // The same, but a release over no point gives the free point its press filled.
    void ReadNoFreePoint();
    // The target of a vertex move (dragPnt): the next left press, snapped to the first
    // point of the open projects within a squared 15 pixels. The moved vertex keeps its key;
    // its project is marked modified. Esc or a right click leave it where it was.
    void ReadPointUniv();

    // Gives the event loop a turn, waiting for an event when none is pending.
    static void yield();

private:
    void readExisting(bool freeAllowed);
    // True when the pick is to end as cancelled: the window closed or the project is gone.
    bool lost(const mProj* project) const;
    void dropVertex(mProj& project);
    void endVertexMove(mProj* project);

    PlanWindowState& m_state;
    bool m_univRunning = false;
};
