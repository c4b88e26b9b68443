#include <gtest/gtest.h>

#include <optional>

#include "MetricFixture.h"
#include "formats/xml/SavingXmlMetric.h"
#include "model/xml/XmlKeptLineLines.h"

namespace {

// Lines an exchange file drew that the model holds no contour for (a neighbour's
// conflict, a further piece of an outline) name, in a save, a line of that save running
// through their points in their order, whatever numbers the save gives them; or else a
// line of their own after the save's lines.
class KeptLineLinesTest : public MetricFixture {
protected:
    void SetUp() override
    {
        MetricFixture::SetUp();
        c = points({{0, 0}, {40, 0}, {40, 40}, {0, 40}});
        far = points({{100, 0}, {100, 10}});
        parcel({c[0], c[1], c[2], c[3], c[0]});
        adjacent({c[1], c[2]});
    }

    // The metric of a save with the lines kept; the printed metric in file.
    void save(const std::vector<XmlKeptLineLines::Kept>& kept)
    {
        XmlElem metric = element("MetricInfo");
        saved = std::make_unique<SavingXmlMetric>(
            *project, std::make_unique<XmlContourPoints>(*project, XmlKeptLineLines::pointsOf(kept)),
            metric.append_child("PointInfo"), metric.append_child("Polyline"), metric.append_child("ControlPoint"),
            kept);
        file = printed(metric, saved->splices());
    }

    QStringList c;
    QStringList far;
    std::unique_ptr<SavingXmlMetric> saved;
    XmlElem file;
};

TEST_F(KeptLineLinesTest, AKeptLineNamesTheLineThatRunsThroughItsPoints)
{
    // The outline is the line 1 (points 1-2-3-4-1), the neighbour's the line 2 (2-3);
    // the points only kept lines name are listed after the others (5, 6).
    const struct {
        const char* what;
        QStringList points;
        bool whole;
        std::optional<XmlKeptLineLines::Reference> expected;
    } cases[] = {
        {"the outline whole", {c[0], c[1], c[2], c[3], c[0]}, true, {{1, 1, 1}}},
        {"the neighbour's line whole", {c[1], c[2]}, true, {{2, 2, 3}}},
        {"a stretch of the outline", {c[2], c[3]}, false, {{1, 3, 4}}},
        {"a stretch of the outline across its end", {c[3], c[0], c[1]}, false, {{1, 4, 2}}},
        {"the outline from a point back to it", {c[2], c[3], c[0], c[1], c[2]}, false, {{1, 3, 3}}},
        {"a stretch against every line's direction", {c[1], c[0]}, false, {{3, 2, 1}}},
        {"a stretch of no contour", {far[0], far[1]}, true, {{4, 5, 6}}},
        {"the same stretch named by its ends", {far[0], far[1]}, false, {{4, 5, 6}}},
        {"one point", {c[0]}, false, std::nullopt},
    };
    std::vector<XmlKeptLineLines::Kept> kept;
    for (const auto& each : cases) kept.push_back({&each.points, each.whole});
    save(kept);
    ASSERT_TRUE(saved->keptLines());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const auto reference = saved->keptLines()->referenceOf(kept[i]);
        ASSERT_EQ(reference.has_value(), cases[i].expected.has_value());
        if (!reference) continue;
        EXPECT_EQ(reference->ulid, cases[i].expected->ulid);
        EXPECT_EQ(reference->from, cases[i].expected->from);
        EXPECT_EQ(reference->to, cases[i].expected->to);
    }
    // The lines of their own come after the save's, each once, with its length.
    EXPECT_EQ(texts(file, "Polyline/PL/ULID"), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(texts(file, "Polyline/PL[3]/Points/P"), (QStringList{"2", "1"}));
    EXPECT_EQ(texts(file, "Polyline/PL[3]/Length"), QStringList{"40.00"});
    EXPECT_EQ(texts(file, "Polyline/PL[4]/Points/P"), (QStringList{"5", "6"}));
    EXPECT_EQ(texts(file, "Polyline/PL[4]/Length"), QStringList{"10.00"});
    EXPECT_EQ(texts(file, "PointInfo/Point/UIDP"), (QStringList{"1", "2", "3", "4", "5", "6"}));
}

// Saved edge by edge, a stretch of one edge names that edge's segment in its direction;
// a longer one has a line of its own.
TEST_F(KeptLineLinesTest, InSegmentModeAnEdgeNamesItsSegment)
{
    app().settings.prznOtr = true;
    const QStringList edge{c[2], c[3]};
    const QStringList longer{c[2], c[3], c[0]};
    const std::vector<XmlKeptLineLines::Kept> kept{{&edge, false}, {&longer, false}};
    save(kept);
    ASSERT_TRUE(saved->keptLines());
    const auto onEdge = saved->keptLines()->referenceOf(kept[0]);
    ASSERT_TRUE(onEdge);
    EXPECT_EQ(texts(file, QStringLiteral("Polyline/PL[ULID=%1]/Points/P").arg(onEdge->ulid).toUtf8().constData()),
              (QStringList{"3", "4"}));
    const auto own = saved->keptLines()->referenceOf(kept[1]);
    ASSERT_TRUE(own);
    EXPECT_EQ(texts(file, QStringLiteral("Polyline/PL[ULID=%1]/Points/P").arg(own->ulid).toUtf8().constData()),
              (QStringList{"3", "4", "1"}));
    EXPECT_EQ(texts(file, "Polyline/PL/ULID").last(), QString::number(own->ulid));
}

}  // namespace
