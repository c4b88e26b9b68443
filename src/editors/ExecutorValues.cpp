#include "editors/ExecutorValues.h"

#include <optional>

#include "app/Settings.h"
#include "editors/FirmRegister.h"
#include "platform/xml/XmlOps.h"

namespace ExecutorFill {

namespace {

std::optional<QString> below(XmlElem firm, const QString& name)
{
    const XmlElem found = XmlOps::selectDescendant(firm, name);
    if (!found) return std::nullopt;
    return XmlOps::text(found);
}

void take(XmlElem firm, const char* name, QString& item)
{
    if (const auto text = below(firm, QString::fromUtf8(name))) item = *text;
}

// The name's parts, each after the trimmed text so far and one blank, trimmed again.
QString joinedName(XmlElem firm, const QString& holder)
{
    QString name;
    if (const auto last = below(firm, holder + QStringLiteral("/LastName"))) name = *last;
    for (const char* part : {"/FirstName", "/MiddleName"})
        if (const auto text = below(firm, holder + QString::fromUtf8(part)))
            name = (name.trimmed() + u' ' + *text).trimmed();
    return name;
}

QString identificationCode(XmlElem firm)
{
    QString code;
    for (const char* name : {"TaxNamber", "EDRPOU"}) {
        const auto text = below(firm, QString::fromUtf8(name));
        if (text && !text->trimmed().isEmpty()) code = *text;
    }
    return code;
}

}  // namespace

ExecutorValues fromSettings(const Settings& s)
{
    return {s.NazvOrganiz,
            s.EDRPOU,
            s.LicenseSeries,
            s.LicenseNumber,
            s.LicenseIssuedDate,
            s.ChiefName,
            s.ChiefPosition,
            s.ChiefQualificationNumber,
            s.ChiefQualificationDate,
            s.Ispoln,
            s.ExecutorPosition,
            s.ExecutorQualificationNumber,
            s.ExecutorQualificationDate,
            s.ContactInfoPhone,
            s.ContactInfoFax,
            s.ContactInfoEmail,
            s.ZIP,
            s.Region,
            s.District,
            s.Settlement,
            s.Street,
            s.Building,
            s.Block,
            s.BuildingUnit};
}

XmlElem findFirm(const FirmRegister& firms, const QString& companyName)
{
    for (const XmlElem& firm : firms.firms()) {
        const auto name = below(firm, QStringLiteral("CompanyName"));
        if (name && *name == companyName) return firm;
    }
    return {};
}

ExecutorValues fromFirm(XmlElem firm, const QString& companyName)
{
    ExecutorValues values;
    values.companyName = companyName;
    values.identificationCode = identificationCode(firm);
    take(firm, "LicenseSeries", values.licenseSeries);
    take(firm, "LicenseNumber", values.licenseNumber);
    take(firm, "LicenseIssuedDate", values.licenseIssuedDate);
    values.chiefName = joinedName(firm, QStringLiteral("ChiefName"));
    take(firm, "ChiefPosition", values.chiefPosition);
    take(firm, "ChiefQualificationNumber", values.chiefQualificationNumber);
    take(firm, "ChiefQualificationDate", values.chiefQualificationDate);
    take(firm, "ExecutorQualificationNumber", values.executorQualificationNumber);
    take(firm, "ExecutorQualificationDate", values.executorQualificationDate);
    values.executorName = joinedName(firm, QStringLiteral("ExecutorName"));
    take(firm, "ExecutorPosition", values.executorPosition);
    take(firm, "Phone", values.phone);
    take(firm, "Fax", values.fax);
    take(firm, "Email", values.email);
    take(firm, "Region", values.region);
    take(firm, "District", values.district);
    take(firm, "Settlement", values.settlement);
    take(firm, "Street", values.street);
    take(firm, "Building", values.building);
    take(firm, "Block", values.block);
    take(firm, "BuildingUnit", values.buildingUnit);
    take(firm, "ZIP", values.zip);
    return values;
}

}  // namespace ExecutorFill
