#pragma once

#include <QString>
#include <optional>
#include <vector>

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

    bool operator==(const GranteeValues&) const = default;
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

    bool operator==(const OwnerXmlValues&) const = default;
};

// The owner's ProprietorInfo and LegalModeInfo moved to and from the owner editor. Every
// path is looked up inside the owner's own element. Reading changes only the values
// whose element exists, and makes no block. Writing brings the XML in line with the IN4
// members stored, the share among them, through the owner's own record writers (the
// owner's kind settled before anything else, so a block made fresh is filled in the same
// write), then the passport, the additional information, the right of use and the
// grantee, each only when it changed.
namespace OwnerXmlFields {

// The IN4 members an editor stored into the owner.
using Members = std::vector<QString mOwner::*>;

void read(const mOwner& owner, OwnerXmlValues& values);
// The element the owner's block lacks, so that the passport's issue data (Passport) or
// the additional information (AdditionalInfo) cannot be written; nothing when there is
// a place, or no block yet (one made has both).
std::optional<QString> missingPassport(const mOwner& owner);
std::optional<QString> missingAdditionalInfo(const mOwner& owner);
void write(mOwner& owner, const Edited<OwnerXmlValues>& values, const Members& stored);

}  // namespace OwnerXmlFields
