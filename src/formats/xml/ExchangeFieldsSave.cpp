#include "formats/xml/ExchangeFieldsSave.h"

#include "model/MetricSystems.h"
#include "model/ModelContext.h"
#include "model/mDocument.h"
#include "model/mProj.h"
#include "model/xml/XmlArea.h"
#include "model/xml/XmlNameParts.h"
#include "platform/mdlApiFunction.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"
#include "platform/xml/XmlTextChild.h"
#include "platform/xml/XmlUtf8Text.h"

namespace ExchangeFieldsSave {

namespace {

// The name the program writes itself under when it is not to write its own.
const QString kOtherSoftware = QStringLiteral("Rodorezoru Zezadidoredi Voveved");

XmlElem find(const XmlDoc& doc, const QString& path)
{
    return XmlOps::selectSingle(doc.root(), path);
}

void write(const XmlDoc& doc, const QString& path, const QString& value)
{
    XmlOps::setText(find(doc, path), value);
}

// 32 hexadecimal digits as 8-4-4-4-12.
QString groupedGuid(const QString& digits)
{
    return QStringList{digits.mid(0, 8), digits.mid(8, 4), digits.mid(12, 4), digits.mid(16, 4), digits.right(12)}
        .join(QLatin1Char('-'));
}

void writeFileGuid(const XmlDoc& doc, mProj& project)
{
    const XmlElem element = find(doc, QStringLiteral("//ServiceInfo/FileID/FileGUID"));
    if (!element)
        return;
    const QString held = XmlOps::text(element);
    if (!held.isEmpty()) {
        project.FileGUID = held;
        return;
    }
    if (project.FileGUID.isEmpty())
        project.FileGUID = groupedGuid(mdlApiFunction::NewGuid());
    XmlOps::setText(element, project.FileGUID);
}

// The schema has no "KOATUU" in the zone block: it is written only when a setting asks
// for it (and never under order 1051, whose zone number carries the code).
void writeKoatuu(XmlDoc& doc, const mProj& project)
{
    XmlElem koatuu = find(doc, QStringLiteral("//CadastralZoneInfo/KOATUU"));
    const ModelSettings& settings = project.context().modelSettings();
    if (settings.flag1051 || !settings.xmlKoatuu) {
        XmlOps::remove(koatuu);
        return;
    }
    const XmlElem zone = find(doc, QStringLiteral("//CadastralZoneInfo"));
    if (!koatuu && zone) {
        koatuu = XmlElementHelpers::cXMLelem(doc, XmlElem(), QStringLiteral("KOATUU"));
        XmlOps::insertBefore(zone, koatuu, zone.first_child());
    }
    XmlOps::setText(koatuu, project.DS_KodKOATU);
}

// The schema's form "KOATUU:zone"; a part the project lacks is left out with its colon.
QString zoneNumber(const mProj& project)
{
    QStringList parts{project.DS_KodKOATU, project.SD_ZonaCadastr};
    parts.removeAll(QString());
    return parts.join(QLatin1Char(':'));
}

// A head the project names is written in its parts; a head it does not name keeps what
// the document holds (the quarter editor empties the parts when a name is cleared).
void writeRegionalHead(const XmlDoc& doc, const QString& path, const QString& name)
{
    if (!name.trimmed().isEmpty()) XmlNameParts::write(find(doc, path), name);
}

}  // namespace

void writeServiceInfo(XmlDoc& doc, mProj& project)
{
    const ModelContext& context = project.context();
    write(doc, QStringLiteral("//ServiceInfo/FileID/FileDate"),
          context.now().date().toString(QStringLiteral("yyyy-MM-dd")));
    const bool ownName = context.modelSettings().PO_Sartol;
    write(doc, QStringLiteral("//ServiceInfo/Software"), ownName ? QStringLiteral("Сартол") : kOtherSoftware);
    write(doc, QStringLiteral("//ServiceInfo/SoftwareVersion"),
          ownName ? context.version.text() : context.modelSettings().numVer_GIS);
    writeFileGuid(doc, project);
}

void writeExecutor(XmlDoc& doc, const mProj& project)
{
    const auto document = project.colDocuments.Item(1);
    if (!document)
        return;
    write(doc, QStringLiteral("//CompanyName"), document->TD_TipTechDok3_PidprVikon);
    XmlNameParts::write(find(doc, QStringLiteral("//Executor/ExecutorName")), document->TD_TipTechDok4_PIBVikonav);
}

void writeZoneAndQuarter(XmlDoc& doc, const mProj& project)
{
    writeKoatuu(doc, project);
    write(doc, QStringLiteral("//CadastralZoneInfo/CadastralZoneNumber"), zoneNumber(project));
    write(doc, QStringLiteral("//CadastralZoneInfo/CadastralUnit/CadastralZone"), project.SD_ZonaCadastr);
    write(doc, QStringLiteral("//CadastralQuarterInfo/CadastralQuarterNumber"), project.BC_KvartalCadastr);
}

void copyParcelOutlineToQuarter(XmlDoc& doc, const mProj& project)
{
    if (!project.context().modelSettings().flag1051)
        return;
    const XmlElem outline = find(doc, QStringLiteral("//ParcelInfo/ParcelMetricInfo/Externals"));
    const XmlElem quarter = find(doc, QStringLiteral("//CadastralQuarters/CadastralQuarterInfo"));
    const XmlElem parcels = XmlOps::selectSingle(quarter, QStringLiteral("Parcels"));
    if (!outline || !parcels)
        return;
    for (const XmlElem earlier : XmlOps::selectNodes(quarter, QStringLiteral("Externals")))
        XmlOps::remove(earlier);
    // A parcel without its outline gives the quarter none; the quarter may be without one.
    if (outline.child("Boundary")) XmlOps::insertBefore(quarter, XmlOps::cloneDetached(outline), parcels);
}

void writeQuarterDescription(XmlDoc& doc, const mProj& project)
{
    MetricSystems::writeProjectSystems(doc, project);
    writeRegionalHead(doc, QStringLiteral("//RegionalContacts/LocalAuthorityHead"), project.GL_PIBnachVikVlad);
    writeRegionalHead(doc, QStringLiteral("//RegionalContacts/DKZRHead"), project.ZM_PIBzemResurs);
}

void writeUnits(XmlDoc& doc, mProj& project)
{
    if (!find(doc, QStringLiteral("//MetricInfo/MeasurementUnit/M"))) {
        if (const XmlElem unit = find(doc, QStringLiteral("//MetricInfo/MeasurementUnit"))) {
            XmlElementHelpers::cXMLelem(doc, unit, QStringLiteral("M"));
            XmlOps::remove(find(doc, QStringLiteral("//MetricInfo/MeasurementUnit/Other")));
        }
    }
    if (project.SZ_EdIzmSQ.isEmpty())
        project.SZ_EdIzmSQ = QStringLiteral("га");
    // An area a file gave in a unit it names keeps that unit, its size written in it
    // (XmlArea); any other is in the quarter's.
    const XmlUtf8Text unit(XmlArea::quarterUnit(project.SZ_EdIzmSQ));
    for (const XmlElem area : XmlOps::selectNodes(doc.root(), QStringLiteral("//Area"))) {
        const XmlElem measurementUnit = area.child("MeasurementUnit");
        if (measurementUnit && XmlArea::fileUnit(doc, area).isEmpty())
            XmlTextChild::replaceContent(measurementUnit, unit.view());
    }
}

}  // namespace ExchangeFieldsSave
