/*
 * Draws the inner contours (enclaves) of the act's parcel, one by one. For each contour, ringOf
 * turns the contour's point keys into a ring of coordinates taken from the current project's point
 * pool. drawRing then draws the ring's sides. In the late-bound form, with numbering on,
 * numberVertex labels each vertex and appends it to the sheet's koorX/koorY/koorCount, so the
 * labels carry on from the boundary's numbering. Each vertex label is turned outward along the
 * corner's bisector, worked out by outwardDegrees.
 */
#include "cad/stateact/InnerContours.h"

#include <stdexcept>
#include <vector>

#include "app/AppState.h"
#include "cad/CadPrimitives.h"
#include "cad/SheetAreas.h"
#include "cad/SheetLabels.h"
#include "cad/stateact/GAktState.h"
#include "cad/stateact/SmegLettering.h"
#include "geometry/clsGeomUtil.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mVnutrKontur.h"

namespace mdlGAkt {

namespace {

using SheetCad::Form;

const QString SidesLayer = QStringLiteral("Контур вкрапленных");
const QString NumbersLayer = QStringLiteral("Номер точек вкрапленных");
const QString NanoSidesLayer = QStringLiteral("Контур");

// Parallel coordinate lists, so x and y always have the same length and the size is read from x
// alone.
struct Ring {
    std::vector<double> x;
    std::vector<double> y;
    size_t size() const { return x.size(); }
};

// The late-bound form drops a vertex equal to the first one taken (the closing repeat).
Ring ringOf(const mVnutrKontur& inner, Form form)
{
    const cPoints& pool = app().curProj->colPoints;
    Ring ring;
    for (const QString& key : inner.ColMetric) {
        const cPoints::Point point = pool.Item_ID(key);
        // A key missing from the pool throws; rings drawn before it stay drawn.
        if (!point) throw std::out_of_range("Точка не найдена: " + key.toStdString());
        const double x = point->X_Short(), y = point->Y_Short();
        // Checked only against the first vertex kept, with exact equality. For example, keys
        // A,B,C,A give the ring A,B,C.
        if (form == Form::LateBound && ring.size() > 0 && x == ring.x[0] && y == ring.y[0]) continue;
        ring.x.push_back(x);
        ring.y.push_back(y);
    }
    return ring;
}

CadPoint onSheet(const Ring& ring, size_t i)
{
    return SheetPoint(ring.x[i], ring.y[i]);
}

// Outside the contour: the bisector of the corner at the vertex, turned away from the
// contour's inside by its orientation.
double outwardDegrees(const CadPoint& current, const CadPoint& previous, const CadPoint& next, bool clockwise)
{
    const clsGeomUtil geometry;
    const auto at = [](const CadPoint& p) { return std::array<double, 3>{p.x, p.y, 0}; };
    const double along = SheetCad::angleFromXAxis(Form::LateBound, current, next);
    // The argument order and sign of VertexAngle change with the orientation. Half the corner,
    // added to the direction of the side toward the next vertex, gives the bisector.
    const double corner = clockwise ? geometry.VertexAngle(at(current), at(next), at(previous))
                                    : -geometry.VertexAngle(at(current), at(previous), at(next));
    return SheetCad::toDegrees(along + SheetCad::toRadians(corner) / 2);
}

// The vertex is appended and koorCount raised before the label is placed, so the label is the new
// count. For example, after a 12-vertex boundary, an enclave's first vertex is labelled 13.
void numberVertex(const Ring& ring, size_t u, bool clockwise)
{
    SheetState& sheet = app().sheet;
    sheet.koorX.push_back(ring.x[u]);
    sheet.koorY.push_back(ring.y[u]);
    ++sheet.koorCount;
    const size_t m = ring.size();
    const CadPoint current = onSheet(ring, u);
    const double degrees =
        outwardDegrees(current, onSheet(ring, (u + m - 1) % m), onSheet(ring, (u + 1) % m), clockwise);
    SheetCad::activateLayer(Form::LateBound, NumbersLayer);
    mdlAcadFunction::AddPointNumber(QString::number(sheet.koorCount), current, degrees);
}

void drawRing(const Ring& ring, Form form)
{
    // The orientation is taken once per ring, from its stored coordinates.
    const bool clockwise = clsGeomUtil().IsClockwise(ring.x, ring.y);
    const bool numbered = form == Form::LateBound && app().settings.flagNumPointsVnutr;
    const size_t m = ring.size();
    for (size_t u = 0; u < m; ++u) {
        // The layer is set again on each side because numberVertex leaves the numbers layer
        // active.
        SheetCad::activateLayer(form, form == Form::LateBound ? SidesLayer : NanoSidesLayer);
        CadPrimitives::addLine(SheetCad::target(form), onSheet(ring, u), onSheet(ring, (u + 1) % m));
        if (numbered) numberVertex(ring, u, clockwise);
    }
}

}  // namespace

void DrawInnerContours(Form form)
{
    const std::shared_ptr<mPolygon> parcel = gakt().gaPolygon.lock();
    // An expired parcel reference draws nothing.
    if (!parcel) return;
    for (const std::shared_ptr<mVnutrKontur>& inner : parcel->ColVn) {
        drawRing(ringOf(*inner, form), form);
        if (form == Form::LateBound)
            mdlAcadFunction::DrawPlosadObj(*inner, QStringLiteral("Площадь вкрапленных"));
        else
            mdlAcadFunction::DrawPlosadObjNano(*inner);
    }
}

}  // namespace mdlGAkt
