#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "SheetFixture.h"
#include "app/Init.h"
#include "cad/SheetClearing.h"
#include "platform/drawing/CadCircle.h"
#include "platform/drawing/CadHatch.h"
#include "platform/drawing/CadLine.h"
#include "platform/drawing/CadSelectionSet.h"
#include "platform/drawing/CadText.h"

namespace {

using namespace mdlAcadPlanADD;

enum class Cad { AutoCad, NanoCad };

struct Routine {
    const char* name;
    void (*clear)();
    Cad cad;
};

// The late-bound routines with two branches appear once per CAD.
const Routine Routines[] = {
    {"ClearAreaT8", ClearAreaT8, Cad::AutoCad},         {"ClearAreaT8Nano", ClearAreaT8Nano, Cad::NanoCad},
    {"ClearAreaA4 AutoCAD", ClearAreaA4, Cad::AutoCad}, {"ClearAreaA4 nanoCAD", ClearAreaA4, Cad::NanoCad},
    {"ClearAreaA3 AutoCAD", ClearAreaA3, Cad::AutoCad}, {"ClearAreaA3 nanoCAD", ClearAreaA3, Cad::NanoCad},
    {"ClearAreaA4Nano", ClearAreaA4Nano, Cad::NanoCad}, {"ClearAreaA3Nano", ClearAreaA3Nano, Cad::NanoCad},
};

const QStringList PlanLayers = {"Промеры", "Контур", "Пункт", "Смежества", "Контур вкрапленных", "Контур угодий",
                                "Контур ограничений", "Площадь", "Площадь угодий", "Площадь ограничений",
                                "Площадь вкрапленных", "Номер точек", "Номер точек вкрапленных",
                                "Таблица координат", "Штриховка ограничений", "Текст", "Шаблон"};

// Every type and layer the plan drawing makes, and a few it never makes. A sheet filled again
// holds nothing of the earlier plan, the circles of the land uses' labels included.
const QStringList ListC = {"Text Промеры", "Line Промеры", "Line Контур", "Circle Пункт", "Line Смежества",
                           "Line Контур вкрапленных", "Line Контур угодий", "Line Контур ограничений",
                           "Text Смежества", "Text Площадь", "Text Площадь угодий", "Text Площадь ограничений",
                           "Text Площадь вкрапленных", "Text Номер точек", "Text Номер точек вкрапленных",
                           "Text Таблица координат", "Line Таблица координат", "Hatch Штриховка ограничений",
                           "Circle Площадь угодий"};
const QStringList Foreign = {"Circle Промеры", "Text Текст", "Text Шаблон", "Line Пункт"};
const QStringList ListA = {"Text Промеры", "Line Промеры", "Line Контур", "Circle Пункт", "Line Смежества",
                           "Text Смежества"};
const QStringList ListB = {"Text Промеры", "Line Контур", "Circle Пункт", "Line Смежества", "Text Смежества"};

QStringList without(QStringList all, const QStringList& erased)
{
    for (const QString& label : erased) all.removeAll(label);
    return all;
}

class SheetClearingTest : public SheetFixture {
protected:
    void attach(Cad cad) { cad == Cad::AutoCad ? attachAutoCad(PlanLayers) : attachNanoCad(PlanLayers); }

    // "Line Контур": an entity of the type on the layer, near the point (a line runs to `to`).
    void add(const QString& label, const CadPoint& at, const CadPoint& to = {})
    {
        const QString type = label.section(' ', 0, 0);
        drawing().setActiveLayer(drawing().Layers().Item(label.section(' ', 1)));
        CadModelSpace& space = drawing().ModelSpace();
        if (type == "Text") space.AddText("12,50", at, 2.0);
        if (type == "Line") space.AddLine(at, to == CadPoint{} ? CadPoint{at.x + 5, at.y + 2, 0} : to);
        if (type == "Circle") space.AddCircle(at, 0.5);
        if (type == "Hatch") hatch(at);
    }
    void hatch(const CadPoint& at)
    {
        const CadRef<CadCircle> boundary = drawing().ModelSpace().AddCircle(at, 3);
        const CadRef<CadHatch> hatch = drawing().ModelSpace().AddHatch(1, "Ansi31", true);
        hatch->AppendOuterLoop({boundary});
        hatch->Evaluate();
        boundary->Erase();
    }
    // The entities left, labelled "Type Layer".
    QStringList remaining()
    {
        QStringList labels;
        for (const auto& entity : drawing().ModelSpace().entities())
            labels << entity->EntityName().mid(4) + ' ' + entity->Layer();
        return labels;
    }
};

// (100, 240) lies in the plan area of every template.
TEST_F(SheetClearingTest, EachRoutineErasesItsPairsOnlyAndNothingTheSecondTime)
{
    const std::map<std::string, QStringList> erased = {
        {"ClearAreaT8", ListC},         {"ClearAreaT8Nano", ListB},     {"ClearAreaA4 AutoCAD", ListC},
        {"ClearAreaA4 nanoCAD", ListC}, {"ClearAreaA3 AutoCAD", ListC}, {"ClearAreaA3 nanoCAD", ListC},
        {"ClearAreaA4Nano", ListA},     {"ClearAreaA3Nano", ListB},
    };
    for (const Routine& routine : Routines) {
        attach(routine.cad);
        for (const QString& label : ListC + Foreign) add(label, {100, 240, 0});
        const QStringList expected = without(ListC + Foreign, erased.at(routine.name));
        routine.clear();
        EXPECT_EQ(remaining(), expected) << routine.name;
        routine.clear();
        EXPECT_EQ(remaining(), expected) << routine.name << ", second run";
        EXPECT_EQ(app().cad.acadSelSet->Count(), 0) << routine.name;
    }
    EXPECT_TRUE(messages().isEmpty());
}

// Three lines on "Контур": one inside the routine's area, one across its edge, one outside.
// Only the window polygon of "Шаблон 8" keeps the one across the edge.
TEST_F(SheetClearingTest, EachRoutineTakesItsAreaByItsMode)
{
    struct Lines {
        CadPoint insideFrom, insideTo, acrossFrom, acrossTo, outsideFrom, outsideTo;
    };
    const std::map<std::string, Lines> cases = {
        {"ClearAreaT8", {{1, 215}, {296, 399}, {100, 300}, {100, 420}, {100, 200}, {150, 210}}},
        {"ClearAreaT8Nano", {{13, 216}, {289, 409}, {280, 300}, {300, 300}, {5, 300}, {11, 300}}},
        {"ClearAreaA4 AutoCAD", {{6, 66}, {199, 289}, {100, 280}, {100, 300}, {100, 300}, {150, 310}}},
        {"ClearAreaA4 nanoCAD", {{6, 66}, {199, 289}, {195, 100}, {210, 100}, {201, 100}, {210, 100}}},
        {"ClearAreaA3 AutoCAD", {{6, 6}, {414, 289}, {410, 100}, {420, 100}, {416, 100}, {420, 100}}},
        {"ClearAreaA3 nanoCAD", {{6, 6}, {414, 289}, {100, 1}, {100, 10}, {100, 291}, {100, 299}}},
        {"ClearAreaA4Nano", {{6, 131}, {194, 269}, {190, 200}, {200, 200}, {100, 100}, {100, 120}}},
        {"ClearAreaA3Nano", {{6, 6}, {414, 289}, {100, 280}, {100, 300}, {416, 100}, {420, 100}}},
    };
    for (const Routine& routine : Routines) {
        attach(routine.cad);
        const Lines& lines = cases.at(routine.name);
        add("Line Контур", lines.insideFrom, lines.insideTo);
        add("Line Контур", lines.acrossFrom, lines.acrossTo);
        add("Line Контур", lines.outsideFrom, lines.outsideTo);
        routine.clear();
        const qsizetype expected = std::string(routine.name) == "ClearAreaT8" ? 2 : 1;
        EXPECT_EQ(remaining().size(), expected) << routine.name;
        const CadPoint kept = drawing().ModelSpace().entities().back()->extents().min;
        EXPECT_EQ(kept.x, std::min(lines.outsideFrom.x, lines.outsideTo.x)) << routine.name;
        EXPECT_EQ(kept.y, std::min(lines.outsideFrom.y, lines.outsideTo.y)) << routine.name;
    }
}

// The coordinate table stands where its corner was picked, reaching out of the plan area:
// the late-bound routines take it whole anywhere on the sheet, and nothing beyond the sheet.
TEST_F(SheetClearingTest, CoordinateTableGoesWholeFromAnywhereOnTheSheet)
{
    struct Table {
        CadPoint border, text, beyond;
    };
    const std::map<std::string, Table> cases = {
        {"ClearAreaT8", {{296, 150}, {100, 100}, {300, 150}}},
        {"ClearAreaA4 AutoCAD", {{205, 100}, {150, 30}, {215, 100}}},
        {"ClearAreaA4 nanoCAD", {{205, 100}, {150, 30}, {215, 100}}},
        {"ClearAreaA3 AutoCAD", {{417, 100}, {380, 2}, {425, 100}}},
        {"ClearAreaA3 nanoCAD", {{417, 100}, {380, 2}, {425, 100}}},
    };
    for (const auto& [name, table] : cases) {
        const Routine& routine = *std::find_if(std::begin(Routines), std::end(Routines),
                                               [&](const Routine& r) { return r.name == name; });
        attach(routine.cad);
        add("Line Таблица координат", table.border, {table.border.x, table.border.y + 40, 0});
        add("Text Таблица координат", table.text);
        add("Line Шаблон", table.border, {table.border.x, table.border.y + 40, 0});
        add("Line Таблица координат", table.beyond, {table.beyond.x, table.beyond.y + 40, 0});
        routine.clear();
        EXPECT_EQ(remaining(), (QStringList{"Line Шаблон", "Line Таблица координат"})) << name;
        EXPECT_EQ(drawing().ModelSpace().entities().back()->extents().min.x, table.beyond.x) << name;
    }
}

// A table whose corner was picked near the sheet's right edge reaches past it: its frame's
// right border and the text beside it lie wholly off the sheet, joined to the rest, and go
// with it; a line of the layer that touches none of it stays.
TEST_F(SheetClearingTest, CoordinateTableReachingOffTheSheetGoesWhole)
{
    const struct {
        const char* name;
        double edge;  // the sheet's right edge
    } cases[] = {{"ClearAreaT8", 297}, {"ClearAreaA4 AutoCAD", 210}, {"ClearAreaA4 nanoCAD", 210},
                 {"ClearAreaA3 AutoCAD", 420}, {"ClearAreaA3 nanoCAD", 420}};
    for (const auto& c : cases) {
        const Routine& routine = *std::find_if(std::begin(Routines), std::end(Routines),
                                               [&](const Routine& r) { return r.name == std::string(c.name); });
        attach(routine.cad);
        const double left = c.edge - 50, right = c.edge + 12;
        add("Line Таблица координат", {left, 120, 0}, {right, 120, 0});
        add("Line Таблица координат", {right, 120, 0}, {right, 60, 0});
        add("Line Таблица координат", {right, 60, 0}, {left, 60, 0});
        add("Line Таблица координат", {left, 60, 0}, {left, 120, 0});
        add("Text Таблица координат", {right - 8, 90, 0});
        add("Line Таблица координат", {right + 20, 60, 0}, {right + 20, 120, 0});
        routine.clear();
        EXPECT_EQ(remaining(), QStringList{"Line Таблица координат"}) << c.name;
        EXPECT_EQ(drawing().ModelSpace().entities().back()->extents().min.x, right + 20) << c.name;
    }
}

TEST_F(SheetClearingTest, TemplateEightKeepsATextBelowItsPlanArea)
{
    attachAutoCad(PlanLayers);
    add("Text Промеры", {100, 300, 0});
    add("Text Промеры", {100, 200, 0});
    ClearAreaT8();
    ASSERT_EQ(remaining(), QStringList{"Text Промеры"});
    EXPECT_EQ(drawing().ModelSpace().entities().front()->extents().min.y, 200);
}

// A drawing without any selection set is left alone, and so is one without an attached CAD
// for the routines that choose their branch by it.
TEST_F(SheetClearingTest, NothingIsTouchedWithoutASelectionSetOrAnAttachedCad)
{
    for (const Routine& routine : Routines) {
        attach(routine.cad);
        for (const QString& label : ListA) add(label, {100, 240, 0});
        app().cad.acadSelSet->Delete();
        routine.clear();
        EXPECT_EQ(remaining(), ListA) << routine.name;
    }
    for (void (*clear)() : {ClearAreaA4, ClearAreaA3}) {
        attachAutoCad(PlanLayers);
        add("Line Контур", {100, 240, 0});
        app().cad.flagAcadReady = false;
        clear();
        EXPECT_EQ(remaining(), QStringList{"Line Контур"});
    }
    EXPECT_TRUE(messages().isEmpty());
}

// The nanoCAD branch erases entity by entity: a locked layer stops it with the module's
// message, after what it erased before; the other routines pass their failure on.
TEST_F(SheetClearingTest, AFailureStopsTheA4ClearingWithItsMessage)
{
    attachNanoCad(PlanLayers);
    for (const QString& label : ListC) add(label, {100, 240, 0});
    drawing().Layers().Item("Смежества")->setLock(true);
    ClearAreaA4();
    EXPECT_EQ(messages(), QStringList{"Ошибка в модуле очистки области"});
    EXPECT_EQ(prompts.shown().back().title, Init::AppTitle());
    EXPECT_EQ(remaining(), without(ListC, {"Text Промеры", "Line Промеры", "Line Контур", "Circle Пункт"}));

    app().cad.acadSelSet->Delete();
    drawing().SelectionSets().Add("Другой");
    EXPECT_THROW(ClearAreaA3(), CadError);
    EXPECT_EQ(messages().size(), 1);
}

}  // namespace
