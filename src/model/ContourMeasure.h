#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "model/KeyedList.h"

class ContourObject;
class ModelContext;
class mPolygon;
class mProj;
class mUgodie;
class mVnutrKontur;

// Areas and perimeters of contours as the exchange files carry them: coordinates and
// areas are rounded the way the settings print them before they are used.
namespace ContourMeasure {

using InnerContours = KeyedList<std::shared_ptr<mVnutrKontur>>;

// The inner contours of a parcel or a land use, whose area they are taken off; null for any
// other object, which has none.
InnerContours* innerContoursOf(ContourObject& object);
const InnerContours* innerContoursOf(const ContourObject& object);

// Area (square metres) and perimeter (metres) of the closed polygon through the points
// of the project's pool named by keys, each coordinate rounded as its okrCoord says;
// keys without a point are skipped.
struct AreaPerimeter {
    double area = 0;
    double perimeter = 0;
};
AreaPerimeter measureClosed(const mProj& project, const QStringList& keys);

// Sets the area (hectares: the outer area less the inner contours' areas, rounded by
// okrSquare) and the perimeter (two decimals) of the parcel, then of the land use; either
// may be null. They are measured on the points and with the settings of the project (the
// current one, as the commands pass it). A contour without points gets 0 and 0. Nothing
// without a project.
void ComputeSq(const mProj* project, mPolygon* parcel, mUgodie* landUse);

// Sets the inner contour's vnSquare (hectares rounded by okrSquare), vnSquareFull (not
// rounded) and vnPerimetr (two decimals), measured on the points of the project, which
// the contour need not be linked to yet. Without a project or points it leaves the
// earlier values.
void ComputeSqObj(const mProj* project, mVnutrKontur& contour);

// A gross area less the areas of the inner contours: with prznSqokr the area rounded by
// okrSquare less their rounded areas, otherwise less their unrounded areas (the options
// of the context). The result itself is not rounded.
double netArea(const ModelContext& context, double grossArea, const InnerContours& inner);

}  // namespace ContourMeasure
