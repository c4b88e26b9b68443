#include "office/CardAreaSums.h"

#include <QStringList>
#include <utility>

#include "app/AppState.h"
#include "editors/LandUseLists.h"
#include "model/mUgodie.h"
#include "office/CardLandUses.h"

namespace mdlRegCard {

namespace {

constexpr int kOtherGroup = 5;

const std::pair<const char16_t*, int> kFixedGroups[] = {
    {u"05", 2}, {u"5", 2}, {u"07", 3}, {u"08", 3}, {u"09", 3}, {u"7", 3},
    {u"8", 3},  {u"9", 3}, {u"10", 3}, {u"12", 4}, {u"13", 4},
};

int fixedGroup(const QString& code)
{
    for (const auto& [listed, group] : kFixedGroups)
        if (code == QStringView(listed)) return group;
    return kOtherGroup;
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
        sums[static_cast<std::size_t>(fixedGroup(landUse->CN_KodUgF6Zem) - 1)] += landUse->AL_PlosadUg;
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
