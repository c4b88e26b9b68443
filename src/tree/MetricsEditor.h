#pragma once

#include <memory>

#include "model/ContourKeys.h"

class ContourObject;

// What the tree asks of the coordinate (metrics) editor.
class MetricsEditor {
public:
    virtual ~MetricsEditor() = default;

    // Shows the contour's points and edits that very list (null shows an empty grid);
    // owner is the parcel or land use the contour belongs to, or null (the quarter
    // outline, an adjacent parcel).
    virtual void ReadKoordPolygon(ContourKeys contour, std::shared_ptr<ContourObject> owner) = 0;
    // Empties the grid and the list of inner contours; the contour stays for a later refill.
    virtual void ClearAll() = 0;
};
