#include "editors/QuarterStats.h"

#include <algorithm>

#include "editors/LandUseLists.h"
#include "model/mProj.h"
#include "platform/text/MaskRound.h"
#include "platform/text/VbNumber.h"

namespace QuarterStats {

namespace {

using LandUseLists::LandClass;

struct LandSums {
    double landUses = 0;
    double classes[4] = {0, 0, 0, 0};
    double restrictions = 0;
    double leases = 0;
    double subleases = 0;
};

LandSums landSums(const mProj& project)
{
    LandSums sums;
    for (const auto& landUse : project.colUgodies) {
        const double area = landUse->AL_PlosadUg;
        if (landUse->StrOpis == mUgodie::kLandUse) {
            sums.landUses += area;
            sums.classes[int(LandUseLists::classOf(LandUseLists::codeOf(*landUse)))] += area;
        } else if (landUse->StrOpis == mUgodie::kRestriction) {
            sums.restrictions += area;
        } else if (landUse->StrOpis == mUgodie::kLease) {
            sums.leases += area;
        } else if (landUse->StrOpis == mUgodie::kSublease) {
            sums.subleases += area;
        }
    }
    return sums;
}

double parcelAreas(const mProj& project)
{
    double sum = 0;
    for (const auto& parcel : project.colPolygons) sum += parcel->AS_PlosadUch;
    return sum;
}

std::vector<Row> totalRows(const mProj& project, const LandSums& sums, const auto& area)
{
    return {{QStringLiteral("Количество участков"), QString::number(project.colPolygons.Count())},
            {QStringLiteral("Количество землевлад."), QString::number(project.colOwners.Count())},
            {QStringLiteral("Количество смежников"), QString::number(project.colSmejnik.Count())},
            {},
            {QStringLiteral("Площадь квартала"), area(project.AB_SQkv)},
            {QStringLiteral("Сумма площадей участков"), area(parcelAreas(project))},
            {QStringLiteral("Сумма площадей угодий"), area(sums.landUses)},
            {},
            {QStringLiteral("Сумма площадей ограничений"), area(sums.restrictions)},
            {QStringLiteral("Сумма площадей аренды"), area(sums.leases)},
            {QStringLiteral("Сумма площадей субаренды"), area(sums.subleases)}};
}

std::vector<Row> classRows(const LandSums& sums, const QString& mask, const auto& area)
{
    const double* c = sums.classes;
    const double agricultural = MaskRound::apply(c[0] + c[1] + c[2], mask);
    const double buildings = c[int(LandClass::Buildings)];
    return {{QStringLiteral("Всего"), area(agricultural + buildings)},
            {QStringLiteral("    С/х угодия"), area(agricultural)},
            {QStringLiteral("        Пашня"), area(c[int(LandClass::Arable)])},
            {QStringLiteral("        Многолетние насажд."), area(c[int(LandClass::Perennial)])},
            {QStringLiteral("        Пастбище"), area(c[int(LandClass::Pasture)])},
            {QStringLiteral("    Постройки"), area(buildings)}};
}

struct CodeEntry {
    QString code;
    double area = 0;
    int count = 0;
};

// The codes met are few, so the first equal entry is searched from the start.
std::vector<CodeEntry> codeEntries(const mProj& project)
{
    std::vector<CodeEntry> entries(1);
    if (const auto first = project.colUgodies.Item(1)) entries[0].code = LandUseLists::codeOf(*first);
    for (const auto& landUse : project.colUgodies) {
        if (landUse->StrOpis != mUgodie::kLandUse) continue;
        const QString code = LandUseLists::codeOf(*landUse);
        auto entry = std::find_if(entries.begin(), entries.end(), [&](const CodeEntry& each) { return each.code == code; });
        if (entry == entries.end()) entry = entries.insert(entries.end(), {code});
        entry->area += landUse->AL_PlosadUg;
        ++entry->count;
    }
    return entries;
}

QString codeLabel(const QString& code, int count)
{
    return code + QStringLiteral(" - ") + QString::number(count) + QStringLiteral(" угод.");
}

}  // namespace

Summary summary(const mProj& project, const QString& areaMask, const QLocale& locale)
{
    const auto area = [&](double value) { return VbNumber::FormatLocale(value, areaMask, locale); };
    const LandSums sums = landSums(project);
    return {totalRows(project, sums, area), classRows(sums, areaMask, area)};
}

std::vector<Row> byCode(const mProj& project, const QString& areaMask, const QLocale& locale)
{
    std::vector<Row> rows;
    int count = 0;
    double area = 0;
    for (const CodeEntry& entry : codeEntries(project)) {
        rows.push_back({codeLabel(entry.code, entry.count), VbNumber::FormatLocale(entry.area, areaMask, locale)});
        count += entry.count;
        area += entry.area;
    }
    rows.push_back({QStringLiteral("ВСЕГО - ") + QString::number(count) + QStringLiteral(" угод."),
                    VbNumber::FormatLocale(area, areaMask, locale)});
    return rows;
}

}  // namespace QuarterStats
