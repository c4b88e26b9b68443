#pragma once

#include <QPointF>
#include <vector>

// What an entity offers to a selection, in plan (x, y): chains of points (a closed chain
// repeats its first point), whether the inside of its closed chains belongs to it (texts and
// hatches are taken as filled), or a circle.
struct SelectionShape {
    std::vector<std::vector<QPointF>> paths;
    bool filled = false;
    bool isCircle = false;
    QPointF centre;
    double radius = 0.0;
};

// The area of a window or polygon selection. A point on its border counts as inside.
class SelectionArea {
public:
    explicit SelectionArea(std::vector<QPointF> polygon);
    static SelectionArea rectangle(const QPointF& corner1, const QPointF& corner2);

    // Window selection: the shape lies wholly inside.
    bool encloses(const SelectionShape& shape) const;
    // Crossing selection: some part of the shape lies inside or on the border.
    bool touches(const SelectionShape& shape) const;

    double minX() const { return m_minX; }
    double minY() const { return m_minY; }
    double maxX() const { return m_maxX; }
    double maxY() const { return m_maxY; }

private:
    bool contains(const QPointF& p) const;
    bool meetsBorder(const QPointF& a, const QPointF& b) const;
    bool leavesArea(const QPointF& a, const QPointF& b) const;
    double distanceToBorder(const QPointF& p) const;
    bool circleMeetsBorder(const SelectionShape& circle) const;

    std::vector<QPointF> m_polygon;
    double m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
};
