#include "cad/SheetScale.h"

#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "cad/SheetCad.h"
#include "cad/mdlAcadFunction.h"
#include "cad/mdlAcadPlanADD.h"
#include "platform/drawing/CadUtility.h"
#include "platform/text/VbNumber.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitWindow.h"

namespace mdlAcadFunction {

namespace {

double fittingScale(const SheetState& sheet)
{
    const double across = SheetCad::divide(sheet.planMaxX - sheet.planMinX, sheet.sheetField);
    const double along = SheetCad::divide(sheet.planMaxY - sheet.planMinY, sheet.sheetField);
    return across >= along ? across : along;
}

// The denominator as a user types it, with the user's decimal separator: the list's 1:100
// and 1:200 are single-precision numbers, whose noise ("100.000001490116") no one would
// type; a thousandth of the denominator is finer than any scale asked for.
QString denominator(double scale)
{
    constexpr double Thousandths = 1000;
    return VbNumber::GeneralNumberLocale(std::round(scale * 1000 * Thousandths) / Thousandths);
}

// AutoCAD asks after a line break and with a colon; nanoCAD on the same line; nothing is
// asked of no CAD.
std::optional<QString> askScale(double scale)
{
    const CadReferences& cad = app().cad;
    const QString number = denominator(scale);
    if (cad.flagAcadReady)
        return cad.acadUtil->GetString(false, QStringLiteral("\r\nВведите масштаб (") + number + QStringLiteral(") : "));
    if (cad.flagNanoReady)
        return cad.acadUtil->GetString(false, QStringLiteral("Введите масштаб (") + number + QStringLiteral(") "));
    return std::nullopt;
}

void defineScale(SheetState& sheet)
{
    GetExtents();
    if (sheet.planScale == 0 || app().settings.flagScaleAuto) sheet.planScale = fittingScale(sheet);
    if (sheet.planScale == 0) sheet.planScale = 1;
    mdlAcadPlanADD::SnapScale(sheet.planScale);
    app().waitWindow().hide();
    if (sheet.flagAllGAkt) return;
    ActivateAcad();
    const std::optional<QString> answer = askScale(sheet.planScale);
    if (answer && !answer->isEmpty()) sheet.planScale = VbNumber::Val(*answer) / 1000;
}

}  // namespace

void GetExtents()
{
    SheetState& sheet = app().sheet;
    sheet.planMinX = sheet.planMaxX = SheetCad::vertex(sheet.koorX, 1);
    sheet.planMinY = sheet.planMaxY = SheetCad::vertex(sheet.koorY, 1);
    for (int k = 2; k <= sheet.koorCount; ++k) {
        const double x = SheetCad::vertex(sheet.koorX, k);
        const double y = SheetCad::vertex(sheet.koorY, k);
        sheet.planMinX = std::min(sheet.planMinX, x);
        sheet.planMaxX = std::max(sheet.planMaxX, x);
        sheet.planMinY = std::min(sheet.planMinY, y);
        sheet.planMaxY = std::max(sheet.planMaxY, y);
    }
}

void DefineScale()
{
    SheetState& sheet = app().sheet;
    sheet.flagCadError = false;
    try {
        defineScale(sheet);
    } catch (const std::exception&) {
        app().prompts().message(QStringLiteral("Ошибка определения масштаба"), QStringLiteral("Внимание"),
                                Prompts::Icon::Warning);
        sheet.flagCadError = true;
    }
}

}  // namespace mdlAcadFunction
