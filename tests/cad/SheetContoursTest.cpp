/*
 * Tests how the parcel contour, its cut sides and the restriction contours are drawn on a sheet
 * held by SheetFixture, for the late-bound routines and for their nanoCAD twins. Each test fills
 * the sheet state through the helpers below: the scale, the centre, the plan extents and the
 * reference lists koorUch and koorUg. It then calls one mdlAcadFunction routine and reads back the
 * entities by layer with on<>, the prompts shown and the error flag. The radius of 0.5 set in
 * SetUp is both the radius of every point circle and the distance each cut end moves, so every
 * expected 0.5 depends on it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SheetFixture.h"
#include "app/Init.h"
#include "cad/SheetContours.h"
#include "platform/drawing/CadCircle.h"
#include "platform/drawing/CadHatch.h"
#include "platform/drawing/CadLine.h"
#include "platform/drawing/CadPolyline.h"

namespace {

// Measures in the plane only; z is ignored, so points that differ only in height count as equal.
double distance(const CadPoint& a, const CadPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

class SheetContoursTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        // Every expected circle radius and cut length of 0.5 in these tests comes from this value.
        app().settings.RadiusA = 0.5;
    }
    // The parcel's extents and scale as the scale step leaves them.
    void settlePlan(double scale, const Vertices& parcel)
    {
        setContour(parcel);
        sheet().planScale = scale;
        sheet().sheetCentreX = 86;
        sheet().sheetCentreY = 205;
        // The extents start from the first vertex and the loop widens them, so the parcel must
        // hold at least one vertex.
        sheet().planMinX = sheet().planMaxX = parcel[0].first;
        sheet().planMinY = sheet().planMaxY = parcel[0].second;
        for (const auto& [x, y] : parcel) {
            sheet().planMinX = std::min(sheet().planMinX, x), sheet().planMaxX = std::max(sheet().planMaxX, x);
            sheet().planMinY = std::min(sheet().planMinY, y), sheet().planMaxY = std::max(sheet().planMaxY, y);
        }
    }
    // World and sheet coincide: scale 1, no offset.
    void identityTransform() { placePlan(1, 0, 0, 0, 0); }
    void setParcelReference(const Vertices& parcel)
    {
        sheet().koorUchX = eastings(parcel);
        sheet().koorUchY = northings(parcel);
    }
    void setRestriction(const Vertices& contour)
    {
        setContour(contour);
        sheet().koorUgX = eastings(contour);
        sheet().koorUgY = northings(contour);
    }
};

// Every vertex has its circle, drawn as the start of its outgoing side, and every side ends
// on the rims of its two circles; the last side closes the contour.
TEST_F(SheetContoursTest, ParcelContourCutsEverySideAtThePointCircles)
{
    attachAutoCad({"Формат А4(В)"});
    const Vertices parcel{{1000, 5000}, {1000, 5120}, {1300, 5120}, {1300, 5000}};
    settlePlan(5, parcel);
    mdlAcadFunction::DrawKontur();
    EXPECT_FALSE(sheet().flagCadError);
    // The offsets are the centre of the extents divided by the scale: x is (1000 + 1300) / 2 / 5 =
    // 230 and y is (5000 + 5120) / 2 / 5 = 1012.
    EXPECT_DOUBLE_EQ(sheet().sheetOffsetX, 1150.0 / 5);
    EXPECT_DOUBLE_EQ(sheet().sheetOffsetY, 5060.0 / 5);
    const auto circles = on<CadCircle>("Пункт");
    const auto lines = on<CadLine>("Контур");
    ASSERT_EQ(circles.size(), 4u);
    ASSERT_EQ(lines.size(), 4u);
    // For the first vertex, 1000 / 5 − 230 + 86 = 56 and 5000 / 5 − 1012 + 205 = 193; the opposite
    // corner gives 116 and 217 in the same way.
    const std::vector<CadPoint> centres{{56, 193, 0}, {56, 217, 0}, {116, 217, 0}, {116, 193, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(distance(circles[i]->Center(), centres[i]), 0, 1e-9) << i;
        EXPECT_EQ(circles[i]->Radius(), 0.5);
        EXPECT_NEAR(distance(lines[i]->StartPoint(), centres[i]), 0.5, 1e-9) << i;
        // The modulo sends the last side back to the first centre, which is how the closing side
        // is checked.
        EXPECT_NEAR(distance(lines[i]->EndPoint(), centres[(i + 1) % 4]), 0.5, 1e-9) << i;
        EXPECT_EQ(lines[i]->StartPoint().z, 0);
    }
    EXPECT_EQ(drawing().Layers().Item(QStringLiteral("Пункт"))->Lineweight(), 15);
    EXPECT_EQ(drawing().ActiveLayer()->Name(), "Контур");
    EXPECT_EQ(drawing().ActiveLinetype()->Name(), "Default");
    EXPECT_TRUE(prompts.shown().empty());
}

// Shorter than two radii: both ends still move by the radius and pass each other.
TEST_F(SheetContoursTest, ShortSideRunsBackwards)
{
    attachNanoCad();
    identityTransform();
    CadPoint a{10, 10, 0}, b{10.6, 10, 0};
    // AddLineCut moves its arguments in place. With a side of 0.6 and a radius of 0.5, a moves to
    // 10.5 and b to 10.1, so the drawn line points back from a toward b.
    mdlAcadFunction::AddLineCut(a, b);
    EXPECT_NEAR(a.x, 10.5, 1e-9);
    EXPECT_NEAR(b.x, 10.1, 1e-9);
    const auto line = app().cad.acadEnt.as<CadLine>();
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->StartPoint().x, 10.5, 1e-9);
    EXPECT_NEAR(line->EndPoint().x, 10.1, 1e-9);
    CadPoint c{0, 0, 0}, d{0, 3, 0};
    // The typed twin cuts in the same way but keeps its entity in nanoEnt, not acadEnt; a side of
    // length 3 becomes 0.5 to 2.5.
    mdlAcadFunction::AddLineCutNano(c, d);
    EXPECT_NEAR(c.y, 0.5, 1e-9);
    EXPECT_NEAR(d.y, 2.5, 1e-9);
    EXPECT_EQ(app().cad.nanoEnt.as<CadLine>()->EndPoint().y, d.y);
}

// A scale answer without a number leaves the scale at 0: the late-bound contour tells and
// flags it, its twin passes it on and leaves the flag alone.
TEST_F(SheetContoursTest, ScaleOfZeroFailsTheContour)
{
    attachAutoCad();
    settlePlan(0, {{0, 0}, {10, 0}, {10, 10}});
    mdlAcadFunction::DrawKontur();
    EXPECT_TRUE(sheet().flagCadError);
    EXPECT_EQ(drawing().ModelSpace().Count(), 0);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "Ошибка при построении контура");
    EXPECT_EQ(prompts.shown()[0].title, Init::AppTitle());

    sheet().flagCadError = false;
    // The twin neither flags nor prompts, so the count stays at the one prompt shown by the
    // late-bound routine.
    EXPECT_ANY_THROW(mdlAcadFunction::DrawKonturNano());
    EXPECT_FALSE(sheet().flagCadError);
    EXPECT_EQ(prompts.shown().size(), 1u);
}

TEST_F(SheetContoursTest, ContourWithAMissingVertexIsToldOnce)
{
    attachAutoCad();
    settlePlan(1, {{0, 0}, {10, 0}, {10, 10}});
    // With three vertices, sides 1–2 and 2–3 are drawn before the side to the missing fourth
    // vertex fails.
    sheet().koorCount = 4;  // one more than the lists hold
    mdlAcadFunction::DrawKontur();
    EXPECT_TRUE(sheet().flagCadError);
    EXPECT_EQ(prompts.texts(), QStringList{"Ошибка при построении контура"});
    EXPECT_EQ(on<CadLine>("Контур").size(), 2u);  // what was drawn stays
}

// The parcel (0, 0) (100.001, 0) (100.001, 100) (0, 100); each case one side of a
// restriction from vertex 1 to vertex 2. Cut ends move by the radius toward the other end.
TEST_F(SheetContoursTest, RestrictionSideRuleInBothTwins)
{
    attachNanoCad();
    identityTransform();
    // The easting 100.001 is chosen so that the coordinate format decides whether 100.004 matches
    // it.
    setParcelReference({{0, 0}, {100.001, 0}, {100.001, 100}, {0, 100}});
    const struct {
        const char* what;
        const char* format;
        Vertices side;
        bool lateDraws;
        bool cutA;
        bool cutB;
        bool nanoDraws;
    } cases[] = {
        {"parcel side", "0.00", {{0, 0}, {100.001, 0}}, false, false, false, false},
        {"reversed", "0.00", {{100.001, 0}, {0, 0}}, false, false, false, false},
        {"closing side", "0.00", {{0, 100}, {0, 0}}, false, false, false, false},
        {"rounds alike", "0.00", {{100.004, 100}, {100.001, 0}}, false, false, false, false},
        {"rounds apart", "0.000", {{100.004, 100}, {100.001, 0}}, true, false, true, true},
        {"diagonal", "0.00", {{0, 0}, {100.001, 100}}, true, true, true, false},
        {"to an inner point", "0.00", {{0, 100}, {50, 50}}, true, true, false, true},
        {"from an inner point", "0.00", {{50, 50}, {100.001, 100}}, true, false, true, true},
        {"inner only", "0.00", {{50, 50}, {60, 50}}, true, false, false, true},
    };
    // Under "0.00" both 100.004 and 100.001 read 100.00, so "rounds alike" joins two parcel
    // vertices and is left out. Under "0.000" they differ, and only the end at (100.001, 0) is a
    // parcel vertex and gets cut. A diagonal between two parcel vertices is drawn with both ends
    // cut by the late-bound routine, but the twin leaves it out.
    for (const auto& c : cases) {
        app().settings.okrCoord = QString::fromLatin1(c.format);
        // The side's two ends become restriction vertices 1 and 2, the indices passed to the
        // routines and to IsContourPoint.
        setRestriction(c.side);
        for (const bool nano : {false, true}) {
            const int before = drawing().ModelSpace().Count();
            CadPoint a{c.side[0].first, c.side[0].second, 0}, b{c.side[1].first, c.side[1].second, 0};
            // These copies let the test measure how far each end moved after the call changes a
            // and b.
            const CadPoint a0 = a, b0 = b;
            if (nano) mdlAcadFunction::AddLineCutObmegNano(a, b, 1, 2);
            else mdlAcadFunction::AddLineCutObmeg(a, b, 1, 2);
            // A side counts as drawn only when the model space grows by exactly one entity.
            const bool drawn = drawing().ModelSpace().Count() == before + 1;
            EXPECT_EQ(drawn, nano ? c.nanoDraws : c.lateDraws) << c.what << (nano ? " nano" : "");
            if (!drawn) continue;
            EXPECT_NEAR(distance(a, a0), c.cutA ? 0.5 : 0, 1e-9) << c.what;
            EXPECT_NEAR(distance(b, b0), c.cutB ? 0.5 : 0, 1e-9) << c.what;
            // An end is cut exactly when its vertex lies on the parcel, so in every drawn case
            // this matches cutA.
            EXPECT_EQ(mdlAcadFunction::IsContourPoint(1), c.cutA) << c.what;
        }
    }
}

TEST_F(SheetContoursTest, VertexAndSideTests)
{
    // Because the last vertex repeats the first, parcel vertices 4 and 5 form the closing side (0,
    // 10)–(0, 0).
    setParcelReference({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});  // the last repeats the first
    sheet().koorUgX = {0, 10, 10, 5, 0};
    sheet().koorUgY = {10, 0, 10, 5, 0};
    EXPECT_TRUE(mdlAcadFunction::IsContourPoint(1));
    EXPECT_FALSE(mdlAcadFunction::IsContourPoint(4));
    EXPECT_TRUE(mdlAcadFunction::IsContourSide(1, 5));   // (0, 10)–(0, 0) through the repeated vertex
    EXPECT_TRUE(mdlAcadFunction::IsContourSide(5, 2));   // (0, 0)–(10, 0)
    EXPECT_FALSE(mdlAcadFunction::IsContourSide(1, 2));  // a diagonal
    EXPECT_FALSE(mdlAcadFunction::IsContourSide(4, 1));
    // Index 6 lies past the five restriction vertices listed, and the lookup throws
    // std::out_of_range.
    EXPECT_THROW(mdlAcadFunction::IsContourPoint(6), std::out_of_range);
    setParcelReference({{0, 10}});
    EXPECT_TRUE(mdlAcadFunction::IsContourPoint(1));
    EXPECT_FALSE(mdlAcadFunction::IsContourSide(1, 1));  // one vertex makes no side
}

class RestrictionTest : public SheetContoursTest {
protected:
    // The sheet attached as AutoCAD, or as nanoCAD for the typed twin.
    void prepare(bool nano)
    {
        if (nano) attachNanoCad({"Формат А4(В)"});
        else attachAutoCad({"Формат А4(В)"});
        identityTransform();
        const Vertices parcel{{0, 0}, {0, 40}, {40, 40}, {40, 0}};
        // Sides 1–2 and 2–3 of the restriction lie on this parcel. Side 3–4 leaves (40, 40) and
        // reaches the inner point (20, 10), and side 4–1 returns from there to (0, 0).
        setParcelReference(parcel);
        // Two sides on the parcel, two across it.
        setRestriction({{0, 0}, {0, 40}, {40, 40}, {20, 10}});
        // The late-bound tests expect the restriction lines on this layer.
        sheet().layerUgKontur = drawing().Layers().Add(QStringLiteral("Контур ограничений"));
    }
};

TEST_F(RestrictionTest, RestrictionIsHatchedAndItsBoundaryErased)
{
    prepare(false);
    mdlAcadFunction::DrawKonturObmeg(QStringLiteral("Ограничение"));
    const auto lines = on<CadLine>("Контур ограничений");
    ASSERT_EQ(lines.size(), 2u);
    // Only the end at the parcel vertex is cut by the radius; the inner point (20, 10) stays exact
    // on both lines.
    EXPECT_NEAR(distance(lines[0]->StartPoint(), {40, 40, 0}), 0.5, 1e-9);
    EXPECT_EQ(lines[0]->EndPoint(), (CadPoint{20, 10, 0}));
    EXPECT_EQ(lines[1]->StartPoint(), (CadPoint{20, 10, 0}));
    EXPECT_NEAR(distance(lines[1]->EndPoint(), {0, 0, 0}), 0.5, 1e-9);
    // The late-bound routine marks no vertex with a circle.
    EXPECT_TRUE(on<CadCircle>("Пункт").empty());
    const auto hatches = on<CadHatch>("Штриховка ограничений");
    ASSERT_EQ(hatches.size(), 1u);
    EXPECT_EQ(hatches[0]->PatternName(), "ANSI31");
    EXPECT_TRUE(hatches[0]->AssociativeHatch());
    ASSERT_EQ(hatches[0]->NumberOfLoops(), 1);
    // The one loop runs through all four restriction vertices, so the hatch covers the whole
    // restriction, its sides along the parcel included.
    EXPECT_EQ(hatches[0]->loops()[0].vertices.size(), 4u);
    // The boundary built for the hatch is erased afterwards, so only the hatch is left on its
    // layer.
    EXPECT_TRUE(on<CadPolyline>("Штриховка ограничений").empty());
    EXPECT_TRUE(app().cad.acadEnt.isNothing());  // the erased boundary
    EXPECT_EQ(drawing().ActiveLayer()->Name(), "Штриховка ограничений");
}

TEST_F(RestrictionTest, LandUsesAndSwitchedOffHatchingGetNoHatch)
{
    prepare(false);
    mdlAcadFunction::DrawKonturObmeg(QStringLiteral("Угодья"));
    // Hatching is switched off only after the land-use call, which shows that each call on its own
    // draws no hatch. Each call adds the same two lines, four in all.
    app().settings.flagShtrihObmeg = false;
    mdlAcadFunction::DrawKonturObmeg(QStringLiteral("Ограничение"));
    EXPECT_EQ(on<CadLine>("Контур ограничений").size(), 4u);
    EXPECT_TRUE(on<CadHatch>("Штриховка ограничений").empty());
    EXPECT_EQ(drawing().ActiveLayer()->Name(), "Контур ограничений");
}

// The twin draws on "Контур" with circles at the parcel vertices, leaves out every side
// between two parcel vertices and hatches nothing.
TEST_F(RestrictionTest, NanoTwinCirclesParcelVerticesAndLeavesOutTheirSides)
{
    prepare(true);
    mdlAcadFunction::DrawKonturObmegNano();
    // Of the restriction vertices, (0, 0), (0, 40) and (40, 40) lie on the parcel and get circles;
    // (20, 10) does not.
    EXPECT_EQ(on<CadCircle>("Пункт").size(), 3u);
    // Only the two sides that touch (20, 10) are drawn; the two along the parcel are left out.
    EXPECT_EQ(on<CadLine>("Контур").size(), 2u);
    EXPECT_TRUE(on<CadHatch>("Штриховка ограничений").empty());
    EXPECT_EQ(drawing().Layers().Item(QStringLiteral("Пункт"))->Lineweight(), 15);
}

}  // namespace
