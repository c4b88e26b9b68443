/*
 * Checks how neighbour stretches are lettered on the plan in three ways. LetterByCalculator works
 * from computed stretches, PickSmegStart from a picked start vertex and one direction per vertex,
 * and DefineSmegEx from letters stored on the adjacent parcels' first points. Ticks and letters
 * land on the lettering layer, gaLetter carries the next letter across parcels and wraps after the
 * alphabet's last letter, and the neighbour rows are written into the sheet state.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>

#include "PlanSheet.h"
#include "app/AppState.h"
#include "cad/stateact/DefineSmeg.h"
#include "cad/stateact/GAktState.h"
#include "cad/stateact/PickSmegStart.h"
#include "cad/stateact/PlanStepFailure.h"
#include "cad/stateact/SmegLettering.h"
#include "model/mSmejnik.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadEntity.h"
#include "platform/drawing/CadModelSpace.h"

namespace {

using mdlGAkt::PlanStretch;

constexpr double Pi = std::numbers::pi;
constexpr double Degree = Pi / 180;

// The lettering on the A4(В) template, the plan at scale 1 with the world origin at the
// sheet point (100, 150), the boundary the square of side 20 from the origin, clockwise.
class LetteringTest : public PlanSheet {
protected:
    void SetUp() override
    {
        PlanSheet::SetUp();
        openTemplate();
        SheetState& sheet = app().sheet;
        // At scale 1 with centre (100, 150), a world point (x, y) lands at sheet point (100 + x,
        // 150 + y), so vertex 3 at (20, 20) sits at (120, 170).
        sheet.planScale = 1;
        sheet.sheetCentreX = 100;
        sheet.sheetCentreY = 150;
        sheet.koorX = {0, 0, 20, 20};
        sheet.koorY = {0, 20, 20, 0};
        sheet.koorCount = 4;
        // Names and numbers follow the gathered columns: 1 is the subject, 2 the road and 3 the
        // river.
        sheet.docOwnerName = {"Власник", "Дорога", "Річка"};
        gakt().gaNomUch = {"1", "sm1", "sm2"};
    }

    std::vector<QString> rows() const { return app().sheet.smegRowText; }
    const CadView& view() const { return app().cad.acadDoc->view(); }
    static void letterByCalculator(const std::vector<PlanStretch>& stretches)
    {
        mdlGAkt::LetterByCalculator(stretches, {});
    }
};

TEST_F(LetteringTest, TwoStretchesAtOnePointGetTwoTicksAndOneLetter)
{
    gakt().gaLetter = QStringLiteral("Я");
    app().sheet.smegRowText = {"перша", "друга"};
    app().sheet.smegRowCount = 2;
    // Two stretches start at vertex 1, toward columns 2 and 3, and one starts at vertex 3 with
    // column 0, meaning no neighbour. That gives three ticks but one letter per distinct start
    // point: Я, then А after the wrap.
    letterByCalculator({{1, 0, 0, -5, -5, 2}, {1, 0, 0, -5, 0, 3}, {3, 20, 20, 25, 25, 0}});
    EXPECT_EQ(lettering(), std::make_pair(QStringList{"Я", "А"}, 3));
    EXPECT_EQ(gakt().gaLetter, QStringLiteral("Б"));
    // One row per start vertex after the rows of the act's earlier parcels.
    EXPECT_EQ(rows(), (std::vector<QString>{"перша", "друга", "Дорога", "-"}));
    // smegRowsLast counts this parcel's two rows, while smegRowCount counts all rows so far.
    EXPECT_EQ(app().sheet.smegRowsLast, 2);
    EXPECT_EQ(app().sheet.smegRowCount, 4);
}

TEST_F(LetteringTest, StretchOffTheBoundaryFailsTheOrdering)
{
    try {
        // The second stretch starts at (0, 5), which is not a vertex of the square, so ordering
        // fails with this message and nothing is lettered.
        letterByCalculator({{1, 0, 0, -5, -5, 2}, {2, 0, 5, -5, 5, 3}});
        FAIL() << "no failure";
    } catch (const PlanStepFailure& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("Ошибка автоопределения смежеств"));
    }
    EXPECT_EQ(lettering().second, 0);
}

// The manual lettering, from the start point picked and the directions shown in turn.
struct ManualCase {
    const char* name;
    const char* letterBefore;
    CadPoint pick;
    // Per vertex from the start: a direction in radians, or none to cancel.
    std::vector<std::optional<double>> directions;
    QStringList letters;
    const char* letterAfter;
    // Zoomed to the drawing's extents at the end (the template is 210 wide).
    bool zoomedOut;
};

TEST_F(LetteringTest, ManualLetteringFromThePickedVertexOn)
{
    // Pick (121, 171) snaps to vertex 3 at world (20, 20), and a cancelled direction skips its
    // vertex without a letter. Pick (100, 169) snaps to vertex 2. A pick 100 units from the
    // nearest vertex is refused before any direction is asked, and the view is left unzoomed.
    const ManualCase cases[] = {
        {"from vertex 3, one skipped", "Я", {121, 171, 0}, {0.5, {}, 1.0, 2.0}, {"Я", "А", "Б"}, "В", true},
        {"every direction cancelled", "Д", {100, 150, 0}, {{}, {}, {}, {}}, {}, "Д", true},
        {"typed below 0 and beyond a turn", "", {100, 150, 0}, {-135 * Degree, -1, 2 * Pi + 0.5, -2 * Pi},
         {"А", "Б", "В", "Г"}, "Д", true},
        {"no letter yet", "", {100, 169, 0}, {0, 0, 0, 0}, {"А", "Б", "В", "Г"}, "Д", true},
        {"pick 100 units from the nearest vertex", "Б", {220, 150, 0}, {}, {}, "Б", false},
    };
    for (const ManualCase& c : cases) {
        SCOPED_TRACE(c.name);
        eraseLettering();
        // An empty view makes the final zoom visible as a width of 210.
        app().cad.acadDoc->setView({});
        gakt().gaLetter = QString::fromUtf8(c.letterBefore);
        input.answerPoint(c.pick);
        // Answers are queued in order, and a missing direction queues a cancel.
        for (const auto& direction : c.directions) direction ? input.answerAngle(*direction) : input.answerCancel();
        mdlGAkt::PickSmegStart();
        // Every queued answer must be consumed, so the routine asks exactly once per vertex.
        EXPECT_TRUE(input.allAnswersUsed());
        EXPECT_EQ(lettering(), std::make_pair(c.letters, int(c.letters.size())));
        EXPECT_EQ(gakt().gaLetter, QString::fromUtf8(c.letterAfter));
        EXPECT_EQ(view().width == 210, c.zoomedOut);
    }
    EXPECT_TRUE(messages().isEmpty());
}

// A direction typed below 0 letters the vertex as its equal within one turn does.
TEST_F(LetteringTest, NegativeDirectionPlacesTickAndLetterAsItsPositiveEqual)
{
    std::vector<std::vector<CadPoint>> placements;
    // -135° and 225° are the same direction, one turn apart.
    for (const double direction : {-135 * Degree, 225 * Degree}) {
        eraseLettering();
        gakt().gaLetter = QStringLiteral("А");
        input.answerPoint({100, 150, 0});
        input.answerAngle(direction);
        for (int k = 1; k < 4; ++k) input.answerCancel();
        mdlGAkt::PickSmegStart();
        std::vector<CadPoint> placed;
        for (const auto& entity : app().cad.acadDoc->ModelSpace().entities()) {
            // Only the tick and letter on the lettering layer are compared, by the lower corners
            // of their boxes. The corners are rounded to six decimals so that floating-point noise
            // from the two angles does not count.
            if (entity->Layer() != QStringLiteral("Смежества")) continue;
            CadPoint low, high;
            entity->GetBoundingBox(low, high);
            placed.push_back({std::round(low.x * 1e6) / 1e6, std::round(low.y * 1e6) / 1e6, 0});
        }
        placements.push_back(placed);
    }
    EXPECT_EQ(placements[0].size(), 2u);
    EXPECT_EQ(placements[0], placements[1]);
    EXPECT_EQ(gakt().gaLetter, QStringLiteral("Б"));
}

TEST_F(LetteringTest, OneStretchAllRoundIsLetteredByHandAndCountsOneLetter)
{
    gakt().gaLetter = QStringLiteral("В");
    input.answerPoint({100, 150, 0});
    for (int k = 0; k < 4; ++k) input.answerAngle(k);
    // A single stretch cannot be ordered automatically. The user is told, asked for a start point,
    // and letters all four vertices by hand from В to Е, yet gaLetter advances only to Г, as for
    // one stretch.
    letterByCalculator({{1, 0, 0, -5, -5, 2}});
    EXPECT_EQ(messages(),
              QStringList{"Для данного участка смежники не найдены\nнажмите ОК и укажите смежника вручную"});
    EXPECT_EQ(input.prompts().first(), QStringLiteral("\r\nУкажите начальную точку: "));
    EXPECT_EQ(lettering(), std::make_pair(QStringList{"В", "Г", "Д", "Е"}, 4));
    EXPECT_EQ(gakt().gaLetter, QStringLiteral("Г"));
    // The one row is the road's, from the stretch's column 2.
    EXPECT_EQ(rows(), (std::vector<QString>{"Дорога"}));
}

// The stored road: a one-document project whose adjacent parcels carry their letters on
// their first point, or not.
class StoredLetteringTest : public PlanSheet {};

TEST_F(StoredLetteringTest, LettersFromTheFirstPointsDescriptionRowsUnderTheirLetters)
{
    const struct {
        const char* first;
        const char* second;
        QStringList letters;
        std::vector<QString> rows;
    } cases[] = {
        {"Б", "А", {"Б", "А"}, {"Річка", "Дорога"}},
        {"", "", {"А", "Б"}, {"Дорога", "Річка"}},
        // Further on in the alphabet than there are adjacent parcels: the rows reach it.
        {"В", "", {"В", "Г"}, {"", "", "Дорога", "Річка"}},
    };
    addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, QStringLiteral("Коваль Ганна Петрівна"));
    openTemplate();
    gakt().gaLetter = QStringLiteral("Ж");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        eraseLettering();
        project->colSmejnik.Clear();
        app().sheet.smegRowText.clear();
        const auto road = addAdjacent({{0, 10}, {10, 10}}, QStringLiteral("Дорога"));
        const auto river = addAdjacent({{10, 10}, {10, 0}}, QStringLiteral("Річка"));
        // The letter is read from the description of each adjacent parcel's first point.
        project->colPoints.Item_ID(road->ColMetric.first())->xml_Desc = QString::fromUtf8(c.first);
        project->colPoints.Item_ID(river->ColMetric.first())->xml_Desc = QString::fromUtf8(c.second);
        actOn(1);
        mdlGAkt::DefineSmegEx();
        EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
        EXPECT_EQ(lettering(), std::make_pair(c.letters, 4));
        EXPECT_EQ(app().sheet.smegRowText, c.rows);
        EXPECT_EQ(app().sheet.smegRowsLast, int(c.rows.size()));
        // The stored path leaves the running letter untouched.
        EXPECT_EQ(gakt().gaLetter, QStringLiteral("Ж"));
    }
}

}  // namespace
