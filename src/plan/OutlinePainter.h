#pragma once

#include <QPointF>
#include <vector>

class QPainter;
class mPoint;

// The rectangle a device outline covers, in bitmap pixels; empty while it holds no point.
struct DeviceBox {
    double minX = 0;
    double minY = 0;
    double maxX = -1;
    double maxY = -1;

    bool empty() const { return maxX < minX; }
    void add(QPointF point);
};

// Gathers the bitmap positions of a contour's points and draws outlines whose points may
// lie far beyond the bitmap (a deep zoom puts them millions of pixels away): an outline
// whose box misses the bitmap is not drawn; one that reaches beyond it is first cut to the
// bitmap and a margin wider than any pen, so what shows inside the bitmap is exactly the
// outline. The buffers are kept from one outline to the next.
class OutlinePainter {
public:
    // The bitmap is side x side pixels.
    explicit OutlinePainter(int side);

    // The positions (xyPak) of the points in order; a missing point (null) is left out.
    static DeviceBox gather(const std::vector<mPoint*>& points, std::vector<QPointF>& positions);
    // Whether an outline with that box leaves the bitmap untouched.
    bool misses(const DeviceBox& box) const;
    // The polygon to draw for points with that box: the points themselves, or their cut.
    const std::vector<QPointF>& polygonOf(const std::vector<QPointF>& points, const DeviceBox& box);
    // A filled polygon (odd-even rule) and a line through the points in order.
    void drawPolygon(QPainter& painter, const std::vector<QPointF>& points, const DeviceBox& box);
    void drawPolyline(QPainter& painter, const std::vector<QPointF>& points, const DeviceBox& box);

private:
    bool withinGuard(const DeviceBox& box) const;
    void clipPolygon(const std::vector<QPointF>& points);

    DeviceBox m_reach;  // the bitmap with the widest pen's reach
    DeviceBox m_guard;  // the bitmap with a margin beyond any pen
    std::vector<QPointF> m_clipped;
    std::vector<QPointF> m_pass;
};
