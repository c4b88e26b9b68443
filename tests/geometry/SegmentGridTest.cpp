/*
 * Compares SegmentGrid, built from a list of segments and a margin, against brute-force distances.
 * Random quarters mix many short segments with a few long lines and one far-off segment, and each
 * query, whether a point or a path, must return every segment whose true distance is within the
 * margin. Results are checked to be ascending and without repeats, so a binary search can confirm
 * each expected index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "geometry/SegmentGrid.h"

namespace {

using Segment = SegmentGrid::Segment;

double distanceToSegment(const PlanePoint& p, const Segment& s)
{
    // Projects p onto the line of s and clamps t to 0..1, so beyond either end the nearest
    // endpoint is used.
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double squared = dx * dx + dy * dy;
    // A zero-length segment gives t = 0 and the distance to its point a.
    const double t = squared > 0 ? std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / squared, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - s.a.x - t * dx, p.y - s.a.y - t * dy);
}

double cross(const PlanePoint& o, const PlanePoint& a, const PlanePoint& b)
{
    // Positive when b lies left of the line from o through a, negative when right, and zero when
    // the three points are collinear.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double distanceBetween(const Segment& s, const Segment& t)
{
    // Strict signs on both pairs mean the segments properly cross each other.
    const bool crossing =
        cross(s.a, s.b, t.a) * cross(s.a, s.b, t.b) < 0 && cross(t.a, t.b, s.a) * cross(t.a, t.b, s.b) < 0;
    if (crossing) return 0.0;
    // Segments that do not cross are closest at an endpoint of one of them, so the least of the
    // four endpoint distances is the distance between them.
    return std::min(
        {distanceToSegment(s.a, t), distanceToSegment(s.b, t), distanceToSegment(t.a, s), distanceToSegment(t.b, s)});
}

std::vector<Segment> randomQuarter(std::mt19937& random)
{
    // 3000 segments start in a 1000 m square, each reaching up to 15 m along either axis.
    std::uniform_real_distribution<double> across(0, 1000), step(-15, 15);
    std::vector<Segment> segments;
    for (int i = 0; i < 3000; ++i) {
        const PlanePoint a{across(random), across(random)};
        segments.push_back({a, {a.x + step(random), a.y + step(random)}});
    }
    segments.push_back({{0, 0}, {1000, 1000}});
    segments.push_back({{0, 500}, {1000, 500}});
    segments.push_back({{300, 0}, {300, 1000}});
    // A segment far outside the rest stretches the grid's extent.
    segments.push_back({{50000, 50000}, {50010, 50000}});
    return segments;
}

std::vector<int> near(const SegmentGrid& grid, const PlanePoint& p)
{
    // Seeded with -1, so an empty result shows that near replaced the list instead of appending to
    // it.
    std::vector<int> found = {-1};
    grid.near(p, p, found);
    return found;
}

// Short sides of a dense quarter, a few long lines across it and a far-off contour: every
// segment within the margin of a place is found, each once, ascending.
TEST(SegmentGridTest, FindsEverySegmentWithinTheMarginOfAPlace)
{
    std::mt19937 random(7);
    const std::vector<Segment> segments = randomQuarter(random);
    const double margin = 0.02;
    const SegmentGrid grid(segments, margin);

    for (int q = 0; q < 2000; ++q) {
        const Segment& target = segments[size_t(q) % segments.size()];
        // t takes the values 0, 0.5 and 1 in turn: a start, a midpoint or an end.
        const double t = q % 3 / 2.0;
        // The place is moved 0.7 margin along each axis, about 0.99 margin from the chosen point,
        // so the target stays within reach.
        const PlanePoint place{target.a.x + t * (target.b.x - target.a.x) + margin * 0.7,
                               target.a.y + t * (target.b.y - target.a.y) - margin * 0.7};
        const std::vector<int> found = near(grid, place);
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
        EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end());
        for (size_t i = 0; i < segments.size(); ++i) {
            // The check uses 0.99 of the margin, so segments right at the margin's edge are not
            // required.
            if (distanceToSegment(place, segments[i]) <= margin * 0.99) {
                EXPECT_TRUE(std::binary_search(found.begin(), found.end(), int(i)))
                    << "segment " << i << ", place " << q;
            }
        }
        // Bounds how much the grid returns beyond the true matches.
        EXPECT_LT(found.size(), 60u);
    }
}

// Paths long and short, at any slope: every segment within the margin of a point of the
// path is found.
TEST(SegmentGridTest, FindsEverySegmentWithinTheMarginOfAPath)
{
    std::mt19937 random(11);
    const std::vector<Segment> segments = randomQuarter(random);
    const double margin = 0.5;
    const SegmentGrid grid(segments, margin);
    std::uniform_real_distribution<double> across(0, 1000), step(-60, 60);
    std::vector<int> found;
    for (int q = 0; q < 300; ++q) {
        const PlanePoint a{across(random), across(random)};
        // Every tenth path runs from a to its mirror through (500, 500), across the whole quarter.
        const Segment path{
            a, q % 10 == 0 ? PlanePoint{1000 - a.x, 1000 - a.y} : PlanePoint{a.x + step(random), a.y + step(random)}};
        grid.near(path.a, path.b, found);
        for (size_t i = 0; i < segments.size(); ++i) {
            if (distanceBetween(path, segments[i]) <= margin * 0.99) {
                EXPECT_TRUE(std::binary_search(found.begin(), found.end(), int(i)))
                    << "segment " << i << ", path " << q;
            }
        }
    }
}

TEST(SegmentGridTest, WithoutSegmentsFindsNothing)
{
    const SegmentGrid grid({}, 0.01);
    // With no segments even the seed -1 is gone.
    EXPECT_TRUE(near(grid, {0, 0}).empty());
}

}  // namespace
