#include "formats/xml/ParcelInfoSave.h"

#include "formats/xml/AdjacentUnitInfoSave.h"
#include "formats/xml/LandUseInfoSave.h"
#include "formats/xml/ProprietorInfoSave.h"
#include "model/mDocument.h"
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

// A value the block already holds was typed in the documentation editor or read from a file
// (which gave the basis its value); the basis only fills what is still empty, so an edit is
// never overwritten by the basis it was read into.
void fillEmpty(XmlElem element, const QString& value)
{
    if (element && XmlOps::text(element).trimmed().isEmpty()) XmlOps::setText(element, value);
}

// The approval of the documentation is that of the project's first document, whatever
// document the parcel belongs to.
void writeApproval(const mProj& project, XmlElem block)
{
    const auto document = project.colDocuments.Item(1);
    if (!document)
        return;
    const QString approval = QStringLiteral("TechnicalDocumentationInfo/ApprovalInfo/");
    QString date = document->PZ_PidstNad2_Data;
    fillEmpty(find(block, approval + QStringLiteral("ApprovalDate")), Init::DateToXml(date));
    fillEmpty(find(block, approval + QStringLiteral("ApprovalNumber")), document->PZ_PidstNad3_NomRih);
    fillEmpty(find(block, approval + QStringLiteral("ApprovalDocument")),
              mdlPreobr::GetPidstavaName(project.context(), document->PZ_PidstNad1_Kod));
}

}  // namespace

void CreateXMLinfo(mProj& project, XmlElem parcels)
{
    const auto parcel = project.colPolygons.Item(1);
    const XmlElem block = parcel ? parcel->ParcelInfo() : XmlElem();
    if (!block)
        return;
    XmlBoundary::ReplaceBoundary(project, *parcel, find(block, QStringLiteral("ParcelMetricInfo/Externals")));
    ProprietorInfoSave::CreateXMLinfo(project, find(block, QStringLiteral("Proprietors")));
    LandUseInfoSave::CreateXMLinfo(project, block);
    AdjacentUnitInfoSave::CreateXMLinfo(project, find(block, QStringLiteral("AdjacentUnits")));
    writeApproval(project, block);
    XmlOps::appendChild(parcels, block);
}

}  // namespace ParcelInfoSave
