/*
 * Measures contours on the project's point pool. measureClosed gathers the coordinates of the
 * keyed points, rounded by okrCoord, and hands them to PolygonMeasure. ComputeSq and ComputeSqObj
 * turn the square metres into hectares and round them by okrSquare. netArea subtracts the inner
 * contours' areas using either their rounded or their full values.
 */
#include "model/ContourMeasure.h"

#include <vector>

#include "model/ModelContext.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"
#include "platform/plane/PolygonMeasure.h"
#include "platform/text/MaskRound.h"

namespace ContourMeasure {

namespace {
constexpr double kSquareMetresPerHectare = 10000;
const QString kPerimeterMask = QStringLiteral("0.00");

// The net area uses the outer area stored first, as getSqkor reads it from the object.
template <class Contour>
void measureOuter(const mProj& project, Contour& object, double Contour::*area, double Contour::*perimeter)
{
    // A contour without keys is not measured at all; it gets 0 area and 0 perimeter.
    if (object.ColMetric.isEmpty()) {
        object.*area = 0;
        object.*perimeter = 0;
        return;
    }
    const AreaPerimeter measured = measureClosed(project, object.ColMetric);
    object.*area = measured.area / kSquareMetresPerHectare;
    // This overwrites the raw hectares stored just above with getSqkor's value rounded by
    // okrSquare, so the two lines must stay in this order.
    object.*area = MaskRound::apply(object.getSqkor(), project.context().modelSettings().okrSquare);
    // The perimeter always uses two decimals, whatever the settings say.
    object.*perimeter = MaskRound::apply(measured.perimeter, kPerimeterMask);
}
}  // namespace

InnerContours* innerContoursOf(ContourObject& object)
{
    // Only parcels and land uses carry ColVn; every other object yields null.
    if (auto* parcel = dynamic_cast<mPolygon*>(&object)) return &parcel->ColVn;
    if (auto* landUse = dynamic_cast<mUgodie*>(&object)) return &landUse->ColVn;
    return nullptr;
}

const InnerContours* innerContoursOf(const ContourObject& object)
{
    // Reuses the non-const lookup and hands the result back as const.
    return innerContoursOf(const_cast<ContourObject&>(object));
}

AreaPerimeter measureClosed(const mProj& project, const QStringList& keys)
{
    const QString& mask = project.context().modelSettings().okrCoord;
    std::vector<double> east, north;
    east.reserve(static_cast<std::size_t>(keys.size()));
    north.reserve(static_cast<std::size_t>(keys.size()));
    for (const QString& key : keys) {
        // A key with no point is skipped, so the polygon closes over the remaining points.
        if (const auto point = project.colPoints.Item_ID(key)) {
            east.push_back(MaskRound::apply(point->X_Full(), mask));
            north.push_back(MaskRound::apply(point->Y_Full(), mask));
        }
    }
    return {PolygonMeasure::area(east, north), PolygonMeasure::perimeter(east, north)};
}

void ComputeSq(const mProj* project, mPolygon* parcel, mUgodie* landUse)
{
    if (!project) return;
    if (parcel) measureOuter(*project, *parcel, &mPolygon::AS_PlosadUch, &mPolygon::PS_PerimetrUch);
    if (landUse) measureOuter(*project, *landUse, &mUgodie::AL_PlosadUg, &mUgodie::PL_PerimetrUg);
}

void ComputeSqObj(const mProj* project, mVnutrKontur& contour)
{
    // An early return keeps the earlier vnSquare, vnSquareFull and vnPerimetr.
    if (!project || contour.ColMetric.isEmpty()) return;
    const AreaPerimeter measured = measureClosed(*project, contour.ColMetric);
    // Example: 25000 m² gives 2.5 ha.
    const double hectares = measured.area / kSquareMetresPerHectare;
    contour.vnSquare = MaskRound::apply(hectares, project->context().modelSettings().okrSquare);
    // The unrounded value is kept for netArea when prznSqokr is off.
    contour.vnSquareFull = hectares;
    contour.vnPerimetr = MaskRound::apply(measured.perimeter, kPerimeterMask);
}

double netArea(const ModelContext& context, double grossArea, const InnerContours& inner)
{
    double rounded = 0;
    double full = 0;
    for (const auto& contour : inner) {
        rounded += contour->vnSquare;
        full += contour->vnSquareFull;
    }
    const ModelSettings& settings = context.modelSettings();
    // Example: gross 2.34567 with okrSquare "0.00" becomes 2.35; less rounded inner areas summing
    // to 0.10, that gives 2.25.
    if (settings.prznSqokr) return MaskRound::apply(grossArea, settings.okrSquare) - rounded;
    return grossArea - full;
}

}  // namespace ContourMeasure
