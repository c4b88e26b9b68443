#pragma once

#include <span>

#include "checks/XmlCheckRule.h"

// The person of a land right (lessee, sublessee, beneficiary), checked the same way
// whatever its role: a legal entity by its name and code, a natural person by its name,
// tax number, passport and citizenship. The rows differ by role only in their paths,
// numbers and words.
struct PartyXmlChecks {
    const char* naturalPerson;
    const char* legalEntity;
    XmlCheck noKind;
    std::span<const XmlCheck> entityRows;
    XmlCheck noFullName;
    std::span<const XmlCheck> fullNameRows;
    XmlCheck taxNumber;
    XmlCheck noPassport;
    std::span<const XmlCheck> passportRows;
    XmlCheck citizenship;

    // A natural person is never tested as an entity, even when both blocks are there.
    void check(const XmlCheckTarget& right) const;
};
