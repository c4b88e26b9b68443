/*
 * Converts the executing organisation's items among three holders: the settings' executor record,
 * a Firm element of the register, and the FirmFields record that the register window edits.
 * Everything passes through FirmFields: FirmFieldTable reads the settings and FirmElements reads a
 * Firm. Then one table of member pairs copies each item across, so adding an item means adding one
 * pair here. The company name is carried beside that table, never through it.
 */
#include "editors/ExecutorValues.h"

#include "app/Settings.h"
#include "editors/FirmElements.h"
#include "editors/FirmFields.h"
#include "editors/FirmRegister.h"

namespace ExecutorFill {

namespace {

// The register's record of a firm and the settings' executor record hold the same values:
// each item of the one and its counterpart in the other.
const struct {
    QString ExecutorValues::*item;
    QString FirmFields::*field;
} kCounterparts[] = {
    {&ExecutorValues::identificationCode, &FirmFields::EDRPOU},
    {&ExecutorValues::licenseSeries, &FirmFields::LicenseSeries},
    {&ExecutorValues::licenseNumber, &FirmFields::LicenseNumber},
    {&ExecutorValues::licenseIssuedDate, &FirmFields::LicenseIssuedDate},
    {&ExecutorValues::chiefName, &FirmFields::ChiefName},
    {&ExecutorValues::chiefPosition, &FirmFields::ChiefPosition},
    {&ExecutorValues::chiefQualificationNumber, &FirmFields::ChiefQualificationNumber},
    {&ExecutorValues::chiefQualificationDate, &FirmFields::ChiefQualificationDate},
    {&ExecutorValues::executorName, &FirmFields::Ispoln},
    {&ExecutorValues::executorPosition, &FirmFields::ExecutorPosition},
    {&ExecutorValues::executorQualificationNumber, &FirmFields::ExecutorQualificationNumber},
    {&ExecutorValues::executorQualificationDate, &FirmFields::ExecutorQualificationDate},
    {&ExecutorValues::phone, &FirmFields::ContactInfoPhone},
    {&ExecutorValues::fax, &FirmFields::ContactInfoFax},
    {&ExecutorValues::email, &FirmFields::ContactInfoEmail},
    {&ExecutorValues::zip, &FirmFields::ZIP},
    {&ExecutorValues::region, &FirmFields::Region},
    {&ExecutorValues::district, &FirmFields::District},
    {&ExecutorValues::settlement, &FirmFields::Settlement},
    {&ExecutorValues::street, &FirmFields::Street},
    {&ExecutorValues::building, &FirmFields::Building},
    {&ExecutorValues::block, &FirmFields::Block},
    {&ExecutorValues::buildingUnit, &FirmFields::BuildingUnit},
};

// Copies the 23 paired items one by one and sets the name separately, because FirmFields has no
// member for it.
ExecutorValues fromFields(const QString& companyName, const FirmFields& fields)
{
    ExecutorValues values;
    values.companyName = companyName;
    for (const auto& pair : kCounterparts) values.*pair.item = fields.*pair.field;
    return values;
}

}  // namespace

ExecutorValues fromSettings(const Settings& settings)
{
    return fromFields(settings.NazvOrganiz, FirmFieldTable::fromSettings(settings));
}

// Searches linearly in register order, so when two Firms share a name the earlier one wins.
// companyName gives nothing for a Firm without CompanyName, and an empty optional never equals a
// string, so such a Firm is skipped even when the name sought is empty.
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

FirmFields toFirmFields(const ExecutorValues& values)
{
    FirmFields fields;
    for (const auto& pair : kCounterparts) fields.*pair.field = values.*pair.item;
    return fields;
}

}  // namespace ExecutorFill
