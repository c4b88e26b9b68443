#pragma once

#include <QString>

struct Settings;

// The executor data of one firm as the register window edits it: the 23 values besides
// the firm's name, each named after the executor setting it is copied into. Dates are
// the date boxes' texts ("dd.mm.yyyy"), never converted.
struct FirmFields {
    QString EDRPOU;  // legal-entity code or personal tax number
    QString LicenseSeries;
    QString LicenseNumber;
    QString LicenseIssuedDate;
    QString ChiefName;  // the chief's full name
    QString ChiefPosition;
    QString ChiefQualificationNumber;
    QString ChiefQualificationDate;
    QString Ispoln;  // the executor person's full name
    QString ExecutorPosition;
    QString ExecutorQualificationNumber;
    QString ExecutorQualificationDate;
    QString ContactInfoPhone;
    QString ContactInfoFax;
    QString ContactInfoEmail;
    QString ZIP;
    QString Region;
    QString District;
    QString Settlement;
    QString Street;
    QString Building;
    QString Block;
    QString BuildingUnit;

    bool operator==(const FirmFields&) const = default;
};

// One value of the executor data: where the record holds it, the setting of the same
// name, and the register window's control that edits it.
struct FirmField {
    QString FirmFields::*value;
    QString Settings::*setting;
    const char* control;
};

namespace FirmFieldTable {

// The 23 values, in the register window's order of fields.
const FirmField* begin();
const FirmField* end();

// The name and the values into the executor settings, texts unchanged; and back.
void toSettings(const QString& company, const FirmFields& fields, Settings& settings);
FirmFields fromSettings(const Settings& settings);

}  // namespace FirmFieldTable
