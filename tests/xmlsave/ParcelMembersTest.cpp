#include <gtest/gtest.h>

#include "formats/xml/ParcelMembers.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "support/ProjectFixture.h"

namespace {

// Of a quarter of two parcels, the first parcel's file names the adjacent parcels whose
// line runs along its boundary, the side from its last vertex back to the first included.
class ParcelMembersTest : public ProjectFixture {
protected:
    std::shared_ptr<mSmejnik> addAdjacent(const QString& name, std::initializer_list<PlanePoint> points)
    {
        auto adjacent = project->colSmejnik.Add();
        adjacent->NM_PibVlasn = name;
        adjacent->ColMetric = addPoints(points);
        return adjacent;
    }
};

TEST_F(ParcelMembersTest, AdjacentParcelsAlongEverySideOfTheBoundaryAreTheParcels)
{
    const auto first = addParcel(addPoints({{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
    addParcel(addPoints({{100, 0}, {100, 10}, {110, 10}, {110, 0}}));
    addAdjacent("вздовж першої сторони", {{0, 3}, {0, 7}});
    addAdjacent("вздовж замикаючої сторони", {{3, 0}, {7, 0}});
    addAdjacent("одна точка на межі", {{10, 5}, {20, 5}});
    addAdjacent("біля другої ділянки", {{100, 3}, {100, 7}});

    QStringList names;
    for (const mSmejnik* adjacent : ParcelMembers::of(*project, *first).adjacentParcels) names << adjacent->NM_PibVlasn;
    EXPECT_EQ(names, QStringList({"вздовж першої сторони", "вздовж замикаючої сторони"}));
}

}  // namespace
