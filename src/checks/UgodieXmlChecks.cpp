/*
 * Runs the XML checks of one land use object. mUgodie::SemantikTestXML first makes sure the
 * object's blocks exist. It then picks the single block that matches StrOpis and hands a target
 * built on it to the land-use, lease, sublease or restriction checks. The constant tables are the
 * rows those checks pass to XmlCheckTarget, which reports a row as a finding when its node is
 * absent or has no text. Restriction checks run in a fixed order: code and name, grounds, term,
 * registration, then the beneficiary with its party data and address.
 */
#include <algorithm>

#include "app/AppState.h"
#include "checks/CheckStore.h"
#include "checks/PartyXmlChecks.h"
#include "checks/UgodieLeaseXmlChecks.h"
#include "checks/XmlCheckRule.h"
#include "model/mUgodie.h"

// The XML checks of a land use, lease, sublease or restriction: StrOpis chooses the
// block and its checks. Every path looks below the block.
namespace {

// Both rows read the same LandCode node and differ only in error number and datum name;
// checkLandUse picks one of them by a setting.
const XmlCheck kKvzuCodeRow = {".//LandCode", 4, "код угіддя згідно з КВЗУ", "Не указан", "Отсутствует", 1};
const XmlCheck kForm6CodeRow = {".//LandCode", 3, "код угодья по форме 6-зем.", "Не указан", "Отсутствует", 1};

const XmlCheck kRestrictionRows[] = {
    {".//RestrictionCode", 30, "код ограничения", "Не указан", "Отсутствует", 1},
    {".//RestrictionName", 31, "описание ограничения", "Не введено", "Отсутствует", 1},
};
// Reported alone when the entitlement node is missing; when it is present, kGroundsRows run
// instead, so exactly one of the two branches runs.
const XmlCheck kNoGroundsRow = {".//RestrictionEntitlement", 32, "основание права ограничения", nullptr, "Отсутствует", 1};
const XmlCheck kGroundsRows[] = {
    {".//DocumentType", 32, "код документа основания", "Не указан", "Отсутствует", 1},
    {".//DocumentName", 33, "название документа основания", "Не введено", "Отсутствует", 1},
    {".//DocumentDate", 34, "дата принятия документа основания", "Не введена", "Отсутствует", 3},
};
const XmlCheck kNoTermRow = {".//RestrictionTerm", 35, "срок действия ограничения", nullptr, "Отсутствует", 1};
// With Time missing, all three rows report, for example "Отсутствует начало действия ограничения"
// with error 35 and status 3.
const XmlCheck kNoTimeRows[] = {
    {".//RestrictionTerm/Time/StartDate", 35, "начало действия ограничения", nullptr, "Отсутствует", 3},
    {".//RestrictionTerm/Time/ExpirationDate", 36, "конец действия ограничения", nullptr, "Отсутствует", 3},
    {".//RestrictionTerm/Time/Duration", 37, "срок действия ограничения", nullptr, "Отсутствует", 1},
};
const XmlCheck kTimeRow = {".//RestrictionTerm/Time", 35, "срок действия ограничения", "Не введен", "Отсутствует", 1};
// Status 3 rows such as these produce green-marked findings, while status 1 rows produce red ones.
const XmlCheck kRegistrationRows[] = {
    {".//RegistrationDate", 19, "дата регистрации ограничения", "Не введена", "Отсутствует", 3},
    {".//RegistrationNumber", 20, "регистрационный номер ограничения", "Не введен", "Отсутствует", 3},
};
const XmlCheck kBeneficiaryRow = {".//Beneficiary", 50, "информация о бенифициаре", "Не введен", "Отсутствует", 1};
const XmlCheck kBeneficiaryEntityRows[] = {
    {".//Beneficiary/LegalEntity/Name", 50, "название бенифициара", "Не введена", "Отсутствует", 1},
    {".//Beneficiary/LegalEntity/EDRPOU", 51, "ЕГРПОУ бенифициара", "Не введена", "Отсутствует", 1},
};
const XmlCheck kBeneficiaryFullNameRows[] = {
    {".//Beneficiary/NaturalPerson/FullName/LastName", 50, "фамилия бенифициара", "Не введена", "Отсутствует", 1},
    {".//Beneficiary/NaturalPerson/FullName/FirstName", 50, "имя бенифициара", "Не введено", "Отсутствует", 1},
    {".//Beneficiary/NaturalPerson/FullName/MiddleName", 50, "отчество бенифициара", "Не введено", "Отсутствует", 1},
};
const XmlCheck kBeneficiaryPassportRows[] = {
    {".//Beneficiary/NaturalPerson/Passport/DocumentType", 62, "тип документа-паспорта бенифициара", "Не указан", "Отсутствует", 1},
    {".//Beneficiary/NaturalPerson/Passport/PassportNumber", 64, "номер паспорта бенифициара", "Не введен", "Отсутствует", 1},
    {".//Beneficiary/NaturalPerson/Passport/PassportIssuedDate", 65, "дата выдачи паспорта бенифициара", "Не введена", "Отсутствует", 1},
    {".//Beneficiary/NaturalPerson/Passport/IssuanceAuthority", 66, "название органа, выдавшего паспорт бенифициару", "Не введено", "Отсутствует", 1},
    {".//Beneficiary/NaturalPerson/Passport/PassportSeries", 63, "серия паспорта бенифициара", "Не введена", "Отсутствует", 1},
};
// The beneficiary's party rows, run by kBeneficiary.check against the restriction target; every
// path starts with .//Beneficiary, so the search stays below the restriction block.
const PartyXmlChecks kBeneficiary = {
    ".//Beneficiary/NaturalPerson",
    ".//Beneficiary/LegalEntity",
    {".//Beneficiary/LegalEntity", 50, "информация о бенифициаре", nullptr, "Отсутствует", 1},
    kBeneficiaryEntityRows,
    {".//Beneficiary/NaturalPerson/FullName", 50, "ФИО бенифициара", nullptr, "Отсутствует", 1},
    kBeneficiaryFullNameRows,
    {".//Beneficiary/NaturalPerson/TaxNumber", 51, "ИНН бенифициара", "Не введен", "Отсутствует", 1},
    {".//Beneficiary/NaturalPerson/Passport", 62, "данные паспорта бенифициара", nullptr, "Отсутствует", 1},
    kBeneficiaryPassportRows,
    {".//Beneficiary/NaturalPerson/Citizenship", 61, "страна гражданства бенифициара", "Не указана", "Отсутствует", 1},
};
// These paths are relative to a Beneficiary element: checkBeneficiary moves the base to the first
// Beneficiary before running them, so .//Address means that beneficiary's address.
const XmlCheck kBeneficiaryAddressRows[] = {
    {".//Address/ZIP", 60, "почтовый индекс адреса бенифициара", "Не введен", "Отсутствует", 3},
    {".//Address/Country", 52, "страна адреса бенифициара", "Не указана", "Отсутствует", 1},
    {".//Address/Region", 53, "область адреса бенифициара", "Не указана", "Отсутствует", 1},
    {".//Address/District", 54, "район адреса бенифициара", "Не указана", "Отсутствует", 1},
    {".//Address/Settlement", 55, "населенный пункт адреса бенифициара", "Не указана", "Отсутствует", 1},
    {".//Address/Street", 56, "улица адреса бенифициара", "Не указана", "Отсутствует", 1},
    {".//Address/Building", 57, "дом адреса бенифициара", "Не указана", "Отсутствует", 1},
};
const XmlCheck kNoBeneficiaryAddressRow = {".//Address", 52, "адрес прописки или регистрации бенифициара", nullptr, "Отсутствует", 1};

// Every target built here has ownBlock false, but all paths in this file begin with ".//" and
// already search only below the block, so the flag changes nothing. Findings carry Ug_ID, the kind
// word and LC_NomBudKv.
XmlCheckTarget target(const mUgodie& landUse, XmlElem block, const QString& kind)
{
    return {block, landUse.Ug_ID, kind, landUse.LC_NomBudKv, false, XmlCheckTarget::documentOf(landUse.linkProj())};
}

void checkLandUse(const XmlCheckTarget& landUse)
{
    landUse.ErrorChecking(app().settings.flagUgKVZU ? kKvzuCodeRow : kForm6CodeRow);
}

// Permanent needs nothing more; without Time each of its parts is missing.
void checkTerm(const XmlCheckTarget& restriction)
{
    // Returning the void call reports the single missing-term finding and skips every other term
    // row.
    if (!restriction.has(kNoTermRow.path)) return restriction.ErrorChecking(kNoTermRow);
    if (restriction.has(".//RestrictionTerm/Permanent")) return;
    // A Time node with text anywhere below it passes. One that is present but empty gives the
    // single "Не введен срок действия ограничения" finding rather than three.
    if (restriction.has(kTimeRow.path))
        restriction.ErrorChecking(kTimeRow);
    else
        restriction.ErrorChecking(kNoTimeRows);
}

// The test looks for any address of the restriction, the rows inside the first beneficiary.
void checkBeneficiary(const XmlCheckTarget& restriction)
{
    // Without any Beneficiary there is one finding, error 50, and neither the party rows nor the
    // address rows run.
    if (!restriction.has(".//Beneficiaries/Beneficiary")) return restriction.ErrorChecking(kBeneficiaryRow);
    kBeneficiary.check(restriction);
    if (restriction.has(kNoBeneficiaryAddressRow.path))
        restriction.below(kBeneficiaryRow.path).ErrorChecking(kBeneficiaryAddressRows);
    else
        restriction.ErrorChecking(kNoBeneficiaryAddressRow);
}

void checkRestriction(const XmlCheckTarget& restriction)
{
    restriction.ErrorChecking(kRestrictionRows);
    // Example: a restriction without RestrictionEntitlement gets only "Отсутствует основание права
    // ограничения"; with it, the document type, name and date are each checked.
    restriction.ErrorCheckingParts(kGroundsRows, kNoGroundsRow);
    checkTerm(restriction);
    restriction.ErrorChecking(kRegistrationRows);
    checkBeneficiary(restriction);
}

}  // namespace

void mUgodie::SemantikTestXML()
{
    if (!CheckStore::windowLoaded()) return;
    // Blocks made now take the IN4 values, as blocks made with the land use would; the
    // blocks there are are checked as they stand.
    const auto built = builtBlocks();
    // The builders run only when every block is still null; if even one block exists, none is
    // rebuilt, so existing blocks keep their current data.
    if (std::none_of(built.begin(), built.end(), [](XmlElem block) { return bool(block); })) {
        LC_L();
        CN_L();
        LS_L();
        LE_L();
        SL_L();
    }
    // Only the block matching StrOpis is checked, and only if it exists; a kind whose block is
    // still null gets no finding at all.
    if (StrOpis == kLandUse && LandParcelInfo()) checkLandUse(target(*this, LandParcelInfo(), kLandUse));
    if (StrOpis == kLease && LeaseInfo()) UgodieLeaseXmlChecks::lease(target(*this, LeaseInfo(), kLease));
    if (StrOpis == kSublease && SubleaseInfo()) UgodieLeaseXmlChecks::sublease(target(*this, SubleaseInfo(), kSublease));
    if (StrOpis == kRestriction && RestrictionInfo()) checkRestriction(target(*this, RestrictionInfo(), kRestriction));
}
