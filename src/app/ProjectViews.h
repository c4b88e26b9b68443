#pragma once

#include <QString>

// The views that follow the current project (the object tree, the parcel and owner
// navigators, the attribute editors, the plan, the metric editor), reached through the
// shell hooks; a view whose hook is unset, or whose window is closed, is skipped, and a
// view that fails does not stop the others.
namespace ProjectViews {

// Writes the attribute pane's pending edits into the object last read, when the pane is shown.
void writeBack();

// The object tree, then the open parcel and owner navigators.
void refresh();

// Everything that shows the current project, after it changed: the editors emptied, the
// tree (whose selection the editors then show), the open navigators, the plan redrawn, the
// metric editor emptied.
void rebuildForCurrent();

// After a new current project was made: the editors emptied, the views refreshed (the
// editors then show the tree's selection), the plan zoomed to all.
void showNewProject();

// Selects the tree node with that key (the first node for "") and handles it as a click.
void clickTreeNode(const QString& nodeKey);

// The metric editor is given no contour.
void emptyMetricEditor();

void zoomPlanAll();

// The hourglass for as long as the object lives.
class WaitPointer {
public:
    WaitPointer();
    ~WaitPointer();
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

}  // namespace ProjectViews
