/*
 * Builds the extended-data records of exported objects. Each record has an application name with
 * group code 1001 followed by nine texts with code 1000. codes() and values() give the two
 * parallel lists handed to SetXData. The ExportRecords functions fill the texts from the project,
 * its documents and its owners, and leave a text empty when its source is missing.
 */
#include "cad/ExportRecord.h"

#include "model/mProj.h"

namespace {

QString lastFour(const QString& number)
{
    // QString::right returns the whole string when it has fewer than four characters.
    return number.right(4);
}

mDocument* documentOf(const mProj& project, const mPolygon& parcel)
{
    return project.colDocuments.Item(parcel.LinkDoc).get();
}

// The first owner of the document.
mOwner* ownerOf(const mProj& project, const mDocument* document)
{
    // Takes the owner under the document's first owner key, and gives null when there is no
    // document.
    return document ? project.colOwners.Item(document->LinkOwner.keyAt(1)).get() : nullptr;
}

}  // namespace

std::vector<int> ExportRecord::codes() const
{
    // Nine texts give ten codes: 1001 first, then nine times 1000.
    std::vector<int> codes(texts.size() + 1, 1000);
    codes.front() = 1001;
    return codes;
}

QVariantList ExportRecord::values() const
{
    // The application name comes first and the texts follow in order, so each value lines up with
    // its code.
    QVariantList values{application};
    for (const QString& text : texts) values.push_back(text);
    return values;
}

namespace ExportRecords {

QString quarterNumber(const mProj& project)
{
    // Example: KOATUU 1234567890, zone 01 and quarter 002 give 1234567890:01:002.
    return project.DS_KodKOATU + u':' + project.SD_ZonaCadastr + u':' + project.BC_KvartalCadastr;
}

QString parcelNumber(const mProj& project, const mPolygon* parcel)
{
    // A parcel numbered 0123 in that quarter gives 1234567890:01:002:0123.
    return parcel ? quarterNumber(project) + u':' + lastFour(parcel->SC_NomUch) : QString();
}

mPolygon* parcelOf(const mProj& project, const QString& key)
{
    return project.colPolygons.Item(key).get();
}

ExportRecord quarter(const mProj& project)
{
    return {QStringLiteral("Квартал"), {quarterNumber(project)}};
}

ExportRecord parcel(mProj& project, mPolygon& parcel)
{
    mDocument* document = documentOf(project, parcel);
    mOwner* owner = ownerOf(project, document);
    // This fills all nine texts. The document's texts and the owner's name are empty when the
    // parcel has no document or the document has no owner.
    return {QStringLiteral("Участок"),
            {parcelNumber(project, &parcel), owner ? owner->NM_Text() : QString(), parcel.AS_Text(), parcel.AD_Text(),
             document ? document->TD_L() : QString(), parcel.LE_L(), quarterNumber(project),
             lastFour(parcel.SC_NomUch), document ? document->PZ_L() : QString()}};
}

std::optional<ExportRecord> landUse(mProj& project, mUgodie& landUse)
{
    // Any other kind of StrOpis returns no record, so the polyline is drawn without extended data.
    if (landUse.StrOpis != mUgodie::kLandUse && landUse.StrOpis != mUgodie::kLease
        && landUse.StrOpis != mUgodie::kRestriction)
        return std::nullopt;
    return ExportRecord{landUse.StrOpis,
                        {parcelNumber(project, parcelOf(project, landUse.LinkPol)),
                         QStringLiteral("Код по ф.6-зем.: ") + landUse.CN_KodUgF6Zem, landUse.AL_Text()}};
}

ExportRecord innerContour(const mProj& project, const mPolygon* holdingParcel)
{
    return {QStringLiteral("Внутренний полигон"), {parcelNumber(project, holdingParcel)}};
}

ExportRecord adjacent(mSmejnik& adjacent)
{
    // The first text, the parcel number, is left empty, and the owner name goes second.
    return {QStringLiteral("Смежник"), {QString(), adjacent.NM_L()}};
}

}  // namespace ExportRecords
