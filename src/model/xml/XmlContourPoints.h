#pragma once

#include <QStringList>
#include <span>
#include <unordered_map>
#include <vector>

class mPoint;
class mProj;

// The pool positions of the points every contour of a project names (the quarter outline
// and XmlContourWalk::all), each contour's keys looked up once: a save goes through the
// contours several times (the points in use, its point list, its polylines), and a key
// found by its text costs a hash of it. Valid while the pool and the contours stay as they
// are, which they do for the save once its unused points have gone.
class XmlContourPoints {
public:
    // keptLines are the points of lines of an exchange file that the save writes too
    // (XmlKeptLines), looked up after the walk's contours.
    explicit XmlContourPoints(mProj& project, const std::vector<const QStringList*>& keptLines = {});

    // One position (from 1) per key of the contour, in its order; 0 where a key names no
    // point of the pool. The contour must be one of the project's or a kept line.
    std::span<const int> of(const QStringList& contour) const;
    // The same for the contour that is the walk's contour at walkIndex (from 0) in a walk
    // like the one that looked them up: found without a search.
    std::span<const int> of(const QStringList& contour, std::size_t walkIndex) const;
    // The point at a position of the pool.
    mPoint& point(int position) const { return *m_points[std::size_t(position)]; }
    int poolSize() const { return int(m_points.size()) - 1; }
    // By position (from 1): whether a contour names the point (cPoints::Garbej).
    std::vector<bool> positionsInUse() const;

private:
    std::vector<mPoint*> m_points;  // by position, from 1
    struct Range {
        const QStringList* contour;
        std::size_t first;
        std::size_t end;
    };
    std::span<const int> positionsOf(const Range& range) const;

    std::vector<int> m_positions;
    // Each contour's range of m_positions, in the walk's order, and its place there.
    std::vector<Range> m_ranges;
    std::unordered_map<const QStringList*, std::size_t> m_walkIndex;
};
