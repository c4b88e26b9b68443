#include <gtest/gtest.h>

#include <QSet>

#include "MetricFixture.h"
#include "formats/xml/SavingXmlMetric.h"

namespace {

// Every kind of contour, points shared and not, stale running numbers left from an
// earlier file and keys without a point: whatever the file names as a point must be
// in its point list, and every boundary line must name a written polyline.
class MetricReferencesTest : public MetricFixture {
protected:
    void SetUp() override
    {
        MetricFixture::SetUp();
        const QStringList c = points({{0, 0}, {40, 0}, {40, 40}, {0, 40}});
        const QStringList hole = points({{5, 5}, {8, 5}, {8, 8}});
        const QStringList leased = points({{20, 20}, {30, 20}, {30, 30}});
        const QStringList sublet = points({{22, 22}, {28, 22}, {28, 28}});
        const QStringList restricted = points({{1, 1}, {2, 1}});
        const QStringList landUseHole = points({{12, 12}, {14, 12}, {14, 14}});
        const QStringList stray = points({{100, 100}, {101, 100}});
        const QStringList outside = points({{-10, 0}, {-10, 40}});
        for (const auto& point : project->colPoints) point->xml_ID = 900;

        auto owner = parcel({c[0], c[1], QStringLiteral("_404"), c[2], c[3], c[0]});
        inner(*owner, hole);
        auto use = landUse({c[0], c[1], c[2], c[0]}, mUgodie::kLandUse, owner.get());
        inner(*use, landUseHole);
        landUse(leased, mUgodie::kLease, owner.get());
        landUse(sublet, mUgodie::kSublease, owner.get());
        landUse({c[0], restricted[0], restricted[1], c[0]}, mUgodie::kRestriction, owner.get());
        landUse(stray, mUgodie::kLandUse);
        adjacent({c[3], outside[1], outside[0], c[0]});
        adjacent({c[1], c[0]});
        project->colPoints.Item_ID(c[2])->PrznCntrlPoint = true;
        project->colPoints.Item_ID(project->colPoints.Add(500, 500)->p_Id)->PrznCntrlPoint = true;
    }

    // The metric and every block's boundary, as one save writes them.
    XmlElem save()
    {
        XmlElem file = element("File");
        XmlElem metric = child(file, "MetricInfo");
        saved = std::make_unique<SavingXmlMetric>(*project, std::make_unique<XmlContourPoints>(*project),
                                                  child(metric, "PointInfo"), child(metric, "Polyline"),
                                                  child(metric, "ControlPoint"));
        XmlElem blocks = child(file, "Blocks");
        for (const auto& parcelItem : project->colPolygons) parcelItem->CreateXMLBoundary(child(blocks, "Externals"));
        for (const auto& use : project->colUgodies) use->CreateXMLBoundary(child(blocks, "Externals"));
        for (const auto& line : project->colSmejnik) line->CreateXMLBoundary(child(blocks, "AdjacentBoundary"));
        return printed(file, saved->splices());
    }

    XmlElem child(XmlElem parent, const char* name) { return parent.append_child(name); }

    std::unique_ptr<SavingXmlMetric> saved;
};

TEST_F(MetricReferencesTest, EveryReferenceNamesAWrittenPointOrPolyline)
{
    for (const bool segments : {false, true}) {
        SCOPED_TRACE(segments ? "segments" : "polylines");
        app().settings.prznOtr = segments;
        const XmlElem file = save();
        const QStringList numbers = texts(file, "MetricInfo/PointInfo/Point/UIDP");
        const QSet<QString> written(numbers.cbegin(), numbers.cend());
        ASSERT_EQ(written.size(), numbers.size());

        QStringList references = texts(file, "MetricInfo/Polyline/PL/Points/P") + texts(file, "MetricInfo/ControlPoint/P")
                                 + texts(file, "Blocks//Line/FP") + texts(file, "Blocks//Line/TP");
        EXPECT_GT(references.size(), 40);
        for (const QString& number : references) EXPECT_TRUE(written.contains(number)) << number.toStdString();

        const QStringList ulids = texts(file, "MetricInfo/Polyline/PL/ULID");
        const QSet<QString> polylines(ulids.cbegin(), ulids.cend());
        ASSERT_EQ(polylines.size(), ulids.size());
        for (const QString& ulid : texts(file, "Blocks//Line/ULID")) EXPECT_TRUE(polylines.contains(ulid)) << ulid.toStdString();

        // The marked point on a contour is named; the one off every contour is not. The
        // file names at least two: the first other point of the list joins it.
        EXPECT_EQ(texts(file, "MetricInfo/ControlPoint/P"), (QStringList{"3", "1"}));
    }
}

TEST_F(MetricReferencesTest, ClosedTellsWhetherTheWrittenLinesCloseTheRing)
{
    app().settings.prznOtr = true;
    const XmlElem file = save();
    // Parcel, land use, lease and sublease (stored open), restriction, unlisted land
    // use (open); the holes are stored open; adjacent lines are never closed.
    EXPECT_EQ(texts(file, "Blocks/Externals/Boundary/Closed"),
              QStringList({"true", "true", "false", "false", "true", "false"}));
    EXPECT_EQ(texts(file, "Blocks/Externals/Internals/Boundary/Closed"), QStringList({"false", "false"}));
    EXPECT_EQ(texts(file, "Blocks/AdjacentBoundary/Closed"), QStringList({"false", "false"}));
}

}  // namespace
