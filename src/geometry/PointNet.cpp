#include "geometry/PointNet.h"

#include <algorithm>

PointNet::PointNet(int pointCount)
    : m_neighbours(static_cast<size_t>(std::max(pointCount, 0)))
{
}

void PointNet::addRing(std::span<const int> ring)
{
    addPath(ring, true);
}

void PointNet::addLine(std::span<const int> line)
{
    addPath(line, false);
}

void PointNet::addPath(std::span<const int> path, bool closed)
{
    const size_t n = path.size();
    // A contour of one key still uses its point: the point becomes its own neighbour, so
    // the purge of unused points keeps it, and nothing is taken from another contour.
    if (n == 1) link(path[0], path[0]);
    if (n < 2) return;
    for (size_t i = 0; i < n; ++i) {
        const bool first = i == 0;
        const bool last = i == n - 1;
        if (!last)
            link(path[i], path[i + 1]);
        else if (closed)
            link(path[i], path[0]);
        if (!first)
            link(path[i], path[i - 1]);
        else if (closed)
            link(path[i], path[n - 1]);
    }
}

void PointNet::link(int point, int neighbour)
{
    if (point < 0 || neighbour < 0 || point >= pointCount() || neighbour >= pointCount()) return;
    auto& list = m_neighbours[static_cast<size_t>(point)];
    if (std::find(list.begin(), list.end(), neighbour) == list.end()) list.push_back(neighbour);
}
