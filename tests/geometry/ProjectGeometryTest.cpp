/*
 * Exercises the project-level geometry routines on a ModelFixture project: the point net built
 * from contours, the outer outline of the quarter with its area and perimeter, clearing contour
 * metrics, the catalogue run, the correction that inserts pool points into sides, point analysis
 * and project transformation. Points go into the project pool through the fixture's helpers and
 * contours refer to them by key, so each test builds its pool first and its contours after.
 * Several routines write to shared application state, such as app().katalog, app().settings and
 * the prompts the fixture records, and tests read those back after the call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/mdlCompensation.h"
#include "geometry/mdlGeomKv.h"
#include "geometry/mdlGeometry.h"
#include "geometry/mdlRaschet.h"
#include "geometry/mdlTestPoint.h"
#include "support/ProjectFixture.h"

namespace {
// Returns the keys at the given positions in the order the positions are listed, so a contour can
// be written as indexes into the pool.
QStringList pick(const QStringList& keys, std::initializer_list<int> positions)
{
    QStringList picked;
    for (int p : positions) picked << keys[p];
    return picked;
}

// Two 10 m squares side by side at plane coordinates; the pool also holds an unused point.
class TwoParcels : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // Relative to the first point, keys 0 to 3 are the western square clockwise from its
        // north-west corner, 4 and 5 extend it 10 m east, and key 6 sits about 500 m away, linked
        // to nothing.
        keys = addPoints({{3300000, 5600010}, {3300010, 5600010}, {3300010, 5600000}, {3300000, 5600000},
                          {3300020, 5600010}, {3300020, 5600000}, {3300500, 5600500}});
        west = addParcel(pick(keys, {0, 1, 2, 3}));
        // The eastern parcel reuses keys 1 and 2, so the side between them is shared by both
        // contours.
        east = addParcel(pick(keys, {1, 4, 5, 2}));
    }
    QStringList keys;
    std::shared_ptr<mPolygon> west, east;
};

TEST_F(TwoParcels, PointNetFromEveryContour)
{
    auto adjacent = project->colSmejnik.Add();
    adjacent->ColMetric = pick(keys, {3, 0, 6});
    mdlGeomKv::BuildPointNet(project.get());
    // Each ring adds a point's next neighbour before its previous one, skipping keys already
    // present: key 1 gets 2 and 0 from the western ring, then only 4 from the eastern one, where
    // its other neighbour 2 is already listed.
    EXPECT_EQ(neighbourKeys(keys[1]), pick(keys, {2, 0, 4}));
    EXPECT_EQ(neighbourKeys(keys[2]), pick(keys, {3, 1, 5}));
    EXPECT_EQ(neighbourKeys(keys[6]), pick(keys, {0}));  // an open line's end
    // The adjacent contour is taken as an open line, so its two ends, keys 3 and 6, are not
    // joined.
    EXPECT_FALSE(neighbourKeys(keys[3]).contains(keys[6]));

    adjacent->ColMetric.clear();
    mdlGeomKv::BuildPointNet(project.get());
    // The rebuild starts from empty lists, so links from the cleared adjacent contour do not
    // survive it.
    EXPECT_TRUE(neighbourKeys(keys[6]).isEmpty());
}

TEST_F(TwoParcels, PointNetOfParcelsLeavesOtherContoursOut)
{
    auto landUse = project->colUgodies.Add();
    landUse->ColMetric = pick(keys, {0, 6, 3});
    auto hole = std::make_shared<mVnutrKontur>();
    hole->ColMetric = pick(keys, {4, 6});
    west->ColVn.Add("V_1", hole);
    mdlGeomKv::BuildPointNetPolygons(project.get());
    // BuildPointNetPolygons takes only parcel rings, so the land use and the hole leave key 6
    // unlinked.
    EXPECT_TRUE(neighbourKeys(keys[6]).isEmpty());
    mdlGeomKv::BuildPointNet(project.get());
    // The hole {4, 6} gives 6 one neighbour, 4, since its next and previous are the same key; the
    // land use {0, 6, 3} then adds 3 and 0.
    EXPECT_EQ(neighbourKeys(keys[6]), pick(keys, {4, 3, 0}));  // the hole comes before land uses
}

TEST_F(TwoParcels, QuarterOutlineAreaAndPerimeter)
{
    mdlGeomKv::KvOutline(project.get());
    // The shared side 1-2 is left out and the outline runs clockwise from the north-west corner.
    EXPECT_EQ(project->ColMetric, pick(keys, {0, 1, 4, 5, 2, 3}));
    // The net built for tracing is emptied again afterwards.
    for (const auto& point : project->colPoints) EXPECT_TRUE(point->m_NetCol.empty());
    EXPECT_TRUE(prompts.shown().empty());

    ASSERT_TRUE(mdlGeomKv::CalcKvAreaPerim(project.get()));
    // Two 10 m squares give 200 m², reported as 0.02, and the outer sides add up to 6 × 10 = 60.
    EXPECT_DOUBLE_EQ(project->AB_SQkv, 0.02);
    EXPECT_DOUBLE_EQ(project->PB_Perimetr, 60);
}

TEST_F(TwoParcels, QuarterFieldsStayWhenTheOutlineCannotBeMeasured)
{
    project->AB_SQkv = 1.5;
    project->PB_Perimetr = 7;
    // On failure the earlier values 1.5 and 7 stay, both for an empty outline and for one naming a
    // key that is not in the pool.
    EXPECT_FALSE(mdlGeomKv::CalcKvAreaPerim(project.get()));  // empty outline
    project->ColMetric = QStringList{keys[0], "_999", keys[2]};
    EXPECT_FALSE(mdlGeomKv::CalcKvAreaPerim(project.get()));
    EXPECT_EQ(project->AB_SQkv, 1.5);
    EXPECT_EQ(project->PB_Perimetr, 7);
}

TEST_F(ProjectFixture, OutlineOfParcelsTouchingAtOnePoint)
{
    const QStringList k = addPoints({{0, 10}, {10, 10}, {10, 0}, {0, 0}, {20, 0}, {20, -10}, {10, -10}});
    addParcel(pick(k, {0, 1, 2, 3}));
    addParcel(pick(k, {2, 4, 5, 6}));
    mdlGeomKv::KvOutline(project.get());
    // The touching point, key 2, is walked through twice, once into the south-eastern parcel and
    // once back out of it.
    EXPECT_EQ(project->ColMetric, pick(k, {0, 1, 2, 4, 5, 6, 2, 3}));
    ASSERT_TRUE(mdlGeomKv::CalcKvAreaPerim(project.get()));
    EXPECT_DOUBLE_EQ(project->AB_SQkv, 0.02);
    // Eight 10 m sides make 80; the area is again 200 m².
    EXPECT_DOUBLE_EQ(project->PB_Perimetr, 80);
}

TEST_F(ProjectFixture, SingleParcelIsCleanedAndTracedClockwise)
{
    // Listed counterclockwise from the south-west, with a repeated key and a closing copy.
    const QStringList k = addPoints({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    auto parcel = addParcel(pick(k, {0, 1, 1, 2, 3, 0}));
    mdlGeomKv::KvOutline(project.get());
    // The repeated key and the closing copy are removed from the parcel's own list.
    EXPECT_EQ(parcel->ColMetric, pick(k, {0, 1, 2, 3}));
    // Keys 2 and 3 are equally far north, so the start is key 2, the first in pool order, at (10,
    // 10); from there the outline goes south first.
    EXPECT_EQ(project->ColMetric, pick(k, {2, 1, 0, 3}));
}

TEST_F(ProjectFixture, OutlineIsKeptWhenNoneCanBeTraced)
{
    const QStringList k = addPoints({{0, 0}, {10, 0}});
    project->ColMetric = k;
    mdlGeomKv::KvOutline(project.get());  // no parcel at all
    EXPECT_EQ(project->ColMetric, k);
    // With nothing to trace the earlier outline is kept and one prompt says so.
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown()[0].text.contains(QStringLiteral("Прежний контур сохранён")));
}

TEST_F(ProjectFixture, ClearingContours)
{
    QStringList ring;
    // 40 points on a 100 m circle; the step of 0.157 rad covers 40 × 0.157 = 6.28 rad, about one
    // full turn.
    for (int i = 0; i < 40; ++i) ring << project->colPoints.Add(std::cos(i * 0.157) * 100, std::sin(i * 0.157) * 100)->p_Id;
    auto parcel = addParcel(ring);
    auto landUse = project->colUgodies.Add();
    landUse->ColMetric = ring.mid(0, 5);
    auto hole = std::make_shared<mVnutrKontur>();
    hole->ColMetric = ring.mid(10, 3);
    landUse->ColVn.Add("V_1", hole);
    auto adjacent = project->colSmejnik.Add();
    adjacent->ColMetric = ring.mid(20, 4);
    project->ColMetric = ring.mid(0, 3);

    mdlGeomKv::ClearSmejnikMetric(project.get());
    // Only adjacent contours are emptied here; the parcel keeps all 40 keys.
    EXPECT_TRUE(adjacent->ColMetric.isEmpty());
    EXPECT_EQ(parcel->ColMetric.size(), 40);
    mdlGeomKv::ClearAllMetric(project.get());
    EXPECT_TRUE(parcel->ColMetric.isEmpty());
    EXPECT_TRUE(landUse->ColMetric.isEmpty());
    EXPECT_TRUE(hole->ColMetric.isEmpty());
    // Parcels, land uses and the holes of land uses are emptied, while the project's own outline
    // and the point pool are left as they were.
    EXPECT_EQ(project->ColMetric, ring.mid(0, 3));
    EXPECT_EQ(project->colPoints.Count(), 40);
}

TEST_F(ProjectFixture, ClearingWithAnEmptyPool)
{
    auto parcel = addParcel({"_1", "_2"});
    auto adjacent = project->colSmejnik.Add();
    adjacent->ColMetric = {"_1", "_2"};
    mdlGeomKv::ClearAllMetric(project.get());
    // With an empty pool ClearAllMetric leaves the parcel untouched, while ClearSmejnikMetric
    // still empties the adjacent contour.
    EXPECT_EQ(parcel->ColMetric.size(), 2);
    mdlGeomKv::ClearSmejnikMetric(project.get());
    EXPECT_TRUE(adjacent->ColMetric.isEmpty());
}

TEST_F(ProjectFixture, CatalogueRunReplacesTheWholePreviousCatalogue)
{
    const QStringList square = addPoints({{3000, 5010}, {3010, 5010}, {3010, 5000}, {3000, 5000}});
    app().katalog = mdlRaschet::RaschetKatalog(project.get(), square);
    // A 10 m square gives 100 m², reported as 0.01.
    EXPECT_DOUBLE_EQ(app().katalog.katPlosad, 0.01);
    EXPECT_EQ(app().katalog.katUgolVnGrad[2], 90);

    // A second contour stops at its third point, which lies at (0, 0).
    QStringList stopping = square.mid(0, 2);
    stopping << project->colPoints.Add(0.001, 0.002)->p_Id << square[3];
    app().katalog = mdlRaschet::RaschetKatalog(project.get(), stopping);
    const Katalog& k = app().katalog;
    // The second run's result replaces the whole catalogue: the count is 4, the area 0, and every
    // angle and direction entry is 0, with nothing left over from the first run.
    EXPECT_EQ(k.katKol, 4);
    EXPECT_EQ(k.katPlosad, 0);
    ASSERT_EQ(k.katUgolVnGrad.size(), 5u);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(k.katUgolVnGrad[static_cast<size_t>(i)], 0) << i;
        EXPECT_EQ(k.katDirGrad[static_cast<size_t>(i)], 0) << i;
    }
}

TEST_F(TwoParcels, CorrectionInsertsSidePointsIntoEveryContourThatPassesThem)
{
    const QString onCommonSide = addPoints({{3300010, 5600004}})[0];
    const QString onWestNorth = addPoints({{3300003, 5600010}})[0];
    auto landUse = project->colUgodies.Add();
    landUse->ColMetric = pick(keys, {0, 1, 2, 3});
    QStringList progress;
    // The callback receives each progress line.
    mdlCompensation::KorrAll(project.get(), [&](const QString& text) { progress << text; });
    // Key onWestNorth lies on the northern side 0-1 and key onCommonSide on side 1-2, so both go
    // into the western parcel in order along its sides.
    EXPECT_EQ(west->ColMetric, (QStringList{keys[0], onWestNorth, keys[1], onCommonSide, keys[2], keys[3]}));
    // In the eastern ring the shared side is the closing side from key 2 back to key 1, so
    // onCommonSide is appended at the end.
    EXPECT_EQ(east->ColMetric, (QStringList{keys[1], keys[4], keys[5], keys[2], onCommonSide}));
    EXPECT_EQ(landUse->ColMetric, west->ColMetric);
    // One more dot for each of the three contours, two parcels and one land use, then an empty
    // line.
    EXPECT_EQ(progress, (QStringList{"Коррекция .", "Коррекция ..", "Коррекция ...", ""}));
    // Only the two points added in this test join the seven from SetUp; the correction reuses
    // existing keys and adds no points.
    EXPECT_EQ(project->colPoints.Count(), 9);
}

TEST_F(ProjectFixture, CorrectionProgressDotsRunOneToEight)
{
    const QStringList k = addPoints({{0, 0}, {10, 0}, {10, 10}});
    for (int i = 0; i < 6; ++i) addParcel(k);
    for (int i = 0; i < 4; ++i) project->colUgodies.Add()->ColMetric = k;
    QStringList dots;
    // mid(10) drops the 10-character prefix of the progress text and keeps only the dots.
    mdlCompensation::KorrAll(project.get(), [&](const QString& text) { dots << text.mid(10); });
    // Ten contours, six parcels and four land uses: the dots climb to eight, wrap to one, and an
    // empty line ends the run.
    EXPECT_EQ(dots, (QStringList{".", "..", "...", "....", ".....", "......", ".......", "........", ".", "..", ""}));
}

TEST_F(ProjectFixture, CorrectionSkipsAContourWithAnUnknownKey)
{
    const QStringList k = addPoints({{0, 10}, {10, 10}, {10, 0}, {5, 10}});
    auto parcel = addParcel({k[0], k[1], "_77", k[2]});
    // k[3] at (5, 10) lies on the side from k[0] to k[1], yet nothing is inserted because the
    // contour names a key that is not in the pool.
    mdlCompensation::KorrPolygon(*parcel);
    EXPECT_EQ(parcel->ColMetric, (QStringList{k[0], k[1], "_77", k[2]}));
}

TEST_F(TwoParcels, PointAnalysisMarksForeignSidePointsUntilCorrected)
{
    const QString onCommonSide = addPoints({{3300010, 5600004}})[0];
    east->ColMetric << onCommonSide;  // a vertex of the eastern parcel only
    std::vector<std::pair<QString, QString>> lines;
    EXPECT_TRUE(
        mdlTestPoint::TestPoints(project.get(), [&](const QString& a, const QString& b) { lines.emplace_back(a, b); }));
    // TestPoints flags a point that lies on a side of a contour it is not a vertex of; here that
    // is the western parcel's side 1-2.
    EXPECT_TRUE(project->colPoints.Item_ID(onCommonSide)->prznErrB);
    EXPECT_FALSE(project->colPoints.Item_ID(keys[0])->prznErrB);
    EXPECT_TRUE(prompts.shown().empty());
    // With two parcels, the first progress line reports 50% after the first one; the last pair is
    // empty.
    EXPECT_EQ(lines.front(), std::make_pair(QStringLiteral("Анализ точек участков"), QStringLiteral("Выполнено - 50%")));
    EXPECT_EQ(lines.back(), std::make_pair(QString(), QString()));

    mdlCompensation::KorrAll(project.get());
    // After the correction the point is a vertex of both contours, so the run finds nothing,
    // returns false, clears the earlier flag and shows a single prompt saying no errors were
    // found.
    EXPECT_FALSE(mdlTestPoint::TestPoints(project.get()));
    EXPECT_FALSE(project->colPoints.Item_ID(onCommonSide)->prznErrB);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, QStringLiteral("Ошибки не найдены"));
}

TEST_F(ProjectFixture, PointAnalysisMarksNearDuplicates)
{
    const QStringList k = addPoints({{100, 100}, {100.005, 100}, {0, 50}, {0.01, 50}});
    // Points 0.005 m apart are both flagged; 0.01 m apart does not count, so the second pair stays
    // clear.
    EXPECT_TRUE(mdlTestPoint::TestPoints(project.get()));
    EXPECT_TRUE(project->colPoints.Item_ID(k[0])->prznErrB);
    EXPECT_TRUE(project->colPoints.Item_ID(k[1])->prznErrB);
    EXPECT_FALSE(project->colPoints.Item_ID(k[2])->prznErrB);
    EXPECT_FALSE(project->colPoints.Item_ID(k[3])->prznErrB);
    EXPECT_TRUE(mdlTestPoint::NearPointExists(project.get(), 100, 100));
    EXPECT_FALSE(mdlTestPoint::NearPointExists(project.get(), 150, 150));
}

TEST_F(ProjectFixture, PointAnalysisProgressOfTheLandUseStage)
{
    const QStringList k = addPoints({{0, 0}, {10, 0}, {10, 10}});
    for (int i = 0; i < 3; ++i) addParcel(k);
    for (int i = 0; i < 2; ++i) project->colUgodies.Add()->ColMetric = k;
    QStringList landUseLines;
    mdlTestPoint::TestPoints(project.get(), [&](const QString& title, const QString& done) {
        if (title == QStringLiteral("Анализ точек угодий")) landUseLines << done;
    });
    // With two land uses the land-use stage reports 50% and then 100%.
    EXPECT_EQ(landUseLines, (QStringList{"Выполнено - 50%", "Выполнено - 100%"}));
}

TEST(PointAnalysis, NothingWithoutAProject)
{
    // Plain TEST: it uses the application state directly and clears the current project, so every
    // call below gets a null project.
    app().curProj.reset();
    // Each routine must return without effect on a null project; only TestPoints has a result, and
    // it is false.
    EXPECT_FALSE(mdlTestPoint::TestPoints(app().curProj.get()));
    mdlCompensation::KorrAll(app().curProj.get());
    mdlGeomKv::KvOutline(app().curProj.get());
    mdlGeomKv::BuildPointNet(app().curProj.get());
}

TEST_F(ProjectFixture, TransformProjShiftsRotatesAndMarksModified)
{
    mdlGeometry::TransformProj(*project, 0, 0, 0, 0, 0);
    // Even with an empty pool the call marks the project modified.
    EXPECT_TRUE(project->iPrModify());
    const QStringList k = addPoints({{10, 20}, {11, 20}});
    mdlGeometry::TransformProj(*project, 5, 2, 0, 0, 0);
    // The point added as (11, 20) reads back 13 and 25, so the shift 5 lands on Y_Full and the
    // shift 2 on X_Full.
    EXPECT_EQ(project->colPoints.Item_ID(k[1])->X_Full(), 13);
    EXPECT_EQ(project->colPoints.Item_ID(k[1])->Y_Full(), 25);
    mdlGeometry::TransformProj(*project, 0, 0, -90, 12, 25);
    EXPECT_NEAR(project->colPoints.Item_ID(k[1])->X_Full(), 12, 1e-6);
    // About the centre (12, 25), the point (13, 25) lies at offset (1, 0); the -90 turn moves it
    // to offset (0, 1), that is (12, 26).
    EXPECT_NEAR(project->colPoints.Item_ID(k[1])->Y_Full(), 26, 1e-6);
}
}  // namespace

namespace {
TEST_F(ProjectFixture, CorrectionUsesTheSensitivitySetting)
{
    // 0.0014 m off the oblique side: |A x + B y + C| is 0.02 there.
    const QStringList k = addPoints({{3300000, 5600000}, {3300010, 5600010}, {3300010, 5600000}, {3300005.001, 5600004.999}});
    auto parcel = addParcel(k.mid(0, 3));
    app().settings.Chuvstvit = 0.01;
    mdlCompensation::KorrAll(project.get());
    // The tolerance comes from app().settings.Chuvstvit and is compared with |A x + B y + C|, not
    // with the distance: 0.02 is above 0.01, so nothing is inserted.
    EXPECT_EQ(parcel->ColMetric, k.mid(0, 3));
    app().settings.Chuvstvit = 3;
    mdlCompensation::KorrAll(project.get());
    // With 3 the same point passes and goes between k[0] and k[1].
    EXPECT_EQ(parcel->ColMetric, (QStringList{k[0], k[3], k[1], k[2]}));
}
}  // namespace
