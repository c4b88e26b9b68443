/*
 * Tests the routines that label a parcel contour: side lengths as texts on "Промеры" and vertex
 * numbers on "Номер точек", for AutoCAD and for the nanoCAD twins. Each test attaches a CAD
 * through the fixture and places the plan at scale 1 on the origin, so sheet and world coordinates
 * coincide. It then writes the contour into the sheet state and calls a routine of
 * mdlAcadFunction. Results are read back by layer from model space, and from the current-entity
 * slots acadEnt and nanoEnt and shared points such as cadPt1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SheetFixture.h"
#include "app/Init.h"
#include "cad/SheetLabels.h"
#include "platform/drawing/CadText.h"

namespace {

// Where a text stands: its alignment point, or its insertion point when left-aligned.
CadPoint placeOf(const CadText& text)
{
    // Alignment 0 keeps its position in the insertion point, the others in the alignment point, so
    // one expected point checks a text whatever alignment the routine chose.
    return text.HorizontalAlignment() == 0 ? text.InsertionPoint() : text.TextAlignmentPoint();
}

void expectNear(const CadPoint& actual, const CadPoint& expected, const std::string& what)
{
    // A tolerance of 1e-9 allows only rounding error, so any shift of the label formula shows.
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

class SheetLabelsTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        // Label height 2 and number height 1.8 feed the expected points below, e.g. a number
        // stands 1.8 / 1.5 = 1.2 from its vertex.
        app().settings.HeightProm = 2;
        app().settings.HeightPoints = 1.8f;
    }
    void prepare(const Vertices& contour, bool nano = false)
    {
        // Each call attaches anew, so a test may prepare twice and start from a fresh drawing.
        if (nano) attachNanoCad();
        else attachAutoCad();
        // Scale 1 with zero centre and offsets makes each sheet point equal its contour point.
        placePlan(1, 0, 0, 0, 0);
        setContour(contour);
    }
    std::vector<std::shared_ptr<CadText>> texts(const QString& layer) { return on<CadText>(layer); }
    static QStringList contents(const std::vector<std::shared_ptr<CadText>>& texts)
    {
        QStringList out;
        for (const auto& text : texts) out << text->TextString();
        return out;
    }
};

// A side from the origin, 10 long on the sheet, in each direction sector: the label stands
// beside the middle, on the left of the direction of travel, the factor and the alignment
// by the sector; the start buffer receives the label's point.
TEST_F(SheetLabelsTest, SideLabelStandsBesideTheMiddleBySector)
{
    prepare({}, true);
    // Each case gives the direction, the offset factor in text heights and the expected alignment;
    // pairs such as 29.9 and 30.1, 149.9 and 150.1, 329.9 and 330.1 pin the sector edges. For
    // example, at 90 degrees the middle is (0, 5) and the label is 1.6 × 2 = 3.2 to the left of
    // travel, at (-3.2, 5), aligned 2.
    const struct {
        double degrees;
        double heights;
        int alignment;
    } cases[] = {{0, 1.5, 1},   {29.9, 1.5, 1}, {30.1, 1.6, 2}, {90, 1.6, 2},  {149.9, 1.6, 2}, {150.1, 2.5, 1},
                 {180, 2.5, 1}, {210.1, 1.6, 0}, {270, 1.6, 0}, {329.9, 1.6, 0}, {330.1, 1.6, 1}, {359, 1.6, 1}};
    for (const bool nano : {false, true})
        for (const auto& c : cases) {
            // The approximate pi is harmless, since every case lies at least 0.1 degree from a
            // sector edge.
            const double a = c.degrees / 180 * 3.14159265358979;
            CadPoint start{0, 0, 0};
            const CadPoint end{10 * std::cos(a), 10 * std::sin(a), 0};
            // start is passed by reference and is overwritten with the label's point, which the
            // second check compares.
            if (nano) mdlAcadFunction::AddPromerNano(start, end, 10, 12.345);
            else mdlAcadFunction::AddPromer(start, end, 10, 12.345);
            const CadText& text = *(nano ? app().cad.nanoEnt : app().cad.acadEnt).as<CadText>();
            // The middle of the side plus factor × height 2 along the left normal (-sin, cos) of
            // the direction.
            const CadPoint expected{5 * std::cos(a) - c.heights * 2 * std::sin(a), 5 * std::sin(a) + c.heights * 2 * std::cos(a), 0};
            expectNear(placeOf(text), expected, std::to_string(c.degrees));
            expectNear(start, expected, std::to_string(c.degrees));
            EXPECT_EQ(text.HorizontalAlignment(), c.alignment) << c.degrees;
            // 12.345 shows with two decimals in the C locale whatever the direction.
            EXPECT_EQ(text.TextString(), "12.35");
            EXPECT_EQ(text.Height(), 2);
            EXPECT_EQ(text.Rotation(), 0);
        }
    // Under the Ukrainian locale the decimal separator is a comma, so 7.005 shows as "7,01".
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    CadPoint start{0, 0, 0};
    mdlAcadFunction::AddPromer(start, {0, 10, 0}, 10, 7.005);
    EXPECT_EQ(app().cad.acadEnt.as<CadText>()->TextString(), "7,01");
}

// Due north the label stands 1.6 heights west of the middle, due west 2.5 heights below;
// on a clockwise contour that is outside. The closing side is labelled like the others.
TEST_F(SheetLabelsTest, ClockwiseContourIsLabelledOutside)
{
    // A clockwise square. The west side runs north, so its label is 3.2 west at (-3.2, 5). The
    // north side runs east with factor 1.5, giving (5, 13). The east side runs south, giving
    // (13.2, 5). The closing side runs west with factor 2.5, giving (5, -5).
    prepare({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    mdlAcadFunction::DrawPromery();
    EXPECT_FALSE(sheet().flagCadError);
    const auto labels = texts("Промеры");
    ASSERT_EQ(contents(labels), (QStringList{"10.00", "10.00", "10.00", "10.00"}));
    expectNear(placeOf(*labels[0]), {-3.2, 5, 0}, "west side");
    expectNear(placeOf(*labels[1]), {5, 13, 0}, "north side");
    expectNear(placeOf(*labels[2]), {13.2, 5, 0}, "east side");
    expectNear(placeOf(*labels[3]), {5, -5, 0}, "closing side");
    // cadPt1 is left at the point of the last label drawn, the closing one.
    expectNear(app().cad.cadPt1, {5, -5, 0}, "the closing label's point");
    // koorLen gets the length of every side, the closing side included.
    EXPECT_EQ(sheet().koorLen, (std::vector<double>{10, 10, 10, 10}));
    EXPECT_EQ(drawing().ActiveLayer()->Name(), "Промеры");
    EXPECT_EQ(drawing().ActiveTextStyle()->Name(), "Печатный");
    EXPECT_EQ(labels[0]->StyleName(), "Печатный");
}

// Each number HeightPoints / 1.5 out along the outward bisector of its corner, then lowered
// and aligned by the bisector's sector.
TEST_F(SheetLabelsTest, ClockwiseContourGetsNumbersOnItsOutwardBisectors)
{
    app().settings.flagNumPoints = true;
    // A clockwise quadrilateral, so each corner's outward bisector differs and exercises each
    // sector.
    const Vertices contour{{0, 0}, {-2, 10}, {10, 14}, {12, 3}};
    prepare(contour);
    mdlAcadFunction::DrawPromery();
    const auto numbers = texts("Номер точек");
    ASSERT_EQ(contents(numbers), (QStringList{"1", "2", "3", "4"}));
    const struct {
        double drop;  // in heights
        int alignment;
    } rows[] = {{1, 1}, {0.5, 2}, {0, 1}, {0.5, 0}};  // bisectors of 238, 150, 59 and 327 degrees
    for (size_t i = 0; i < 4; ++i) {
        // Unit vector from vertex i to another vertex; the negated sum of those to the next and
        // previous vertices points away from the corner, e.g. at (0, 0) it is about 238 degrees.
        const auto unit = [&](size_t to) {
            const double dx = contour[to].first - contour[i].first, dy = contour[to].second - contour[i].second;
            return std::pair{dx / std::hypot(dx, dy), dy / std::hypot(dx, dy)};
        };
        const auto [nx, ny] = unit((i + 1) % 4);
        const auto [px, py] = unit((i + 3) % 4);
        const double out = std::atan2(-(ny + py), -(nx + px));
        // The number stands 1.2 out along the bisector, then drops by its row's share of the 1.8
        // height.
        const CadPoint expected{contour[i].first + 1.2 * std::cos(out), contour[i].second + 1.2 * std::sin(out) - rows[i].drop * 1.8, 0};
        EXPECT_NEAR(placeOf(*numbers[i]).x, expected.x, 1e-6) << i + 1;
        EXPECT_NEAR(placeOf(*numbers[i]).y, expected.y, 1e-6) << i + 1;
        EXPECT_EQ(numbers[i]->HorizontalAlignment(), rows[i].alignment) << i + 1;
        EXPECT_NEAR(numbers[i]->Height(), 1.8, 1e-6);
    }
}

// Counter-clockwise: every number right of its vertex, every label inside the contour.
TEST_F(SheetLabelsTest, OtherContoursGetNumbersToTheRight)
{
    app().settings.flagNumPoints = true;
    // A counter-clockwise square: each number sits 1.2 right of its vertex and half a height (0.9)
    // lower, left-aligned.
    prepare({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    mdlAcadFunction::DrawPromery();
    const auto numbers = texts("Номер точек");
    ASSERT_EQ(numbers.size(), 4u);
    const CadPoint vertices[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(placeOf(*numbers[i]).x, vertices[i].x + 1.2, 1e-6) << i;
        EXPECT_NEAR(placeOf(*numbers[i]).y, vertices[i].y - 0.9, 1e-6) << i;
        EXPECT_EQ(numbers[i]->HorizontalAlignment(), 0);
    }
    // The south side runs east, so its label is 1.5 × 2 = 3 to the left of travel, which on this
    // contour is inside, at (5, 3).
    expectNear(placeOf(*texts("Промеры")[0]), {5, 3, 0}, "south side, labelled inside");
}

// A side that rounds to 0.000 m gets no label, though its start is numbered; 4 mm does.
TEST_F(SheetLabelsTest, ZeroLengthSideIsNumberedButNotLabelled)
{
    app().settings.flagNumPoints = true;
    // Side 2 is 0.0004 long and rounds to zero, so it is skipped. Side 4 is 0.004 long and shows
    // "0.00". That leaves five labels for six sides, while all six vertices are numbered.
    prepare({{0, 0}, {0, 10}, {0, 10.0004}, {10, 10}, {10, 10.004}, {10, 0}});
    mdlAcadFunction::DrawPromery();
    EXPECT_EQ(contents(texts("Номер точек")).size(), 6);
    EXPECT_EQ(contents(texts("Промеры")), (QStringList{"10.00", "10.00", "0.00", "10.00", "10.00"}));
    // The stored length stays exact; only the label is dropped.
    EXPECT_NEAR(sheet().koorLen[1], 0.0004, 1e-9);

    app().settings.flagNumPoints = false;
    prepare({{0, 0}, {0, 10}, {10, 10}});
    mdlAcadFunction::DrawPromery();
    EXPECT_TRUE(texts("Номер точек").empty());
    // With numbering off the layer is still expected to exist, only empty.
    EXPECT_NO_THROW(drawing().Layers().Item(QStringLiteral("Номер точек")));
}

// The typed twin numbers centred on the vertices, always 1.8 high and on "Промеры".
TEST_F(SheetLabelsTest, NanoTwinNumbersOnTheVerticesThemselves)
{
    app().settings.flagNumPoints = true;
    app().settings.HeightPoints = 3;
    // HeightPoints 3 is set to show that the nanoCAD numbers ignore it.
    prepare({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true);
    mdlAcadFunction::DrawPromeryNano();
    const auto all = texts("Промеры");
    // The numbers and labels interleave, one vertex then its side, all on "Промеры".
    ASSERT_EQ(contents(all), (QStringList{"1", "10.00", "2", "10.00", "3", "10.00", "4", "10.00"}));
    expectNear(placeOf(*all[2]), {0, 10, 0}, "number 2");
    EXPECT_EQ(all[2]->HorizontalAlignment(), 1);
    EXPECT_NEAR(all[2]->Height(), 1.8, 1e-6);
    EXPECT_TRUE(texts("Номер точек").empty());
}

// The message follows the step that failed; what was written stays.
TEST_F(SheetLabelsTest, FailuresNameTheStepAndKeepWhatWasWritten)
{
    // Each case breaks one step. HeightProm 0 fails the first label after number 1 is drawn.
    // HeightPoints 0 fails number 1 itself. A koorCount of 4 over three vertices leaves vertex 1
    // without a previous vertex when numbered, or side 3 without an end when not, after two
    // labels.
    const struct {
        const char* what;
        float heightProm;
        float heightPoints;
        bool numbered;
        int count;
        const char* message;
        int numbers;
        int labels;
    } cases[] = {
        {"label of side 1", 0, 1.8f, true, 3, "Ошибка простановки промеров линий", 1, 0},
        {"number of vertex 1", 2, 0, true, 3, "Ошибка простановки номеров точек", 0, 0},
        {"previous of vertex 1 missing", 2, 1.8f, true, 4, "Ошибка простановки номеров точек", 0, 0},
        {"end of side 3 missing", 2, 1.8f, false, 4, "Ошибка простановки промеров линий", 0, 2},
    };
    for (const auto& c : cases) {
        // Clearing the shown messages lets each case expect exactly one.
        prompts.clear();
        app().settings.HeightProm = c.heightProm;
        app().settings.HeightPoints = c.heightPoints;
        app().settings.flagNumPoints = c.numbered;
        prepare({{0, 0}, {0, 10}, {10, 10}});
        // Overrides the count after setContour, so the vectors hold fewer vertices than koorCount.
        sheet().koorCount = c.count;
        mdlAcadFunction::DrawPromery();
        EXPECT_TRUE(sheet().flagCadError) << c.what;
        ASSERT_EQ(prompts.shown().size(), 1u) << c.what;
        EXPECT_EQ(prompts.shown()[0].text, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(prompts.shown()[0].title, Init::AppTitle());
        EXPECT_EQ(int(texts("Номер точек").size()), c.numbers) << c.what;
        EXPECT_EQ(int(texts("Промеры").size()), c.labels) << c.what;
    }
}

// A letter beyond a boundary point: the gap and the shift by the direction's sector.
TEST_F(SheetLabelsTest, OffsetTextStandsBeyondThePointBySector)
{
    // Each case gives the polar point, at distance 5 plus a gap, and the text point after the
    // sector's shift. 0 and 360 degrees give different text points, so a full turn is not folded
    // back into the first sector.
    prepare({});
    const struct {
        double degrees;
        CadPoint polar;
        CadPoint text;
    } cases[] = {
        {0, {5.5, 0, 0}, {7.5, -2.0 / 3, 0}},
        {90, {0, 7.5, 0}, {0, 7.5, 0}},
        {180, {-5.5, 0, 0}, {-7.5, -1, 0}},
        {270, {0, -7.5, 0}, {0, -9.5, 0}},
        {360, {5.5, 0, 0}, {7.5, -1, 0}},
    };
    for (const auto& c : cases) {
        const double angle = c.degrees / 180 * 3.14159265358979;
        mdlAcadFunction::AddTextOffset(QStringLiteral("Б"), angle, 2, {0, 0, 0}, 5);
        expectNear(sheet().cadPtPolar, c.polar, std::to_string(c.degrees));
        expectNear(app().cad.cadPt1, c.text, std::to_string(c.degrees));
        const CadText& text = *app().cad.acadEnt.as<CadText>();
        expectNear(text.TextAlignmentPoint(), c.text, std::to_string(c.degrees));
        EXPECT_EQ(text.HorizontalAlignment(), 1);
    }
    // A marker value, so the call below shows whether it writes cadPt1.
    app().cad.cadPt1 = {1, 1, 0};
    const int before = drawing().ModelSpace().Count();
    mdlAcadFunction::AddTextOffset(QStringLiteral("В"), -0.1, 2, {0, 0, 0}, 5);  // outside every sector
    EXPECT_EQ(drawing().ModelSpace().Count(), before);
    EXPECT_EQ(app().cad.cadPt1, (CadPoint{1, 1, 0}));
}

}  // namespace
