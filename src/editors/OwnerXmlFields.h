#pragma once

#include <QString>

#include "editors/PersonBlock.h"

class mOwner;

// The grantee of an owner's right of use as the owner editor shows it: one name box, both
// identity codes side by side, the passport's series and number in one box.
struct GranteeValues {
    QString name;
    QString taxNumber;
    QString edrpou;
    AddressValues address;
    PassportValues passport;  // series and number unused: seriesNumber holds both
    QString seriesNumber;
};

// What the owner editor shows of the owner's XML alone: the passport's issue data and the
// additional information of ProprietorInfo, and the right of use of LegalModeInfo. Dates
// as the date boxes take them.
struct OwnerXmlValues {
    QString passportAuthority;
    QString passportIssuedDate;
    QString additionalInfo;
    QString legalModeType;
    QString startDate;
    QString expirationDate;
    GranteeValues grantee;
};

// The owner's ProprietorInfo and LegalModeInfo moved to and from the owner editor. Every
// path is looked up inside the owner's own element. Reading changes only the values
// whose element exists. Writing brings the XML in line with the IN4 members first (the
// owner's kind settled before anything else, so a block made fresh is filled in the same
// write), then the passport, the additional information, the share, the right of use and
// the grantee.
namespace OwnerXmlFields {

void read(const mOwner& owner, OwnerXmlValues& values);
void write(mOwner& owner, const OwnerXmlValues& values);

// The share as typed into ParcelPart: a percent, or "numerator/denominator".
void writeShare(mOwner& owner, const QString& share);

}  // namespace OwnerXmlFields
