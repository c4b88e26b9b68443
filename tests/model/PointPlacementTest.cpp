#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "MillimetreVertices.h"
#include "model/PointPlacement.h"
#include "model/cPoints.h"
#include "model/mPoint.h"

// Where a contour's vertices would go is told without adding them, and it is where the pool
// puts them when they are added: on a pool that holds points already and on an empty one,
// for a parcel's dozen vertices (searched one by one) and for thousands (searched through
// cells), on vertices around the millimetre of coincidence, on cell borders and just short
// of a millimetre from one another.

namespace {

using MillimetreVertices::Vertex;

// The first vertices go into both pools as points they hold; the rest, near them or near one
// another, are the contour.
TEST(PointPlacementTest, EachVertexGoesWhereThePoolPutsIt)
{
    std::mt19937_64 random(20261216);
    for (const double origin : {0.0, 5539000.118, -1234.5}) {
        for (const int count : {12, 40, 6000}) {
            for (const int held : {0, count / 2}) {
                SCOPED_TRACE(testing::Message() << "origin " << origin << ", " << count << " vertices, " << held
                                                << " of them points the pool holds");
                const std::vector<Vertex> all = MillimetreVertices::make(random, origin, count);
                cPoints judged, added;
                for (int i = 0; i < held; ++i) {
                    judged.Add(all[i].first, all[i].second);
                    added.Add(all[i].first, all[i].second);
                }
                const int heldPoints = judged.Count();
                PointPlacement placement(&judged, std::size_t(count - held));
                std::vector<double> xs, ys;
                QStringList keys;
                for (int i = held; i < count; ++i) {
                    const auto [x, y] = all[i];
                    const PointPlacement::Position told = placement.place(x, y);
                    const auto point = added.Add(x, y);
                    ASSERT_EQ(told.x, point->X_Full()) << "vertex " << i << " at " << x << ", " << y;
                    ASSERT_EQ(told.y, point->Y_Full()) << "vertex " << i << " at " << x << ", " << y;
                    xs.push_back(x), ys.push_back(y), keys << point->p_Id;
                }
                EXPECT_EQ(judged.Count(), heldPoints) << "the placement added a point";
                // Added by its answers, the points and keys are those of adding each vertex.
                EXPECT_EQ(placement.add(judged, xs, ys, {}), keys);
                EXPECT_EQ(judged.Count(), added.Count());
            }
        }
    }
}

// Huge, infinite and no-number coordinates go where the pool puts them too, searched one by
// one and through cells: a huge one joins its equal, the others join nothing.
TEST(PointPlacementTest, HugeAndInvalidCoordinatesGoWhereThePoolPutsThem)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<Vertex> odd = {{1e300, -1e300}, {1e300, -1e300}, {nan, 0}, {nan, 0}, {inf, 0}, {inf, 0}, {4e16, 5e16}};
    for (const std::size_t filler : {0, 40}) {
        SCOPED_TRACE(testing::Message() << filler << " ordinary vertices first");
        std::vector<Vertex> contour;
        for (std::size_t i = 0; i < filler; ++i) contour.emplace_back(double(i), 0.0);
        contour.insert(contour.end(), odd.begin(), odd.end());
        contour.push_back({4e16, 5e16});
        cPoints judged, added;
        PointPlacement placement(&judged, contour.size());
        std::vector<double> xs, ys;
        QStringList keys;
        for (const auto& [x, y] : contour) {
            const PointPlacement::Position told = placement.place(x, y);
            const auto point = added.Add(x, y);
            EXPECT_EQ(std::isnan(told.x), std::isnan(point->X_Full()));
            if (!std::isnan(told.x)) {
                EXPECT_EQ(told.x, point->X_Full()) << x << ", " << y;
                EXPECT_EQ(told.y, point->Y_Full()) << x << ", " << y;
            }
            xs.push_back(x), ys.push_back(y), keys << point->p_Id;
        }
        EXPECT_EQ(placement.add(judged, xs, ys, {}), keys);
    }
}

// Answers told of a pool that has changed since are not used: the vertices are added afresh,
// and join a point that came meanwhile; the names given key the points made either way.
TEST(PointPlacementTest, APoolChangedSinceIsSearchedAfresh)
{
    const std::vector<double> x = {10, 20, 20.0004, 10}, y = {10, 10, 20, 20};
    const QStringList names = {"a", "b", "c", "d"};
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "a point added after the placement" : "the pool as it was placed in");
        cPoints pool;
        PointPlacement placement(&pool, x.size());
        for (std::size_t i = 0; i < x.size(); ++i) placement.place(x[i], y[i]);
        if (changed) pool.Add(20, 20.0005, 0, 0, 0, 0, "old");
        EXPECT_EQ(placement.add(pool, x, y, names),
                  changed ? QStringList({"a", "b", "old", "d"}) : QStringList({"a", "b", "c", "d"}));
    }
}

}  // namespace
