/*
 * Shared helpers for the sheet routines. They pick the CAD target, document and utility for a
 * Form, fetch the current entity as text, and activate layers and the print style. They also
 * classify a direction into a sector table, read 1-based list entries, and map koorX/koorY
 * vertices onto the sheet. No state is kept here: the current entities, utilities and sheet lists
 * are all read from app().
 */
#include "cad/SheetCad.h"

#include <stdexcept>

#include "app/AppState.h"
#include "cad/mdlAcadPlanADD.h"
#include "geometry/clsGeomUtil.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadText.h"
#include "platform/drawing/CadUtility.h"

namespace SheetCad {

double toRadians(double degrees)
{
    return degrees / 180.0 * Pi;
}

double toDegrees(double radians)
{
    return radians / Pi * 180.0;
}

double divide(double dividend, double divisor)
{
    // Only an exact zero is refused; a tiny divisor still divides and can give a huge result.
    if (divisor == 0.0) throw std::domain_error("Деление на ноль");
    return dividend / divisor;
}

CadPrimitives::Target target(Form form)
{
    return form == Form::LateBound ? CadPrimitives::lateBound() : CadPrimitives::typed();
}

CadDocument& document(Form form)
{
    // The document reference comes from the target, so it is valid only while that CAD's target
    // holds a document.
    return *target(form).document;
}

std::shared_ptr<CadText> currentText(Form form)
{
    const std::shared_ptr<CadText> text = target(form).entity.as<CadText>().lock();
    if (!text) throw CadError::refused(QStringLiteral("Текущий объект не является текстом"));
    return text;
}

CadPoint polarPoint(Form form, const CadPoint& point, double angle, double distance)
{
    // The late-bound form uses the stored acadUtil; the Nano form asks its document for a utility
    // on every call.
    const CadRef<CadUtility> utility = form == Form::LateBound ? app().cad.acadUtil : document(form).Utility();
    return utility->PolarPoint(point, angle, distance);
}

CadRef<CadLayer> activateLayer(Form form, const QString& name)
{
    CadDocument& drawing = document(form);
    // Add hands back the layer to activate, so everything added afterwards goes onto it.
    const CadRef<CadLayer> layer = drawing.Layers().Add(name);
    drawing.setActiveLayer(layer);
    return layer;
}

void activateLayer(Form form, const CadRef<CadLayer>& layer)
{
    document(form).setActiveLayer(layer);
}

void activatePrintStyle(Form form)
{
    CadDocument& drawing = document(form);
    drawing.setActiveTextStyle(drawing.TextStyles().Add(PrintStyle));
}

double directionDegrees(const CadPoint& from, const CadPoint& to)
{
    // The angle is measured at `from` between the +X ray and the ray to `to`; the 10-unit length
    // only fixes the ray's direction.
    return clsGeomUtil().VertexAngle({from.x, from.y, 0.0}, {from.x + 10.0, from.y, 0.0}, {to.x, to.y, 0.0});
}

std::optional<int> sector(double degrees, std::span<const double> bounds)
{
    // Each row is half-open: with bounds {0, 90, 180}, 90 falls in row 1, and 180 or −1 gives
    // nothing.
    for (size_t row = 0; row + 1 < bounds.size(); ++row)
        if (degrees >= bounds[row] && degrees < bounds[row + 1]) return int(row);
    return std::nullopt;
}

double vertex(const std::vector<double>& list, int k)
{
    return entry(list, k);
}

void toSheet(CadPoint& buffer, int k)
{
    const SheetState& sheet = app().sheet;
    // The same index k is used for both lists, so koorX and koorY must hold matching vertices.
    buffer.x = mdlAcadPlanADD::ToSheetX(vertex(sheet.koorX, k), sheet.planScale);
    buffer.y = mdlAcadPlanADD::ToSheetY(vertex(sheet.koorY, k), sheet.planScale);
}

}  // namespace SheetCad
