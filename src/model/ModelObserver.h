#pragma once

class mPoint;

// What the model tells the windows. The plan implements it and registers itself as the
// modelObserver of the program's context; with none registered (headless runs, tests)
// nothing is shown.
// Every member has an empty default so a window overrides only what it shows.
class ModelObserver {
public:
    virtual ~ModelObserver() = default;

    // A point became selected: draw its selection marker at its device position
    // (xyPak) and make it the plan's current point.
    virtual void pointSelected(mPoint& /*point*/) {}
    // A point was deselected: the plan has no current point any more (whichever it
    // was) and is refreshed without a shift, which wipes the marker.
    virtual void pointDeselected(mPoint& /*point*/) {}
};
