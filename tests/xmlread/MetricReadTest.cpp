#include <gtest/gtest.h>

#include "XmlReadFixture.h"
#include "app/AppState.h"
#include "model/mDocument.h"

namespace {

using Keys = QStringList;

class MetricReadTest : public XmlReadFixture {};

TEST_F(MetricReadTest, PolylineFormGivesTheWholeRingWithItsLengthAndInnerContour)
{
    const auto project = openFixture(QStringLiteral("polyline.xml"));
    ASSERT_TRUE(project);
    const mPolygon& land = parcel(*project);
    EXPECT_EQ(land.ColMetric, (Keys{"1", "2", "3", "4", "1"}));
    EXPECT_EQ(project->ColMetric, land.ColMetric);
    EXPECT_EQ(land.UNIDPol, 11);
    EXPECT_DOUBLE_EQ(land.PS_PerimetrUch, 400.0);

    ASSERT_EQ(land.ColVn.Count(), 1);
    const auto& inner = *land.ColVn.Item(1);
    EXPECT_EQ(inner.ColMetric, (Keys{"5", "6", "7", "5"}));
    EXPECT_EQ(inner.Vn_ID, QStringLiteral("c%1").arg(inner.UNIDPol));
    EXPECT_DOUBLE_EQ(inner.vnSquare, 0.02);
    EXPECT_DOUBLE_EQ(inner.vnPerimetr, 68.28);
    EXPECT_TRUE(outcome.warnings.isEmpty());
}

TEST_F(MetricReadTest, PointsAreKeyedByUidpWithTheAxesSwapped)
{
    const auto project = openFixture(QStringLiteral("polyline.xml"));
    ASSERT_TRUE(project);
    const cPoints& pool = project->colPoints;
    EXPECT_EQ(pool.Count(), 8);

    const mPoint& first = *pool.Item_ID(QStringLiteral("1"));
    EXPECT_EQ(first.p_Id, QStringLiteral("1"));
    EXPECT_EQ(first.xml_ID, 1);
    EXPECT_DOUBLE_EQ(first.H, 101.5);
    EXPECT_DOUBLE_EQ(first.Mx, 0.07);  // the file's MY
    EXPECT_DOUBLE_EQ(first.My, 0.05);  // the file's MX
    EXPECT_DOUBLE_EQ(first.MH, 0.1);
    EXPECT_EQ(first.xml_Desc, QStringLiteral("межовий знак"));
    EXPECT_EQ(first.xml_NM, QStringLiteral("1"));

    const mPoint& swapped = *pool.Item_ID(QStringLiteral("8"));
    EXPECT_DOUBLE_EQ(swapped.Y_Full(), 105.25);
    EXPECT_DOUBLE_EQ(swapped.X_Full(), 7.5);

    // Of two points with one UIDP the first stays.
    const mPoint& repeated = *pool.Item_ID(QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(repeated.X_Full(), 100.0);
    EXPECT_EQ(repeated.xml_NM, QStringLiteral("4"));
}

TEST_F(MetricReadTest, ControlPointsAndThePolylineIndex)
{
    const auto project = openFixture(QStringLiteral("polyline.xml"));
    ASSERT_TRUE(project);
    for (const auto& [key, control] : {std::pair{"3", true}, {"8", true}, {"1", false}})
        EXPECT_EQ(project->colPoints.Item_ID(QLatin1String(key))->PrznCntrlPoint, control) << key;

    // Of two polylines with one ULID the first stays.
    EXPECT_EQ(loader.colPolylines().Count(), 2);
    EXPECT_EQ(XmlOps::selectNodes(loader.colPolylines().Item(QStringLiteral("11")), QStringLiteral(".//P")).size(), 5u);
}

TEST_F(MetricReadTest, SegmentFormChainsEverySegment)
{
    const auto project = openFixture(QStringLiteral("segments.xml"));
    ASSERT_TRUE(project);
    const mPolygon& land = parcel(*project);
    EXPECT_EQ(land.ColMetric, (Keys{"1", "2", "3", "4", "1"}));
    EXPECT_DOUBLE_EQ(land.PS_PerimetrUch, 140.0);
    EXPECT_GT(land.UNIDPol, 1);  // drawn from the project's counter, not a segment's ULID

    ASSERT_EQ(land.ColVn.Count(), 1);
    const auto& inner = *land.ColVn.Item(1);
    EXPECT_EQ(inner.ColMetric, (Keys{"5", "6", "7", "8", "5"}));
    EXPECT_DOUBLE_EQ(inner.vnSquare, 0.01);
    EXPECT_DOUBLE_EQ(inner.vnPerimetr, 40.0);
}

TEST_F(MetricReadTest, OnlyTheFirstParcelIsReadFromItsOwnLines)
{
    const auto project = openFixture(QStringLiteral("segments.xml"));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->colPolygons.Count(), 1);
    EXPECT_EQ(project->colDocuments.Count(), 1);
    // The second parcel's line (5-6) stays out of the first parcel's contour.
    EXPECT_FALSE(parcel(*project).ColMetric.contains(QStringLiteral("6")));
    // The first ParcelInfo left the document with the parcel; the second left it unread,
    // with all the file ties to it, which the project does not hold.
    EXPECT_FALSE(XmlOps::isAttached(parcel(*project).ParcelInfo()));
    EXPECT_FALSE(find(project->mDOMDocument.root(), "//ParcelInfo"));
    EXPECT_EQ(project->xmlSourceLeftOut, QStringLiteral("участок 0006"));
}

TEST_F(MetricReadTest, TwoPolylinesInEitherDirectionKeepEveryVertexAndThePerimeter)
{
    const auto project = openFixture(QStringLiteral("two_lines.xml"));
    ASSERT_TRUE(project);
    const mPolygon& land = parcel(*project);
    EXPECT_EQ(land.ColMetric, (Keys{"1", "2", "3", "4", "5", "1"}));
    EXPECT_DOUBLE_EQ(land.PS_PerimetrUch, 400.0);
}

TEST_F(MetricReadTest, MissingPointIsLeftOutAndReportedWithTheFile)
{
    const auto project = openFixture(QStringLiteral("missing_point.xml"));
    ASSERT_TRUE(project);
    EXPECT_EQ(parcel(*project).ColMetric, (Keys{"1", "2", "4", "1"}));
    ASSERT_EQ(outcome.warnings.size(), 1);
    EXPECT_TRUE(outcome.warnings.front().contains(fixture(QStringLiteral("missing_point.xml"))));
    EXPECT_TRUE(outcome.warnings.front().contains(QStringLiteral("точки 3 в файле нет; прочитаны точки 1, 2, 4, 1")))
        << outcome.warnings.front().toStdString();
}

TEST_F(MetricReadTest, TheParcelBelongsToTheOneDocument)
{
    app().flagFilling = true;
    const auto project = openFixture(QStringLiteral("polyline.xml"));
    ASSERT_TRUE(project);
    const mPolygon& land = parcel(*project);
    const mDocument& document = *project->colDocuments.Item(1);
    EXPECT_EQ(land.LinkDoc, document.Doc_ID);
    EXPECT_TRUE(document.LinkPolygon.Exists(land.Pol_ID));
    EXPECT_TRUE(land.mVisible);
    EXPECT_TRUE(land.Linked);
    EXPECT_TRUE(land.mFilling);
    EXPECT_TRUE(project->xmlLoad);
    EXPECT_EQ(app().curProj, project);
}

}  // namespace
