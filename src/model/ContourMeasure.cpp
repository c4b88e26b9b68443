#include "model/ContourMeasure.h"

#include <vector>

#include "app/AppState.h"
#include "platform/text/MaskRound.h"
#include "geometry/mdlGeomKv.h"
#include "model/mProj.h"
#include "model/mPolygon.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"

namespace ContourMeasure {

namespace {
constexpr double kSquareMetresPerHectare = 10000;
const QString kPerimeterMask = QStringLiteral("0.00");

// The net area uses the outer area stored first, as getSqkor reads it from the object.
template <class Contour>
void measureOuter(Contour& object, double Contour::*area, double Contour::*perimeter)
{
    if (object.ColMetric.isEmpty()) {
        object.*area = 0;
        object.*perimeter = 0;
        return;
    }
    const AreaPerimeter measured = measureClosed(object.ColMetric);
    object.*area = measured.area / kSquareMetresPerHectare;
    object.*area = MaskRound::apply(object.getSqkor(), app().settings.okrSquare);
    object.*perimeter = MaskRound::apply(measured.perimeter, kPerimeterMask);
}
}  // namespace

AreaPerimeter measureClosed(const QStringList& keys)
{
    AreaPerimeter result;
    const auto& project = app().curProj;
    if (!project) return result;

    const QString& mask = app().settings.okrCoord;
    std::vector<double> east, north;
    east.reserve(static_cast<std::size_t>(keys.size()));
    north.reserve(static_cast<std::size_t>(keys.size()));
    for (const QString& key : keys) {
        if (const auto point = project->colPoints.Item_ID(key)) {
            east.push_back(MaskRound::apply(point->X_Full(), mask));
            north.push_back(MaskRound::apply(point->Y_Full(), mask));
        }
    }
    result.area = mdlGeomKv::PlosadPoly(east, north);
    result.perimeter = mdlGeomKv::PerimetrPoly(east, north);
    return result;
}

void ComputeSq(mPolygon* parcel, mUgodie* landUse)
{
    if (!app().curProj) return;
    if (parcel) measureOuter(*parcel, &mPolygon::AS_PlosadUch, &mPolygon::PS_PerimetrUch);
    if (landUse) measureOuter(*landUse, &mUgodie::AL_PlosadUg, &mUgodie::PL_PerimetrUg);
}

void ComputeSqObj(mVnutrKontur& contour)
{
    if (!app().curProj || contour.ColMetric.isEmpty()) return;
    const AreaPerimeter measured = measureClosed(contour.ColMetric);
    const double hectares = measured.area / kSquareMetresPerHectare;
    contour.vnSquare = MaskRound::apply(hectares, app().settings.okrSquare);
    contour.vnSquareFull = hectares;
    contour.vnPerimetr = MaskRound::apply(measured.perimeter, kPerimeterMask);
}

double netArea(double grossArea, const InnerContours& inner)
{
    double rounded = 0;
    double full = 0;
    for (const auto& contour : inner) {
        rounded += contour->vnSquare;
        full += contour->vnSquareFull;
    }
    if (app().settings.prznSqokr) return MaskRound::apply(grossArea, app().settings.okrSquare) - rounded;
    return grossArea - full;
}

}  // namespace ContourMeasure
