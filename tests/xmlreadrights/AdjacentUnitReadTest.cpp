/*
 * Opens landrights.xml before each test and checks its three neighbours in colSmejnik: a person
 * along one polyline, an entity joined from segments, and a neighbour with neither lines nor
 * description. It also checks that their blocks are held apart from the parcel's emptied
 * AdjacentUnits.
 */
#include <gtest/gtest.h>

#include "LandRightsFixture.h"
#include "model/mPolygon.h"
#include "model/mSmejnik.h"

namespace {

class AdjacentUnitReadTest : public LandRightsFixture {
protected:
    void SetUp() override
    {
        LandRightsFixture::SetUp();
        project = openFixture(QStringLiteral("landrights.xml"));
        ASSERT_TRUE(project);
        // The count is asserted so that neighbour(1) to neighbour(3) are always there.
        ASSERT_EQ(project->colSmejnik.Count(), 3);
    }

    // Positions start at 1.
    mSmejnik& neighbour(int position) const { return *project->colSmejnik.Item(position); }

    std::shared_ptr<mProj> project;
};

TEST_F(AdjacentUnitReadTest, PersonAlongOnePolyline)
{
    mSmejnik& person = neighbour(1);
    EXPECT_EQ(person.UNIDPol, 31);
    EXPECT_EQ(person.ColMetric, QStringList({"2", "3"}));
    EXPECT_FALSE(person.urlico);
    EXPECT_EQ(person.SMjkod, QStringLiteral("1234567890"));
    EXPECT_EQ(person.SMjNamePib, QStringLiteral("Петренко Іванович")) << "one blank for a missing first name";
    EXPECT_EQ(person.NM_PibVlasn, person.SMjNamePib) << "a blank description takes the name";
    EXPECT_EQ(textAt(person.AdjacentUnitInfo(), "CadastralNumber"), QStringLiteral("3221280800:03:004:0124"));
}

TEST_F(AdjacentUnitReadTest, EntityAlongSegmentsKeepsItsDescription)
{
    mSmejnik& entity = neighbour(2);
    EXPECT_EQ(entity.ColMetric, QStringList({"3", "4", "9", "1"}));
    // A contour joined from several lines draws a number of its own rather than taking one line's
    // ULID.
    EXPECT_NE(entity.UNIDPol, 51);
    EXPECT_TRUE(entity.urlico) << "the entity after the person decides";
    EXPECT_EQ(entity.SMjkod, QStringLiteral("87654321"));
    EXPECT_EQ(entity.SMjNamePib, QStringLiteral("Лісгосп"));
    EXPECT_EQ(entity.NM_PibVlasn, QStringLiteral("Землі лісового фонду"));
}

TEST_F(AdjacentUnitReadTest, NeighbourWithoutLinesOrDescription)
{
    mSmejnik& council = neighbour(3);
    EXPECT_TRUE(council.ColMetric.isEmpty());
    // Without lines the neighbour still gets a positive number, different from the entity's.
    EXPECT_GT(council.UNIDPol, 0);
    EXPECT_NE(council.UNIDPol, neighbour(2).UNIDPol);
    EXPECT_EQ(council.NM_PibVlasn, QStringLiteral("Сільрада"));
}

TEST_F(AdjacentUnitReadTest, BlocksAreHeldApartFromTheParcelBlock)
{
    // The save empties the parcel's "AdjacentUnits"; the adjacent parcels' blocks must
    // not go with it.
    const XmlElem units = find(project->colPolygons.Item(1)->ParcelInfo(), "//AdjacentUnits");
    ASSERT_TRUE(units);
    EXPECT_TRUE(childNames(units).isEmpty());
    // Every neighbour still holds its own AdjacentUnitInfo after the parcel's list has been
    // emptied.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(XmlOps::name(neighbour(i).AdjacentUnitInfo()), QStringLiteral("AdjacentUnitInfo"));
}

}  // namespace
