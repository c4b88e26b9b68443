#include "office/CardAreaSums.h"

#include <QStringList>

#include "app/AppState.h"
#include "editors/LandUseLists.h"
#include "model/mUgodie.h"
#include "office/CardLandUses.h"

namespace mdlRegCard {

namespace {

// The entry of the card's group a land use counts in: the class the land-use editor and the
// quarter's summary give its code, so the card says what they say.
std::size_t groupEntryOf(const mUgodie& landUse)
{
    using LandUseLists::LandClass;
    switch (LandUseLists::classOf(LandUseLists::codeOf(landUse))) {
    case LandClass::Arable: return 1;
    case LandClass::Perennial: return 2;
    case LandClass::Pasture: return 3;
    case LandClass::Buildings: break;
    }
    return 4;
}

// The trimmed codes of each group setting; none for a blank one.
std::array<QStringList, 5> configuredCodes()
{
    std::array<QStringList, 5> codes;
    for (std::size_t group = 0; group < codes.size(); ++group) {
        const QString& definition = app().settings.DefUgod[group];
        if (definition.trimmed().isEmpty()) continue;
        for (const QString& code : definition.section(u':', 0, 0).split(u',')) codes[group] << code.trimmed();
    }
    return codes;
}

std::vector<std::shared_ptr<mUgodie>> landUsesProper()
{
    std::vector<std::shared_ptr<mUgodie>> landUses = cardLandUses();
    std::erase_if(landUses, [](const auto& landUse) { return !LandUseLists::isLandUse(*landUse); });
    return landUses;
}

}  // namespace

void CardUgodSum(AreaSums& sums)
{
    sums.fill(0.0);
    for (const auto& landUse : landUsesProper())
        sums[groupEntryOf(*landUse)] += landUse->AL_PlosadUg;
    sums[0] = sums[1] + sums[2] + sums[3];
}

void TemplUgodSum(AreaSums& sums)
{
    sums.fill(0.0);
    const std::array<QStringList, 5> codes = configuredCodes();
    for (const auto& landUse : landUsesProper())
        for (std::size_t group = 0; group < codes.size(); ++group)
            for (const QString& code : codes[group])
                if (code == landUse->CN_KodUgF6Zem) sums[group] += landUse->AL_PlosadUg;
}

}  // namespace mdlRegCard
