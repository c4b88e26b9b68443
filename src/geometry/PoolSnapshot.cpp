/*
 * Copies a pool once into parallel arrays: coordinates, shared point objects, and a
 * pointer-to-position hash. Geometry then works on positions, and results go back to keys and
 * neighbour lists. The pool is kept by reference for key lookups, so it must outlive the snapshot.
 */
#include "geometry/PoolSnapshot.h"

#include "geometry/PointNet.h"
#include "model/cPoints.h"

PoolSnapshot::PoolSnapshot(const cPoints& pool)
    : m_pool(pool)
{
    m_points.reserve(static_cast<size_t>(pool.Count()));
    m_objects.reserve(static_cast<size_t>(pool.Count()));
    m_positions.reserve(pool.Count());
    for (const auto& p : pool) {
        m_positions.insert(p.get(), static_cast<int>(m_objects.size()));
        m_points.push_back({p->X_Full(), p->Y_Full()});
        m_objects.push_back(p);
    }
}

int PoolSnapshot::positionOf(const QString& key) const
{
    // An unknown key and a point missing from the snapshot both give -1.
    const auto p = m_pool.Item_ID(key);
    return p ? m_positions.value(p.get(), -1) : -1;
}

std::vector<int> PoolSnapshot::ring(const QStringList& keys) const
{
    std::vector<int> positions;
    positions.reserve(static_cast<size_t>(keys.size()));
    for (const QString& key : keys) positions.push_back(positionOf(key));
    return positions;
}

QStringList PoolSnapshot::keysAfterInsertion(const QStringList& keys, const std::vector<int>& corrected) const
{
    QStringList result;
    result.reserve(static_cast<qsizetype>(corrected.size()));
    qsizetype own = 0;
    // A cursor walks the contour's own keys. A position equal to the next own key takes that key
    // as given; any other position is an inserted point and takes its p_Id.
    for (int position : corrected) {
        if (own < keys.size() && positionOf(keys[own]) == position)
            result.append(keys[own++]);
        else
            result.append(point(position)->p_Id);
    }
    return result;
}

void PoolSnapshot::storeNet(const PointNet& net) const
{
    for (int i = 0; i < size() && i < net.pointCount(); ++i) {
        auto& list = m_objects[static_cast<size_t>(i)]->m_NetCol;
        list.clear();
        // Neighbours are stored as the point objects, and storedNet turns them back into positions
        // through the pointer hash.
        for (int n : net.neighbours(i)) list.push_back(m_objects[static_cast<size_t>(n)]);
    }
}

PointNet PoolSnapshot::storedNet() const
{
    PointNet net(size());
    for (int i = 0; i < size(); ++i) {
        for (const auto& weak : m_objects[static_cast<size_t>(i)]->m_NetCol) {
            const auto neighbour = weak.lock();
            // Neighbours that have expired or are outside this snapshot are skipped.
            const int position = neighbour ? m_positions.value(neighbour.get(), -1) : -1;
            if (position >= 0) net.addNeighbour(i, position);
        }
    }
    return net;
}
