/*
 * Tests selection sets. Each case builds a fresh drawing on one layer with the fixed text
 * measurer, adds entities and makes a set named "SelS". It then selects with a rectangle (modes 0
 * and 1) or a polygon (modes 6 and 7) and compares the count. Window modes take only what lies
 * wholly inside, border included; crossing modes also take what crosses the border. Further cases
 * cover type and layer filters, selections that add up without repeats, erasing through the set or
 * on its own, layers that are off, frozen or locked, and set names.
 */
#include <functional>
#include <gtest/gtest.h>

#include "platform/drawing/CadCircle.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/CadHatch.h"
#include "platform/drawing/CadLine.h"
#include "platform/drawing/CadPolyline.h"
#include "platform/drawing/CadSelectionSet.h"
#include "platform/drawing/CadText.h"
#include "support/FixedTextMeasurer.h"

namespace {

// Every selection below looks at the square (0, 0)–(100, 100).
const CadPoint Low{0, 0, 0};
const CadPoint High{100, 100, 0};
// Square is the same area as a polygon, so both kinds of selection should agree.
const std::vector<CadPoint> Square{{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}};

std::shared_ptr<CadDocument> drawingOnLayer(const QString& layer)
{
    auto drawing = CadDocument::create();
    drawing->setTextMeasurer(std::make_shared<FixedTextMeasurer>());
    drawing->setActiveLayer(drawing->Layers().Add(layer));
    return drawing;
}

// The hatch keeps no live boundary: the polyline is erased, so only the hatch is left to be
// selected. That makes a count of 1 in every case.
void addHatch(CadDocument& drawing, double x0, double y0, double x1, double y1)
{
    auto boundary = drawing.ModelSpace().AddPolyline({x0, y0, 0, x1, y0, 0, x1, y1, 0, x0, y1, 0});
    boundary->setClosed(true);
    auto hatch = drawing.ModelSpace().AddHatch(1, QStringLiteral("ANSI31"), true);
    hatch->AppendOuterLoop({boundary});
    boundary->Erase();
}

using Maker = std::function<void(CadDocument&)>;

// One row per shape, with the count expected from each kind of mode.
struct Case {
    const char* what;
    Maker make;
    bool window;    // taken by the window modes 0 and 6
    bool crossing;  // taken by the crossing modes 1 and 7
};

// Modes up to 1 take the rectangle; every other mode goes to the polygon call with Square.
int selected(const Maker& make, int mode)
{
    auto drawing = drawingOnLayer(QStringLiteral("Промеры"));
    make(*drawing);
    const CadRef<CadSelectionSet> set = drawing->SelectionSets().Add(QStringLiteral("SelS"));
    if (mode <= 1) set->Select(mode, Low, High);
    else set->SelectByPolygon(mode, Square);
    return set->Count();
}

TEST(SelectionTest, WindowTakesWhatLiesInsideCrossingAlsoWhatCrossesTheBorder)
{
    // "circle round the area" is missed even by crossing, because its curve never meets the
    // square. "hatch over the area" is taken, so a hatch counts as a filled area. "abcdefgh" at
    // 2.5 is 8 × 1.25 = 10 wide from x = 95, so it crosses x = 100.
    const Case cases[] = {
        {"line inside", [](CadDocument& d) { d.ModelSpace().AddLine({10, 10, 0}, {20, 20, 0}); }, true, true},
        {"line outside", [](CadDocument& d) { d.ModelSpace().AddLine({200, 10, 0}, {220, 20, 0}); }, false, false},
        {"line across", [](CadDocument& d) { d.ModelSpace().AddLine({50, 50, 0}, {150, 50, 0}); }, false, true},
        {"line on the border", [](CadDocument& d) { d.ModelSpace().AddLine({0, 10, 0}, {0, 90, 0}); }, true, true},
        {"circle inside", [](CadDocument& d) { d.ModelSpace().AddCircle({50, 50, 0}, 5); }, true, true},
        {"circle outside", [](CadDocument& d) { d.ModelSpace().AddCircle({200, 50, 0}, 5); }, false, false},
        {"circle across", [](CadDocument& d) { d.ModelSpace().AddCircle({100, 50, 0}, 10); }, false, true},
        {"circle round the area", [](CadDocument& d) { d.ModelSpace().AddCircle({50, 50, 0}, 200); }, false, false},
        {"text inside", [](CadDocument& d) { d.ModelSpace().AddText(QStringLiteral("abc"), {10, 80, 0}, 2.5); }, true, true},
        {"text outside", [](CadDocument& d) { d.ModelSpace().AddText(QStringLiteral("abc"), {200, 80, 0}, 2.5); }, false, false},
        {"text across", [](CadDocument& d) { d.ModelSpace().AddText(QStringLiteral("abcdefgh"), {95, 50, 0}, 2.5); }, false, true},
        {"hatch inside", [](CadDocument& d) { addHatch(d, 30, 30, 40, 40); }, true, true},
        {"hatch outside", [](CadDocument& d) { addHatch(d, 300, 300, 340, 340); }, false, false},
        {"hatch across", [](CadDocument& d) { addHatch(d, 90, 90, 110, 110); }, false, true},
        {"hatch over the area", [](CadDocument& d) { addHatch(d, -50, -50, 150, 150); }, false, true},
        {"polyline across", [](CadDocument& d) { d.ModelSpace().AddPolyline({-10, 50, 0, 50, 50, 0}); }, false, true},
    };
    // Every case is run in all four modes, so the rectangle and polygon paths must give the same
    // answers.
    for (const Case& c : cases)
        for (int mode : {0, 1, 6, 7})
            EXPECT_EQ(selected(c.make, mode), (mode == 0 || mode == 6 ? c.window : c.crossing) ? 1 : 0)
                << c.what << ", mode " << mode;
}

// Window polygons that are not convex: a line is taken only when no part of it lies outside,
// also when it leaves the area exactly through the polygon's vertices.
TEST(SelectionTest, WindowPolygonTakesOnlyWhatLiesWhollyInsideAConcavePolygon)
{
    // shapeL is an L with its inner corner at (20, 20). notched is a square with a V cut from its
    // top edge down to (50, 50).
    const std::vector<CadPoint> shapeL{{0, 0, 0}, {100, 0, 0}, {100, 20, 0}, {20, 20, 0}, {20, 100, 0}, {0, 100, 0}};
    const std::vector<CadPoint> notched{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {50, 50, 0}, {0, 100, 0}};
    // Only window mode 6 differs between cases. At y = 60 the notch spans x 40 to 60, so that line
    // leaves the area there. From (100, 20) to (20, 100) both ends lie on vertices, but the
    // midpoint (60, 60) is outside.
    const struct {
        const char* what;
        const std::vector<CadPoint>& window;
        CadPoint start, end;
        bool taken;
    } cases[] = {
        {"L: ends inside, middle outside", shapeL, {10, 90, 0}, {90, 10, 0}, false},
        {"L: along the long arm", shapeL, {10, 10, 0}, {10, 90, 0}, true},
        {"L: from vertex to vertex over the outside", shapeL, {100, 20, 0}, {20, 100, 0}, false},
        {"L: through the inner corner, inside on both sides", shapeL, {10, 30, 0}, {30, 10, 0}, true},
        {"L: from the inner corner out to a vertex", shapeL, {20, 20, 0}, {100, 20, 0}, true},
        {"notch: across the mouth from vertex to vertex", notched, {0, 100, 0}, {100, 100, 0}, false},
        {"notch: from a vertex through the apex to the far side", notched, {0, 100, 0}, {100, 0, 0}, true},
        {"notch: under the apex, touching it", notched, {10, 50, 0}, {90, 50, 0}, true},
        {"notch: along one of its sides", notched, {0, 100, 0}, {50, 50, 0}, true},
        {"notch: across it below the mouth", notched, {10, 60, 0}, {90, 60, 0}, false},
    };
    // Each case gets a fresh drawing holding one line, so the count is 0 or 1.
    for (const auto& c : cases) {
        auto drawing = drawingOnLayer(QStringLiteral("Контур"));
        drawing->ModelSpace().AddLine(c.start, c.end);
        const CadRef<CadSelectionSet> set = drawing->SelectionSets().Add(QStringLiteral("SelS"));
        set->SelectByPolygon(6, c.window);
        EXPECT_EQ(set->Count(), c.taken ? 1 : 0) << c.what;
        // The set is cleared so the crossing count is not added to the window's.
        set->Clear();
        set->SelectByPolygon(7, c.window);
        // Every line touches or lies inside the polygon, so crossing mode always takes it.
        EXPECT_EQ(set->Count(), 1) << c.what << ", crossing";
    }
}

TEST(SelectionTest, FiltersOnTypeAndLayer)
{
    // Two entities go on "Промеры" and two on "Пункт", all inside Square.
    auto drawing = drawingOnLayer(QStringLiteral("Промеры"));
    drawing->ModelSpace().AddText(QStringLiteral("12.50"), {10, 10, 0}, 2);
    drawing->ModelSpace().AddLine({10, 20, 0}, {20, 20, 0});
    drawing->setActiveLayer(drawing->Layers().Add(QStringLiteral("Пункт")));
    drawing->ModelSpace().AddCircle({30, 30, 0}, 0.5);
    drawing->ModelSpace().AddText(QStringLiteral("1"), {40, 40, 0}, 2);
    // Codes and values pair by position: 0 filters on type and 8 on layer. Names match without
    // regard to case. A comma separates alternatives, and * and ? are wildcards, so "П?нкт" takes
    // the circle and text on "Пункт".
    const struct {
        std::vector<int> codes;
        QVariantList values;
        int count;
    } cases[] = {
        {{}, {}, 4},
        {{0}, {QStringLiteral("Text")}, 2},
        {{8}, {QStringLiteral("промеры")}, 2},
        {{0, 8}, {QStringLiteral("Text"), QStringLiteral("Промеры")}, 1},
        {{0, 8}, {QStringLiteral("Circle"), QStringLiteral("Промеры")}, 0},
        {{0}, {QStringLiteral("LINE,CIRCLE")}, 2},
        {{8}, {QStringLiteral("Пр*")}, 2},
        {{8}, {QStringLiteral("П?нкт")}, 2},
    };
    for (const auto& c : cases) {
        // A new set is made per case, named by the current count, because names must be unique and
        // each count must start from an empty set.
        const CadRef<CadSelectionSet> set = drawing->SelectionSets().Add(QStringLiteral("S%1").arg(drawing->SelectionSets().Count()));
        set->SelectByPolygon(7, Square, c.codes, c.values);
        EXPECT_EQ(set->Count(), c.count) << QVariant(c.values).toStringList().join(',').toStdString();
    }
    const CadRef<CadSelectionSet> set = drawing->SelectionSets().Item(0);
    // Code 62, codes without matching values, mode 5 and a polygon of two points are all refused.
    EXPECT_THROW(set->Select(1, Low, High, {62}, {1}), CadError);
    EXPECT_THROW(set->Select(1, Low, High, {0, 8}, {QStringLiteral("Text")}), CadError);
    EXPECT_THROW(set->Select(5, Low, High), CadError);
    EXPECT_THROW(set->SelectByPolygon(6, {{0, 0, 0}, {1, 1, 0}}), CadError);
}

TEST(SelectionTest, SelectionsAddUpWithoutRepeatingAnEntity)
{
    auto drawing = drawingOnLayer(QStringLiteral("Промеры"));
    drawing->ModelSpace().AddLine({10, 10, 0}, {20, 10, 0});
    drawing->ModelSpace().AddText(QStringLiteral("5"), {30, 30, 0}, 2);
    const CadRef<CadSelectionSet> set = drawing->SelectionSets().Add(QStringLiteral("SelS"));
    set->SelectByPolygon(6, Square, {0}, {QStringLiteral("Line")});
    set->SelectByPolygon(6, Square, {0}, {QStringLiteral("Text")});
    // Three selections touch the line and the text again and again, yet the set holds 2, so no
    // entity is repeated.
    set->SelectByPolygon(6, Square);
    EXPECT_EQ(set->Count(), 2);
    set->Clear();
    EXPECT_EQ(set->Count(), 0);
    set->Select(1, Low, High);
    // Erase removes the members from the drawing and empties the set.
    set->Erase();
    EXPECT_EQ(set->Count(), 0);
    EXPECT_EQ(drawing->ModelSpace().Count(), 0);
    // An entity erased on its own leaves the set; one made after it is selected anew.
    drawing->ModelSpace().AddLine({10, 10, 0}, {20, 10, 0});
    set->Select(1, Low, High);
    drawing->ModelSpace().Item(0)->Erase();
    // Erasing the line directly also takes it out of the set.
    EXPECT_EQ(set->Count(), 0);
    drawing->ModelSpace().AddLine({30, 10, 0}, {40, 10, 0});
    set->Select(1, Low, High);
    // The new line is selected, and the erased one no longer counts, so the total is 1.
    EXPECT_EQ(set->Count(), 1);
}

TEST(SelectionTest, EntitiesOnLayersThatAreOffOrFrozenAreNotSelected)
{
    auto drawing = drawingOnLayer(QStringLiteral("Выключенный"));
    drawing->ModelSpace().AddLine({10, 10, 0}, {20, 10, 0});
    drawing->Layers().Item(QStringLiteral("Выключенный"))->setLayerOn(false);
    drawing->setActiveLayer(drawing->Layers().Add(QStringLiteral("Замороженный")));
    drawing->ModelSpace().AddLine({10, 20, 0}, {20, 20, 0});
    drawing->Layers().Item(QStringLiteral("Замороженный"))->setFreeze(true);
    const CadRef<CadSelectionSet> set = drawing->SelectionSets().Add(QStringLiteral("SelS"));
    set->Select(1, Low, High);
    EXPECT_EQ(set->Count(), 0);
    // Switching the layer back on makes its line selectable. The frozen layer still keeps the
    // other one out, so the count is 1.
    drawing->Layers().Item(QStringLiteral("Выключенный"))->setLayerOn(true);
    set->Select(1, Low, High);
    EXPECT_EQ(set->Count(), 1);
}

TEST(SelectionTest, EntitiesOnALockedLayerCannotBeChangedOrErased)
{
    auto drawing = drawingOnLayer(QStringLiteral("Шаблон"));
    const CadRef<CadText> field = drawing->ModelSpace().AddText(QStringLiteral("Поле"), {10, 10, 25}, 2);
    drawing->setActiveLayer(drawing->Layers().Add(QStringLiteral("Текст")));
    drawing->ModelSpace().AddLine({10, 20, 0}, {20, 20, 0});
    drawing->Layers().Item(QStringLiteral("Шаблон"))->setLock(true);
    // Each change to an entity on the locked layer throws, and the text keeps its old string.
    const std::function<void()> changes[] = {
        [&] { field->setTextString(QStringLiteral("Иванов")); },
        [&] { field->setLayer(QStringLiteral("Текст")); },
        [&] { field->setScaleFactor(0.5); },
        [&] { field->SetXData({1001}, {QStringLiteral("Поле")}); },
        [&] { field->Erase(); },
    };
    for (const auto& change : changes) EXPECT_THROW(change(), CadError);
    EXPECT_EQ(field->TextString(), "Поле");

    const CadRef<CadSelectionSet> set = drawing->SelectionSets().Add(QStringLiteral("SelS"));
    set->Select(1, Low, High);
    EXPECT_EQ(set->Count(), 2);
    // Erase skips the locked text and erases only the line on "Текст".
    set->Erase();
    EXPECT_EQ(drawing->ModelSpace().Count(), 1);  // the locked text stays in the drawing and in the set
    EXPECT_EQ(set->Count(), 1);
    // After unlocking, the same change that threw before succeeds.
    drawing->Layers().Item(QStringLiteral("Шаблон"))->setLock(false);
    field->setTextString(QStringLiteral("Иванов"));
    EXPECT_EQ(field->TextString(), "Иванов");
}

TEST(SelectionTest, SelectionSetsHaveUniqueNamesAndADeletedOneIsGone)
{
    auto drawing = CadDocument::create();
    CadSelectionSets& sets = drawing->SelectionSets();
    const CadRef<CadSelectionSet> first = sets.Add(QStringLiteral("SelS"));
    // Set names are unique without regard to case.
    EXPECT_THROW(sets.Add(QStringLiteral("sels")), CadError);
    sets.Add(QStringLiteral("Другой"));
    EXPECT_EQ(sets.Item(1)->Name(), "Другой");
    // After Delete, the reference is nothing, using it throws, and the name can no longer be
    // found.
    first->Delete();
    EXPECT_EQ(sets.Count(), 1);
    EXPECT_TRUE(first.isNothing());
    EXPECT_THROW(first->Count(), CadError);
    EXPECT_THROW(sets.Item(QStringLiteral("SelS")), CadError);
}

}  // namespace
