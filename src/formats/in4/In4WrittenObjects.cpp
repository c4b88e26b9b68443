/*
 * Notes, through the WrittenObjects base, which documents, parcels and owners the IN4 parcel
 * records carried, and turns the project's objects left unnoted into one warning.
 */
#include "formats/in4/In4WrittenObjects.h"

#include "model/mProj.h"
#include "platform/text/NamedItems.h"

void In4WrittenObjects::noteRecord(const mDocument& document, const mPolygon& parcel, const mOwner* owner)
{
    noteDocument(document.Doc_ID);
    noteParcel(parcel.Pol_ID);
    // A record with empty owner fields notes no owner.
    if (owner) noteOwner(owner->Vl_ID);
}

void In4WrittenObjects::noteCoOwners(const mDocument& document)
{
    for (const QString& key : document.LinkOwner) noteOwner(key);
}

QString In4WrittenObjects::warning(const mProj& project, const QString& written) const
{
    // The two lists are joined before listing, so one sentence names every object left out.
    const QStringList named = documentsAndOwnersNotWritten(project) + parcelsNotWritten(project);
    if (named.isEmpty()) return {};
    return QStringLiteral("Не записаны %1, так как в IN4 документ и его владельцы записываются только вместе с "
                          "участками документа, а участок — только вместе с документом: %2.")
        .arg(written, NamedItems::listed(named));
}
