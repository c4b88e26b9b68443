#include "model/mdluchIdentify.h"

#include <QHash>
#include <QPair>
#include <limits>
#include <optional>
#include <vector>

#include "model/mPolygon.h"
#include "model/mProj.h"

namespace mdluchIdentify {

namespace {

using Centre = QPair<double, double>;

// The centre of the parcel's bounding rectangle; none for a parcel without points.
std::optional<Centre> centreOf(const mPolygon& parcel, const mProj& project)
{
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    bool any = false;
    for (const QString& key : parcel.ColMetric) {
        const auto point = project.colPoints.Item_ID(key);
        if (!point) continue;
        any = true;
        minX = std::min(minX, point->X_Full());
        maxX = std::max(maxX, point->X_Full());
        minY = std::min(minY, point->Y_Full());
        maxY = std::max(maxY, point->Y_Full());
    }
    // Adding 0.0 makes -0.0 and 0.0 one key, as they compare equal.
    if (!any) return std::nullopt;
    return Centre{(minX + maxX) / 2 + 0.0, (minY + maxY) / 2 + 0.0};
}

}  // namespace

void MatchUchByCenter(std::shared_ptr<mProj>& loaded, mProj& open)
{
    if (!loaded) return;
    QHash<Centre, std::vector<mPolygon*>> openByCentre;
    for (const auto& parcel : open.colPolygons)
        if (const auto centre = centreOf(*parcel, open)) openByCentre[*centre].push_back(parcel.get());

    bool matched = false;
    for (const auto& parcel : loaded->colPolygons) {
        const auto centre = centreOf(*parcel, *loaded);
        if (!centre) continue;
        const auto found = openByCentre.constFind(*centre);
        if (found == openByCentre.cend()) continue;
        for (mPolygon* same : found.value()) same->lId_iBase = parcel->lId_iBase;
        matched = true;
    }
    if (!matched) return;
    open.setIFromBase(true);  // refreshes its row
    loaded = nullptr;
}

}  // namespace mdluchIdentify
