#include "office/CardLandUses.h"

#include "app/AppState.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "office/RegCardState.h"

namespace mdlRegCard {

std::vector<std::shared_ptr<mUgodie>> cardLandUses()
{
    State& state = regCard();
    const std::shared_ptr<mProj>& project = app().curProj;
    std::vector<std::shared_ptr<mUgodie>> landUses;
    if (!project || !state.cardPolygon) return landUses;
    for (const QString& key : state.cardPolygon->ColUgodie.keys())
        if (std::shared_ptr<mUgodie> landUse = project->colUgodies.Item(key)) landUses.push_back(std::move(landUse));
    if (!landUses.empty()) state.cardUgodie = landUses.back();
    return landUses;
}

}  // namespace mdlRegCard
