/*
 * Tests how the plan scale is chosen and how plan coordinates become sheet coordinates. SetUp
 * fills the scale list, which SnapScale and DefineScale read. DefineScale takes the larger side of
 * the contour's extents over the sheet field, raises it to a list entry and, outside a batch,
 * offers it in a prompt whose answer may replace it. A prompt shows the scale times 1000, e.g. 5
 * is offered as 5000. Further tests cover the extents, the transforms built on placePlan's state,
 * the letter alphabet and the text styles.
 */
#include <gtest/gtest.h>

#include "SheetFixture.h"
#include "cad/AcadPlanArrays.h"
#include "cad/SheetScale.h"
#include "cad/SheetTextStyles.h"
#include "cad/mdlAcadPlanADD.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadTextStyle.h"

namespace {

class SheetScaleTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        // Snapping and DefineScale read sheet().scaleList, so it is filled before every test.
        mdlAcadPlanADD::InitScaleList();
    }
    // A plan of 300 m by 120 m.
    void setWidePlan() { setContour({{1000, 5000}, {1300, 5000}, {1300, 5120}, {1000, 5120}}); }
};

TEST_F(SheetScaleTest, ScaleListHoldsSinglePrecisionEntries)
{
    // The entries are floats: 0.1f widened to double is 0.10000000149011612, so snapped results
    // compare equal to double(0.1f), not to 0.1.
    const auto& list = sheet().scaleList;
    EXPECT_EQ(list[0], 0.0f);
    EXPECT_EQ(double(list[1]), 0.10000000149011612);
    EXPECT_EQ(double(list[2]), 0.20000000298023224);
    EXPECT_EQ(list[9], 25.0f);
    EXPECT_EQ(list[26], 20000.0f);
}

TEST_F(SheetScaleTest, SnapRaisesAValueBetweenEntriesToTheLargerOne)
{
    // A value between entries rises to the larger one, e.g. 26 to 30. A value below the first
    // non-zero entry rises to 0.1f. Zero, negative values and values beyond 20000 are left as they
    // are.
    const struct {
        double value;
        double snapped;
    } cases[] = {
        {0.37, 0.5}, {0.05, double(0.1f)}, {0.1, double(0.1f)}, {2.7272, 5}, {2.2556, 5}, {25, 25},
        {26, 30},    {0.5, 0.5},          {30000, 30000},      {20000, 20000}, {0, 0},   {-3, -3},
    };
    for (const auto& c : cases) {
        double value = c.value;
        // SnapScale changes its argument in place.
        mdlAcadPlanADD::SnapScale(value);
        EXPECT_EQ(value, c.snapped) << c.value;
    }
}

TEST_F(SheetScaleTest, ExtentsCoverTheFirstKoorCountVertices)
{
    setContour({{5, -2}, {-1, 7}, {3, 3}, {100, 100}});
    // Only the first three vertices count, so (100, 100) lies outside the extents.
    sheet().koorCount = 3;
    mdlAcadFunction::GetExtents();
    EXPECT_EQ(sheet().planMinX, -1);
    EXPECT_EQ(sheet().planMaxX, 5);
    EXPECT_EQ(sheet().planMinY, -2);
    EXPECT_EQ(sheet().planMaxY, 7);
    sheet().koorX.clear();
    // With koorX emptied while koorCount stays 3, reading the vertices is expected to throw
    // std::out_of_range.
    EXPECT_THROW(mdlAcadFunction::GetExtents(), std::out_of_range);
}

// In a batch nothing is asked and no window is brought forward.
TEST_F(SheetScaleTest, ComputedScaleFitsTheLargerSideIntoTheField)
{
    attachAutoCad();
    // The batch flag is expected to keep DefineScale from prompting or raising a window.
    sheet().flagAllGAkt = true;
    // Each case takes the larger side over the field. For example, 300 / 110 = 2.727 and 300 / 133
    // = 2.256 both snap to 5, and 2750 / 110 = 25 is an entry already.
    const struct {
        SheetFixture::Vertices contour;
        double field;
        double scale;
    } cases[] = {
        {{{1000, 5000}, {1300, 5000}, {1300, 5120}}, 110, 5},
        {{{1000, 5000}, {1300, 5000}, {1300, 5120}}, 133, 5},
        {{{0, 0}, {20, 0}, {20, 60}}, 110, 1},  // 0.545 snaps to 1
        {{{7, 7}, {7, 7}}, 110, 1},             // no size: 1:1000
        {{{0, 0}, {2750, 0}}, 110, 25},         // exactly an entry
        {{{0, 0}, {3.3e6, 0}}, 110, 30000},     // beyond the list
    };
    for (const auto& c : cases) {
        setContour(c.contour);
        sheet().sheetField = c.field;
        // A zero scale makes DefineScale compute the scale afresh for each case.
        sheet().planScale = 0;
        mdlAcadFunction::DefineScale();
        EXPECT_EQ(sheet().planScale, c.scale) << c.field;
        EXPECT_FALSE(sheet().flagCadError);
    }
    EXPECT_TRUE(input.prompts().isEmpty());
    EXPECT_TRUE(windows.asked.isEmpty());
    EXPECT_EQ(wait.events.last(), "hide");
}

// The answer is read as far as it is a number, blanks skipped; the snapped scale stays when
// nothing is typed.
TEST_F(SheetScaleTest, TypedAnswerSetsTheScaleUnsnapped)
{
    attachAutoCad();
    setWidePlan();
    sheet().sheetField = 110;
    // The answer is read in thousands and not snapped: "2000" gives 2 and "1234.5" gives 1.2345.
    // "1 000" gives 1 with the blank skipped, and "abc" gives 0.
    const struct {
        const char* answer;
        double scale;
    } cases[] = {{"", 5}, {"2000", 2}, {"1 000", 1}, {"abc", 0}, {"1234.5", 1.2345}};
    for (const auto& c : cases) {
        sheet().planScale = 0;
        input.answerText(QString::fromUtf8(c.answer));
        // Checked while the question is being asked, so the window must already have been raised.
        input.duringNext([&] { EXPECT_FALSE(windows.asked.isEmpty()) << "the CAD is brought forward first"; });
        mdlAcadFunction::DefineScale();
        EXPECT_DOUBLE_EQ(sheet().planScale, c.scale) << c.answer;
        // The AutoCAD prompt begins with a line break and ends in " : ", offering the snapped 5 as
        // 5000.
        EXPECT_EQ(input.prompts().last(), "\r\nВведите масштаб (5000) : ");
    }
    EXPECT_TRUE(prompts.shown().empty());
}

// The list's single-precision 1:100 and 1:200 are offered as a user types them, and so is a
// kept scale beyond the list with a fraction, in the user's decimal separator.
TEST_F(SheetScaleTest, NanoCadPromptHasNoLineBreakAndShowsTheScaleAsTyped)
{
    attachNanoCad();
    sheet().sheetField = 110;
    // 5 / 110 snaps to 0.1f and 20 / 110 to 0.2f, offered as "100" and "200" without float noise.
    // With automatic scale off, 20000.0005 is kept and shown with its fraction in the locale's
    // separator.
    const struct {
        SheetFixture::Vertices contour;
        double planScale;  // before; 0 computes it
        bool automatic;
        const char* offered;
        const char* offeredUkrainian;
    } cases[] = {
        {{{0, 0}, {5, 0}, {5, 3}}, 0, true, "100", "100"},
        {{{0, 0}, {20, 0}, {20, 3}}, 0, true, "200", "200"},
        {{{0, 0}, {5, 0}, {5, 3}}, 20000.0005, false, "20000000.5", "20000000,5"},
    };
    for (const auto& c : cases) {
        setContour(c.contour);
        app().settings.flagScaleAuto = c.automatic;
        for (const bool ukrainian : {false, true}) {
            QLocale::setDefault(ukrainian ? QLocale(QLocale::Ukrainian, QLocale::Ukraine) : QLocale::c());
            sheet().planScale = c.planScale;
            input.answerText(QString());
            mdlAcadFunction::DefineScale();
            const char* offered = ukrainian ? c.offeredUkrainian : c.offered;
            EXPECT_EQ(input.prompts().last(), QStringLiteral("Введите масштаб (%1) ").arg(QString::fromUtf8(offered)));
        }
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(sheet().planScale, 20000.0005) << "the scale itself is what it was";
    sheet().planScale = 0;
    app().settings.flagScaleAuto = true;
    setContour({{0, 0}, {5, 0}, {5, 3}});
    input.answerText(QString());
    mdlAcadFunction::DefineScale();
    // The empty answer keeps the snapped float, so only the text of the offer is rounded.
    EXPECT_EQ(sheet().planScale, double(0.1f)) << "only the offer is rounded";
}

// The previous plan's scale (a typed one too) is snapped again and offered again.
TEST_F(SheetScaleTest, WithoutAutomaticScaleThePreviousScaleIsKept)
{
    attachAutoCad();
    app().settings.flagScaleAuto = false;
    setWidePlan();
    sheet().sheetField = 110;
    sheet().planScale = 0.5;
    input.answerText(QString());
    mdlAcadFunction::DefineScale();
    EXPECT_EQ(sheet().planScale, 0.5);
    // 0.5 is an entry, so it is kept and offered as 500.
    EXPECT_EQ(input.prompts().last(), "\r\nВведите масштаб (500) : ");
    sheet().planScale = 0.7;
    input.answerText(QString());
    mdlAcadFunction::DefineScale();
    // 0.7 lies between entries and is raised to 1 even with automatic scale off.
    EXPECT_EQ(sheet().planScale, 1);
}

TEST_F(SheetScaleTest, FailuresAreToldAndFlaggedWithTheScaleLeftAsItStood)
{
    attachAutoCad();
    setWidePlan();
    sheet().planScale = 0.7;
    // A zero field cannot yield a scale, so the routine reports and flags an error instead.
    sheet().sheetField = 0;  // no placement ran
    mdlAcadFunction::DefineScale();
    EXPECT_TRUE(sheet().flagCadError);
    EXPECT_EQ(sheet().planScale, 0.7);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "Ошибка определения масштаба");
    EXPECT_EQ(prompts.shown()[0].title, "Внимание");
    EXPECT_EQ(prompts.shown()[0].icon, Prompts::Icon::Warning);

    sheet().sheetField = 110;
    input.answerCancel();
    mdlAcadFunction::DefineScale();
    EXPECT_TRUE(sheet().flagCadError);
    // Cancelling still flags an error and adds a second message.
    EXPECT_EQ(sheet().planScale, 5);  // snapped before the question
    EXPECT_EQ(prompts.shown().size(), 2u);

    input.answerText(QStringLiteral("500"));
    mdlAcadFunction::DefineScale();
    // A good answer clears the error flag left by the previous call.
    EXPECT_FALSE(sheet().flagCadError);
}

TEST_F(SheetScaleTest, TransformPutsThePlanCentreOnTheSheetCentre)
{
    sheet().planMinX = 1000;
    sheet().planMaxX = 1300;
    sheet().planMinY = 5000;
    sheet().planMaxY = 5120;
    // The plan centre (1150, 5060) goes to the sheet centre (86, 205) at scale 5.
    placePlan(5, 86, 205, 1150, 5060);
    EXPECT_DOUBLE_EQ(mdlAcadPlanADD::ToSheetX((sheet().planMinX + sheet().planMaxX) / 2, 5), 86);
    EXPECT_DOUBLE_EQ(mdlAcadPlanADD::ToSheetY((sheet().planMinY + sheet().planMaxY) / 2, 5), 205);
    // 86 + (1300 - 1150) / 5 = 116, and below 205 + (5000 - 5060) / 5 = 193, so both axes keep
    // their direction.
    EXPECT_DOUBLE_EQ(mdlAcadPlanADD::ToSheetX(1300, 5), 116);  // no mirroring
    EXPECT_DOUBLE_EQ(mdlAcadPlanADD::ToSheetY(5000, 5), 193);
    EXPECT_THROW(mdlAcadPlanADD::ToSheetX(1300, 0), std::domain_error);
}

TEST_F(SheetScaleTest, PlanArrayIsClosedThroughTheTransform)
{
    // (10, 20) maps to (100, 100), (14, 20) to (102, 100) and (10, 26) to (100, 103). Each point
    // gets z = 0, and the first is repeated at the end to close the outline.
    placePlan(2, 100, 100, 10, 20);
    EXPECT_EQ(mdlAcad::KoorToArrayPlan({10, 14, 10}, {20, 20, 26}, 2),
              (std::vector<double>{100, 100, 0, 102, 100, 0, 100, 103, 0, 100, 100, 0}));
    // No vertices give no closing point either.
    EXPECT_TRUE(mdlAcad::KoorToArrayPlan({}, {}, 2).empty());
    // Past the 16-bit count of 10,921 vertices.
    const std::vector<double> many(12000, 10.0);
    const std::vector<double> vertices = mdlAcad::KoorToArrayPlan(many, many, 2);
    EXPECT_EQ(vertices.size(), 3u * 12001);
    // The closing copy of the first vertex, which maps from 10 to 100.
    EXPECT_EQ(vertices[3 * 12000], 100);
}

TEST_F(SheetScaleTest, AlphabetAndLetterPositions)
{
    mdlAcadPlanADD::InitLiteri();
    const auto& alphabet = sheet().smegAlphabet;
    // Thirty letters in order; LiteraIndex gives 1-based positions in this list.
    EXPECT_EQ(QStringList(alphabet.begin(), alphabet.end()).join(QString()), "АБВГДЕЄЖЗИІЇКЛМНОПРСТУФХЦЧШЩЮЯ");
    const struct {
        const char* letter;
        int index;
    } cases[] = {{"А", 1}, {"В", 3}, {"Є", 7}, {"Ї", 12}, {"Ю", 29}, {"Я", 30}, {"а", 1}, {"", 1}, {" В", 1}, {"A", 1}};
    for (const auto& c : cases) EXPECT_EQ(mdlAcadPlanADD::LiteraIndex(QString::fromUtf8(c.letter)), c.index) << c.letter;
}

TEST_F(SheetScaleTest, TextStylesTakeTheirTypefacesAndLeaveTheHandwrittenOneActive)
{
    EXPECT_TRUE(mdlAcadFunction::IsWinNT());
    attachAutoCad();
    mdlAcadFunction::InitTextStyles();
    const struct {
        const char* name;
        const char* typeface;
        bool italic;
    } styles[] = {{"Печатный", "Arial", false}, {"Наклонный", "Arial", true}, {"Рукописный", "Times New Roman", true}};
    // The three styles come after "Standard", at indices 1 to 3.
    ASSERT_EQ(drawing().TextStyles().Count(), 4);  // after "Standard"
    for (int i = 0; i < 3; ++i) {
        const CadRef<CadTextStyle> style = drawing().TextStyles().Item(i + 1);
        QString typeface;
        // The outputs start opposite to the expected values, so each check proves GetFont wrote
        // it.
        bool bold = true, italic = false;
        int charset = -1, pitch = -1;
        style->GetFont(typeface, bold, italic, charset, pitch);
        EXPECT_EQ(style->Name(), QString::fromUtf8(styles[i].name));
        EXPECT_EQ(typeface, QString::fromUtf8(styles[i].typeface));
        EXPECT_EQ(italic, styles[i].italic);
        EXPECT_FALSE(bold);
        EXPECT_EQ(charset, 0);
        EXPECT_EQ(pitch, 4);
    }
    EXPECT_EQ(drawing().ActiveTextStyle()->Name(), "Рукописный");
    // With the drawing closed, InitTextStyles is expected neither to throw nor to show a message.
    app().cadHost().CloseDocument(app().cad.acadDoc);
    EXPECT_NO_THROW(mdlAcadFunction::InitTextStyles());
    EXPECT_TRUE(prompts.shown().empty());
}

}  // namespace
