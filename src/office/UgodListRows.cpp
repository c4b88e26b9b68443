/*
 * Writes the parcel's land uses to a sheet twice: first in the parcel's order, then grouped by
 * code. landUsesOf keeps only the parcel's keys that name land uses of the project, and
 * groupedByCode reorders them stably. UgodListRows loads the title dictionary once per call and
 * writes each row through SetRowABC, then SetRowBAC.
 */
#include "office/UgodListRows.h"

#include <QHash>
#include <memory>
#include <vector>

#include "editors/LandUseLists.h"
#include "editors/LoadingCSV.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "office/PrintExcelCells.h"
#include "platform/text/VbNumber.h"

namespace mdlPrintExcel {
namespace {

// Gap after the first list's last row: with 3 land uses the first list fills rows 1 to 3 and the
// grouped list starts at row 14.
constexpr int kRowsBetweenLists = 10;

using LandUses = std::vector<std::shared_ptr<mUgodie>>;

LandUses landUsesOf(const mPolygon& parcel, const mProj& project)
{
    LandUses landUses;
    for (const QString& key : parcel.ColUgodie.keys())
        if (auto landUse = project.colUgodies.Item(key); landUse && LandUseLists::isLandUse(*landUse))
            landUses.push_back(std::move(landUse));
    return landUses;
}

// The land uses by code, the codes in the order of their first land use; codes are
// compared as they stand, an empty code being a code of its own.
LandUses groupedByCode(const LandUses& landUses)
{
    std::vector<LandUses> groups;
    QHash<QString, size_t> groupOfCode;
    for (const auto& landUse : landUses) {
        const QString code = LandUseLists::codeOf(*landUse);
        // A code's group index is the position where the code is first seen: codes A, B, A give
        // the groups [A, A] and [B], so the order becomes first, third, second.
        if (!groupOfCode.contains(code)) {
            groupOfCode.insert(code, groups.size());
            groups.emplace_back();
        }
        groups[groupOfCode.value(code)].push_back(landUse);
    }
    LandUses ordered;
    ordered.reserve(landUses.size());
    for (const LandUses& group : groups) ordered.insert(ordered.end(), group.begin(), group.end());
    return ordered;
}

KeyedList<QString> titleDictionary()
{
    KeyedList<QString> titles;
    LoadingCSV().LandUseTitles(QStringLiteral("LandCode6ZemDictionary.xml"), titles, QStringLiteral("Title"),
                               QStringLiteral("Key"), LoadingCSV::kHierarchical);
    return titles;
}

}  // namespace

int UgodListRows(Worksheet& sheet, const mPolygon& parcel, const mProj& project)
{
    const LandUses landUses = landUsesOf(parcel, project);
    const KeyedList<QString> titles = titleDictionary();
    const auto values = [&titles](const mUgodie& landUse) {
        return std::tuple(landUse.LC_NomBudKv, titles.Item(LandUseLists::codeOf(landUse)),
                          VbNumber::GeneralNumberLocale(landUse.AL_PlosadUg));
    };
    int row = 0;
    for (const auto& landUse : landUses) {
        const auto [number, title, area] = values(*landUse);
        SetRowABC(sheet, ++row, number, title, area);
    }
    row += kRowsBetweenLists;
    for (const auto& landUse : groupedByCode(landUses)) {
        const auto [number, title, area] = values(*landUse);
        SetRowBAC(sheet, ++row, number, title, area);
    }
    // Counts land uses, not rows written; the last row used is twice the count plus 10.
    return int(landUses.size());
}

}  // namespace mdlPrintExcel
