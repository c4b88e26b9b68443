/*
 * Collects the land uses of the given parcels into one list.
 */
#include "model/ParcelLandUses.h"

#include <QSet>

#include "model/mProj.h"

QStringList ParcelLandUses::of(const mProj& project, const QStringList& parcelKeys)
{
    const QSet<QString> parcels(parcelKeys.cbegin(), parcelKeys.cend());
    QSet<QString> listed;
    // Parcel keys that are not in the project are skipped.
    for (const QString& key : parcelKeys)
        if (const auto parcel = project.colPolygons.Item(key))
            for (const QString& landUse : parcel->ColUgodie.keys()) listed.insert(landUse);

    QStringList result;
    // Walking the project's land uses keeps their order and lists each one once, even when two
    // parcels name it.
    for (const auto& landUse : project.colUgodies)
        if (listed.contains(landUse->Ug_ID) || parcels.contains(landUse->LinkPol)) result.append(landUse->Ug_ID);
    return result;
}
