/*
 * Draws parcel, land-use and restriction contours on a sheet. forEachSide walks the koorX/koorY
 * vertices 1 to koorCount plus the closing side. It puts each side's sheet ends into the shared
 * buffers cadPt1 and cadPt2, then calls a drawer that may shorten the ends by RadiusA so lines
 * stop at the point circles. Restriction sides ask a ContourMatcher, built from the parcel's
 * koorUchX/Y against koorUgX/Y at okrCoord precision, whether their ends lie on the parcel. The
 * cuts move the buffer points in place, which is why each side refills them.
 */
#include "cad/SheetContours.h"

#include "app/AppState.h"
#include "app/Init.h"
#include "cad/AcadPlanArrays.h"
#include "cad/ContourMatcher.h"
#include "cad/SheetCad.h"
#include "cad/mdlAcadFunction.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadHatch.h"
#include "platform/drawing/CadPolyline.h"
#include "platform/ui/Prompts.h"

namespace mdlAcadFunction {

namespace {

using SheetCad::Form;

constexpr int PointLineweight = 15;
const QString ContourLayer = QStringLiteral("Контур");
const QString PointLayer = QStringLiteral("Пункт");

// The end moves RadiusA toward the other end, where the point circle's rim is.
void cutBack(Form form, CadPoint& end, const CadPoint& toward)
{
    // The direction comes in degrees and is converted to radians for the polar point.
    const double angle = SheetCad::toRadians(SheetCad::directionDegrees(end, toward));
    const CadPoint moved = SheetCad::polarPoint(form, end, angle, app().settings.RadiusA);
    end.x = moved.x;
    end.y = moved.y;
}

void addLineCut(Form form, CadPoint& a, CadPoint& b)
{
    cutBack(form, a, b);
    // b is cut toward the already moved a, which lies on the same line: a side 10 long with a
    // RadiusA of 1.5 ends up drawn from 1.5 to 8.5.
    cutBack(form, b, a);
    CadPrimitives::addLine(SheetCad::target(form), a, b);
}

void addRestrictionSide(Form form, const ContourMatcher& parcel, CadPoint& a, CadPoint& b, int p, int q)
{
    const bool onP = parcel.isContourPoint(p);
    const bool onQ = parcel.isContourPoint(q);
    // Both ends on the parcel: the late-bound form skips the side only if it is a parcel side,
    // while the Nano form skips it in every case.
    if (onP && onQ && (form == Form::Nano || parcel.isContourSide(p, q))) return;
    if (onP) cutBack(form, a, b);
    if (onQ) cutBack(form, b, a);
    CadPrimitives::addLine(SheetCad::target(form), a, b);
}

ContourMatcher parcelMatcher()
{
    const SheetState& sheet = app().sheet;
    return ContourMatcher(sheet.koorUchX, sheet.koorUchY, sheet.koorUgX, sheet.koorUgY, app().settings.okrCoord);
}

// Sides 1–2 … (n−1)–n, then the closing side n–1, their ends put into the point buffers.
template <typename DrawSide>
void forEachSide(DrawSide drawSide)
{
    // A count of 0 makes the closing side ask for vertex 0, which entry refuses; a count of 1
    // draws only the side 1–1.
    const int count = app().sheet.koorCount;
    const auto side = [&](int from, int to) {
        SheetCad::toSheet(app().cad.cadPt1, from);
        SheetCad::toSheet(app().sheet.cadPt2, to);
        drawSide(from, to);
    };
    // Side k runs from vertex k to k+1, so each vertex is a `from` end exactly once.
    for (int k = 1; k < count; ++k) side(k, k + 1);
    side(count, 1);
}

void resetBufferHeights()
{
    // toSheet writes only x and y, so z is zeroed once here and stays 0 for every side.
    app().cad.cadPt1.z = 0;
    app().sheet.cadPt2.z = 0;
}

CadRef<CadLayer> pointLayer(Form form)
{
    const CadRef<CadLayer> layer = SheetCad::document(form).Layers().Add(PointLayer);
    layer->setLineweight(PointLineweight);
    return layer;
}

// The centre of the plan extents, in drawing units: the transform's world centre.
void fixWorldCentre()
{
    SheetState& sheet = app().sheet;
    // A planScale of 0 throws here; DrawKontur catches it. For example, planMinX 100, planMaxX 300
    // and scale 2 give 100.
    sheet.sheetOffsetX = SheetCad::divide((sheet.planMinX + sheet.planMaxX) / 2, sheet.planScale);
    sheet.sheetOffsetY = SheetCad::divide((sheet.planMinY + sheet.planMaxY) / 2, sheet.planScale);
}

void drawParcel(Form form)
{
    CadDocument& drawing = SheetCad::document(form);
    const CadRef<CadLayer> contour = drawing.Layers().Add(ContourLayer);
    const CadRef<CadLayer> points = pointLayer(form);
    drawing.setActiveLayer(contour);
    // Only the late-bound form sets the linetype.
    if (form == Form::LateBound) SetDefaultLinetype();
    resetBufferHeights();
    fixWorldCentre();
    forEachSide([&](int, int) {
        drawing.setActiveLayer(points);
        // The circle goes at the `from` vertex before addLineCut moves that point, so it is
        // centred on the true vertex.
        CadPrimitives::addCircle(SheetCad::target(form), app().cad.cadPt1, app().settings.RadiusA);
        drawing.setActiveLayer(contour);
        addLineCut(form, app().cad.cadPt1, app().sheet.cadPt2);
    });
}

// AutoCAD makes the boundary in its own drawing, nanoCAD in the typed one.
CadModelSpace& boundarySpace()
{
    if (app().cad.flagAcadReady) return app().cad.acadDoc->ModelSpace();
    // nanoCAD is chosen by the settings flag, not by flagNanoReady, and the typed document is
    // dereferenced without a check.
    if (app().settings.flagNanoCad) return app().cad.nanoDoc->ModelSpace();
    throw CadError::refused(QStringLiteral("Нет чертежа для контура штриховки"));
}

// The hatch keeps a copy of its boundary, which is then erased: the sheet shows the hatch
// between the cut sides, not a second outline.
void hatchRestriction()
{
    const SheetState& sheet = app().sheet;
    const std::vector<double> vertices = mdlAcad::KoorToArrayPlan(sheet.koorX, sheet.koorY, sheet.planScale);
    SheetCad::activateLayer(Form::LateBound, QStringLiteral("Штриховка ограничений"));
    const CadRef<CadPolyline> boundary = boundarySpace().AddPolyline(vertices);
    app().cad.acadEnt = boundary;
    // The hatch is always added to acadDoc's model space, even when the boundary was made in the
    // nanoCAD drawing.
    const CadRef<CadHatch> hatch = app().cad.acadDoc->ModelSpace().AddHatch(1, QStringLiteral("Ansi31"), true);
    hatch->AppendOuterLoop({boundary});
    hatch->Evaluate();
    // The boundary is erased only after Evaluate, once the hatch has taken its loop from it.
    boundary->Erase();
}

}  // namespace

void AddLineCut(CadPoint& a, CadPoint& b)
{
    addLineCut(Form::LateBound, a, b);
}

void AddLineCutNano(CadPoint& a, CadPoint& b)
{
    addLineCut(Form::Nano, a, b);
}

void AddLineCutObmeg(CadPoint& a, CadPoint& b, int p, int q)
{
    // A new matcher is built on each call from the current sheet lists, so it follows any change
    // to them between calls.
    addRestrictionSide(Form::LateBound, parcelMatcher(), a, b, p, q);
}

void AddLineCutObmegNano(CadPoint& a, CadPoint& b, int p, int q)
{
    addRestrictionSide(Form::Nano, parcelMatcher(), a, b, p, q);
}

bool IsContourPoint(int p)
{
    return parcelMatcher().isContourPoint(p);
}

bool IsContourSide(int p, int q)
{
    return parcelMatcher().isContourSide(p, q);
}

void DrawKontur()
{
    // The flag is cleared first, so an earlier failure does not outlive a good drawing.
    app().sheet.flagCadError = false;
    try {
        drawParcel(Form::LateBound);
    } catch (const std::exception&) {
        app().prompts().message(QStringLiteral("Ошибка при построении контура"), Init::AppTitle());
        app().sheet.flagCadError = true;
    }
}

void DrawKonturNano()
{
    drawParcel(Form::Nano);
}

void DrawKonturObmeg(const QString& kind)
{
    SheetState& sheet = app().sheet;
    CadDocument& drawing = SheetCad::document(Form::LateBound);
    // Only the layer's creation and lineweight are needed here; no circles are drawn in this form.
    pointLayer(Form::LateBound);
    drawing.setActiveLayer(sheet.layerUgKontur);
    SetDefaultLinetype();
    resetBufferHeights();
    const ContourMatcher parcel = parcelMatcher();
    forEachSide([&](int from, int to) {
        // The layer is made active again before each side.
        drawing.setActiveLayer(sheet.layerUgKontur);
        addRestrictionSide(Form::LateBound, parcel, app().cad.cadPt1, sheet.cadPt2, from, to);
    });
    if (kind == QStringLiteral("Ограничение") && app().settings.flagShtrihObmeg) hatchRestriction();
}

void DrawKonturObmegNano()
{
    CadDocument& drawing = SheetCad::document(Form::Nano);
    const CadRef<CadLayer> contour = drawing.Layers().Add(ContourLayer);
    const CadRef<CadLayer> points = pointLayer(Form::Nano);
    drawing.setActiveLayer(contour);
    resetBufferHeights();
    const ContourMatcher parcel = parcelMatcher();
    forEachSide([&](int from, int to) {
        // Circles go only at vertices shared with the parcel; the other vertices of a land use or
        // restriction get none.
        if (parcel.isContourPoint(from)) {
            drawing.setActiveLayer(points);
            CadPrimitives::addCircle(SheetCad::target(Form::Nano), app().cad.cadPt1, app().settings.RadiusA);
        }
        drawing.setActiveLayer(contour);
        addRestrictionSide(Form::Nano, parcel, app().cad.cadPt1, app().sheet.cadPt2, from, to);
    });
}

}  // namespace mdlAcadFunction
