/*
 * Finds where the parcel plan goes on the sheet. With SnapPlan set, the layers of the open drawing
 * are scanned in their own order, and the first one named as a template supplies the plan's centre
 * and field size. Without SnapPlan, the CAD is activated and the user picks the centre, with a
 * field of 120. Each success writes sheetCentreX, sheetCentreY and sheetField. Each failure shows
 * a message and sets flagCadError, which both entry points clear first.
 */
#include "cad/PlanPlacement.h"

#include <QStringView>
#include <optional>

#include "app/AppState.h"
#include "app/Init.h"
#include "cad/mdlAcadFunction.h"
#include "cad/mdlNanoCad.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadUtility.h"
#include "platform/ui/Prompts.h"

namespace mdlAcadPlanADD {

namespace {

// The sheet point of the plan's centre and the side of its square field.
struct Placement {
    double centreX;
    double centreY;
    double field;
};

// One template's centre and its field size for each routine. A field of 0 keeps that routine from
// using the template.
struct TemplateLayer {
    QStringView name;
    double centreX;
    double centreY;
    double lateBoundField;  // 0: not a template of the late-bound routine
    double nanoField;
};

// The names are compared exactly: "А", "Г" and "В" are Cyrillic.
constexpr TemplateLayer Templates[] = {
    {u"Формат А0(Г)", 538, 466, 712, 712},   {u"Формат А0(В)", 412, 733, 738, 738},
    {u"Формат А1(Г)", 395, 335, 478, 478},   {u"Формат А1(В)", 289, 469, 495, 495},
    {u"Формат А2(Г)", 238, 240, 305, 305},   {u"Формат А2(В)", 205, 364, 334, 334},
    {u"Формат А3(Г)", 170, 170, 208, 208},   {u"Формат А3(В)", 144, 249, 222, 222},
    {u"Формат А4(Г)", 99, 124, 112, 112},    {u"Формат А4(В)", 86, 205, 110, 133},
    {u"Шаблон 1", 210, 442, 220, 220},       {u"Шаблон 2", 218, 470, 220, 220},
    {u"Шаблон 3", 215, 135, 110, 110},       {u"Шаблон 4", 215, 125, 110, 110},
    {u"Шаблон 5", 225.5, 137, 110, 110},     {u"Шаблон 6", 87, 328, 134, 134},
    {u"Шаблон 7", 364, 207, 0, 134},         {u"Шаблон 8", 150, 335, 100, 100},
};
// The field used when the user picks the centre rather than snapping to a template.
constexpr double PickedField = 120;
const QString Attention = QStringLiteral("Внимание");
const QString PickPrompt = QStringLiteral("Укажите точку вставки плана");
const QString CrLf = QStringLiteral("\r\n");

enum class Column { LateBound, Nano };

// Returns the first entry with this name whose field in the chosen column is not 0. For the
// late-bound column, "Шаблон 7" therefore never matches.
std::optional<Placement> templateOf(const QString& layerName, Column column)
{
    for (const TemplateLayer& entry : Templates) {
        if (entry.name != layerName) continue;
        const double field = column == Column::LateBound ? entry.lateBoundField : entry.nanoField;
        if (field != 0) return Placement{entry.centreX, entry.centreY, field};
    }
    return std::nullopt;
}

void store(const Placement& placement)
{
    // All three sheet values are written together, and only on success.
    SheetState& sheet = app().sheet;
    sheet.sheetCentreX = placement.centreX;
    sheet.sheetCentreY = placement.centreY;
    sheet.sheetField = placement.field;
}

// With no extra arguments, the message shows a warning icon under "Внимание".
void fail(const QString& text, Prompts::Icon icon = Prompts::Icon::Warning, const QString& title = Attention)
{
    app().prompts().message(text, title, icon);
    app().sheet.flagCadError = true;
}

// The first layer in the drawing's own order that names a template decides.
std::optional<Placement> scanLayers(const CadLayers& layers, int count, Column column)
{
    // Layers are indexed from 0 up to count; the first match stops the scan.
    for (int i = 0; i < count; ++i)
        if (const auto found = templateOf(layers.Item(i)->Name(), column)) return found;
    return std::nullopt;
}

// Reading the layer table, its count or its first name fails with the first message; a
// later layer with the second, as no template found does.
void snapLateBound()
{
    const CadLayers* layers = nullptr;
    int count = 0;
    try {
        layers = &app().cad.acadDoc->Layers();
        count = layers->Count();
        // The name read here is discarded; reading it only decides which of the two messages a
        // failure gets.
        layers->Item(0)->Name();
    } catch (const std::exception&) {
        // Returning the void result of fail ends the routine without storing anything.
        return fail(QStringLiteral("Ошибка инициализации слоев шаблона"));
    }
    std::optional<Placement> found;
    try {
        found = scanLayers(*layers, count, Column::LateBound);
    } catch (const std::exception&) {
    }
    if (found) return store(*found);
    fail(QStringLiteral("Ошибка, ни один из шаблонов не найден"));
}

// AutoCAD asks after a line break; nanoCAD asks from the origin, with ortho mode off so the
// pick is not bent to an axis through it.
CadPoint pickLateBound()
{
    CadReferences& cad = app().cad;
    std::optional<CadPoint> picked;
    // AutoCAD asks after a line break with no base point.
    if (cad.flagAcadReady) picked = cad.acadUtil->GetPoint(std::nullopt, CrLf + PickPrompt);
    // This is checked separately from flagAcadReady, so when both flags are set the nanoCAD pick
    // replaces the AutoCAD one.
    if (cad.flagNanoReady) {
        // Ortho mode is switched off only when it is exactly 1.
        if (cad.acadDoc->GetVariable(QStringLiteral("ORTHOMODE")).toInt() == 1)
            cad.acadDoc->SetVariable(QStringLiteral("ORTHOMODE"), 0);
        // The pick is asked from the origin, so the CAD can show a rubber band from (0, 0, 0).
        picked = cad.acadUtil->GetPoint(CadPoint{0, 0, 0}, PickPrompt);
    }
    // With neither flag set there is no pick. The CadError thrown here becomes the placement-error
    // message in DefinePlanCenter.
    if (!picked) throw CadError::refused(QStringLiteral("Нет подключенного CAD"));
    return *picked;
}

void store(const CadPoint& picked)
{
    // A picked point fixes only the centre; the field is always 120.
    store(Placement{picked.x, picked.y, PickedField});
}

}  // namespace

void DefinePlanCenter()
{
    // flagCadError is cleared first, so it reports only this call's outcome.
    app().sheet.flagCadError = false;
    // Snapping scans acadDoc's layers without activating the CAD.
    if (app().settings.SnapPlan) return snapLateBound();
    try {
        // The CAD is activated before the pick so that the user answers in its window.
        mdlAcadFunction::ActivateAcad();
        store(pickLateBound());
    } catch (const std::exception&) {
        fail(QStringLiteral("Ошибка определения центра вставки плана"));
    }
}

void DefinePlanCenterNano()
{
    app().sheet.flagCadError = false;
    try {
        if (!app().settings.SnapPlan) {
            mdlNanoCad::ActivateNanoCad();
            // nanoCAD asks through the document's own utility, with no base point and without
            // touching ortho mode.
            return store(app().cad.nanoDoc->Utility()->GetPoint(std::nullopt, CrLf + PickPrompt));
        }
        const CadLayers& layers = app().cad.nanoDoc->Layers();
        if (const auto found = scanLayers(layers, layers.Count(), Column::Nano)) return store(*found);
        // Unlike the late-bound routine, an error while scanning is not swallowed here; it reaches
        // the catch below.
        fail(QStringLiteral("Ни один из шаблонов не найден"));
    } catch (const std::exception&) {
        // The nanoCAD failure message is shown with an information icon under the program's title,
        // not under "Внимание".
        fail(QStringLiteral("Ошибка определения центра вставки плана"), Prompts::Icon::Information, Init::AppTitle());
    }
}

}  // namespace mdlAcadPlanADD
