#include "formats/in4/In4LandUseKinds.h"

#include "formats/WrittenObjects.h"
#include "model/mProj.h"
#include "platform/text/NamedItems.h"

namespace {

// The kind a reader takes from the values the land use's records carry.
const QString& kindReadBack(const mUgodie& landUse)
{
    if (landUse.hasSL()) return mUgodie::kSublease;
    if (landUse.hasLE()) return mUgodie::kLease;
    if (landUse.hasLS() || landUse.hasLM()) return mUgodie::kRestriction;
    return mUgodie::kLandUse;
}

// "угодье 2 участка 0012 («Оренда» прочтётся как «Угодье»)"; none when the kind comes back,
// or when the land use has none yet (its records will give it one).
QString lostKind(const mUgodie& landUse, const mPolygon& parcel)
{
    const QString& back = kindReadBack(landUse);
    if (landUse.StrOpis.isEmpty() || landUse.StrOpis == back) return {};
    const QString name = WrittenObjects::landUseName(landUse, parcel);
    return QStringLiteral("%1 («%2» прочтётся как «%3»)").arg(name, landUse.StrOpis, back);
}

}  // namespace

namespace In4LandUseKinds {

QString warning(const mProj& project, const QString& written)
{
    QStringList named;
    for (const auto& parcel : project.colPolygons)
        for (const QString& key : parcel->ColUgodie)
            if (const auto landUse = project.colUgodies.Item(key))
                if (const QString lost = lostKind(*landUse, *parcel); !lost.isEmpty()) named << lost;
    if (named.isEmpty()) return {};
    return QStringLiteral("Вид угодий не записан %1, так как в IN4 его называют только значения аренды, субаренды и "
                          "ограничения: %2.")
        .arg(written, NamedItems::listed(named));
}

}  // namespace In4LandUseKinds
