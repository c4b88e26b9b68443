/*
 * Builds placeholder rows for template fills: the land-use group areas of the card's parcel and
 * the neighbours who are citizens. The group rows take the sums that TemplUgodSum leaves in
 * regCard().ugodSum and the group names from the DefUgod settings. The neighbour rows are numbered
 * per citizen. Rows 1 to 20 of every stem then follow with empty values.
 */
#include "office/TemplGroupRows.h"

#include "app/AppState.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "office/CardAreaSums.h"
#include "office/CardNumberFormat.h"
#include "office/RegCardState.h"

namespace mdlRegCard {

namespace {

constexpr int kGroups = 5;
// Rows 1 to 20 of each stem are appended with empty values after the citizen rows.
constexpr int kClearedRows = 20;
const char16_t* const kAdjacentStems[] = {u"smi_", u"sm_gr_f_", u"smn_", u"smsf_", u"smsiof_"};

QString groupValue(double sum, const QString& definition)
{
    if (sum == 0) return QString();
    const QString area = FormatNum(sum, app().settings.okrSquare);
    const QStringList parts = definition.split(u':');
    // The group's name is the text after the first colon of the definition, followed by the area
    // and "га". Without a colon, only the area is written.
    return parts.size() >= 2 ? parts[1] + u' ' + area + QStringLiteral(" га") : area;
}

// The name split at each blank, the given names first: "S F P" gives "F P S".
QString givenNamesFirst(const QString& name)
{
    QStringList parts = name.split(u' ');
    // A single word is returned unchanged; otherwise the first word moves to the end.
    if (parts.size() == 1) return name;
    parts.append(parts.takeFirst());
    return parts.join(u' ');
}

void addCitizenRow(std::vector<PlaceholderRow>& rows, int number, const QString& neighbour)
{
    const QString n = QString::number(number);
    // Removing "землі" gives the neighbour's name, and removing "гр." as well gives the name
    // without the prefix.
    const QString lands = QString(neighbour).remove(QStringLiteral("землі")).trimmed();
    const QString cleaned = QString(lands).remove(QStringLiteral("гр.")).trimmed();
    rows.push_back({QStringLiteral("smi_") + n, n + u'.'});
    rows.push_back({QStringLiteral("sm_gr_f_") + n, lands});
    rows.push_back({QStringLiteral("smn_") + n, QStringLiteral("Гр.")});
    rows.push_back({QStringLiteral("smsf_") + n, cleaned});
    rows.push_back({QStringLiteral("smsiof_") + n, givenNamesFirst(cleaned)});
}

}  // namespace

void addGroupRows(std::vector<PlaceholderRow>& rows)
{
    AreaSums& sums = regCard().ugodSum;
    TemplUgodSum(sums);
    for (int n = 1; n <= kGroups; ++n) {
        const double sum = sums[static_cast<std::size_t>(n - 1)];
        rows.push_back({QStringLiteral("area%1").arg(n), sum == 0 ? QString() : FormatNum(sum, app().settings.okrSquare)});
    }
    for (int n = 1; n <= kGroups; ++n)
        rows.push_back({QStringLiteral("ugod%1").arg(n),
                        groupValue(sums[static_cast<std::size_t>(n - 1)], app().settings.DefUgod[static_cast<std::size_t>(n - 1)])});
}

void addAdjacentRows(std::vector<PlaceholderRow>& rows, const mProj& project)
{
    int citizens = 0;
    // Only neighbours whose name contains "гр." get rows, numbered from 1 in the project's order.
    for (const auto& adjacent : project.colSmejnik)
        if (adjacent->NM_PibVlasn.contains(QStringLiteral("гр.")))
            addCitizenRow(rows, ++citizens, adjacent->NM_PibVlasn);
    for (int n = 1; n <= kClearedRows; ++n)
        for (const char16_t* stem : kAdjacentStems) rows.push_back({QString::fromUtf16(stem) + QString::number(n), QString()});
}

}  // namespace mdlRegCard
