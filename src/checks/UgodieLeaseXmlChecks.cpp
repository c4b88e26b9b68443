/*
 * Checks the XML block of a lease or a sublease through the target it is given. lease checks the
 * decision, lessee, area, term, rent and registration, and sublease checks the sublessee, area,
 * registration, term and subrent. Both parties go through the shared PartyXmlChecks, fed with
 * tables that differ only in paths, numbers and words. checkParty adds the party's presence test
 * and its address. Each group runs whatever the groups before it found.
 */
#include "checks/UgodieLeaseXmlChecks.h"

#include "checks/PartyXmlChecks.h"

namespace UgodieLeaseXmlChecks {

namespace {

// Every decision row has status 3; their numbers run 101 to 103 and then 74 and 73, so they do not
// follow the table order.
const XmlCheck kNoDecisionRow = {".//ExecutivePowerDecision", 101, "основание о передаче", nullptr, "Отсутствует", 3};
const XmlCheck kDecisionRows[] = {
    {".//ExecutivePower", 101, "название органа, принявшего решение", "Не введено", "Отсутствует", 3},
    {".//ApprovalDocument", 102, "тип документа-основания", "Не указан", "Отсутствует", 3},
    {".//ApprovalDocumentName", 103, "название документа-основания", "Не введено", "Отсутствует", 3},
    {".//ApprovalDate", 74, "дата принятия документа-основания", "Не введена", "Отсутствует", 3},
    {".//ApprovalDocumentNumber", 73, "номер документа-основания", "Не введена", "Отсутствует", 3},
};

// Every lessee path uses the Leasee spelling and every sublessee path Subleasee, so a rename must
// touch each row.
const XmlCheck kNoLesseeRow = {".//Leasee", 70, "информация о арендаторе", nullptr, "Отсутствует", 1};
// The entity's EDRPOU shares 71 with the natural person's tax number.
const XmlCheck kLesseeEntityRows[] = {
    {".//Leasee/LegalEntity/Name", 70, "название арендатора", "Не введено", "Отсутствует", 1},
    {".//Leasee/LegalEntity/EDRPOU", 71, "ЕГРПОУ арендатора", "Не введено", "Отсутствует", 1},
};
const XmlCheck kLesseeFullNameRows[] = {
    {".//Leasee/NaturalPerson/FullName/LastName", 70, "фамилия арендатора", "Не введена", "Отсутствует", 1},
    {".//Leasee/NaturalPerson/FullName/FirstName", 70, "имя арендатора", "Не введено", "Отсутствует", 1},
    {".//Leasee/NaturalPerson/FullName/MiddleName", 70, "отчество арендатора", "Не введено", "Отсутствует", 1},
};
// Passport rows use 93 to 97 out of table order; the series, last in the table, reports 94.
const XmlCheck kLesseePassportRows[] = {
    {".//Leasee/NaturalPerson/Passport/DocumentType", 93, "тип документа арендатора", "Не указан", "Отсутствует", 1},
    {".//Leasee/NaturalPerson/Passport/PassportNumber", 95, "номер документа арендатора", "Не указан", "Отсутствует", 1},
    {".//Leasee/NaturalPerson/Passport/PassportIssuedDate", 97, "дата выдачи документа арендатору", "Не введено", "Отсутствует", 1},
    {".//Leasee/NaturalPerson/Passport/IssuanceAuthority", 96, "название органа, выдавшего документ арендатору", "Не введено", "Отсутствует", 1},
    {".//Leasee/NaturalPerson/Passport/PassportSeries", 94, "серия документа арендатора", "Не указан", "Отсутствует", 1},
};
// Fields follow PartyXmlChecks' order: the two kind paths, the no-kind row and the entity rows,
// then the name pair, the tax number, the passport pair and the citizenship.
const PartyXmlChecks kLessee = {
    ".//Leasee/NaturalPerson",
    ".//Leasee/LegalEntity",
    {".//Leasee/LegalEntity", 70, "информация о арендаторе", nullptr, "Отсутствует", 1},
    kLesseeEntityRows,
    {".//Leasee/NaturalPerson/FullName", 70, "ФИО арендатора", nullptr, "Отсутствует", 1},
    kLesseeFullNameRows,
    {".//Leasee/NaturalPerson/TaxNumber", 71, "ИНН арендатора", "Не введено", "Отсутствует", 1},
    {".//Leasee/NaturalPerson/Passport", 93, "информация о документе арендатора", nullptr, "Отсутствует", 1},
    kLesseePassportRows,
    {".//Leasee/NaturalPerson/Citizenship", 92, "страна гражданства арендатора", "Не указана", "Отсутствует", 1},
};
// Address rows use 83 to 88, plus 91 for ZIP, which is the only one with status 2.
const XmlCheck kNoLesseeAddressRow = {".//Address", 83, "адрес прописки или регистрации арендатора", nullptr, "Отсутствует", 1};
const XmlCheck kLesseeAddressRows[] = {
    {".//Address/ZIP", 91, "почтовый индекс адреса арендатора", "Не введен", "Отсутствует", 2},
    {".//Address/Country", 83, "страна адреса арендатора", "Не указана", "Отсутствует", 1},
    {".//Address/Region", 84, "область адреса арендатора", "Не указана", "Отсутствует", 1},
    {".//Address/District", 85, "район адреса арендатора", "Не указана", "Отсутствует", 1},
    {".//Address/Settlement", 86, "населенный пункт адреса арендатора", "Не указана", "Отсутствует", 1},
    {".//Address/Street", 87, "улица адреса арендатора", "Не указана", "Отсутствует", 1},
    {".//Address/Building", 88, "дом адреса арендатора", "Не указана", "Отсутствует", 1},
};
// Area has no parent row and is looked for anywhere in the block.
const XmlCheck kLeaseAreaRow = {".//Area", 77, "площадь участка", "Не введена", "Отсутствует", 1};
// The missing term and the duration both report 100.
const XmlCheck kNoLeaseTermRow = {".//LeaseTerm", 100, "срок аренды", nullptr, "Отсутствует", 1};
const XmlCheck kLeaseTermRows[] = {
    {".//LeaseTerm/StartDate", 98, "дата начала срока аренды", "Не введена", "Отсутствует", 3},
    {".//LeaseTerm/ExpirationDate", 99, "дата окончания срока аренды", "Не введена", "Отсутствует", 3},
    {".//LeaseTerm/LeaseDuration", 100, "срок аренды", "Не введен", "Отсутствует", 1},
};
// The missing-rent row and both amounts carry status 3.
const XmlCheck kNoRentRow = {".//Rent", 79, "информация об арендной плате", nullptr, "Отсутствует", 3};
const XmlCheck kRentRows[] = {
    {".//Rent/MoneyRent", 79, "размер арендной платы", "Не введен", "Отсутствует", 3},
    {".//Rent/OtherRent", 82, "размер арендной платы в другой форме", "Не введен", "Отсутствует", 3},
};
// Plain rows with no parent row, each with status 3.
const XmlCheck kLeaseRegistrationRows[] = {
    {".//RegistrationNumber", 75, "регистрационный номер договора аренды", "Не введена", "Отсутствует", 3},
    {".//RegistrationDate", 76, "дата регистрации договора аренды", "Не введена", "Отсутствует", 3},
};

const XmlCheck kNoSublesseeRow = {".//Subleasee", 110, "информация о субарендатора", nullptr, "Отсутствует", 1};
const XmlCheck kSublesseeEntityRows[] = {
    {".//Subleasee/LegalEntity/Name", 110, "название субарендатора", "Не введено", "Отсутствует", 1},
    {".//Subleasee/LegalEntity/EDRPOU", 111, "ЕГРПОУ субарендатора", "Не введено", "Отсутствует", 1},
};
const XmlCheck kSublesseeFullNameRows[] = {
    {".//Subleasee/NaturalPerson/FullName/LastName", 110, "фамилия субарендатора", "Не введена", "Отсутствует", 1},
    {".//Subleasee/NaturalPerson/FullName/FirstName", 110, "имя субарендатора", "Не введено", "Отсутствует", 1},
    {".//Subleasee/NaturalPerson/FullName/MiddleName", 110, "отчество субарендатора", "Не введено", "Отсутствует", 1},
};
const XmlCheck kSublesseePassportRows[] = {
    {".//Subleasee/NaturalPerson/Passport/DocumentType", 130, "тип документа субарендатора", "Не указан", "Отсутствует", 1},
    {".//Subleasee/NaturalPerson/Passport/PassportNumber", 132, "номер документа субарендатора", "Не указан", "Отсутствует", 1},
    {".//Subleasee/NaturalPerson/Passport/PassportIssuedDate", 134, "дата выдачи документа субарендатору", "Не введено", "Отсутствует", 1},
    {".//Subleasee/NaturalPerson/Passport/IssuanceAuthority", 133, "название органа, выдавшего документ субарендатору", "Не введено", "Отсутствует", 1},
    {".//Subleasee/NaturalPerson/Passport/PassportSeries", 131, "серия документа субарендатора", "Не указан", "Отсутствует", 1},
};
// Same layout as kLessee under Subleasee paths, with numbers 110 and 111 for name and code and 129
// to 134 for citizenship and passport.
const PartyXmlChecks kSublessee = {
    ".//Subleasee/NaturalPerson",
    ".//Subleasee/LegalEntity",
    {".//Subleasee/LegalEntity", 110, "информация о субарендатора", nullptr, "Отсутствует", 1},
    kSublesseeEntityRows,
    {".//Subleasee/NaturalPerson/FullName", 110, "ФИО субарендатора", nullptr, "Отсутствует", 1},
    kSublesseeFullNameRows,
    {".//Subleasee/NaturalPerson/TaxNumber", 111, "ИНН субарендатора", "Не введено", "Отсутствует", 1},
    {".//Subleasee/NaturalPerson/Passport", 130, "информация о документе субарендатора", nullptr, "Отсутствует", 1},
    kSublesseePassportRows,
    {".//Subleasee/NaturalPerson/Citizenship", 129, "страна гражданства субарендатора", "Не указана", "Отсутствует", 1},
};
// ZIP reports 128 with status 2, and the other parts report 120 to 125.
const XmlCheck kNoSublesseeAddressRow = {".//Address", 120, "адрес прописки или регистрации субарендатора", nullptr, "Отсутствует", 1};
const XmlCheck kSublesseeAddressRows[] = {
    {".//Address/ZIP", 128, "почтовый индекс адреса субарендатора", "Не введен", "Отсутствует", 2},
    {".//Address/Country", 120, "страна адреса субарендатора", "Не указана", "Отсутствует", 1},
    {".//Address/Region", 121, "область адреса субарендатора", "Не указана", "Отсутствует", 1},
    {".//Address/District", 122, "район адреса субарендатора", "Не указана", "Отсутствует", 1},
    {".//Address/Settlement", 123, "населенный пункт адреса субарендатора", "Не указана", "Отсутствует", 1},
    {".//Address/Street", 124, "улица адреса субарендатора", "Не указана", "Отсутствует", 1},
    {".//Address/Building", 125, "дом адреса субарендатора", "Не указана", "Отсутствует", 1},
};
const XmlCheck kSubleaseAreaRow = {".//Area", 114, "площадь участка", "Не введена", "Отсутствует", 1};
const XmlCheck kSubleaseRegistrationRows[] = {
    {".//RegistrationNumber", 112, "регистрационный номер договора субаренды", "Не введена", "Отсутствует", 3},
    {".//RegistrationDate", 113, "дата регистрации договора субаренды", "Не введена", "Отсутствует", 3},
};
// A sublease block names its term and rent parts after the sublease (the writer builds
// them so), never after the lease.
const XmlCheck kNoSubleaseTermRow = {".//SubleaseTerm", 135, "срок субаренды", nullptr, "Отсутствует", 1};
// Start and end dates carry status 3 and the duration status 1, as in the lease term.
const XmlCheck kSubleaseTermRows[] = {
    {".//SubleaseTerm/StartDate", 135, "дата начала срока субаренды", "Не введена", "Отсутствует", 3},
    {".//SubleaseTerm/ExpirationDate", 136, "дата окончания срока субаренды", "Не введена", "Отсутствует", 3},
    {".//SubleaseTerm/SubleaseDuration", 137, "срок субаренды", "Не введен", "Отсутствует", 1},
};
const XmlCheck kNoSubrentRow = {".//Subrent", 116, "информация об субарендной плате", nullptr, "Отсутствует", 3};
const XmlCheck kSubrentRows[] = {
    {".//Subrent/MoneySubrent", 116, "размер субарендной платы", "Не введен", "Отсутствует", 3},
    {".//Subrent/OtherSubrent", 119, "размер субарендной платы в другой форме", "Не введен", "Отсутствует", 3},
};

// The address is the first one anywhere in the block, not only the person's.
void checkParty(const XmlCheckTarget& right, const XmlCheck& noParty, const PartyXmlChecks& party,
                std::span<const XmlCheck> addressRows, const XmlCheck& noAddress)
{
    // A missing party element reports its row and skips both the party and the address checks.
    if (!right.has(noParty.path)) return right.ErrorChecking(noParty);
    party.check(right);
    right.ErrorCheckingParts(addressRows, noAddress);
}

}  // namespace

// Decision, lessee, area, term, rent and registration run in this order, and none of them ends the
// sequence.
void lease(const XmlCheckTarget& lease)
{
    lease.ErrorCheckingParts(kDecisionRows, kNoDecisionRow);
    checkParty(lease, kNoLesseeRow, kLessee, kLesseeAddressRows, kNoLesseeAddressRow);
    lease.ErrorChecking(kLeaseAreaRow);
    lease.ErrorCheckingParts(kLeaseTermRows, kNoLeaseTermRow);
    lease.ErrorCheckingParts(kRentRows, kNoRentRow);
    lease.ErrorChecking(kLeaseRegistrationRows);
}

void sublease(const XmlCheckTarget& sublease)
{
    // Unlike lease, no decision block is checked, and registration comes before term and rent.
    checkParty(sublease, kNoSublesseeRow, kSublessee, kSublesseeAddressRows, kNoSublesseeAddressRow);
    sublease.ErrorChecking(kSubleaseAreaRow);
    sublease.ErrorChecking(kSubleaseRegistrationRows);
    sublease.ErrorCheckingParts(kSubleaseTermRows, kNoSubleaseTermRow);
    sublease.ErrorCheckingParts(kSubrentRows, kNoSubrentRow);
}

}  // namespace UgodieLeaseXmlChecks
