#pragma once

#include "model/mProj.h"

// The order in which the metric writers visit the contours of a project; the ULIDs of
// a saved file follow it. The visitor is called with mPolygon&, mVnutrKontur&,
// mUgodie& or mSmejnik&.
namespace XmlContourWalk {

// Each parcel in colPolygons order, followed by its inner contours.
template <class Visitor>
void parcels(mProj& project, Visitor&& visit)
{
    for (const auto& parcel : project.colPolygons) {
        visit(*parcel);
        for (const auto& inner : parcel->ColVn) visit(*inner);
    }
}

// Each land use of every kind in colUgodies order, followed by its inner contours.
template <class Visitor>
void landUses(mProj& project, Visitor&& visit)
{
    for (const auto& landUse : project.colUgodies) {
        visit(*landUse);
        for (const auto& inner : landUse->ColVn) visit(*inner);
    }
}

// Each adjacent parcel in colSmejnik order.
template <class Visitor>
void adjacents(mProj& project, Visitor&& visit)
{
    for (const auto& adjacent : project.colSmejnik) visit(*adjacent);
}

template <class Visitor>
void all(mProj& project, Visitor&& visit)
{
    parcels(project, visit);
    landUses(project, visit);
    adjacents(project, visit);
}

}  // namespace XmlContourWalk
