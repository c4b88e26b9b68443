/*
 * Converts between rows of the old table layout and the project's owners and documents. read
 * copies trimmed cells into an owner and sets fixed address parts. write gets the document's first
 * parcel and first owner through DocumentFirstLinks, then the first parcel of the owner's own
 * document. It returns the first reason one of these is missing, before touching any cell.
 */
#include "office/OldLayoutOwners.h"

#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "office/DocumentFirstLinks.h"
#include "office/ExcelLayout.h"
#include "office/ExcelRow.h"
#include "office/ExcelRowCells.h"
#include "office/ExcelRowReader.h"

namespace OldLayoutOwners {

namespace {

using namespace ExcelHeader;

// The first parcel of the document the owner names as its own.
std::shared_ptr<mPolygon> ownerDocumentParcel(const mProj& project, const mOwner& owner, QString& reason)
{
    // The owner's LinkDoc may name a document other than the one being written.
    const auto document = project.colDocuments.Item(owner.LinkDoc);
    if (!document) {
        reason = QStringLiteral("документа «%1», указанного у владельца %2, нет в проекте").arg(owner.LinkDoc, owner.Vl_ID);
        return nullptr;
    }
    const DocumentFirstLinks links(project, *document);
    // With no parcel links, the reason comes from missingLink rather than from parcel.
    if (document->LinkPolygon.Count() == 0) {
        reason = links.missingLink();
        return nullptr;
    }
    return links.parcel(reason);
}

// KOATUU:zone:the number's first three:its last four characters.
QString cadastralNumber(const mProj& project, const QString& number)
{
    // For example, "1234567" contributes "123" and "4567". A number of at most three characters
    // appears whole in both parts.
    return QStringList{project.DS_KodKOATU, project.SD_ZonaCadastr, number.left(3), number.right(4)}.join(u':');
}

}  // namespace

void read(const ExcelRow& row, mOwner& owner)
{
    row.setTrimmed(FullName, owner, &mOwner::NM_PibVlasn);
    row.setTrimmed(MassifName, owner, &mOwner::MassiveName);
    row.setTrimmed(ParcelNumber, owner, &mOwner::ProektName);
    // This must follow the massif and parcel number, because the file name is built from them.
    ExcelRowReader::setLinkedFileName(owner);
    row.setTrimmed(Settlement, owner, &mOwner::AU_AdressVlasn51_SeloNazva);
    ExcelRowReader::readOwnerAddress(row, owner);
    owner.AU_AdressVlasn1_KodStrani = QStringLiteral("804");
    owner.AU_AdressVlasn3_Oblast.clear();
    owner.AU_AdressVlasn4_Raion.clear();
    row.setTrimmed(TaxNumberOld, owner, &mOwner::KF_INKfizOsobi);
    row.setTrimmed(Passport, owner, &mOwner::PP_Pasport3_SeriaNom);
    ExcelRowReader::readShare(row, owner);
}

QString write(ExcelRowCells& row, const mProj& project, const mDocument& document)
{
    const DocumentFirstLinks links(project, document);
    // A missing link is reported first, before any object is fetched.
    QString reason = links.missingLink();
    if (!reason.isEmpty()) return reason;
    const auto parcel = links.parcel(reason);
    // Each lookup runs only when the one before succeeded, so reason holds the first failure.
    const auto owner = parcel ? links.owner(reason) : nullptr;
    const auto numbered = owner ? ownerDocumentParcel(project, *owner, reason) : nullptr;
    if (!numbered) return reason;
    // Row 2 gets number 1.
    row.writeNumber(RowNumber, row.number() - 1);
    // The parcel number comes from the owner's own document, not from the document being written.
    row.writeText(ParcelNumber, numbered->ProektName);
    row.writeText(FullName, owner->NM_PibVlasn);
    row.writeText(TaxNumberOld, owner->KF_INKfizOsobi);
    row.writeNumber(Area, parcel->AS_PlosadUch);
    row.writeText(CadastralNumber, cadastralNumber(project, parcel->SC_NomUch));
    // The address and passport are written only where their columns exist.
    if (row.has(OwnerAddress)) row.writeText(OwnerAddress, owner->AU_L());
    if (row.has(Passport)) row.writeText(Passport, owner->PP_L());
    return {};
}

}  // namespace OldLayoutOwners
