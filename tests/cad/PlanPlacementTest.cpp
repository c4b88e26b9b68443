/*
 * Tests the two routines that place the plan on the sheet: DefinePlanCenter, the late-bound one,
 * and DefinePlanCenterNano. With binding on, they take the centre and field from the first
 * template layer they know. Without a known layer, with a cancelled pick or with a closed drawing,
 * they flag sheet().flagCadError and show one message. With binding off, they take the centre from
 * a picked point. Placement collects centre and field so that one comparison checks all three.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SheetFixture.h"
#include "app/Init.h"
#include "cad/PlanPlacement.h"
#include "platform/drawing/CadApplication.h"

namespace {

// The defaulted == compares the doubles exactly, so expected values must be the exact numbers the
// routines store.
struct Placement {
    double x;
    double y;
    double field;
    bool operator==(const Placement&) const = default;
};

// gtest finds this through argument-dependent lookup and prints it when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Placement& p)
{
    return out << "(" << p.x << ", " << p.y << ") field " << p.field;
}

class PlanPlacementTest : public SheetFixture {
protected:
    Placement placed() const { return {app().sheet.sheetCentreX, app().sheet.sheetCentreY, app().sheet.sheetField}; }
    // Values no template gives, so a failure path can be seen to leave them untouched.
    void placeEarlier() { sheet().sheetCentreX = 1, sheet().sheetCentreY = 2, sheet().sheetField = 3; }
};

// The first template layer in the drawing's own order decides, whatever the table's order.
TEST_F(PlanPlacementTest, TemplateLayersPlaceThePlanInBothRoutines)
{
    // The two routines differ for A4(В), in the field only (110 against 133). They also differ
    // when "Шаблон 7" comes first: the late-bound routine passes over it to "Формат А1(Г)".
    const struct {
        QStringList layers;
        Placement lateBound;
        Placement nano;
    } cases[] = {
        {{"Формат А3(Г)", "Шаблон 8"}, {170, 170, 208}, {170, 170, 208}},
        {{"Шаблон 8", "Формат А3(Г)"}, {150, 335, 100}, {150, 335, 100}},
        {{"Формат А4(В)"}, {86, 205, 110}, {86, 205, 133}},
        {{"Шаблон 6"}, {87, 328, 134}, {87, 328, 134}},
        {{"Шаблон 5"}, {225.5, 137, 110}, {225.5, 137, 110}},
        {{"Текст", "Формат А0(В)"}, {412, 733, 738}, {412, 733, 738}},
        {{"Шаблон 7", "Формат А1(Г)"}, {395, 335, 478}, {364, 207, 134}},
    };
    for (const auto& c : cases) {
        // Each routine is attached with the same layers just before it runs.
        attachAutoCad(c.layers);
        mdlAcadPlanADD::DefinePlanCenter();
        EXPECT_EQ(placed(), c.lateBound) << c.layers.join(',').toStdString();
        EXPECT_FALSE(sheet().flagCadError);
        attachNanoCad(c.layers);
        mdlAcadPlanADD::DefinePlanCenterNano();
        EXPECT_EQ(placed(), c.nano) << c.layers.join(',').toStdString();
        EXPECT_FALSE(sheet().flagCadError);
    }
    // No message in any of the successful cases.
    EXPECT_TRUE(prompts.shown().empty());
}

// "Шаблон 7" is a template of the nanoCAD routine only; a small first letter or a Latin A
// makes no template at all. Both routines then keep the earlier placement and set the flag.
TEST_F(PlanPlacementTest, WithoutATemplateLayerTheFailureIsToldAndFlagged)
{
    const struct {
        QStringList layers;
        bool nanoFinds;
    } cases[] = {
        {{"Шаблон 7"}, true},
        {{"формат А4(В)"}, false},
        {{QStringLiteral("Формат A4(В)")}, false},  // Latin A
        {{}, false},
    };
    for (const auto& c : cases) {
        // Cleared per case, so indices 0 and 1 belong to this case only.
        prompts.clear();
        placeEarlier();
        attachAutoCad(c.layers);
        mdlAcadPlanADD::DefinePlanCenter();
        EXPECT_TRUE(sheet().flagCadError);
        EXPECT_EQ(placed(), (Placement{1, 2, 3}));
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.shown()[0].text, "Ошибка, ни один из шаблонов не найден");
        EXPECT_EQ(prompts.shown()[0].title, "Внимание");
        EXPECT_EQ(prompts.shown()[0].icon, Prompts::Icon::Warning);

        attachNanoCad(c.layers);
        mdlAcadPlanADD::DefinePlanCenterNano();
        EXPECT_EQ(sheet().flagCadError, !c.nanoFinds);
        // Once nanoCAD finds a template, it changes the placement and shows no message, so the
        // rest does not apply.
        if (c.nanoFinds) continue;
        EXPECT_EQ(placed(), (Placement{1, 2, 3}));
        ASSERT_EQ(prompts.shown().size(), 2u);
        EXPECT_EQ(prompts.shown()[1].text, "Ни один из шаблонов не найден");
        EXPECT_EQ(prompts.shown()[1].title, "Внимание");
        EXPECT_EQ(prompts.shown()[1].icon, Prompts::Icon::Warning);
    }
}

TEST_F(PlanPlacementTest, WithoutBindingThePickedPointIsTheCentre)
{
    app().settings.SnapPlan = false;
    attachAutoCad({"Формат А4(В)"});
    input.answerPoint({412.5, 96.2, 0});
    mdlAcadPlanADD::DefinePlanCenter();
    // After a pick, the field is 120 in both routines, whatever the layers.
    EXPECT_EQ(placed(), (Placement{412.5, 96.2, 120}));
    EXPECT_EQ(input.prompts().last(), "\r\nУкажите точку вставки плана");
    // The late-bound routine gives AutoCAD no base point.
    EXPECT_FALSE(input.basePoints().back().has_value());
    EXPECT_EQ(windows.asked.first(), "AutoDesk Map");

    attachNanoCad();
    input.answerPoint({10, 20, 0});
    mdlAcadPlanADD::DefinePlanCenterNano();
    EXPECT_EQ(placed(), (Placement{10, 20, 120}));
    EXPECT_EQ(input.prompts().last(), "\r\nУкажите точку вставки плана");
    // The nanoCAD routine activates the CAD host's own window.
    EXPECT_EQ(windows.asked.last(), app().cadHost().Name());
}

// The late-bound routine asks nanoCAD from the origin, without a line break and with ortho
// mode switched off.
TEST_F(PlanPlacementTest, LateBoundPickOnNanoCadSwitchesOrthoModeOff)
{
    app().settings.SnapPlan = false;
    attachNanoCad();
    // Set to 1 first, so the switch back to 0 by the routine can be seen.
    drawing().SetVariable(QStringLiteral("ORTHOMODE"), 1);
    input.answerPoint({5, 6, 0});
    mdlAcadPlanADD::DefinePlanCenter();
    EXPECT_EQ(placed(), (Placement{5, 6, 120}));
    EXPECT_EQ(drawing().GetVariable(QStringLiteral("ORTHOMODE")).toInt(), 0);
    EXPECT_EQ(input.prompts().last(), "Укажите точку вставки плана");
    EXPECT_EQ(input.basePoints().back(), (CadPoint{0, 0, 0}));
}

// A cancelled pick: both routines keep the earlier placement and flag the failure, the
// nanoCAD one under the program's own title.
TEST_F(PlanPlacementTest, CancelledPickIsToldAndFlagged)
{
    app().settings.SnapPlan = false;
    // Each pair attaches its CAD and then runs the routine that belongs to it.
    const std::pair<std::function<void()>, std::function<void()>> routines[] = {
        {[this] { attachAutoCad(); }, mdlAcadPlanADD::DefinePlanCenter},
        {[this] { attachNanoCad(); }, mdlAcadPlanADD::DefinePlanCenterNano},
    };
    // The late-bound routine warns under "Внимание"; the nanoCAD one informs under the program
    // title.
    const QString titles[] = {QStringLiteral("Внимание"), Init::AppTitle()};
    const Prompts::Icon icons[] = {Prompts::Icon::Warning, Prompts::Icon::Information};
    for (int i = 0; i < 2; ++i) {
        prompts.clear();
        placeEarlier();
        routines[i].first();
        input.answerCancel();
        routines[i].second();
        EXPECT_TRUE(sheet().flagCadError) << i;
        EXPECT_EQ(placed(), (Placement{1, 2, 3}));
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.shown()[0].text, "Ошибка определения центра вставки плана");
        EXPECT_EQ(prompts.shown()[0].title, titles[i]);
        EXPECT_EQ(prompts.shown()[0].icon, icons[i]);
    }
}

TEST_F(PlanPlacementTest, ClosedDrawingFailsTheLayerReading)
{
    attachAutoCad({"Шаблон 8"});
    // Closing the document makes the layer reading fail before any template is looked for.
    app().cadHost().CloseDocument(app().cad.acadDoc);
    mdlAcadPlanADD::DefinePlanCenter();
    EXPECT_TRUE(sheet().flagCadError);
    EXPECT_EQ(prompts.texts(), QStringList{"Ошибка инициализации слоев шаблона"});
}

}  // namespace
