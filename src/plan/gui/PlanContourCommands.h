#pragma once

#include <QString>
#include <memory>
#include <utility>

class PlanCommandKit;
class mPoint;
class mSmejnik;

// The commands that edit contours by points picked on the plan: the line of the adjacent
// parcel selected in the tree, taken from the quarter outline or an inner contour with a
// branch at each end, and a point inserted into the side of the selected object's contour
// on which it lies. Each works in the selected object's own project and refuses a second
// start.
class PlanContourCommands {
public:
    explicit PlanContourCommands(PlanCommandKit& kit) : m_kit(kit) {}

    void cmndSmejnik();
    void addPoint();

private:
    // The first selected object when it is an adjacent parcel; else the hint says so.
    mSmejnik* selectedAdjacent();
    void defineAdjacent(mSmejnik& adjacent);
    // One end of the line: the point on the contour, then the point its branch goes to.
    using LineEnd = std::pair<std::shared_ptr<mPoint>, std::shared_ptr<mPoint>>;
    LineEnd pickEnd(const QString& prompt);
    void insertPoint();
    void endCommand();

    PlanCommandKit& m_kit;
    bool m_adjacentRunning = false;
    bool m_addRunning = false;
};
