#pragma once

#include <QStringList>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

class mPoint;
class mProj;

// The pool positions of the points every contour of a project names (XmlContourWalk::all),
// each contour's keys looked up once: a save goes through the contours several times (its
// point list, its polylines), and a key found by its text costs a hash of it. Valid while
// the pool and the contours stay as they are, which they do for the save.
class XmlContourPoints {
public:
    explicit XmlContourPoints(mProj& project);

    // One position (from 1) per key of the contour, in its order; 0 where a key names no
    // point of the pool. The contour must be one of the project's.
    std::span<const int> of(const QStringList& contour) const;
    // The point at a position of the pool.
    mPoint& point(int position) const { return *m_points[std::size_t(position)]; }
    int poolSize() const { return int(m_points.size()) - 1; }

private:
    std::vector<mPoint*> m_points;  // by position, from 1
    std::vector<int> m_positions;
    // Each contour's range of m_positions.
    std::unordered_map<const QStringList*, std::pair<std::size_t, std::size_t>> m_ranges;
};
