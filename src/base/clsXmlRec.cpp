/*
 * Reads a state XML exchange file into a project made only for this read and turns that project
 * into the record's parcel outlines, search texts and display field list. read loads the file,
 * sets the names, then calls takeOutlines, takeTexts and makeFieldList in that order. The order
 * matters: makeFieldList reuses AddressText, FirmText, ExecutorText and m_cadastralNumber, which
 * takeTexts has just set. searchFields hands those texts to the base's search, with the colons
 * taken out of the cadastral number.
 */
#include "base/clsXmlRec.h"

#include <QFileInfo>

#include "app/ReaderOptions.h"
#include "formats/xml/LoadingXML.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "platform/text/VbNumber.h"

namespace {

// Each part is trimmed and the parts left empty are dropped, so a missing piece leaves no doubled
// separator: {" Kyiv", "", "5 "} joined with ", " gives "Kyiv, 5". The list is taken by value, so
// the caller's list is left as it was.
QString joinGiven(QStringList parts, const QString& separator)
{
    for (QString& part : parts) part = part.trimmed();
    parts.removeAll(QString());
    return parts.join(separator);
}

// Builds the settlement, then the street type and street name joined by one blank, then the
// building number and then the flat number, all joined by ", ". An empty street type and street
// name drop out as a whole.
QString parcelAddress(const mPolygon& parcel)
{
    return joinGiven({parcel.AD_AdressUch2_NasNaz, joinGiven({parcel.StreetType, parcel.AD_AdressUch4_PrNazva}, QStringLiteral(" ")),
                      parcel.AD_AdressUch5_NomBud, parcel.AD_AdressUch6_NomKv},
                     QStringLiteral(", "));
}

// Looks up each key among the project's points and uses their full coordinates. A key with no
// point is skipped, so the outline can have fewer vertices than there are keys.
QPolygonF outlineOf(const mProj& project, const QStringList& keys)
{
    QPolygonF outline;
    for (const QString& key : keys)
        if (const auto point = project.colPoints.Item_ID(key)) outline.append(QPointF(point->X_Full(), point->Y_Full()));
    return outline;
}

}  // namespace

bool clsXmlRec::read(const QString& path)
{
    XmlReadOptions options = ReaderOptions::xml();
    // A project of its own, with the defaults: nothing of the program follows it.
    options.context = nullptr;
    LoadingXML reader;
    const std::shared_ptr<mProj> project = reader.OpenXml(path, options);
    // When the reader refuses the file, nothing on the record is changed.
    if (!project) return false;
    // The bare file name, with no folder, becomes the key the record set keeps the record under.
    ListName = QFileInfo(path).fileName();
    FilePath = path;
    takeOutlines(*project);
    takeTexts(*project);
    makeFieldList(*project);
    return true;
}

void clsXmlRec::takeOutlines(const mProj& project)
{
    // Each parcel polygon gives one outline, in the project's order.
    for (const auto& parcel : project.colPolygons) addOutline(outlineOf(project, parcel->ColMetric));
}

void clsXmlRec::takeTexts(const mProj& project)
{
    QStringList owners;
    for (const auto& owner : project.colOwners) owners << owner->NM_PibVlasn;
    OwnerText = joinGiven(owners, QStringLiteral(", "));
    QString parcelNumber;
    // Only the first parcel supplies the address and the parcel number. With no parcel,
    // AddressText is not set and the number stays empty.
    if (const auto parcel = project.colPolygons.Item(1)) {
        AddressText = parcelAddress(*parcel);
        parcelNumber = parcel->SC_NomUch;
    }
    // Only the first document supplies the firm and the executor.
    if (const auto document = project.colDocuments.Item(1)) {
        FirmText = document->TD_TipTechDok3_PidprVikon.trimmed();
        ExecutorText = document->TD_TipTechDok4_PIBVikonav.trimmed();
    }
    m_cadastralNumber =
        cadastralNumber(project.DS_KodKOATU, project.SD_ZonaCadastr, project.BC_KvartalCadastr, parcelNumber);
    // Set even when every text came out empty.
    m_infoRead = true;
}

void clsXmlRec::makeFieldList(const mProj& project)
{
    // One owner line per owner. The area line appears only when there is a first parcel. The lines
    // are joined with CR LF.
    QStringList lines{QStringLiteral("Кадастровый номер: ") + m_cadastralNumber};
    for (const auto& owner : project.colOwners) lines << QStringLiteral("Владелец: ") + owner->NM_PibVlasn.trimmed();
    lines << QStringLiteral("Адрес участка: ") + AddressText;
    if (const auto parcel = project.colPolygons.Item(1))
        lines << QStringLiteral("Площадь: ") + VbNumber::GeneralNumber(parcel->AS_PlosadUch);
    lines << QStringLiteral("Фирма-исполнитель: ") + FirmText << QStringLiteral("Исполнитель: ") + ExecutorText;
    m_fieldList = lines.join(QStringLiteral("\r\n"));
}

BaseRecord::SearchFields clsXmlRec::searchFields() const
{
    // The colons are dropped only for the search copy; m_cadastralNumber keeps them for the field
    // list.
    return {OwnerText, AddressText, ExecutorText, FirmText, QString(m_cadastralNumber).remove(u':'), m_fieldList};
}
