/*
 * Maps the firm values between a FirmFields record and the settings through one table of member
 * pairs. Each direction is therefore a single loop, and adding a value means adding one row.
 */
#include "editors/FirmFields.h"

#include <array>

#include "app/Settings.h"

namespace FirmFieldTable {

namespace {

using F = FirmFields;
using S = Settings;

// Each row pairs a FirmFields member with its Settings member and a name string. The declared
// size, 23, equals the number of rows given. The company name has no row; only toSettings handles
// it.
const std::array<FirmField, 23> kFields = {{
    {&F::EDRPOU, &S::EDRPOU, "txtEDRPOU"},
    {&F::ChiefName, &S::ChiefName, "txtChiefName"},
    {&F::ChiefPosition, &S::ChiefPosition, "txtChiefPosition"},
    {&F::ChiefQualificationNumber, &S::ChiefQualificationNumber, "txtQualificationNumberChief"},
    {&F::ChiefQualificationDate, &S::ChiefQualificationDate, "mskQualificationDateChief"},
    {&F::Ispoln, &S::Ispoln, "txtIspoln"},
    {&F::ExecutorPosition, &S::ExecutorPosition, "txtExecutorPosition"},
    {&F::ExecutorQualificationNumber, &S::ExecutorQualificationNumber, "txtQualificationNumberExecutor"},
    {&F::ExecutorQualificationDate, &S::ExecutorQualificationDate, "mskQualificationDateExecutor"},
    {&F::ContactInfoPhone, &S::ContactInfoPhone, "txtContactInfoPhone"},
    {&F::ContactInfoFax, &S::ContactInfoFax, "txtContactInfoFax"},
    {&F::ContactInfoEmail, &S::ContactInfoEmail, "txtContactInfoEmail"},
    {&F::Region, &S::Region, "txtRegion"},
    {&F::District, &S::District, "txtDistrict"},
    {&F::Settlement, &S::Settlement, "txtSettlement"},
    {&F::Street, &S::Street, "txtStreet"},
    {&F::Building, &S::Building, "txtBuilding"},
    {&F::Block, &S::Block, "txtBlock"},
    {&F::BuildingUnit, &S::BuildingUnit, "txtBuildingUnit"},
    {&F::ZIP, &S::ZIP, "txtZIP"},
    {&F::LicenseSeries, &S::LicenseSeries, "txtLicenseSeries"},
    {&F::LicenseNumber, &S::LicenseNumber, "txtLicenseNumber"},
    {&F::LicenseIssuedDate, &S::LicenseIssuedDate, "mskLicenseIssuedDate"},
}};

}  // namespace

// begin and end bound the table, so callers can walk every row in table order.
const FirmField* begin()
{
    return kFields.data();
}

const FirmField* end()
{
    return kFields.data() + kFields.size();
}

void toSettings(const QString& company, const FirmFields& fields, Settings& settings)
{
    settings.NazvOrganiz = company;
    for (const FirmField& field : kFields) settings.*field.setting = fields.*field.value;
}

// The company name is left out, so callers read NazvOrganiz themselves.
FirmFields fromSettings(const Settings& settings)
{
    FirmFields fields;
    for (const FirmField& field : kFields) fields.*field.value = settings.*field.setting;
    return fields;
}

}  // namespace FirmFieldTable
