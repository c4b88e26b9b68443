#pragma once

#include <QStringList>

class ContourObject;

// What the tree asks of the coordinate (metrics) editor.
class MetricsEditor {
public:
    virtual ~MetricsEditor() = default;

    // Shows the contour's points; owner is the parcel or land use the contour belongs to,
    // or null (the quarter outline, an adjacent parcel).
    virtual void ReadKoordPolygon(const QStringList& contour, ContourObject* owner) = 0;
    // Empties the grid and the list of inner contours.
    virtual void ClearAll() = 0;
};
