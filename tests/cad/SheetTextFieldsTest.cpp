/*
 * Tests the routines that fill and fit the sheet's text fields. SetKadNom writes a parcel's
 * cadastral number into the current template text and moves it from "Шаблон" to "Текст". FitText
 * narrows a text to a width, and ShowProgress writes a percentage line to the wait indicator.
 * Further helpers set the text layer and style, ask for a direction and clear name fields.
 * templateText puts a text on "Шаблон" and makes it acadEnt or nanoEnt, the entity these routines
 * read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SheetFixture.h"
#include "cad/SheetTextFields.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadText.h"

namespace {

using namespace mdlAcadPlanADD;

// Counts the drawing updates the routines ask for.
class UpdateCounter : public CadHostListener {
public:
    // One call per drawing update lets the test tell FitText, which shows its change, from
    // FitTextBox, which does not.
    void drawingUpdated(CadDocument&) override { ++updates; }
    int updates = 0;
};

class SheetTextFieldsTest : public SheetFixture {
protected:
    // A template text on "Шаблон", made the current entity of the form.
    std::shared_ptr<CadText> templateText(bool nano = false, const QString& text = "поле", double height = 2.0)
    {
        drawing().setActiveLayer(drawing().Layers().Item("Шаблон"));
        // AddText hands back a weak reference; locking keeps the text alive for the checks.
        const auto made = drawing().ModelSpace().AddText(text, {10, 10, 25}, height).lock();
        (nano ? app().cad.nanoEnt : app().cad.acadEnt) = CadRef<CadText>(made);
        return made;
    }
};

// Both layers exist, so a filled field can move from "Шаблон" to "Текст".
const QStringList TemplateLayers = {"Текст", "Шаблон"};

TEST_F(SheetTextFieldsTest, CadastralNumberSlotsOfOneAndOfThreeParcels)
{
    struct Slot {
        int slot;
        QString text;
        QString layer;
    };
    // ownerDocs holds 1-based parcel numbers into docKadNom. One parcel writes its bare number and
    // sets the file name. Several parcels prefix each number with "№n", leave blank numbers and
    // slots beyond the count untouched, and set no file name.
    const struct {
        const char* name;
        std::vector<int> ownerDocs;
        std::vector<Slot> fields;
        QString fileName;
    } cases[] = {
        {"one parcel", {2}, {{1, "4610100000:01:001:0005", "Текст"}, {2, "поле", "Шаблон"}, {5, "поле", "Шаблон"}},
         "4610100000:01:001:0005"},
        {"three parcels, the second without a number", {1, 2, 3},
         {{1, "№1 4610100000:01:001:0001", "Текст"}, {2, "поле", "Шаблон"}, {3, "№3 4610100000:01:001:0003", "Текст"},
          {4, "поле", "Шаблон"}},
         ""},
    };
    attachAutoCad(TemplateLayers);
    sheet().docKadNom = {"4610100000:01:001:0001", "  ", "4610100000:01:001:0003"};
    for (const auto& c : cases) {
        sheet().ownerDocs = c.ownerDocs;
        sheet().docKadNom[1] = c.ownerDocs.size() == 1 ? "4610100000:01:001:0005" : "  ";
        // Cleared so each case shows whether SetKadNom writes it.
        sheet().kadNomFileName.clear();
        for (const Slot& slot : c.fields) {
            const auto text = templateText();
            SetKadNom(slot.slot);
            EXPECT_EQ(text->TextString(), slot.text) << c.name << " slot " << slot.slot;
            EXPECT_EQ(text->Layer(), slot.layer) << c.name << " slot " << slot.slot;
        }
        EXPECT_EQ(sheet().kadNomFileName, c.fileName) << c.name;
    }
}

// The nanoCAD twin writes nanoEnt and leaves the file name of the batch state act alone.
TEST_F(SheetTextFieldsTest, NanoSlotKeepsTheFileName)
{
    attachNanoCad(TemplateLayers);
    sheet().ownerDocs = {1};
    sheet().docKadNom = {"4610100000:01:001:0001"};
    const auto text = templateText(true);
    SetKadNomNano(1);
    EXPECT_EQ(text->TextString(), "4610100000:01:001:0001");
    EXPECT_EQ(text->Layer(), "Текст");
    EXPECT_TRUE(sheet().kadNomFileName.isEmpty());
}

// The fixed measurer makes a 10-character text of height 2 ten units wide.
TEST_F(SheetTextFieldsTest, FittingNarrowsOnlyATextWiderThanTheLimit)
{
    const struct {
        const char* name;
        double limit;
        double factor;
    } cases[] = {
        {"fits", 20, 0.9999},
        {"no limit", 0, 0.9999},
        {"exactly as wide", 10, 0.9999},
        {"half a unit wider: three steps", 9.5, 0.94},
        {"cannot get narrower: stops at 0.02", 0.1, 0.02},
    };
    attachAutoCad(TemplateLayers);
    for (const auto& c : cases) {
        const auto text = templateText(false, "0123456789");
        // The 0.5 factor shows that FitText starts again from 0.9999 rather than from the current
        // factor.
        text->setScaleFactor(0.5);
        FitText(c.limit);
        EXPECT_NEAR(text->ScaleFactor(), c.factor, 1e-9) << c.name;
    }
}

TEST_F(SheetTextFieldsTest, FitTextShowsTheTextFitTextBoxLeavesItToTheCaller)
{
    UpdateCounter counter;
    attachAutoCad(TemplateLayers);
    app().cadHost().addListener(&counter);
    templateText(false, "0123456789");
    FitTextBox(9.5);
    const int afterBox = counter.updates;
    FitText(9.5);
    app().cadHost().removeListener(&counter);
    EXPECT_EQ(afterBox, 0);
    EXPECT_EQ(counter.updates, 1);

    attachNanoCad(TemplateLayers);
    const auto nano = templateText(true, "0123456789");
    FitTextBoxNano(9.5);
    EXPECT_NEAR(nano->ScaleFactor(), 0.94, 1e-9);
}

TEST_F(SheetTextFieldsTest, ProgressIsTheShareDoneRoundedHalvesToEven)
{
    // The share done is rounded half to even: 3/8 = 37.5 gives 38, 5/8 = 62.5 gives 62, and 1/400
    // = 0.25 gives 0.
    const struct {
        int total;
        int current;
        QString line;
    } cases[] = {{10, 0, "Выполнено 0%"}, {10, 10, "Выполнено 100%"}, {8, 3, "Выполнено 38%"},
                 {8, 5, "Выполнено 62%"}, {400, 1, "Выполнено 0%"}};
    for (const auto& c : cases) {
        wait.events.clear();
        ShowProgress(c.total, c.current);
        EXPECT_EQ(wait.events, QStringList{"line2: " + c.line}) << c.total << "/" << c.current;
    }
    wait.events.clear();
    // A total of zero writes no line at all.
    ShowProgress(0, 0);
    EXPECT_TRUE(wait.events.isEmpty());
}

TEST_F(SheetTextFieldsTest, TextLayerAndHandwritingStyleBecomeCurrentAndAreKept)
{
    // Only "Шаблон" exists, so InitTextLayer must create "Текст".
    attachAutoCad({"Шаблон"});
    InitTextLayer();
    EXPECT_EQ(drawing().ActiveLayer()->Name(), "Текст");
    EXPECT_EQ(drawing().ActiveTextStyle()->Name(), "Рукописный");
    EXPECT_TRUE(sheet().textLayer == drawing().ActiveLayer());
    EXPECT_TRUE(sheet().textStyle == drawing().ActiveTextStyle());
    const int layers = drawing().Layers().Count();
    drawing().setActiveLayer(drawing().Layers().Item("Шаблон"));
    InitTextLayer();
    // A second call adds no layer, yet makes "Текст" current again.
    EXPECT_EQ(drawing().Layers().Count(), layers);
    EXPECT_EQ(drawing().ActiveLayer()->Name(), "Текст");

    attachNanoCad();
    InitTextLayerNano();
    EXPECT_TRUE(sheet().textLayerNano == app().cad.nanoDoc->ActiveLayer());
    EXPECT_TRUE(sheet().textStyleNano == app().cad.nanoDoc->ActiveTextStyle());
    // The nanoCAD handles are kept apart from the AutoCAD ones.
    EXPECT_FALSE(sheet().textLayer == sheet().textLayerNano);
}

TEST_F(SheetTextFieldsTest, DirectionIsTheAnsweredAngleOrMinusOne)
{
    attachAutoCad();
    input.answerAngle(0.75);
    EXPECT_EQ(GetDirection({5, 6, 0}), 0.75);
    input.answerCancel();
    EXPECT_EQ(GetDirection({5, 6, 0}), -1);
    attachNanoCad();
    input.answerAngle(1.5);
    EXPECT_EQ(GetDirectionNano({1, 2, 0}), 1.5);
    input.answerCancel();
    EXPECT_EQ(GetDirectionNano({1, 2, 0}), -1);
    // The AutoCAD prompts begin with a line break and end in a colon; the nanoCAD prompts have
    // neither.
    EXPECT_EQ(input.prompts(), (QStringList{"\r\nУкажите направление: ", "\r\nУкажите направление: ",
                                            "Укажите направление", "Укажите направление"}));
    // The given point is passed on as the base point of the angle.
    ASSERT_TRUE(input.basePoints().front().has_value());
    EXPECT_EQ(*input.basePoints().front(), (CadPoint{5, 6, 0}));

    app().cad.acadUtil.reset();
    // Without the utility object no question is asked and -1 comes back.
    EXPECT_EQ(GetDirection({5, 6, 0}), -1);
}

TEST_F(SheetTextFieldsTest, ClearFioEmptiesTheThreeNameParts)
{
    app().fioFam = "Петренко";
    app().fioFam2 = "Петренка";
    app().fioIm = "Петро";
    app().fioOtch = "Петрович";
    ClearFio();
    EXPECT_TRUE(app().fioFam.isEmpty());
    EXPECT_TRUE(app().fioIm.isEmpty());
    EXPECT_TRUE(app().fioOtch.isEmpty());
    // Only fioFam, fioIm and fioOtch are cleared; fioFam2 keeps its value.
    EXPECT_EQ(app().fioFam2, "Петренка");
}

}  // namespace
