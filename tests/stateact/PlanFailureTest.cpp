/*
 * Parameterised tests of how the plan reports a failed step. Each FailureCase first arranges a
 * project of square parcels, usually with one step broken or cancelled, and then runs one of two
 * plan entry points, mdlGAkt::DefineSmegEx or mdlGAkt::DefineSmeg. The test then checks three
 * things: the messages shown, whether app().sheet.smegRowsLast was reset to 0, and whether
 * app().sheet.flagCadError was raised. Scripted answers queued during the arrangement are used by
 * the plan in the order they were queued. The fixture re-exports PlanSheet's protected helpers so
 * that the stored lambdas, which are not members, can call them.
 */
#include <functional>
#include <gtest/gtest.h>

#include "PlanSheet.h"
#include "app/AppState.h"
#include "app/InitShell.h"
#include "cad/stateact/DefineSmeg.h"
#include "cad/stateact/GAktState.h"
#include "model/mPolygon.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"

namespace {

// A failure arranged in a square parcel's project, the plan variant run on it and what the
// user is told.
struct FailureCase {
    // The name generator at the end of the instantiation turns this into the test's name suffix,
    // so it must be a valid gtest identifier and unique among the cases.
    const char* name;
    // Takes the running fixture by reference; a reference to the class that is only declared at
    // this point is allowed.
    std::function<void(class PlanFailureTest&)> arrange;
    void (*plan)();
    // The expected messages in order; the test joins them with newlines, so both count and order
    // are compared.
    QStringList told;
    // The expected value of flagCadError; every Ex case keeps the default.
    bool flagged = true;
    // The rows made stay when only the coordinate table failed and nothing was told.
    bool rowsLost = true;
};

// The arrangements are free lambdas, so the helpers they need are made public here.
class PlanFailureTest : public PlanSheet, public ::testing::WithParamInterface<FailureCase> {
public:
    // The arrangements of the cases reach these.
    using PlanSheet::actOn;
    using PlanSheet::addAdjacent;
    using PlanSheet::addDocument;
    using PlanSheet::input;
    using PlanSheet::openTemplate;
    using PlanSheet::project;

    // A square with a second document on its north side.
    void squareWithNeighbour()
    {
        // The second square shares the edge from (0,10) to (10,10) with the first, so the first
        // parcel has a neighbour on its north side.
        addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, QStringLiteral("Коваль Ганна Петрівна"));
        addDocument({{0, 10}, {0, 20}, {10, 20}, {10, 10}}, QStringLiteral("Шевченко Тарас Григорович"));
    }
    // Opens the template, then gathers the project and targets the document at that position;
    // actOn also queues the default scale answer.
    void ready(int position = 1)
    {
        openTemplate();
        actOn(position);
    }
    // Appends the key "нема" to a new land use or to the first parcel's new inner contour; no
    // point added by these cases carries that key.
    void breakFirstParcelsKeys(bool landUse)
    {
        // This lookup happens before either branch, but only the inner contour branch uses it.
        const auto parcel = project->colPolygons.Item(1);
        // Returning a void expression from a void function is legal; here it simply ends the
        // method after the land use branch.
        if (landUse) return addLandUse({{1, 1}, {1, 2}, {2, 2}}, mUgodie::kLandUse)->ColMetric.append("нема");
        addInnerContour({{4, 4}, {4, 6}, {6, 6}});
        parcel->ColVn.Item(1)->ColMetric.append("нема");
    }
    // Queued after ready(): the scale answer is already in the queue ahead of it, so this cancel
    // answers the next prompt.
    void cancelTheCorner()
    {
        // Turning on the coordinate table makes the plan ask for the table's corner.
        app().settings.flagTablKoord = true;
        input.answerCancel();
    }
};

TEST_P(PlanFailureTest, EachFailedStepTellsItsMessageAndEndsThePlan)
{
    const FailureCase& c = GetParam();
    // A nonzero start lets the check below tell a reset to 0 apart from an untouched value.
    app().sheet.smegRowsLast = 5;
    c.arrange(*this);
    c.plan();
    EXPECT_EQ(messages().join('\n').toStdString(), c.told.join('\n').toStdString());
    EXPECT_EQ(app().sheet.smegRowsLast == 0, c.rowsLost);
    EXPECT_EQ(app().sheet.flagCadError, c.flagged);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PlanFailureTest,
    ::testing::Values(
        FailureCase{"ParcelOfAnotherDocument",
                    [](PlanFailureTest& t) {
                        t.squareWithNeighbour();
                        t.ready();
                        // Replaces the act's parcel with the second document's parcel while
                        // gaCurDoc still names the first document.
                        gakt().gaPolygon = t.project->colPolygons.Item(2);
                    },
                    mdlGAkt::DefineSmegEx,
                    {"Ошибка в модуле определения смежников"}},
        FailureCase{"NoTemplateOpen",
                    [](PlanFailureTest& t) {
                        t.squareWithNeighbour();
                        // A new, empty drawing is adopted and attached without any template layer.
                        app().cadHost().adopt(CadDocument::create());
                        ASSERT_TRUE(Init::StartAutoCad());
                        t.actOn(1, false);
                    },
                    mdlGAkt::DefineSmegEx,
                    {"Ошибка, ни один из шаблонов не найден"}},
        FailureCase{"ScaleCancelled",
                    [](PlanFailureTest& t) {
                        t.squareWithNeighbour();
                        t.openTemplate();
                        t.actOn(1, false);
                        // The cancel takes the place of the scale answer that actOn(…, false) did
                        // not queue.
                        t.input.answerCancel();
                    },
                    mdlGAkt::DefineSmegEx,
                    {"Ошибка определения масштаба"}},
        FailureCase{"LandUseWithoutItsPoint",
                    [](PlanFailureTest& t) {
                        t.squareWithNeighbour();
                        // Land uses are drawn only with this setting, so the broken land use is
                        // reached.
                        app().settings.flagUgod = true;
                        t.breakFirstParcelsKeys(true);
                        t.ready();
                    },
                    mdlGAkt::DefineSmegEx,
                    {"Ошибка отрисовки угодий"}},
        FailureCase{"InnerContourWithoutItsPoint",
                    [](PlanFailureTest& t) {
                        t.squareWithNeighbour();
                        t.breakFirstParcelsKeys(false);
                        t.ready();
                    },
                    mdlGAkt::DefineSmegEx,
                    {"Ошибка отрисовки внутренних контуров"}},
        FailureCase{"CornerCancelled",
                    [](PlanFailureTest& t) {
                        t.squareWithNeighbour();
                        t.ready();
                        t.cancelTheCorner();
                    },
                    mdlGAkt::DefineSmegEx,
                    {"Ошибка при вставке таблицы координат"}},
        FailureCase{"AdjacentLineOfOnePoint",
                    [](PlanFailureTest& t) {
                        t.addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, QStringLiteral("Коваль Ганна Петрівна"));
                        // The adjacency line has a single point.
                        t.addAdjacent({{0, 10}}, QStringLiteral("Дорога"));
                        t.ready();
                    },
                    mdlGAkt::DefineSmegEx,
                    {"Ошибка отрисовки смежеств"}},
        FailureCase{"OneMessageWhereverItFails",
                    [](PlanFailureTest& t) {
                        // Same arrangement as LandUseWithoutItsPoint; under DefineSmeg only one
                        // general message is expected and the flag stays down.
                        t.squareWithNeighbour();
                        app().settings.flagUgod = true;
                        t.breakFirstParcelsKeys(true);
                        t.ready();
                    },
                    mdlGAkt::DefineSmeg,
                    {"Ошибка в модуле DefineSmeg"},
                    false},
        FailureCase{"TableFailsSilentlyWithOneMessage",
                    [](PlanFailureTest& t) {
                        // Same arrangement as CornerCancelled; under DefineSmeg nothing is told,
                        // the flag stays down and the rows are kept.
                        t.squareWithNeighbour();
                        t.ready();
                        t.cancelTheCorner();
                    },
                    mdlGAkt::DefineSmeg,
                    {},
                    false,
                    false},
        FailureCase{"NoCadToAttachDrawsNothingAndSaysNothing",
                    [](PlanFailureTest& t) {
                        t.squareWithNeighbour();
                        // No template is opened and no CAD is attached, yet a scale answer is
                        // still queued.
                        t.actOn(1);
                    },
                    mdlGAkt::DefineSmeg,
                    {},
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
