#pragma once

#include <QString>

#include "platform/xml/XmlDoc.h"

class FirmRegister;
struct FirmFields;
struct Settings;

// The 24 items of the executing organisation that the quarter editor shows on its pages
// "Виконавець" and "Адреса виконавця", and that the executor record of the settings and
// the register of executor firms hold. Dates are kept as the date boxes take them.
struct ExecutorValues {
    QString companyName;
    QString identificationCode;
    QString licenseSeries;
    QString licenseNumber;
    QString licenseIssuedDate;
    QString chiefName;
    QString chiefPosition;
    QString chiefQualificationNumber;
    QString chiefQualificationDate;
    QString executorName;
    QString executorPosition;
    QString executorQualificationNumber;
    QString executorQualificationDate;
    QString phone;
    QString fax;
    QString email;
    QString zip;
    QString region;
    QString district;
    QString settlement;
    QString street;
    QString building;
    QString block;
    QString buildingUnit;

    bool operator==(const ExecutorValues&) const = default;
};

namespace ExecutorFill {

// The executor record of the settings, every item as it stands (empty ones too).
ExecutorValues fromSettings(const Settings& settings);

// The first Firm of the register whose CompanyName (at any depth below it) equals the
// name exactly, blanks and case included; none when no Firm matches.
XmlElem findFirm(const FirmRegister& firms, const QString& companyName);

// The items of a register entry; the company name is the one it was found by. A missing
// element leaves its item empty. A non-blank EDRPOU wins over a non-blank TaxNamber; the
// names are joined from their last, first and middle parts, one blank apart.
ExecutorValues fromFirm(XmlElem firm, const QString& companyName);

// The items as the register window edits them (all but the company name), unchanged.
FirmFields toFirmFields(const ExecutorValues& values);

}  // namespace ExecutorFill
