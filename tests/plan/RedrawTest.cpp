/*
 * Checks what memObj::Redraw paints into the back bitmap and what it leaves on the model. Each
 * test turns on layers in app().planLayers, builds contours with the fixture helpers and calls
 * show() for the one-pixel-a-metre view. It then reads pixel colours back through at() or
 * coloursIn(), so a wrong draw order, colour or clipping shows as a wrong pixel. Redraw also
 * writes state that the tests inspect directly: each adjacent parcel's colour, each contour's
 * label centre and bitmap outline, and which outlines and points end up selected or visible.
 * Rasters come in through planUnderlays() hooks.
 */
#include <QPainter>
#include <gtest/gtest.h>

#include "PlanFixture.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mVnutrKontur.h"
#include "plan/ColorRef.h"
#include "plan/ObjectHitTests.h"
#include "plan/PlanUnderlays.h"

namespace {

// Fixed colours the expectations compare pixels against; red, magenta and yellow are the turns
// that adjacent parcels take.
const QColor kRed(255, 0, 0);
const QColor kMagenta(255, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255);
// The hatch colour the raster test expects for a filled parcel.
const QColor kBlue(0, 0, 255);
// The drawRasters hooks below paint this colour, so wherever it shows, the raster layer came
// through.
const QColor kRasterStandIn(10, 200, 10);

class RedrawTest : public PlanFixture {
protected:
    // The colours of the pixels of a world rectangle, each once.
    QSet<QRgb> coloursIn(double x1, double y1, double x2, double y2) const
    {
        // Steps one metre at a time in each direction with both ends included, so a 19-metre
        // square reads 20 × 20 pixels under show()'s mapping.
        QSet<QRgb> colours;
        for (double x = x1; x <= x2; ++x)
            for (double y = y1; y <= y2; ++y) colours.insert(at(x, y).rgb());
        return colours;
    }
    // Reads back the colour that Redraw stored in the adjacent parcel, which is set even when the
    // line lies off the bitmap.
    static QColor adjacentColour(const mSmejnik& adjacent) { return ColorRef::toColor(adjacent.mColor); }
    const PlanColors& colours() const { return app().planColors; }
};

// Each contour overlaps the one before it, and each sampled spot is one where only the draw order
// decides the colour. Giving the restriction and lease kinds distinct selection fills lets their
// pixels tell those layers apart.
TEST_F(RedrawTest, LayersLieInTheirOrder)
{
    PlanLayers& layers = app().planLayers;
    layers.kv = layers.dil = layers.sm = layers.ug = layers.rs = layers.sl = true;
    PlanColors& c = app().planColors;
    c.restriction.selFill = QColor(1, 2, 3);
    c.lease.selFill = QColor(4, 5, 6);
    // The project's own outline, drawn with the quarter pen, runs partly outside the parcel, so
    // both its uncovered part and its covered part can be sampled.
    project->ColMetric = addPoints(*project, {{50, 2}, {50, 98}, {3, 98}, {3, 2}});
    addParcel(*project, {{10, 10}, {90, 10}, {90, 90}, {10, 90}})->setMSelected(true);
    addAdjacent(*project, {{15, 80}, {85, 80}});
    addLandUse(*project, mUgodie::kLandUse, {{20, 20}, {40, 20}, {40, 40}, {20, 40}})->setMSelected(true);
    addLandUse(*project, mUgodie::kRestriction, {{30, 30}, {50, 30}, {50, 50}, {30, 50}})->setMSelected(true);
    addLandUse(*project, mUgodie::kSublease, {{45, 45}, {60, 45}, {60, 60}, {45, 60}})->setMSelected(true);
    // A kind that none of the layers checked here uses; the parcel shows through at (75, 25), so
    // such a land use is not painted.
    addLandUse(*project, QStringLiteral("Другое"), {{70, 20}, {80, 20}, {80, 30}, {70, 30}})->setMSelected(true);
    show();

    EXPECT_EQ(at(50, 7), colours().quarterPen);         // the quarter outline outside the parcel
    EXPECT_EQ(at(50, 15), colours().parcelSelFill);     // ... under the parcel
    EXPECT_EQ(at(50, 80), kRed);                        // the adjacent parcel over the parcel
    EXPECT_EQ(at(25, 25), colours().landUse.selFill);   // the land use over the parcel
    EXPECT_EQ(at(35, 35), QColor(1, 2, 3));             // the restriction over the land use
    EXPECT_EQ(at(48, 46), QColor(4, 5, 6));             // the sublease, in the lease layer, over both
    EXPECT_EQ(at(75, 25), colours().parcelSelFill);     // a land use of no known kind is not drawn
    EXPECT_EQ(at(20 - 3, 20), colours().pointPen);      // the vertex markers on top
    EXPECT_EQ(at(20, 20), colours().pointFill);
    // useCurrent keeps the colours of the last kind drawn, which here are the sublease's lease
    // colours.
    EXPECT_EQ(app().planColors.useCurrent.selFill, QColor(4, 5, 6));  // the last layer drawn
    EXPECT_TRUE(project->mSelected());

    // With that layer off, the sublease square shows the parcel beneath, so the sublease is drawn
    // only in that layer.
    layers.sl = false;
    canvas.Redraw();
    EXPECT_EQ(at(55, 55), colours().parcelSelFill);
}

// The first project's restriction square lies under the second project's unselected parcel. Plain
// parcel fill at (30, 30) means the first project's land uses were not painted again after the
// later project.
TEST_F(RedrawTest, ALaterProjectLiesOverAnEarlierOneWhoseLandUsesAreDrawnOnce)
{
    app().planLayers.dil = app().planLayers.rs = true;
    addLandUse(*project, mUgodie::kRestriction, {{20, 20}, {40, 20}, {40, 40}, {20, 40}})->setMSelected(true);
    const auto second = open();
    addParcel(*second, {{10, 10}, {90, 10}, {90, 90}, {10, 90}});
    show();
    EXPECT_EQ(at(30, 30), colours().parcelFill);
}

// Each case opens one project per count and adds that many lines, one every ten metres. Colours
// take red, magenta and yellow in turn across all projects. With four lines the last one is
// magenta where the turn would give red, a fifth line keeps the turn's magenta, and a single line
// is red.
TEST_F(RedrawTest, AdjacentParcelsTakeTheThreeColoursInTurnAcrossProjects)
{
    app().planLayers.sm = true;
    const struct {
        std::vector<int> counts;
        std::vector<QColor> expected;
    } cases[] = {
        {{5}, {kRed, kMagenta, kYellow, kRed, kMagenta}},
        {{4}, {kRed, kMagenta, kYellow, kMagenta}},
        {{1}, {kRed}},
        {{2, 2}, {kRed, kMagenta, kYellow, kMagenta}},
    };
    for (const auto& c : cases) {
        // Clearing the project list between cases lets each case start its colours again from red.
        app().colProjs->Clear();
        std::vector<std::shared_ptr<mSmejnik>> adjacent;
        for (int count : c.counts) {
            const auto into = open();
            for (int i = 0; i < count; ++i) {
                // The height counts lines across all projects, so each line gets its own row and
                // the check at (50, y) hits only that line.
                const double y = 10.0 * double(adjacent.size() + 1);
                adjacent.push_back(addAdjacent(*into, {{10, y}, {90, y}}));
            }
        }
        show();
        for (std::size_t i = 0; i < adjacent.size(); ++i) {
            EXPECT_EQ(adjacentColour(*adjacent[i]), c.expected[i]) << c.counts.size() << " projects, line " << i;
            EXPECT_EQ(at(50, 10.0 * double(i + 1)), c.expected[i]) << c.counts.size() << " projects, line " << i;
        }
    }
}

// A line far outside the bitmap is not drawn but still takes its colour.
TEST_F(RedrawTest, AnAdjacentParcelOutsideTheBitmapStillCountsItsColour)
{
    app().planLayers.sm = true;
    // Far beyond the 300-metre bitmap, yet this line takes the first colour and pushes the visible
    // line on to the second.
    const auto far = addAdjacent(*project, {{5000, 5000}, {6000, 5000}});
    const auto near = addAdjacent(*project, {{10, 50}, {90, 50}});
    show();
    EXPECT_EQ(adjacentColour(*far), kRed);
    EXPECT_EQ(at(50, 50), kMagenta);
}

// The raster hook fills the visible middle third of the 300-pixel bitmap over its full height. A
// hatched parcel lets the raster through between its blue hatch lines, a parcel with mFilling off
// is filled solid, and a selected parcel is filled solid even when hatched.
TEST_F(RedrawTest, FillsHatchesAndSelectionOverARaster)
{
    app().planLayers.dil = app().planLayers.rst = true;
    planUnderlays().drawRasters = [](QPainter& painter, const memObj&) {
        painter.fillRect(painter.device()->width() / 3, 0, 100, 300, kRasterStandIn);
    };
    const auto hatched = addParcel(*project, {{5, 5}, {30, 5}, {30, 30}, {5, 30}});
    hatched->mFilling = true;
    addParcel(*project, {{40, 5}, {65, 5}, {65, 30}, {40, 30}})->mFilling = false;
    const auto selected = addParcel(*project, {{70, 5}, {95, 5}, {95, 30}, {70, 30}});
    selected->mFilling = true;
    selected->setMSelected(true);
    show();

    // Only blue and the raster colour may appear, so the hatched parcel puts no background or
    // parcel fill under its lines.
    EXPECT_EQ(coloursIn(8, 8, 27, 27), (QSet<QRgb>{kBlue.rgb(), kRasterStandIn.rgb()}));
    EXPECT_EQ(coloursIn(43, 8, 62, 27), QSet<QRgb>{colours().parcelFill.rgb()});
    EXPECT_EQ(coloursIn(74, 10, 90, 25), QSet<QRgb>{colours().parcelSelFill.rgb()});
    EXPECT_EQ(at(50, 50), kRasterStandIn);

    // Without the raster layer, the gaps in the hatch show the background.
    app().planLayers.rst = false;
    canvas.Redraw();
    EXPECT_EQ(coloursIn(8, 8, 27, 27), (QSet<QRgb>{kBlue.rgb(), colours().back.rgb()}));
}

// The inner contour's outline is drawn in its colorZ, checked on its lower side at (45, 30).
// Inside it, red cross lines lie over the parcel's selection fill; no hole is cut.
TEST_F(RedrawTest, InnerContoursShowARedCrossHatchOverTheFill)
{
    app().planLayers.dil = true;
    const auto parcel = addParcel(*project, {{10, 10}, {90, 10}, {90, 90}, {10, 90}});
    auto hole = std::make_shared<mVnutrKontur>();
    hole->setLinkProj(project);
    hole->colorZ = 0xFF00;
    hole->ColMetric = addPoints(*project, {{30, 30}, {60, 30}, {60, 60}, {30, 60}});
    parcel->ColVn.Add(QStringLiteral("c1"), hole);
    parcel->setMSelected(true);
    show();

    EXPECT_EQ(coloursIn(33, 33, 57, 57), (QSet<QRgb>{kRed.rgb(), colours().parcelSelFill.rgb()}));
    EXPECT_EQ(at(45, 30), QColor(0, 255, 0));
    EXPECT_EQ(at(20, 20), colours().parcelSelFill);
}

// The loop runs with the point-name layer off and then on. The markers appear either way, the text
// of T15 appears beside its point only with the layer on, and the point left hidden draws nothing
// at all.
TEST_F(RedrawTest, PointNamesOnlyWithTheirLayerAndHiddenPointsNotAtAll)
{
    const auto shown = project->colPoints.Add(30, 50);
    shown->mVisible = true;
    shown->xml_Desc = QStringLiteral("T15");
    const auto hidden = project->colPoints.Add(70, 50);
    hidden->xml_Desc = QStringLiteral("T16");
    for (const bool names : {false, true}) {
        app().planLayers.pnt = names;
        show();
        EXPECT_EQ(at(27, 50), colours().pointPen);
        EXPECT_EQ(at(30, 50), colours().pointFill);
        EXPECT_EQ(coloursIn(34, 35, 55, 53).contains(colours().pointText.rgb()), names);
        EXPECT_EQ(coloursIn(60, 35, 95, 60), QSet<QRgb>{colours().back.rgb()});
    }
}

TEST_F(RedrawTest, AGrabbedPointIsFilledRed)
{
    // A marked point takes pointMarkedFill at its centre instead of pointFill.
    const auto point = project->colPoints.Add(30, 50);
    point->mVisible = true;
    point->setMarked(true);
    show();
    EXPECT_EQ(at(30, 50), colours().pointMarkedFill);
}

// Redraw records the label centre in mCntX and mCntY, here the square's middle. The owner's name
// reaches the label through the document: the document's LinkOwner names the owner, and the
// parcel's LinkDoc names the document.
TEST_F(RedrawTest, ASelectedParcelIsLabelledWithItsNumberAndItsOwner)
{
    app().planLayers.dil = true;
    const auto parcel = addParcel(*project, {{10, 10}, {90, 10}, {90, 90}, {10, 90}});
    parcel->SC_NomUch = QStringLiteral("17");
    parcel->setMSelected(true);
    show();
    // Centred 10 pixels below the centre (50, 50); nothing above without an owner.
    const QRgb label = colours().parcelText.rgb();
    EXPECT_TRUE(coloursIn(40, 33, 60, 46).contains(label));
    EXPECT_FALSE(coloursIn(20, 54, 80, 80).contains(label));
    EXPECT_EQ(parcel->mCntX, 50);
    EXPECT_EQ(parcel->mCntY, 50);

    const auto document = project->colDocuments.Add();
    const auto owner = project->colOwners.Add();
    owner->NM_PibVlasn = QStringLiteral("Іваненко");
    document->LinkOwner.Add(owner->Vl_ID, owner->Vl_ID);
    parcel->LinkDoc = document->Doc_ID;
    canvas.Redraw();
    EXPECT_TRUE(coloursIn(20, 54, 80, 66).contains(label));
}

// mCntX and mCntY are cached. Moving every point by 40 metres leaves the label at (20, 20) until
// flagMod is set, and the next Redraw then recomputes it as (60, 60) and draws the text there.
TEST_F(RedrawTest, ALabelStaysUntilTheContourSaysItMoved)
{
    app().planLayers.ug = true;
    const auto landUse = addLandUse(*project, mUgodie::kLandUse, {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    landUse->LC_NomBudKv = QStringLiteral("1");
    landUse->CN_KodUgF6Zem = QStringLiteral("16.00");
    landUse->setMSelected(true);
    show();
    EXPECT_EQ(QPointF(landUse->mCntX, landUse->mCntY), QPointF(20, 20));
    for (const QString& key : landUse->ColMetric) {
        const auto point = project->colPoints.Item_ID(key);
        point->setPosition(point->X_Full() + 40, point->Y_Full() + 40);
    }
    canvas.Redraw();
    EXPECT_EQ(QPointF(landUse->mCntX, landUse->mCntY), QPointF(20, 20));
    landUse->flagMod = true;
    canvas.Redraw();
    EXPECT_EQ(QPointF(landUse->mCntX, landUse->mCntY), QPointF(60, 60));
    EXPECT_TRUE(coloursIn(45, 55, 75, 65).contains(colours().landUse.text.rgb()));
}

// The first project's outline ends in a key that names no point, so it is neither drawn nor
// selected and its points stay hidden. The second project's complete triangle is drawn with the
// quarter pen and selected, and its points are made visible.
TEST_F(RedrawTest, TheQuarterLayerSelectsOnlyOutlinesItDraws)
{
    app().planLayers.kv = true;
    const auto second = open();
    second->ColMetric = addPoints(*second, {{10, 10}, {20, 10}, {20, 20}});
    const QStringList broken = addPoints(*project, {{30, 30}, {40, 30}});
    project->ColMetric = broken;
    project->ColMetric << QStringLiteral("_404");
    show();
    EXPECT_FALSE(project->mSelected());
    EXPECT_FALSE(project->colPoints.Item_ID(broken[0])->mVisible);
    EXPECT_EQ(at(35, 30), colours().back);
    EXPECT_TRUE(second->mSelected());
    EXPECT_TRUE(second->colPoints.Item_ID(1)->mVisible);
    EXPECT_EQ(at(15, 10), colours().quarterPen);
}

// At the deepest zoom a parcel's far corners lie billions of pixels away; what shows of it
// is still exact, and nothing strays across the bitmap.
TEST_F(RedrawTest, OutlinesReachingFarBeyondTheBitmapAreDrawnExactly)
{
    app().planLayers.dil = app().planLayers.sm = true;
    addParcel(*project, {{0, 0}, {1e6, 0}, {0, 1e6}})->setMSelected(true);
    addParcel(*project, {{5e5, 5e5}, {6e5, 5e5}, {6e5, 6e5}})->setMSelected(true);
    addAdjacent(*project, {{-1e6, 0.006}, {1e6, 0.006}});
    canvas.setViewExtX(100);
    canvas.setViewExtY(100);
    canvas.ResizeMem();
    showWorld(-0.015, 0.015, 0.03);  // 3333 pixels a metre, the world origin in the middle

    // Maps a world point with the canvas's own DevKoord, so the checks hold at this zoom, where
    // show()'s fixed mapping does not apply.
    const auto colourAt = [&](double x, double y) {
        qint32 px = 0, py = 0;
        canvas.DevKoord(x, y, px, py);
        return pixel(px, py);
    };
    // World x = 0.04 lies in the bitmap's margin beyond the view, yet the large triangle still
    // fills there. The other side of each leg and the far corner show background, and the line at
    // y = 0.006 runs red on both sides.
    EXPECT_EQ(colourAt(0.01, 0.01), colours().parcelSelFill);
    EXPECT_EQ(colourAt(0.04, 0.002), colours().parcelSelFill);
    EXPECT_EQ(colourAt(-0.01, 0.01), colours().back);
    EXPECT_EQ(colourAt(0.01, -0.01), colours().back);
    EXPECT_EQ(colourAt(-0.04, -0.04), colours().back);
    EXPECT_EQ(colourAt(-0.04, 0.006), kRed);
    EXPECT_EQ(colourAt(0.04, 0.006), kRed);
}

// After the view moved, a parcel now outside the bitmap is not hit where it showed before.
TEST_F(RedrawTest, AParcelLeftOutsideTheBitmapKeepsNoOldOutline)
{
    app().planLayers.dil = true;
    const auto parcel = addParcel(*project, {{10, 10}, {90, 10}, {90, 90}, {10, 90}});
    show();
    // The view moves 5000 metres east, leaving the parcel outside the bitmap, so bitmap (150,
    // 150), which showed its middle before, must no longer hit it.
    showWorld(5000, 5100, 100);
    PlanHitTests::testPnt(*parcel, QPoint(150, 150));
    EXPECT_FALSE(parcel->mSelected());
    showWorld(0, 100, 100);
    PlanHitTests::testPnt(*parcel, QPoint(150, 150));
    EXPECT_TRUE(parcel->mSelected());
}

// The redraw remembers where each contour's points are; every kind of edit shows at the next.
TEST_F(RedrawTest, EveryEditOfAContourShowsAtTheNextRedraw)
{
    // Under show(), world (x, y) is bitmap (100 + x, 200 − y), so the triangle's outline is (110,
    // 190), (120, 190), (120, 180).
    app().planLayers.dil = true;
    const auto parcel = addParcel(*project, {{10, 10}, {20, 10}, {20, 20}});
    const QStringList elsewhere = addPoints(*project, {{50, 50}, {60, 50}, {60, 60}});
    show();
    const auto outline = [&] { return parcel->mDevPts; };
    EXPECT_EQ(outline(), (std::vector<QPointF>{{110, 190}, {120, 190}, {120, 180}}));

    project->colPoints.Item_ID(parcel->ColMetric[0])->setPosition(0, 0);  // a point moved
    canvas.Redraw();
    EXPECT_EQ(outline().front(), QPointF(100, 200));

    parcel->ColMetric = elsewhere;  // other points, the pool unchanged
    canvas.Redraw();
    EXPECT_EQ(outline(), (std::vector<QPointF>{{150, 150}, {160, 150}, {160, 140}}));

    // A key with no point yet is left out of mDevPts; once a point with that key exists, the next
    // Redraw appends it at (155, 130).
    parcel->ColMetric << QStringLiteral("_77");  // a key naming no point yet
    canvas.Redraw();
    EXPECT_EQ(outline().size(), 3u);
    project->colPoints.Add(55, 70, 0, 0, 0, 0, QStringLiteral("_77"));
    canvas.Redraw();
    EXPECT_EQ(outline().back(), QPointF(155, 130));
}

// With no project open and none current, Redraw still runs the raster hook and the screen shows
// its result.
TEST_F(RedrawTest, WithNoProjectTheUnderlaysStillShow)
{
    app().colProjs->Clear();
    app().curProj.reset();
    app().planLayers.rst = true;
    planUnderlays().drawRasters = [](QPainter& painter, const memObj&) {
        painter.fillRect(0, 0, 300, 300, kRasterStandIn);
    };
    show();
    EXPECT_EQ(canvas.screenImage().pixelColor(50, 50), kRasterStandIn);
}

}  // namespace
