#include "editors/QuarterHeader.h"

#include <QDateTime>
#include <optional>

#include "editors/PersonBlock.h"
#include "formats/xml/XmlMetricAside.h"
#include "model/HeightSystem.h"
#include "model/MetricSystems.h"
#include "model/ModelContext.h"
#include "model/PlaceWords.h"
#include "platform/xml/XmlOps.h"

namespace QuarterHeader {

namespace {

using Item = QString& (*)(QuarterHeaderValues&);

struct Field {
    const char* path;
    Item item;
};

// The texts moved both ways as they stand.
const Field kTexts[] = {
    {"//ServiceInfo/ReceiverName", [](QuarterHeaderValues& v) -> QString& { return v.receiverName; }},
    {"//ServiceInfo/ReceiverIdentifier", [](QuarterHeaderValues& v) -> QString& { return v.receiverIdentifier; }},
    {"//Executor/Chief/ChiefPosition", [](QuarterHeaderValues& v) -> QString& { return v.executor.chiefPosition; }},
    {"//Executor/ExecutorPosition", [](QuarterHeaderValues& v) -> QString& { return v.executor.executorPosition; }},
    {"//Executor/Chief/Qualification/QualificationNumber",
     [](QuarterHeaderValues& v) -> QString& { return v.executor.chiefQualificationNumber; }},
    {"//Executor/License/LicenseSeries", [](QuarterHeaderValues& v) -> QString& { return v.executor.licenseSeries; }},
    {"//License/LicenseNumber", [](QuarterHeaderValues& v) -> QString& { return v.executor.licenseNumber; }},
    {"//Executor/Address/ZIP", [](QuarterHeaderValues& v) -> QString& { return v.executor.zip; }},
    {"//Executor/Address/Settlement", [](QuarterHeaderValues& v) -> QString& { return v.executor.settlement; }},
    {"//Executor/Address/Street", [](QuarterHeaderValues& v) -> QString& { return v.executor.street; }},
    {"//Executor/Address/Building", [](QuarterHeaderValues& v) -> QString& { return v.executor.building; }},
    {"//Executor/Address/Block", [](QuarterHeaderValues& v) -> QString& { return v.executor.block; }},
    {"//Executor/Address/BuildingUnit", [](QuarterHeaderValues& v) -> QString& { return v.executor.buildingUnit; }},
    {"//Executor/Executor/ContactInfo/Phone", [](QuarterHeaderValues& v) -> QString& { return v.executor.phone; }},
    {"//Executor/Executor/ContactInfo/Fax", [](QuarterHeaderValues& v) -> QString& { return v.executor.fax; }},
    {"//Executor/Executor/ContactInfo/Email", [](QuarterHeaderValues& v) -> QString& { return v.executor.email; }},
    {"//Executor/Executor/Qualification/QualificationNumber",
     [](QuarterHeaderValues& v) -> QString& { return v.executor.executorQualificationNumber; }},
};

const Field kDates[] = {
    {"//Executor/Chief/Qualification/QualificationDate",
     [](QuarterHeaderValues& v) -> QString& { return v.executor.chiefQualificationDate; }},
    {"//License/LicenseIssuedDate", [](QuarterHeaderValues& v) -> QString& { return v.executor.licenseIssuedDate; }},
    {"//Executor/Executor/Qualification/QualificationDate",
     [](QuarterHeaderValues& v) -> QString& { return v.executor.executorQualificationDate; }},
};

// The service texts a missing element gives a default to.
struct ServiceField {
    const char* path;
    Item item;
    QString (*fallback)(const ModelContext&);
};

const ServiceField kService[] = {
    {"//ServiceInfo/FormatVersion", [](QuarterHeaderValues& v) -> QString& { return v.formatVersion; },
     [](const ModelContext&) { return QStringLiteral("0.7"); }},
    {"//ServiceInfo/Software", [](QuarterHeaderValues& v) -> QString& { return v.software; },
     [](const ModelContext&) { return QStringLiteral("Сартол"); }},
    {"//ServiceInfo/SoftwareVersion", [](QuarterHeaderValues& v) -> QString& { return v.softwareVersion; },
     [](const ModelContext& context) { return context.version.text(); }},
};

const QString kFileGuid = QStringLiteral("//ServiceInfo/FileID/FileGUID");
const QString kFileDate = QStringLiteral("//ServiceInfo/FileID/FileDate");
const QString kChiefName = QStringLiteral("//Executor/Chief/ChiefName");
const QString kCountry = QStringLiteral("//Executor/Address/Country");
const QString kRegion = QStringLiteral("//Executor/Address/Region");
const QString kDistrict = QStringLiteral("//Executor/Address/District");
const QString kEdrpou = QStringLiteral("//Executor/EDRPOU");
const QString kTaxNumber = QStringLiteral("//Executor/TaxNumber");
constexpr int kLongestEdrpou = 9;

XmlElem find(const XmlDoc& document, const QString& path)
{
    const XmlElem root = document.root();
    return root ? XmlOps::selectSingle(root, path) : XmlElem();
}

std::optional<QString> textAt(const XmlDoc& document, const QString& path)
{
    const XmlElem found = find(document, path);
    if (!found) return std::nullopt;
    return XmlOps::text(found);
}

void put(const XmlDoc& document, const QString& path, const QString& value)
{
    if (const XmlElem found = find(document, path)) XmlOps::setText(found, value);
}

// --- Reading ---------------------------------------------------------------------------

void readTexts(const XmlDoc& document, QuarterHeaderValues& values)
{
    for (const Field& field : kTexts)
        if (const auto text = textAt(document, QString::fromUtf8(field.path))) field.item(values) = *text;
    for (const Field& field : kDates)
        if (const auto text = textAt(document, QString::fromUtf8(field.path)))
            field.item(values) = PersonBlock::dateForBox(*text);
}

void readService(const XmlDoc& document, const ModelContext& context, QuarterHeaderValues& values)
{
    values.fileId = textAt(document, kFileGuid).value_or(QStringLiteral("-"));
    for (const ServiceField& field : kService)
        field.item(values) = textAt(document, QString::fromUtf8(field.path)).value_or(field.fallback(context));
    const auto date = textAt(document, kFileDate);
    values.fileDate = date ? PersonBlock::dateForBox(*date) : context.now().date().toString(QStringLiteral("ddMMyyyy"));
}

void readIdentificationCode(const XmlDoc& document, QuarterHeaderValues& values)
{
    if (const auto edrpou = textAt(document, kEdrpou)) values.executor.identificationCode = *edrpou;
    const auto taxNumber = textAt(document, kTaxNumber);
    if (taxNumber && !taxNumber->trimmed().isEmpty()) values.executor.identificationCode = *taxNumber;
}

void readPlaces(const XmlDoc& document, QuarterHeaderValues& values)
{
    if (const auto region = textAt(document, kRegion)) values.executor.region = PersonBlock::placeShown(*region, PlaceWords::Region);
    if (const auto district = textAt(document, kDistrict))
        values.executor.district = PersonBlock::placeShown(*district, PlaceWords::District);
}

// --- Writing ---------------------------------------------------------------------------

// What the editor showed, to tell what the user changed; none: everything counts as
// changed.
class Changes {
public:
    Changes(QuarterHeaderValues& values, std::optional<QuarterHeaderValues>& shown) : m_values(values), m_shown(shown) {}
    bool operator()(Item item) const { return !m_shown || item(m_values) != item(*m_shown); }

private:
    QuarterHeaderValues& m_values;
    std::optional<QuarterHeaderValues>& m_shown;
};

void writeTexts(const XmlDoc& document, QuarterHeaderValues& values, const Changes& changed)
{
    for (const Field& field : kTexts)
        if (changed(field.item)) put(document, QString::fromUtf8(field.path), field.item(values));
    for (const Field& field : kDates)
        if (const auto date = PersonBlock::dateForXml(field.item(values)); date && changed(field.item))
            put(document, QString::fromUtf8(field.path), *date);
}

void writeService(const XmlDoc& document, QuarterHeaderValues& values, const Changes& changed)
{
    if (const auto fileId = textAt(document, kFileGuid)) values.fileId = *fileId;
    for (const ServiceField& field : kService)
        if (changed(field.item)) put(document, QString::fromUtf8(field.path), field.item(values));
    const auto date = PersonBlock::dateForXml(values.fileDate);
    if (date && changed([](QuarterHeaderValues& v) -> QString& { return v.fileDate; })) put(document, kFileDate, *date);
}

void writeIdentificationCode(const XmlDoc& document, const QString& code)
{
    const bool taxNumber = code.size() > kLongestEdrpou;
    put(document, taxNumber ? kTaxNumber : kEdrpou, code);
    put(document, taxNumber ? kEdrpou : kTaxNumber, QString());
}

void writeName(const XmlDoc& document, const QString& holder, const QString& name)
{
    if (const XmlElem found = find(document, holder)) PersonBlock::writeFullName(found, name);
}

// The first element child goes, the new one comes last; a holder that is missing takes
// nothing.
void replaceFirstChild(const XmlDoc& document, const QString& holderPath, const QString& name, const QString& childName = {})
{
    XmlOps::replaceFirstChild(find(document, holderPath), name, childName);
}

// A code no system has names an element of its own.
QString coordinateElement(const QString& code)
{
    const QString element = MetricSystems::coordinateElementOf(code);
    return element.isEmpty() ? code : element;
}

// The system chosen replaces the one the document holds; the measurement unit goes with
// either.
void writeMetricSystems(const XmlDoc& document, QuarterHeaderValues& values, const Changes& changed)
{
    const bool coordinates = changed([](QuarterHeaderValues& v) -> QString& { return v.coordinateCode; })
                             || changed([](QuarterHeaderValues& v) -> QString& { return v.coordinateParameter; });
    const bool heights = changed([](QuarterHeaderValues& v) -> QString& { return v.heightSystem; });
    if (coordinates) {
        const QString element = coordinateElement(values.coordinateCode);
        replaceFirstChild(document, QStringLiteral("//InfoPart/MetricInfo/CoordinateSystem"), element,
                          element == QLatin1String("SC63") ? MetricSystems::zoneLetterOf(values.coordinateParameter) : QString());
    }
    if (heights)
        replaceFirstChild(document, QStringLiteral("//InfoPart/MetricInfo/HeightSystem"),
                          HeightSystem::elementOf(values.heightSystem));
    if (coordinates || heights)
        replaceFirstChild(document, QStringLiteral("//InfoPart/MetricInfo/MeasurementUnit"), QStringLiteral("M"));
}

// The address's places with their words, the country the program's; only what changed.
void writeAddress(const XmlDoc& document, QuarterHeaderValues& values, const Changes& changed)
{
    const Item region = [](QuarterHeaderValues& v) -> QString& { return v.executor.region; };
    const Item district = [](QuarterHeaderValues& v) -> QString& { return v.executor.district; };
    const Item others[] = {[](QuarterHeaderValues& v) -> QString& { return v.executor.zip; },
                           [](QuarterHeaderValues& v) -> QString& { return v.executor.settlement; },
                           [](QuarterHeaderValues& v) -> QString& { return v.executor.street; },
                           [](QuarterHeaderValues& v) -> QString& { return v.executor.building; },
                           [](QuarterHeaderValues& v) -> QString& { return v.executor.block; },
                           [](QuarterHeaderValues& v) -> QString& { return v.executor.buildingUnit; }};
    bool any = changed(region) || changed(district);
    for (const Item item : others) any = any || changed(item);
    if (!any) return;
    put(document, kCountry, QStringLiteral("804"));
    if (changed(region)) put(document, kRegion, PlaceWords::withWord(values.executor.region, PlaceWords::Region));
    if (changed(district)) put(document, kDistrict, PlaceWords::withWord(values.executor.district, PlaceWords::District));
}

void writeNames(const XmlDoc& document, QuarterHeaderValues& values, const Changes& changed)
{
    if (changed([](QuarterHeaderValues& v) -> QString& { return v.executor.chiefName; }))
        writeName(document, kChiefName, values.executor.chiefName);
    if (changed([](QuarterHeaderValues& v) -> QString& { return v.localAuthorityHead; }))
        writeName(document, QStringLiteral("//RegionalContacts/LocalAuthorityHead"), values.localAuthorityHead);
    if (changed([](QuarterHeaderValues& v) -> QString& { return v.landResourcesHead; }))
        writeName(document, QStringLiteral("//RegionalContacts/DKZRHead"), values.landResourcesHead);
}

}  // namespace

// Every field is found by a search of the whole file, which the point and line lists
// stay out of.
void read(const XmlDoc& document, const ModelContext& context, QuarterHeaderValues& values)
{
    const XmlMetricAside aside(document.root());
    readService(document, context, values);
    if (const XmlElem chief = find(document, kChiefName)) PersonBlock::readFullName(chief, values.executor.chiefName);
    readTexts(document, values);
    readIdentificationCode(document, values);
    readPlaces(document, values);
}

void write(XmlDoc& document, QuarterHeaderValues& values, std::optional<QuarterHeaderValues> shown)
{
    const XmlMetricAside aside(document.root());
    const Changes changed(values, shown);
    writeMetricSystems(document, values, changed);
    writeService(document, values, changed);
    writeNames(document, values, changed);
    writeTexts(document, values, changed);
    if (changed([](QuarterHeaderValues& v) -> QString& { return v.executor.identificationCode; }))
        writeIdentificationCode(document, values.executor.identificationCode);
    writeAddress(document, values, changed);
}

}  // namespace QuarterHeader
