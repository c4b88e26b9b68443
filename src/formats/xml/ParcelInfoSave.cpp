#include "formats/xml/ParcelInfoSave.h"

#include "formats/xml/AdjacentUnitInfoSave.h"
#include "formats/xml/LandUseInfoSave.h"
#include "formats/xml/ParcelMembers.h"
#include "formats/xml/ProprietorInfoSave.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mdlPreobr.h"
#include "model/xml/XmlBoundary.h"
#include "platform/text/InitText.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"

namespace ParcelInfoSave {

namespace {

XmlElem find(XmlElem block, const QString& path)
{
    return XmlOps::selectDescendant(block, path);
}

XmlElem emptied(XmlElem list)
{
    XmlElementHelpers::clearXMLchild(list);
    return list;
}

// A value the block already holds was typed in the documentation editor or read from a file
// (which gave the basis its value); the basis only fills what is still empty, so an edit is
// never overwritten by the basis it was read into.
void fillEmpty(XmlElem element, const QString& value)
{
    if (element && XmlOps::text(element).trimmed().isEmpty()) XmlOps::setText(element, value);
}

// The approval of the documentation is that of the parcel's own document (ParcelMembers):
// another document's, one a deletion left without its parcel, is not this parcel's.
void writeApproval(const mProj& project, const mDocument* document, XmlElem block)
{
    if (!document)
        return;
    const QString approval = QStringLiteral("TechnicalDocumentationInfo/ApprovalInfo/");
    QString date = document->PZ_PidstNad2_Data;
    fillEmpty(find(block, approval + QStringLiteral("ApprovalDate")), Init::DateToXml(date));
    fillEmpty(find(block, approval + QStringLiteral("ApprovalNumber")), document->PZ_PidstNad3_NomRih);
    fillEmpty(find(block, approval + QStringLiteral("ApprovalDocument")),
              mdlPreobr::GetPidstavaName(project.context(), document->PZ_PidstNad1_Kod));
}

// The record getters bring the parcel's number, address, area and location into its
// block, as the IN4 text written beside an XML file brings them: every way to the save
// gives the same file.
void refreshFromRecords(mProj& project, mPolygon& parcel)
{
    parcel.SC_L();
    parcel.AD_L();
    parcel.AS_L();
    project.DS_L();
}

// The schema's documentation type is a code of three characters. An IN4 file names the
// type by a letter of the format's published list instead: the technical documentation
// for a state act of ownership (В) or of permanent use (К) and the report on marking the
// boundary out (Т) establish the parcel's boundary, "006" of the exchange file's list;
// a lease's registration file (І) is none of its kinds of documentation, "029" (other
// documents). A letter may come in its Latin look-alike. Any other code has no place in
// the exchange file.
QString documentationType(const mDocument& document)
{
    const QString type = document.TD_TipTechDok1_Tip.trimmed();
    if (type.size() == 3) return type;
    static const struct {
        char16_t cyrillic;
        char16_t latin;
        const char* code;
    } kKinds[] = {{u'В', u'B', "006"}, {u'К', u'K', "006"}, {u'Т', u'T', "006"}, {u'І', u'I', "029"}};
    const QString letter = type.toUpper();
    for (const auto& kind : kKinds)
        if (letter == QChar(kind.cyrillic) || letter == QChar(kind.latin)) return QLatin1String(kind.code);
    return {};
}

// What the parcel's IN4 fields say that the block has no value for yet (a block the
// parcel of an IN4 file made): purpose, its description and the form of ownership, the
// documentation's type and drafting date, the latter two from the parcel's document. Like
// the approval, a value the block holds was read from a file or typed in an editor and stays.
void fillFromFields(const mPolygon& parcel, const mDocument* document, XmlElem block)
{
    // A file may hold the code in either of the two, so they are filled only together:
    // the code first and its description after it, or the description alone.
    const XmlElem purpose = find(block, QStringLiteral("CategoryPurposeInfo/Purpose"));
    const XmlElem use = find(block, QStringLiteral("CategoryPurposeInfo/Use"));
    if (XmlOps::text(purpose).trimmed().isEmpty() && XmlOps::text(use).trimmed().isEmpty()) {
        const QString code = parcel.CV_CelevoeIsp.trimmed();
        const QString description = parcel.TX_OpisUch.trimmed();
        fillEmpty(purpose, code.isEmpty() ? description : code);
        if (!code.isEmpty()) fillEmpty(use, description);
    }
    fillEmpty(find(block, QStringLiteral("OwnershipInfo/Code")), parcel.PF_KodUKFVZ.trimmed());
    if (!document) return;
    const QString documentation = QStringLiteral("TechnicalDocumentationInfo/");
    fillEmpty(find(block, documentation + QStringLiteral("DocumentationType")), documentationType(*document));
    QString drafted = document->TD_TipTechDok2_Data;
    fillEmpty(find(block, documentation + QStringLiteral("DraftingDate")), Init::DateToXml(drafted));
}

// What the block carries of the project: the parcel, its document and its owners.
WrittenObjects carriedBy(const mPolygon& parcel, const ParcelMembers& members)
{
    WrittenObjects carried;
    carried.noteParcel(parcel.Pol_ID);
    if (members.document) carried.noteDocument(members.document->Doc_ID);
    for (const mOwner* owner : members.owners) carried.noteOwner(owner->Vl_ID);
    return carried;
}

}  // namespace

WrittenObjects CreateXMLinfo(mProj& project, XmlElem parcels)
{
    const auto parcel = project.colPolygons.Item(1);
    const XmlElem block = parcel ? parcel->ParcelInfo() : XmlElem();
    if (!block)
        return {};
    const ParcelMembers members = ParcelMembers::of(project, *parcel);
    refreshFromRecords(project, *parcel);
    fillFromFields(*parcel, members.document, block);
    XmlBoundary::ReplaceBoundary(project, *parcel, find(block, QStringLiteral("ParcelMetricInfo/Externals")));
    // Everything of the parcel's own is found, and its lists emptied, before the thousands
    // of blocks of owners and land uses go in: no search then crosses them.
    const XmlElem proprietors = emptied(find(block, QStringLiteral("Proprietors")));
    const LandUseInfoSave::Sections sections = LandUseInfoSave::sectionsOf(block);
    const XmlElem adjacentUnits = emptied(find(block, QStringLiteral("AdjacentUnits")));
    writeApproval(project, members.document, block);
    ProprietorInfoSave::CreateXMLinfo(members.owners, proprietors);
    LandUseInfoSave::CreateXMLinfo(project, members.landUses, sections);
    AdjacentUnitInfoSave::CreateXMLinfo(project, members.adjacentParcels, adjacentUnits);
    XmlOps::appendChild(parcels, block);
    return carriedBy(*parcel, members);
}

}  // namespace ParcelInfoSave
