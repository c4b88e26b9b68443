#pragma once

#include <span>
#include <vector>

// Which points lie next to which along the contours: the neighbours of every point of a
// pool, each listed once in the order it was first met. Points are pool positions
// (0-based); a contour position holding -1 (a key with no point) links nothing.
class PointNet {
public:
    explicit PointNet(int pointCount = 0);

    // A closed ring: the first point gets the second and then the last, a middle point
    // the next and then the previous, the last point the first and then the one before.
    void addRing(std::span<const int> ring);
    // An open line: as a ring, but the last and the first point are not joined.
    // A contour of one point makes that point its own neighbour.
    void addLine(std::span<const int> line);

    // One neighbour for one point (dropped when already listed), as a stored net is read back.
    void addNeighbour(int point, int neighbour) { link(point, neighbour); }

    int pointCount() const { return static_cast<int>(m_neighbours.size()); }
    const std::vector<int>& neighbours(int point) const { return m_neighbours[static_cast<size_t>(point)]; }
    bool hasNeighbours(int point) const { return !neighbours(point).empty(); }

private:
    void link(int point, int neighbour);
    void addPath(std::span<const int> path, bool closed);

    std::vector<std::vector<int>> m_neighbours;
};
