/*
 * Writes area labels on a sheet. A contour's vertices are mapped onto the sheet with
 * ToSheetX/ToSheetY at planScale, and the middle of their bounding box is taken as the anchor. The
 * polygon's area is divided by 10000 and written there in the okrSquare format. DrawPlosad and
 * DrawPlosadNano label the sheet's koorX/koorY. The Obj forms first build the contour from the
 * object's point keys in the current project's pool. Each routine makes its layer and "Печатный"
 * active before adding text, so the label lands on them.
 */
#include "cad/SheetAreas.h"

#include <stdexcept>
#include <vector>

#include "app/AppState.h"
#include "cad/SheetCad.h"
#include "cad/mdlAcadFunction.h"
#include "cad/mdlAcadPlanADD.h"
#include "geometry/clsGeomUtil.h"
#include "model/ContourObject.h"
#include "model/mProj.h"
#include "platform/text/VbNumber.h"

namespace mdlAcadFunction {

namespace {

using SheetCad::Form;

const QString NanoLayer = QStringLiteral("Промеры");
constexpr qint16 Centre = 1;
constexpr double SquareMetresPerHectare = 10000;
// Both are multiples of HeightSquare: with a height of 2.5 the circle's radius is 5.5 and the text
// is fitted to at most 10.
constexpr double CircleRadius = 2.2;  // in text heights
constexpr double LineWidth = 4;       // in text heights

struct Contour {
    std::vector<double> x;
    std::vector<double> y;
};

void prepare(Form form, const QString& layerName)
{
    SheetCad::activateLayer(form, layerName);
    SheetCad::activatePrintStyle(form);
}

// The middle of the contour's extents on the sheet; an empty contour is refused.
CadPoint middleOnSheet(const std::vector<double>& x, const std::vector<double>& y)
{
    const double scale = app().sheet.planScale;
    // Only x is checked; a y shorter than x throws std::out_of_range from at() partway through the
    // loop.
    if (x.empty()) throw std::out_of_range("Нет вершины контура");
    CadBox box;
    for (size_t i = 0; i < x.size(); ++i)
        box.add(CadPoint{mdlAcadPlanADD::ToSheetX(x.at(i), scale), mdlAcadPlanADD::ToSheetY(y.at(i), scale), 0});
    // This is the midpoint of the extents, not the centroid: sheet x from 10 to 30 gives 20,
    // however the vertices are spread between them.
    return {box.min.x + (box.max.x - box.min.x) / 2, box.min.y + (box.max.y - box.min.y) / 2, 0};
}

void labelArea(Form form, const std::vector<double>& x, const std::vector<double>& y)
{
    const float height = app().settings.HeightSquare;
    CadPoint point = middleOnSheet(x, y);
    // The anchor drops by half a text height, so with a height of 3 it sits 1.5 below the middle
    // of the extents.
    point.y -= height / 2.0;
    // The area comes from the unscaled coordinates, not the sheet points, so a 25000 m² parcel
    // reads 2.5 at any plan scale.
    const double hectares = clsGeomUtil().PolygonArea(x, y) / SquareMetresPerHectare;
    CadPrimitives::alignFitText(SheetCad::target(form), VbNumber::FormatLocale(hectares, app().settings.okrSquare), point,
                                height, SheetCad::PrintStyle, 0, Centre);
}

double rounded(double coordinate)
{
    // Formatting to okrCoord and parsing back rounds each coordinate the way it is written, so the
    // area matches the printed coordinates.
    return VbNumber::Val(VbNumber::Format(coordinate, app().settings.okrCoord));
}

Contour ownContour(const ContourObject& object)
{
    const cPoints& pool = app().curProj->colPoints;
    Contour contour;
    for (const QString& key : object.ColMetric) {
        const cPoints::Point point = pool.Item_ID(key);
        // A key missing from the pool gives an empty point, which is refused here rather than
        // dereferenced.
        if (!point) throw std::out_of_range("Точка не найдена: " + key.toStdString());
        contour.x.push_back(rounded(point->X_Full()));
        contour.y.push_back(rounded(point->Y_Full()));
    }
    return contour;
}

void labelObject(Form form, const ContourObject& object, const QString& layerName)
{
    // The contour is built before any layer is switched, so a missing point throws before the
    // drawing's active layer or style changes.
    const Contour contour = ownContour(object);
    prepare(form, layerName);
    labelArea(form, contour.x, contour.y);
}

}  // namespace

void DrawPlosad(const QString& layerName)
{
    prepare(Form::LateBound, layerName);
    labelArea(Form::LateBound, app().sheet.koorX, app().sheet.koorY);
}

void DrawPlosadObj(const ContourObject& object, const QString& layerName)
{
    labelObject(Form::LateBound, object, layerName);
}

void DrawPlosadKrug(const QString& label, const QString& areaText, const QString& layerName)
{
    prepare(Form::LateBound, layerName);
    const float height = app().settings.HeightSquare;
    const CadPoint centre = middleOnSheet(app().sheet.koorX, app().sheet.koorY);
    // The circle's centre is the same extents midpoint used for plain area labels, so both lines
    // of text are centred inside it.
    AddCircleR(centre, float(CircleRadius * height));
    const auto line = [&](const QString& text, double heights) {
        const CadPoint point{centre.x, centre.y + heights * height, 0};
        CadPrimitives::alignFitText(CadPrimitives::lateBound(), text, point, height, SheetCad::PrintStyle,
                                    LineWidth * height, Centre);
    };
    // Offsets are in text heights from the circle's centre: with a height of 2 the label stands
    // 0.2 above it and the area text 2.2 below.
    line(label, 0.1);
    line(areaText, -1.1);
}

void DrawPlosadNano()
{
    prepare(Form::Nano, NanoLayer);
    labelArea(Form::Nano, app().sheet.koorX, app().sheet.koorY);
}

void DrawPlosadObjNano(const ContourObject& object)
{
    labelObject(Form::Nano, object, NanoLayer);
}

}  // namespace mdlAcadFunction
