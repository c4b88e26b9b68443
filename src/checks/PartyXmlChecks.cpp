/*
 * Without a natural-person block only the entity branch runs; otherwise the name, tax number,
 * passport and citizenship rows run in that order.
 */
#include "checks/PartyXmlChecks.h"

void PartyXmlChecks::check(const XmlCheckTarget& right) const
{
    if (!right.has(naturalPerson)) return right.ErrorCheckingBranch(legalEntity, entityRows, noKind);
    right.ErrorCheckingParts(fullNameRows, noFullName);
    right.ErrorChecking(taxNumber);
    right.ErrorCheckingParts(passportRows, noPassport);
    right.ErrorChecking(citizenship);
}
