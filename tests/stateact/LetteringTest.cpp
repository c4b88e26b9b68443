#include <QJsonArray>
#include <gtest/gtest.h>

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

// The lettering on the A4(В) template, the plan at scale 1 with the world origin at the
// sheet point (100, 150), the boundary the square of side 20 from the origin, clockwise.
class LetteringTest : public PlanSheet {
protected:
    void SetUp() override
    {
        PlanSheet::SetUp();
        openTemplate();
        SheetState& sheet = app().sheet;
        sheet.planScale = 1;
        sheet.sheetCentreX = 100;
        sheet.sheetCentreY = 150;
        sheet.koorX = {0, 0, 20, 20};
        sheet.koorY = {0, 20, 20, 0};
        sheet.koorCount = 4;
        sheet.docOwnerName = {"Власник", "Дорога", "Річка"};
        app().gakt().gaNomUch = {"1", "sm1", "sm2"};
    }

    // The letters and the number of ticks in the saved sheet.
    std::pair<QStringList, int> lettering()
    {
        const QJsonObject sheet = readSheet();
        QStringList letters;
        for (const auto& value : sheet["texts"].toObject()["Смежества"].toArray()) letters << value.toString();
        return {letters, sheet["counts"].toObject()["Смежества/LINE"].toInt()};
    }
    std::vector<QString> rows() const { return app().sheet.smegRowText; }
    const CadView& view() const { return app().cad.acadDoc->view(); }
    void eraseLettering()
    {
        CadModelSpace& space = app().cad.acadDoc->ModelSpace();
        const auto all = space.entities();
        for (const auto& entity : all)
            if (entity->Layer() == QStringLiteral("Смежества")) space.remove(*entity);
    }
    static void letterByCalculator(const std::vector<PlanStretch>& stretches)
    {
        mdlGAkt::LetterByCalculator(stretches, {});
    }
};

TEST_F(LetteringTest, TwoStretchesAtOnePointGetTwoTicksAndOneLetter)
{
    app().gakt().gaLetter = QStringLiteral("Я");
    app().sheet.smegRowText = {"перша", "друга"};
    app().sheet.smegRowCount = 2;
    letterByCalculator({{1, 0, 0, -5, -5, 2}, {1, 0, 0, -5, 0, 3}, {3, 20, 20, 25, 25, 0}});
    EXPECT_EQ(lettering(), std::make_pair(QStringList{"Я", "А"}, 3));
    EXPECT_EQ(app().gakt().gaLetter, QStringLiteral("Б"));
    // One row per start vertex after the rows of the act's earlier parcels.
    EXPECT_EQ(rows(), (std::vector<QString>{"перша", "друга", "Дорога", "-"}));
    EXPECT_EQ(app().sheet.smegRowsLast, 2);
    EXPECT_EQ(app().sheet.smegRowCount, 4);
}

TEST_F(LetteringTest, StretchOffTheBoundaryFailsTheOrdering)
{
    try {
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
    // Per vertex from the start: a direction in radians, or a negative number to cancel.
    std::vector<double> directions;
    QStringList letters;
    const char* letterAfter;
    // Zoomed to the drawing's extents at the end (the template is 210 wide).
    bool zoomedOut;
};

TEST_F(LetteringTest, ManualLetteringFromThePickedVertexOn)
{
    const ManualCase cases[] = {
        {"from vertex 3, one skipped", "Я", {121, 171, 0}, {0.5, -1, 1.0, 2.0}, {"Я", "А", "Б"}, "В", true},
        {"every direction cancelled", "Д", {100, 150, 0}, {-1, -1, -1, -1}, {}, "Д", true},
        {"no letter yet", "", {100, 169, 0}, {0, 0, 0, 0}, {"А", "Б", "В", "Г"}, "Д", true},
        {"pick 100 units from the nearest vertex", "Б", {220, 150, 0}, {}, {}, "Б", false},
    };
    for (const ManualCase& c : cases) {
        SCOPED_TRACE(c.name);
        eraseLettering();
        app().cad.acadDoc->setView({});
        app().gakt().gaLetter = QString::fromUtf8(c.letterBefore);
        input.answerPoint(c.pick);
        for (double direction : c.directions) direction < 0 ? input.answerCancel() : input.answerAngle(direction);
        mdlGAkt::PickSmegStart();
        EXPECT_TRUE(input.allAnswersUsed());
        EXPECT_EQ(lettering(), std::make_pair(c.letters, int(c.letters.size())));
        EXPECT_EQ(app().gakt().gaLetter, QString::fromUtf8(c.letterAfter));
        EXPECT_EQ(view().width == 210, c.zoomedOut);
    }
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(LetteringTest, OneStretchAllRoundIsLetteredByHandAndCountsOneLetter)
{
    app().gakt().gaLetter = QStringLiteral("В");
    input.answerPoint({100, 150, 0});
    for (int k = 0; k < 4; ++k) input.answerAngle(k);
    letterByCalculator({{1, 0, 0, -5, -5, 2}});
    EXPECT_EQ(messages(), QStringList{"Для данного участка смежники не найдены\nнажмите ОК и укажите смежника вручную"});
    EXPECT_EQ(input.prompts().first(), QStringLiteral("\r\nУкажите начальную точку: "));
    EXPECT_EQ(lettering(), std::make_pair(QStringList{"В", "Г", "Д", "Е"}, 4));
    EXPECT_EQ(app().gakt().gaLetter, QStringLiteral("Г"));
    EXPECT_EQ(rows(), (std::vector<QString>{"Дорога"}));
}

}  // namespace
