/*
 * Tests the area labels. DrawPlosad labels the current contour lists. DrawPlosadObj labels an
 * inner contour whose points are looked up by key in the project pool. DrawPlosadKrug puts two
 * lines in a circle, and the nano twins label on "Промеры". prepare places the plan at scale 1
 * with the world origin on sheet point (100, 200), so a world point moves by (100, 200). Labels
 * are in hectares, at the middle of the contour's extents, lowered by half the label height.
 */
#include <gtest/gtest.h>

#include "SheetFixture.h"
#include "cad/SheetAreas.h"
#include "model/ContourMeasure.h"
#include "model/mProj.h"
#include "model/mVnutrKontur.h"
#include "platform/drawing/CadCircle.h"
#include "platform/drawing/CadText.h"
#include "platform/text/VbNumber.h"

namespace {

class SheetAreasTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        // Label height 2.5, so labels are lowered by 1.25 and the land-use circle has radius 2.2 ×
        // 2.5 = 5.5.
        app().settings.HeightSquare = 2.5f;
        project = std::make_shared<mProj>();
        app().curProj = project;
    }
    // Sheet = world at 1:1000, shifted so the numbers stay small.
    void prepare(bool nano = false)
    {
        if (nano) attachNanoCad();
        else attachAutoCad();
        placePlan(1, 100, 200, 0, 0);
    }
    std::shared_ptr<mVnutrKontur> innerContour(const Vertices& vertices)
    {
        auto contour = std::make_shared<mVnutrKontur>();
        for (const auto& [x, y] : vertices) contour->ColMetric << project->colPoints.Add(x, y)->p_Id;
        return contour;
    }
    // Reads acadEnt, so it does not see what the nano twins draw.
    const CadText& lastText() { return *app().cad.acadEnt.as<CadText>(); }

    std::shared_ptr<mProj> project;
};

// 12 345.6 m², in hectares with four decimals, centred on the middle of the extents and
// lowered by half the height.
TEST_F(SheetAreasTest, ParcelAreaInHectaresAtTheMiddleOfItsExtents)
{
    prepare();
    // 100 × 123.456 = 12 345.6 m², which is 1.23456 ha, written as "1.2346".
    setContour({{0, 0}, {0, 123.456}, {100, 123.456}, {100, 0}});
    mdlAcadFunction::DrawPlosad(QStringLiteral("Площадь"));
    const auto labels = on<CadText>("Площадь");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->TextString(), "1.2346");
    EXPECT_EQ(labels[0]->HorizontalAlignment(), 1);
    EXPECT_NEAR(labels[0]->TextAlignmentPoint().x, 150, 1e-9);
    // Middle of the extents 61.728, plus 200, minus half the height.
    EXPECT_NEAR(labels[0]->TextAlignmentPoint().y, 200 + 61.728 - 1.25, 1e-9);
    EXPECT_NEAR(labels[0]->Height(), 2.5, 1e-9);
    EXPECT_EQ(labels[0]->StyleName(), "Печатный");
    EXPECT_EQ(labels[0]->ScaleFactor(), 0.9999);
    EXPECT_EQ(drawing().ActiveLayer()->Name(), "Площадь");
    EXPECT_EQ(drawing().ActiveTextStyle()->Name(), "Печатный");

    // The label follows the default locale, which writes a comma here.
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    mdlAcadFunction::DrawPlosad(QStringLiteral("Площадь"));
    EXPECT_EQ(lastText().TextString(), "1,2346");
}

// The middle of an L's extents lies outside the L; every entry of the lists counts.
TEST_F(SheetAreasTest, LabelStandsAtTheMiddleOfTheExtentsNotTheCentroid)
{
    prepare();
    // The area is 100 × 10 + 90 × 10 = 1900 m². The middle of the extents, (50, 50), becomes (150,
    // 250).
    setContour({{0, 0}, {0, 100}, {10, 100}, {10, 10}, {100, 10}, {100, 0}});
    // Lowered to 3, yet the label is still that of all six vertices.
    sheet().koorCount = 3;
    mdlAcadFunction::DrawPlosad(QStringLiteral("Площадь"));
    EXPECT_NEAR(lastText().TextAlignmentPoint().x, 150, 1e-9);
    EXPECT_NEAR(lastText().TextAlignmentPoint().y, 250 - 1.25, 1e-9);
    EXPECT_EQ(lastText().TextString(), "0.1900");
}

// An object's own contour is rounded to okrCoord before its area is taken.
TEST_F(SheetAreasTest, ObjectAreaIsThatOfItsRoundedContour)
{
    prepare();
    const auto hole = innerContour({{0, 0}, {0, 100.004}, {100.004, 100.004}, {100.004, 0}});
    const struct {
        const char* format;
        const char* label;
        double middle;
    } cases[] = {{"0.00", "1.0000", 150}, {"0.000", "1.0001", 150.002}};
    for (const auto& c : cases) {
        app().settings.okrCoord = QString::fromLatin1(c.format);
        mdlAcadFunction::DrawPlosadObj(*hole, QStringLiteral("Площадь вкрапленных"));
        EXPECT_EQ(lastText().Layer(), "Площадь вкрапленных");
        EXPECT_EQ(lastText().TextString(), QString::fromLatin1(c.label)) << c.format;
        EXPECT_NEAR(lastText().TextAlignmentPoint().x, c.middle, 1e-9);
    }
    hole->ColMetric << QStringLiteral("нет такой точки");
    const int before = drawing().ModelSpace().Count();
    // An unknown key throws before anything is added to model space.
    EXPECT_THROW(mdlAcadFunction::DrawPlosadObj(*hole, QStringLiteral("Площадь ограничений")), std::out_of_range);
    EXPECT_EQ(drawing().ModelSpace().Count(), before);
}

// At SK-63 coordinates (millions of metres) the label and the record come from one exact
// area: 79.4998 m² is 0.0079 ha on the sheet as in the file, not 0.0080.
TEST_F(SheetAreasTest, LabelAgreesWithTheRecordAtSk63Coordinates)
{
    const struct {
        const char* name;
        Vertices vertices;
        const char* label;
    } cases[] = {
        {"quadrangle of 79.4998 m²",
         {{5435342.36, 1318311.75}, {5435342.81, 1318318.67}, {5435353.79, 1318318.57}, {5435353.42, 1318311.09}},
         "0.0079"},
        {"square of 100 m² clockwise",
         {{5435342.25, 1318311.75}, {5435342.25, 1318321.75}, {5435352.25, 1318321.75}, {5435352.25, 1318311.75}},
         "0.0100"},
        {"L of 1900 m²",
         {{5400000.5, 1300000.5}, {5400000.5, 1300100.5}, {5400010.5, 1300100.5}, {5400010.5, 1300010.5},
          {5400100.5, 1300010.5}, {5400100.5, 1300000.5}},
         "0.1900"},
    };
    prepare();
    for (const auto& c : cases) {
        // The world origin is put on the first vertex, so sheet numbers stay small at these
        // coordinates.
        placePlan(1, 100, 200, c.vertices.front().first, c.vertices.front().second);
        const auto contour = innerContour(c.vertices);
        mdlAcadFunction::DrawPlosadObj(*contour, QStringLiteral("Площадь вкрапленных"));
        const double recorded = ContourMeasure::measureClosed(*project, contour->ColMetric).area / 10000;
        EXPECT_EQ(lastText().TextString(), QString::fromUtf8(c.label)) << c.name;
        // The label must equal the recorded area formatted with okrSquare.
        EXPECT_EQ(lastText().TextString(), VbNumber::FormatLocale(recorded, app().settings.okrSquare)) << c.name;
    }
}

// Two lines in a circle of 2.2 heights; a line wider than 4 heights is narrowed to fit.
TEST_F(SheetAreasTest, LandUseLabelInACircle)
{
    prepare();
    setContour({{0, 0}, {0, 40}, {60, 40}, {60, 0}});
    mdlAcadFunction::DrawPlosadKrug(QStringLiteral("12/001.00"), QStringLiteral("0.24"), QStringLiteral("Площадь угодий"));
    const auto circles = on<CadCircle>("Площадь угодий");
    const auto texts = on<CadText>("Площадь угодий");
    ASSERT_EQ(circles.size(), 1u);
    ASSERT_EQ(texts.size(), 2u);
    // 2.2 heights of 2.5.
    EXPECT_NEAR(circles[0]->Radius(), 5.5, 1e-6);
    // The middle of the extents, (30, 20), moved by (100, 200).
    EXPECT_EQ(circles[0]->Center(), (CadPoint{130, 220, 0}));
    EXPECT_EQ(texts[0]->TextString(), "12/001.00");
    EXPECT_NEAR(texts[0]->TextAlignmentPoint().y, 220.25, 1e-6);
    // The 9 characters are 11.25 wide at 2.5; the factor drops in 0.02 steps to 0.88, where they
    // are 9.9 wide, under the 10 of 4 heights.
    EXPECT_LT(texts[0]->ScaleFactor(), 0.9);
    CadPoint low, high;
    texts[0]->GetBoundingBox(low, high);
    EXPECT_LT(high.x - low.x, 10);
    EXPECT_EQ(texts[1]->TextString(), "0.24");
    EXPECT_NEAR(texts[1]->TextAlignmentPoint().y, 217.25, 1e-6);
    // "0.24" is 5 wide, under 10, so it is not narrowed.
    EXPECT_EQ(texts[1]->ScaleFactor(), 0.9999);
}

TEST_F(SheetAreasTest, NanoTwinsLabelOnMeasurements)
{
    prepare(true);
    setContour({{0, 0}, {0, 123.456}, {100, 123.456}, {100, 0}});
    mdlAcadFunction::DrawPlosadNano();
    // 50 × 50 = 2500 m², written as "0.2500".
    mdlAcadFunction::DrawPlosadObjNano(*innerContour({{0, 0}, {0, 50}, {50, 50}, {50, 0}}));
    const auto labels = on<CadText>("Промеры");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->TextString(), "1.2346");
    EXPECT_EQ(labels[1]->TextString(), "0.2500");
    // nanoEnt holds the second label, item 1.
    EXPECT_EQ(app().cad.nanoEnt, drawing().ModelSpace().Item(1));
    EXPECT_EQ(drawing().ActiveTextStyle()->Name(), "Печатный");
}

}  // namespace
