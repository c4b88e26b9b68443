#include "editors/ExecutorValues.h"

#include "app/Settings.h"
#include "editors/FirmElements.h"
#include "editors/FirmFields.h"
#include "editors/FirmRegister.h"

namespace ExecutorFill {

namespace {

// The register's record of a firm and the settings' executor record hold the same values.
ExecutorValues fromFields(const QString& companyName, const FirmFields& f)
{
    return {companyName,
            f.EDRPOU,
            f.LicenseSeries,
            f.LicenseNumber,
            f.LicenseIssuedDate,
            f.ChiefName,
            f.ChiefPosition,
            f.ChiefQualificationNumber,
            f.ChiefQualificationDate,
            f.Ispoln,
            f.ExecutorPosition,
            f.ExecutorQualificationNumber,
            f.ExecutorQualificationDate,
            f.ContactInfoPhone,
            f.ContactInfoFax,
            f.ContactInfoEmail,
            f.ZIP,
            f.Region,
            f.District,
            f.Settlement,
            f.Street,
            f.Building,
            f.Block,
            f.BuildingUnit};
}

}  // namespace

ExecutorValues fromSettings(const Settings& settings)
{
    return fromFields(settings.NazvOrganiz, FirmFieldTable::fromSettings(settings));
}

XmlElem findFirm(const FirmRegister& firms, const QString& companyName)
{
    for (const XmlElem& firm : firms.firms())
        if (FirmElements::companyName(firm) == companyName) return firm;
    return {};
}

ExecutorValues fromFirm(XmlElem firm, const QString& companyName)
{
    return fromFields(companyName, FirmElements::read(firm));
}

FirmFields toFirmFields(const ExecutorValues& v)
{
    return {v.identificationCode,
            v.licenseSeries,
            v.licenseNumber,
            v.licenseIssuedDate,
            v.chiefName,
            v.chiefPosition,
            v.chiefQualificationNumber,
            v.chiefQualificationDate,
            v.executorName,
            v.executorPosition,
            v.executorQualificationNumber,
            v.executorQualificationDate,
            v.phone,
            v.fax,
            v.email,
            v.zip,
            v.region,
            v.district,
            v.settlement,
            v.street,
            v.building,
            v.block,
            v.buildingUnit};
}

}  // namespace ExecutorFill
