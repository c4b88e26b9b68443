#pragma once

class ContourObject;

// What the tree asks of the plan canvas: a repaint with the current selection flags and
// a zoom to one parcel or land use.
class PlanView {
public:
    virtual ~PlanView() = default;

    virtual void Redraw() = 0;
    // Fits the view to the object's bounding box and redraws; an empty box does nothing.
    virtual void cmndViewZoomFigure(ContourObject& figure) = 0;
};
