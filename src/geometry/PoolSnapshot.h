#pragma once

#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

#include "geometry/PlanePoint.h"

class cPoints;
class mPoint;
class PointNet;

// The points of a project's pool as plain coordinates, in pool order, so that the
// geometry can index and walk them; contours are turned into rings of pool positions
// (-1 for a key without a point) and results written back to the points.
class PoolSnapshot {
public:
    explicit PoolSnapshot(const cPoints& pool);

    int size() const { return static_cast<int>(m_points.size()); }
    const std::vector<PlanePoint>& points() const { return m_points; }
    const std::shared_ptr<mPoint>& point(int position) const { return m_objects[static_cast<size_t>(position)]; }

    std::vector<int> ring(const QStringList& keys) const;
    int positionOf(const QString& key) const;

    // The contour's keys with the points a correction inserted: `corrected` holds the
    // contour's own positions in their order with new ones between them.
    QStringList keysAfterInsertion(const QStringList& keys, const std::vector<int>& corrected) const;

    // Every point's neighbour list from the net, and the net back from the lists.
    void storeNet(const PointNet& net) const;
    PointNet storedNet() const;

private:
    const cPoints& m_pool;
    std::vector<PlanePoint> m_points;
    std::vector<std::shared_ptr<mPoint>> m_objects;
    QHash<const mPoint*, int> m_positions;
};
