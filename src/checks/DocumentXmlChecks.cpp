/*
 * Checks the technical documentation and the state act of a document in the current project's XML
 * document, and reports missing or text-less elements as findings under the document's key and the
 * kind word "Документ". Each row names an element path, an error number, what is checked, two
 * wordings and a status (1 critical, 2 possible, 3 recommendation). Where a group is tested first,
 * its absence yields one fallback row, or nothing for the optional registration and approval
 * groups, in place of one finding per part. The documentation is checked before the state act, and
 * that sets the order in which the findings are listed.
 */
#include "app/AppState.h"
#include "checks/CheckStore.h"
#include "checks/XmlCheckRule.h"
#include "model/mDocument.h"
#include "model/mProj.h"
#include "platform/xml/XmlElementHelpers.h"

// The XML checks of a document: its technical documentation and its state act. Both
// elements sit inside a parcel's block; their queries read the element itself.
namespace {

// Element names for the targets; the two documentation groups and the act's basis each get a
// target of their own over the same element info.
const char* const kDocumentation = "Тех.документация";
const char* const kRegistration = "Регистрация тех.документация";
const char* const kApproval = "Утверждение тех.документация";
const char* const kStateAct = "Госакт";
const char* const kStateActBasis = "Госакт, основание";

// These rows are checked whenever the documentation exists, whatever its groups hold.
const XmlCheck kDocumentationRows[] = {
    {"//DocumentationType", 20, "вид документации", "Не указан", "Отсутствует", 1},
    {"//DraftingDate", 7, "дата изготовления документации", "Не введена", "Отсутствует", 1},
};
// Registration parts are recommendations only (status 3), and they are checked only when the
// registration group is present with text.
const XmlCheck kRegistrationRows[] = {
    {"//RegistrationData/BookNumber", 21, "учетный номер документации", "Не введен", "Отсутствует", 3},
    {"//RegistrationData/RegistrationDate", 22, "дата регистрации документации", "Не введена", "Отсутствует", 3},
    {"//RegistrationData/RegistrationAuthority", 23, "орган, зарегистрировавший документацию", "Не введен", "Отсутствует", 3},
};
// The fallback row of the registration group; checkOptionalGroup also uses its path to find the
// group, and it shares error number 21 with the book number.
const XmlCheck kEmptyRegistrationRow = {"//RegistrationData", 21, "данные регистрации документации", "Не указаны", "Отсутствуют", 3};
// A single critical row with no group around it, checked between the two optional groups.
const XmlCheck kDocumentListRow = {"//DocumentList", 24, "перечень документов в документации", "Не указан", "Отсутствует", 1};
const XmlCheck kApprovalRows[] = {
    {"//ApprovalAuthority", 25, "орган, утвердивший документацию", "Не введен", "Отсутствует", 3},
    {"//ApprovalNumber", 26, "номер документа, утвердившего документацию", "Не введен", "Отсутствует", 3},
    {"//ApprovalDate", 27, "дата утверждения документации", "Не введена", "Отсутствует", 3},
    {"//ApprovalDocument", 28, "название документа, утверждающего документацию", "Не введено", "Отсутствует", 3},
};
// Follows the same pattern as registration: the path locates the approval group, and error 25 is
// shared with the authority row.
const XmlCheck kEmptyApprovalRow = {"//ApprovalInfo", 25, "данные утверждения документации", "Не указаны", "Отсутствуют", 3};
// The only status 2 row among the document's checks.
const XmlCheck kApprovalActRow = {"//ApprovalActDate", 29, "дата акта-приема документации", "Не указана", "Отсутствует", 2};

const XmlCheck kTypeRow = {"//StateActType", 40, "тип госакта", "Не указан", "Отсутствует", 1};
// Series and number share error 41, as does their fallback row, so opening any of these findings
// goes to the same field.
const XmlCheck kFormRows[] = {
    {"//StateActForm/Series", 41, "серия госакта", "Не введена", "Отсутствует", 1},
    {"//StateActForm/Number", 41, "номер госакта", "Не введен", "Отсутствует", 1},
};
const XmlCheck kNoFormRow = {"//StateActForm", 41, "серия и номер госакта", "Не введены", "Отсутствуют", 1};
const XmlCheck kActRegistrationRows[] = {
    {"//StateActRegistrationInfo/RegistrationNumber", 44, "регистрационный номер госакта в книге регистрации", "Не введен", "Отсутствуют", 1},
    {"//StateActRegistrationInfo/RegistrationDate", 45, "дата регистрации госакта", "Не введена", "Отсутствует", 1},
};
// Signer name and position are critical, while the registrar's name and position are
// recommendations.
const XmlCheck kSignerRows[] = {
    {"//StateActRegistrationInfo/RegistrationPersonInfo/SignedByName", 46, "ФИО лица, подписавшего госакт ", "Не введены", "Отсутствуют", 1},
    {"//StateActRegistrationInfo/RegistrationPersonInfo/SignedByPosition", 47, "должность, подписавшего госакт ", "Не введена", "Отсутствует", 1},
    {"//StateActRegistrationInfo/RegistrationPersonInfo/RegisteredBy", 50, "ФИО лица, зарегистрировавшего госакт ", "Не введены", "Отсутствуют", 3},
    {"//StateActRegistrationInfo/RegistrationPersonInfo/RegisteredByPosition", 51, "должность, зарегистрировавшего госакт ", "Не введены", "Отсутствуют", 3},
};
const XmlCheck kNoSignersRow = {"//StateActRegistrationInfo/RegistrationPersonInfo/SignedByName", 46, "данные о лицах, подсавшие госакт", "Не введены", "Отсутствуют", 1};
// Error 42 has no other row: it stands only for a missing registration block.
const XmlCheck kNoActRegistrationRow = {"//StateActRegistrationInfo", 42, "данные регистрации госакт", "Не введены", "Отсутствуют", 1};
// The three name parts share error 70 with the holder's fallback row, and passport number and
// series below share 83.
const XmlCheck kHolderRows[] = {
    {"//DeliveryPerson/NaturalPerson/FullName/LastName", 70, "фамилия владельца госакта", "Не введена", "Отсутствует", 1},
    {"//DeliveryPerson/NaturalPerson/FullName/FirstName", 70, "имя владельца госакта", "Не введено", "Отсутствует", 1},
    {"//DeliveryPerson/NaturalPerson/FullName/MiddleName", 70, "отчество владельца госакта", "Не введено", "Отсутствует", 1},
    {"//DeliveryPerson/NaturalPerson/TaxNumber", 71, "ИНН владельца госакта", "Не введен", "Отсутствует", 1},
};
const XmlCheck kHolderPassportRows[] = {
    {"//DeliveryPerson/NaturalPerson/Passport/DocumentType", 82, "тип документа(паспорта) владельца госакта", "Не указан", "Отсутствует", 1},
    {"//DeliveryPerson/NaturalPerson/Passport/PassportNumber", 83, "номер документа(паспорта) владельца госакта", "Не введен", "Отсутствует", 1},
    {"//DeliveryPerson/NaturalPerson/Passport/PassportSeries", 83, "серия документа(паспорта) владельца госакта", "Не введена", "Отсутствует", 1},
    {"//DeliveryPerson/NaturalPerson/Passport/PassportIssuedDate", 84, "дата выдачи документа(паспорта) владельца госакта", "Не введена", "Отсутствует", 1},
    {"//DeliveryPerson/NaturalPerson/Passport/IssuanceAuthority", 85, "орган, выдавший документ(паспорт) владельца госакта", "Не введен", "Отсутствует", 1},
};
const XmlCheck kNoHolderPassportRow = {"//DeliveryPerson/NaturalPerson/Passport", 82, "данные паспорта владельца госакта", "Не введены", "Отсутствуют", 1};
const XmlCheck kHolderCitizenshipRow = {"//DeliveryPerson/NaturalPerson/Citizenship", 81, "гражданство владельца госакта", "Не указано", "Отсутствует", 1};
// The postal code is the only recommendation among the address rows.
const XmlCheck kHolderAddressRows[] = {
    {"//DeliveryPerson/NaturalPerson/Address/Country", 72, "страна проживания владельца госакта", "Не указана", "Отсутствует", 1},
    {"//DeliveryPerson/NaturalPerson/Address/ZIP", 80, "почтовый индекс владельца госакта", "Не указан", "Отсутствует", 3},
    {"//DeliveryPerson/NaturalPerson/Address/Region", 73, "область проживания владельца госакта", "Не указана", "Отсутствует", 1},
    {"//DeliveryPerson/NaturalPerson/Address/District", 74, "район проживания владельца госакта", "Не указан", "Отсутствует", 1},
    {"//DeliveryPerson/NaturalPerson/Address/Settlement", 75, "населенный пункт проживания владельца госакта", "Не введен", "Отсутствует", 1},
    {"//DeliveryPerson/NaturalPerson/Address/Street", 76, "улица проживания владельца госакта", "Не введена", "Отсутствует", 1},
    {"//DeliveryPerson/NaturalPerson/Address/Building", 77, "номер дома проживания владельца госакта", "Не введен", "Отсутствует", 1},
};
const XmlCheck kNoHolderAddressRow = {"//DeliveryPerson/NaturalPerson/Address", 72, "данные прописки владельца госакта", "Не введены", "Отсутствуют", 1};
const XmlCheck kNoHolderRow = {"//DeliveryPerson", 70, "данные владельца госакта", "Не введены", "Отсутствуют", 1};
const XmlCheck kBasisRows[] = {
    {"//EntitlementDocument/Document", 60, "название документа основания для выдачи госакта", "Не указано", "Отсутствует", 1},
    {"//EntitlementDocument/DocumentDate", 63, "дата документа основания для выдачи госакта", "Не введено", "Отсутствует", 1},
    {"//EntitlementDocument/DocumentNumber", 62, "номер документа основания для выдачи госакта", "Не введен", "Отсутствует", 1},
    {"//EntitlementDocument/ApprovalAuthority", 61, "орган, принявший документ основания для выдачи госакта", "Не указан", "Отсутствует", 1},
};
const XmlCheck kNoBasisRow = {"//EntitlementDocument", 60, "данные документа основания для выдачи госакта", "Не введены", "Отсутствуют", 1};

// A document has no project link: its blocks lie in the current project's document.
const XmlDoc* documentsXml()
{
    // This is read anew for each target, so the project current at check time decides which XML
    // document is searched.
    return XmlCheckTarget::documentOf(app().curProj.get());
}

XmlCheckTarget ErrorCheckingTD(mDocument& document, const char* name)
{
    // The element names are converted from UTF-8; the kind word matches the one used by the IN4
    // checks of a document.
    return {document.TechnicalDocumentationInfo, document.Doc_ID, QStringLiteral("Документ"), QString::fromUtf8(name),
            true, documentsXml()};
}

// Works the same as ErrorCheckingTD, but over the state act's element info.
XmlCheckTarget ErrorChecking(mDocument& document, const char* name)
{
    return {document.StateActInfo, document.Doc_ID, QStringLiteral("Документ"), QString::fromUtf8(name), true,
            documentsXml()};
}

// A group element that is absent reports nothing; one without text its one row; else its parts.
void checkOptionalGroup(const XmlCheckTarget& td, std::span<const XmlCheck> parts, const XmlCheck& emptyRow)
{
    // The group is found by the fallback row's own path, so that path must name the group element.
    const XmlElem group = td.select(emptyRow.path);
    if (!group) return;
    if (XmlElementHelpers::XmlNodeEmpty(group))
        td.ErrorChecking(emptyRow);
    else
        td.ErrorChecking(parts);
}

void checkDocumentation(mDocument& document)
{
    const XmlCheckTarget td = ErrorCheckingTD(document, kDocumentation);
    // A missing documentation is one critical finding, error 20, and it ends the check: none of
    // its rows or groups is tried.
    if (td.absent()) return td.report(20, "Отсутсвует документация", 1);
    td.ErrorChecking(kDocumentationRows);
    // The registration group is read through its own target over the same documentation element,
    // which differs only in its name.
    checkOptionalGroup(ErrorCheckingTD(document, kRegistration), kRegistrationRows, kEmptyRegistrationRow);
    td.ErrorChecking(kDocumentListRow);
    checkOptionalGroup(ErrorCheckingTD(document, kApproval), kApprovalRows, kEmptyApprovalRow);
    td.ErrorChecking(kApprovalActRow);
}

void checkActRegistration(const XmlCheckTarget& act)
{
    // Without the registration block, only row 42 is reported; its numbers, dates and signers are
    // not looked for.
    if (!act.has(kNoActRegistrationRow.path)) return act.ErrorChecking(kNoActRegistrationRow);
    act.ErrorChecking(kActRegistrationRows);
    act.ErrorCheckingBranch("//StateActRegistrationInfo/RegistrationPersonInfo", kSignerRows, kNoSignersRow);
}

void checkHolder(const XmlCheckTarget& act)
{
    // Without a delivery person, only its fallback row is reported; names, passport, citizenship
    // and address are then skipped.
    if (!act.has(kNoHolderRow.path)) return act.ErrorChecking(kNoHolderRow);
    act.ErrorChecking(kHolderRows);
    // Passport and address go in as parts with their own fallback rows, and citizenship is a
    // single row between them.
    act.ErrorCheckingParts(kHolderPassportRows, kNoHolderPassportRow);
    act.ErrorChecking(kHolderCitizenshipRow);
    act.ErrorCheckingParts(kHolderAddressRows, kNoHolderAddressRow);
}

void checkStateAct(mDocument& document)
{
    const XmlCheckTarget act = ErrorChecking(document, kStateAct);
    // Unlike the documentation, an absent or text-less state act reports nothing at all.
    if (act.absent() || XmlElementHelpers::XmlNodeEmpty(act.base)) return;
    act.ErrorChecking(kTypeRow);
    act.ErrorCheckingParts(kFormRows, kNoFormRow);
    checkActRegistration(act);
    checkHolder(act);
    // The basis rows use a second target over the same state act element, named for the basis.
    ErrorChecking(document, kStateActBasis).ErrorCheckingParts(kBasisRows, kNoBasisRow);
}

}  // namespace

void mDocument::SemantikTestXML()
{
    if (!CheckStore::windowLoaded()) return;
    // No In4CheckFrame is made here, so the flags and the object mark are cleared by hand before
    // the checks.
    ErrFlags.fill(false);
    ErrObj = false;
    TD_L();
    GA_L();
    // The documentation is checked first, then the state act, and the findings are listed in this
    // order.
    checkDocumentation(*this);
    checkStateAct(*this);
}
