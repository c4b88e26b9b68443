#include "model/ContourMeasure.h"

#include <QPointF>
#include <cmath>
#include <vector>

#include "app/AppState.h"
#include "geometry/MaskRound.h"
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

    std::vector<QPointF> corners;
    corners.reserve(static_cast<std::size_t>(keys.size()));
    for (const QString& key : keys) {
        if (const auto point = project->colPoints.Item_ID(key))
            corners.emplace_back(MaskRound::apply(point->X_Full(), app().settings.okrCoord), MaskRound::apply(point->Y_Full(), app().settings.okrCoord));
    }

    double doubledArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const QPointF& here = corners[i];
        const QPointF& next = corners[(i + 1) % corners.size()];
        doubledArea += (here.x() - next.x()) * (here.y() + next.y());
        result.perimeter += std::hypot(next.x() - here.x(), next.y() - here.y());
    }
    result.area = std::abs(doubledArea) / 2;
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
