#include "cad/SheetClearing.h"

#include <QVariantList>
#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/AppState.h"
#include "app/Init.h"
#include "cad/SheetCad.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadEntity.h"
#include "platform/drawing/CadLayer.h"
#include "platform/drawing/CadModelSpace.h"
#include "platform/drawing/CadSelectionSet.h"
#include "platform/ui/Prompts.h"

namespace mdlAcadPlanADD {

namespace {

using SheetCad::Form;

// An entity type of the selection filter and the layer the plan drawing puts it on.
struct Pair {
    const char16_t* type;
    const char16_t* layer;
};

constexpr Pair ListA[] = {{u"Text", u"Промеры"}, {u"Line", u"Промеры"},   {u"Line", u"Контур"},
                          {u"Circle", u"Пункт"}, {u"Line", u"Смежества"}, {u"Text", u"Смежества"}};
// List A without the lines of the side lengths.
constexpr Pair ListB[] = {{u"Text", u"Промеры"},   {u"Line", u"Контур"},   {u"Circle", u"Пункт"},
                          {u"Line", u"Смежества"}, {u"Text", u"Смежества"}};
// Everything the plan drawing makes: land uses with the circles of their labels,
// restrictions and their hatch, inner contours, areas, point numbers and the coordinate
// table too. A sheet filled again must hold nothing of the earlier plan.
constexpr Pair ListC[] = {
    {u"Text", u"Промеры"},           {u"Line", u"Промеры"},
    {u"Line", u"Контур"},            {u"Circle", u"Пункт"},
    {u"Line", u"Смежества"},         {u"Line", u"Контур вкрапленных"},
    {u"Line", u"Контур угодий"},     {u"Line", u"Контур ограничений"},
    {u"Text", u"Смежества"},         {u"Text", u"Площадь"},
    {u"Text", u"Площадь угодий"},    {u"Text", u"Площадь ограничений"},
    {u"Text", u"Площадь вкрапленных"}, {u"Text", u"Номер точек"},
    {u"Text", u"Номер точек вкрапленных"}, {u"Text", u"Таблица координат"},
    {u"Line", u"Таблица координат"}, {u"Hatch", u"Штриховка ограничений"},
    {u"Circle", u"Площадь угодий"},
};
constexpr std::u16string_view TableLayer = u"Таблица координат";

enum class Erasing {
    Once,            // what all the pairs selected, after the last one
    EachPair,        // what each pair selected, right after its selection
    EntityByEntity,  // selected by layer alone, the entities of the pair's type one by one
};

struct Clearing {
    Form drawing;                 // whose selection sets tell whether there is any
    std::vector<CadPoint> area;   // four vertices of a polygon, or two corners of a window
    int mode;                     // 6 window polygon, 7 crossing polygon, 1 crossing window
    std::span<const Pair> pairs;
    Erasing erasing;
    // The corners of the whole sheet. The coordinate table stands where the user picked its
    // corner, often reaching out of the plan area or off the sheet (its right border beyond
    // x = 210 on an A4 sheet, its last rows below it): it is taken as a whole wherever it
    // crosses the sheet (tableWindow). None: the table is taken like the rest.
    std::vector<CadPoint> sheet;
};

std::vector<CadPoint> area(std::initializer_list<std::pair<double, double>> points)
{
    std::vector<CadPoint> vertices;
    for (const auto& [x, y] : points) vertices.push_back({x, y, 0.0});
    return vertices;
}

// The CAD's object name of the filter's type: "AcDbText" for "Text".
QString objectName(const Pair& pair)
{
    return QStringLiteral("AcDb") + QString::fromUtf16(pair.type);
}

// Far below a tenth of a millimetre of the sheet: the table's lines meet end to end.
constexpr double Touching = 1e-6;

bool onTableLayer(const CadEntity& entity)
{
    return entity.layerRecord().isVisible() &&
           entity.Layer().compare(QString::fromUtf16(TableLayer.data(), TableLayer.size()), Qt::CaseInsensitive) == 0;
}

std::vector<CadBox> tableParts(const Clearing& clearing)
{
    std::vector<CadBox> parts;
    for (const auto& entity : SheetCad::document(clearing.drawing).ModelSpace().entities())
        if (onTableLayer(*entity))
            if (const CadBox box = entity->extents(); !box.isEmpty()) parts.push_back(box);
    return parts;
}

// Moves the parts that overlap the window into the table; false when none does.
bool takeOverlapping(std::vector<CadBox>& parts, const CadBox& window, CadBox& table)
{
    const CadBox reach = window.grown(Touching);
    const auto taken = std::partition(parts.begin(), parts.end(), [&](const CadBox& part) { return !part.overlaps2d(reach); });
    for (auto part = taken; part != parts.end(); ++part) table.add(*part);
    const bool any = taken != parts.end();
    parts.erase(taken, parts.end());
    return any;
}

// The window around the coordinate table: what stands on its layer and reaches into the
// sheet, grown by what touches it until nothing more does. A table reaching off the sheet
// goes whole; another sheet's table beside it, which touches none of it, stays.
std::optional<CadBox> tableWindow(const Clearing& clearing)
{
    std::vector<CadBox> parts = tableParts(clearing);
    CadBox window;
    window.add(clearing.sheet[0]);
    window.add(clearing.sheet[1]);
    CadBox table;
    while (takeOverlapping(parts, window, table)) window = table;
    if (table.isEmpty()) return std::nullopt;
    return table;
}

void selectTable(CadSelectionSet& set, const Clearing& clearing, const std::vector<int>& codes,
                 const QVariantList& values)
{
    const std::optional<CadBox> window = tableWindow(clearing);
    if (!window) return;
    const CadBox reach = window->grown(Touching);
    set.Select(1, {reach.min.x, reach.min.y, 0}, {reach.max.x, reach.max.y, 0}, codes, values);
}

void select(CadSelectionSet& set, const Clearing& clearing, const Pair& pair, const std::vector<int>& codes,
            const QVariantList& values)
{
    if (pair.layer == TableLayer && !clearing.sheet.empty())
        selectTable(set, clearing, codes, values);
    else if (clearing.area.size() == 2)
        set.Select(clearing.mode, clearing.area[0], clearing.area[1], codes, values);
    else
        set.SelectByPolygon(clearing.mode, clearing.area, codes, values);
}

void eraseByObjectName(CadSelectionSet& set, const Clearing& clearing, const Pair& pair)
{
    select(set, clearing, pair, {8}, {QString::fromUtf16(pair.layer)});
    for (const auto& entity : set.entities())
        if (entity->EntityName() == objectName(pair)) entity->Erase();
    set.Clear();
}

void clear(const Clearing& clearing)
{
    if (SheetCad::document(clearing.drawing).SelectionSets().Count() <= 0) return;
    CadSelectionSet& set = *app().cad.acadSelSet;
    if (set.Count() != 0) set.Clear();
    for (const Pair& pair : clearing.pairs) {
        if (clearing.erasing == Erasing::EntityByEntity) {
            eraseByObjectName(set, clearing, pair);
            continue;
        }
        select(set, clearing, pair, {0, 8}, {QString::fromUtf16(pair.type), QString::fromUtf16(pair.layer)});
        if (clearing.erasing == Erasing::EachPair) set.Erase();
    }
    if (clearing.erasing == Erasing::Once) set.Erase();
}

// The late-bound routines with a branch per CAD: AutoCAD first; neither attached, nothing.
void clearByCad(const Clearing& autoCad, const Clearing& nanoCad)
{
    const CadReferences& cad = app().cad;
    if (cad.flagAcadReady)
        clear(autoCad);
    else if (cad.flagNanoReady)
        clear(nanoCad);
}

}  // namespace

void ClearAreaT8()
{
    clear({Form::LateBound, area({{0, 214}, {0, 400}, {297, 400}, {297, 214}}), 6, ListC, Erasing::Once,
           area({{0, 0}, {297, 420}})});
}

void ClearAreaT8Nano()
{
    clear({Form::Nano, area({{12, 215}, {290, 410}}), 1, ListB, Erasing::EachPair, {}});
}

void ClearAreaA4()
{
    const auto sheet = area({{0, 0}, {210, 297}});
    try {
        clearByCad(
            {Form::LateBound, area({{5, 65}, {5, 290}, {200, 290}, {200, 65}}), 7, ListC, Erasing::EachPair, sheet},
            {Form::LateBound, area({{5, 290}, {200, 65}}), 1, ListC, Erasing::EntityByEntity, sheet});
    } catch (const std::exception&) {
        app().prompts().message(QStringLiteral("Ошибка в модуле очистки области"), Init::AppTitle());
    }
}

void ClearAreaA4Nano()
{
    clear({Form::Nano, area({{5, 270}, {195, 130}}), 1, ListA, Erasing::EachPair, {}});
}

void ClearAreaA3()
{
    const auto sheet = area({{0, 0}, {420, 297}});
    clearByCad({Form::LateBound, area({{5, 5}, {5, 290}, {415, 290}, {415, 5}}), 7, ListC, Erasing::Once, sheet},
               {Form::LateBound, area({{5, 290}, {415, 5}}), 1, ListC, Erasing::EachPair, sheet});
}

void ClearAreaA3Nano()
{
    clear({Form::Nano, area({{5, 290}, {415, 5}}), 1, ListB, Erasing::EachPair, {}});
}

}  // namespace mdlAcadPlanADD
