#include "formats/in4/In4WrittenObjects.h"

#include "model/mProj.h"
#include "platform/text/NamedItems.h"

void In4WrittenObjects::clear()
{
    m_documents.clear();
    m_owners.clear();
    m_parcels.clear();
}

void In4WrittenObjects::noteRecord(const mDocument& document, const mPolygon& parcel, const mOwner* owner)
{
    m_documents.insert(document.Doc_ID);
    m_parcels.insert(parcel.Pol_ID);
    if (owner) m_owners.insert(owner->Vl_ID);
}

void In4WrittenObjects::noteCoOwners(const mDocument& document)
{
    for (const QString& key : document.LinkOwner) m_owners.insert(key);
}

QStringList In4WrittenObjects::notWritten(const mProj& project) const
{
    QStringList named;
    for (const auto& document : project.colDocuments)
        if (!m_documents.contains(document->Doc_ID)) named << QStringLiteral("документ ") + document->Doc_ID;
    for (const auto& owner : project.colOwners) {
        if (m_owners.contains(owner->Vl_ID)) continue;
        const QString name = owner->NM_PibVlasn.trimmed();
        named << (name.isEmpty() ? QStringLiteral("владелец ") + owner->Vl_ID : QStringLiteral("владелец «%1»").arg(name));
    }
    for (const auto& parcel : project.colPolygons)
        if (!m_parcels.contains(parcel->Pol_ID)) named << QStringLiteral("участок ") + parcelName(*parcel);
    return named;
}

QString In4WrittenObjects::warning(const mProj& project, const QString& written) const
{
    const QStringList named = notWritten(project);
    if (named.isEmpty()) return {};
    return QStringLiteral("Не записаны %1, так как в IN4 документ и его владельцы записываются только вместе с "
                          "участками документа, а участок — только вместе с документом: %2.")
        .arg(written, NamedItems::listed(named));
}

QString In4WrittenObjects::parcelName(const mPolygon& parcel)
{
    return parcel.SC_NomUch.isEmpty() ? parcel.Pol_ID : parcel.SC_NomUch;
}
