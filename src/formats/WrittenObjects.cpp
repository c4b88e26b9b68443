#include "formats/WrittenObjects.h"

#include <QDir>

#include "model/mProj.h"
#include "model/mUgodie.h"

void WrittenObjects::clear()
{
    m_documents.clear();
    m_owners.clear();
    m_parcels.clear();
}

QStringList WrittenObjects::documentsAndOwnersNotWritten(const mProj& project) const
{
    QStringList named;
    for (const auto& document : project.colDocuments)
        if (!m_documents.contains(document->Doc_ID)) named << QStringLiteral("документ ") + document->Doc_ID;
    for (const auto& owner : project.colOwners)
        if (!m_owners.contains(owner->Vl_ID)) named << QStringLiteral("владелец ") + ownerName(*owner);
    return named;
}

QStringList WrittenObjects::parcelsNotWritten(const mProj& project) const
{
    QStringList named;
    for (const auto& parcel : project.colPolygons)
        if (!m_parcels.contains(parcel->Pol_ID)) named << QStringLiteral("участок ") + parcelName(*parcel);
    return named;
}

QString WrittenObjects::parcelName(const mPolygon& parcel)
{
    return parcel.SC_NomUch.isEmpty() ? parcel.Pol_ID : parcel.SC_NomUch;
}

QString WrittenObjects::ownerName(const mOwner& owner)
{
    const QString name = owner.NM_PibVlasn.trimmed();
    return name.isEmpty() ? owner.Vl_ID : QStringLiteral("«%1»").arg(name);
}

QString WrittenObjects::furtherParcelsNotWritten(const mProj& project, const QString& written)
{
    if (project.xmlSourceParcels < 2 || project.xmlSourceLeftOut.isEmpty()) return {};
    return QStringLiteral("Не записаны %1, так как из файла %2 открыт только первый участок: %3.")
        .arg(written, QDir::toNativeSeparators(project.xmlSourceFile), project.xmlSourceLeftOut);
}

QString WrittenObjects::landUseName(const mUgodie& landUse, const mPolygon& parcel)
{
    const QString number = landUse.LC_NomBudKv.isEmpty() ? QString::number(landUse.CI_L()) : landUse.LC_NomBudKv;
    return QStringLiteral("угодье %1 участка %2").arg(number, parcelName(parcel));
}
