/*
 * Checks an owner's XML in two passes, first the proprietor block and then the legal mode. Each
 * pass goes through an XmlCheckTarget that holds the block node, the owner's id and name, and the
 * linked project's document. The constant rule tables below are fed to the target's ErrorChecking,
 * ErrorCheckingParts and ErrorCheckingBranch, and checkLength covers codes that are judged by
 * length alone. SemantikTestXML must fill a block that does not exist yet before the proprietor
 * target is made, and it derives ErrObj from ErrFlags only after both passes have run.
 */
#include <algorithm>

#include "checks/CheckStore.h"
#include "checks/XmlCheckRule.h"
#include "model/mOwner.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"

// The XML checks of an owner: its proprietor block and, when it holds data, its legal
// mode of use. Both are read as the owner's own blocks.
namespace {

// Each row holds a path, an error number, the field's word, two message texts and a status; err
// and status are also read by name elsewhere. The first text is null here and on every row in this
// file that stands for an absent block.
const XmlCheck kNoFullNameRow = {".//FullName", 1, "ФИО", nullptr, "Отсутствует", 1};
// All three name parts report error 1, the same number as kNoFullNameRow, so a missing name and a
// missing part share that number.
const XmlCheck kFullNameRows[] = {
    {".//FullName/LastName", 1, "фамилия", "Не введена", "Отсутствует", 1},
    {".//FullName/FirstName", 1, "имя", "Не введено", "Отсутствует", 1},
    {".//FullName/MiddleName", 1, "отчество", "Не введено", "Отсутствует", 1},
};
// Passport number and series both report error 24.
const XmlCheck kOwnerPersonRows[] = {
    {".//Citizenship", 22, "гражданство", "Не указано", "Отсутствует", 1},
    {".//Passport/DocumentType", 23, "тип документа/паспорта", "Не указан", "Отсутствует", 1},
    {".//Passport/PassportNumber", 24, "номер документа/паспорта", "Не указан", "Отсутствует", 1},
    {".//Passport/PassportSeries", 24, "серия документа/паспорта", "Не указана", "Отсутствует", 1},
    {".//Passport/IssuanceAuthority", 25, "орган, выдавший паспорт", "Не указан", "Отсутствует", 1},
};
const XmlCheck kEntityNameRow = {".//Name", 1, "название юр.лица", "Не введено", "Отсутствует", 1};
// Uses error 3, which it shares with the Country row below.
const XmlCheck kOwnerNoAddressRow = {".//Address", 3, "прописка", nullptr, "Отсутствует", 1};
// Address rows use numbers 3 and 5 to 9; the grantee copies further down use 55 to 60 for the same
// six parts.
const XmlCheck kOwnerAddressRows[] = {
    {".//Address/Country", 3, "страна", "Не указана", "Отсутствует", 1},
    {".//Address/Region", 5, "область", "Не указана", "Отсутствует", 1},
    {".//Address/District", 6, "район", "Не указан", "Отсутствует", 1},
    {".//Address/Settlement", 7, "населенный пункт", "Не указан", "Отсутствует", 1},
    {".//Address/Street", 8, "проезд/улица", "Не указан", "Отсутствует", 1},
    {".//Address/Building", 9, "номер дома", "Не указан", "Отсутствует", 1},
};
const XmlCheck kCategoryRow = {".//ProprietorCode", 12, "код категории собственника", "Не указан", "Отсутствует", 1};
// Every share row uses error 30; checkShare picks which of them applies.
const XmlCheck kNoShareRow = {".//ParcelPart", 30, "доля собственности", nullptr, "Отсутствует", 1};
const XmlCheck kPercentRow = {".//ParcelPart/Percent", 30, "процент доли собственности", "Не введен", "Отсутствует", 1};
// Used only as the fallback of the Part branch in checkShare.
const XmlCheck kNoPartRow = {".//ParcelPart/Percent", 30, "доля собственности", nullptr, "Отсутствует", 1};
const XmlCheck kPartRows[] = {
    {".//ParcelPart/Part/Numerator", 30, "доля собственности", "Неверно указана", "Отсутствует", 1},
    {".//ParcelPart/Part/Denominator", 30, "доля собственности", "Нееверно указана", "Отсутствует", 1},
};
const XmlCheck kNoGroundsRow = {"//PropertyAcquisitionJustification", 40, "основание", nullptr, "Отсутствует", 1};
// Grounds numbers run 40, 44, 43, 42 in table order, so they do not follow the row order.
const XmlCheck kGroundsRows[] = {
    {"//PropertyAcquisitionJustification/Document", 40, "тип документа основания", "Не указан", "Отсутствует", 1},
    {"//PropertyAcquisitionJustification/DocumentDate", 44, "дата документа основания", "Не указана", "Отсутствует", 1},
    {"//PropertyAcquisitionJustification/DocumentNumber", 43, "номер документа основания", "Не указан", "Отсутствует", 1},
    {"//PropertyAcquisitionJustification/ApprovalAuthority", 42, "орган, принявший документ основания", "Не указан", "Отсутствует", 1},
};

const XmlCheck kModeTypeRow = {".//LegalModeType", 51, "вид права пользования", "Не указан", "Отсутствует", 1};
// Duration rows carry status 3, while the other legal-mode rows carry status 1.
const XmlCheck kNoDurationRow = {".//Duration", 52, "данные срока действия права пользования", nullptr, "Отсутствуют", 3};
const XmlCheck kDurationRows[] = {
    {".//Duration/StartDate", 52, "начало срока действия права пользования", "Не введено", "Отсутствует", 3},
    {".//Duration/ExpirationDate", 53, "конец срока действия права пользования", "Не введен", "Отсутствует", 3},
};
// Tested through holdsData in checkGrantee, so a Grantee element that XmlNodeEmpty judges empty is
// reported the same way as a missing one.
const XmlCheck kGranteeRow = {"//Grantee", 54, "данные о лице, вступающего в право пользования", "Не введены", "Отсутствуют", 1};
const XmlCheck kNoGranteeFullNameRow = {"//Grantee/NaturalPerson/FullName", 54, "ФИО", nullptr, "Отсутствует", 1};
const XmlCheck kGranteeFullNameRows[] = {
    {"//Grantee/NaturalPerson/FullName/LastName", 54, "фамилия", "Не введена", "Отсутствует", 1},
    {"//Grantee/NaturalPerson/FullName/FirstName", 54, "имя", "Не введено", "Отсутствует", 1},
    {"//Grantee/NaturalPerson/FullName/MiddleName", 54, "отчество", "Не введено", "Отсутствует", 1},
};
const XmlCheck kGranteePersonRows[] = {
    {"//Grantee/NaturalPerson/Citizenship", 66, "гражданство", "Не указано", "Отсутствует", 1},
    {"//Grantee/NaturalPerson/Passport/DocumentType", 67, "тип документа/паспорта", "Не указан", "Отсутствует", 1},
    {"//Grantee/NaturalPerson/Passport/PassportNumber", 68, "номер документа/паспорта", "Не указан", "Отсутствует", 1},
    {"//Grantee/NaturalPerson/Passport/PassportSeries", 68, "серия документа/паспорта", "Не указана", "Отсутствует", 1},
    {"//Grantee/NaturalPerson/Passport/IssuanceAuthority", 70, "орган, выдавший паспорт", "Не указан", "Отсутствует", 1},
};
const XmlCheck kGranteeEntityRow = {"//Grantee/LegalEntity/Name", 54, "название юр.лица", "Не введено", "Отсутствует", 1};
const XmlCheck kNoGranteeAddressRow = {".//Address", 55, "прописка", nullptr, "Отсутствует", 1};
const XmlCheck kGranteeAddressRows[] = {
    {".//Address/Country", 55, "страна", "Не указана", "Отсутствует", 1},
    {".//Address/Region", 56, "область", "Не указана", "Отсутствует", 1},
    {".//Address/District", 57, "район", "Не указан", "Отсутствует", 1},
    {".//Address/Settlement", 58, "населенный пункт", "Не указан", "Отсутствует", 1},
    {".//Address/Street", 59, "проезд/улица", "Не указан", "Отсутствует", 1},
    {".//Address/Building", 60, "номер дома", "Не указан", "Отсутствует", 1},
};

// A code whose length is its only test: the tax number of a person, the code of an entity.
struct CodeLength {
    const char* path;
    // Reported both for an empty code and for a code of the wrong length.
    qint32 err;
    // The exact number of characters required; a shorter code and a longer one both fail.
    qsizetype length;
    const char* missing;
    const char* wrongLength;
};
// The owner's codes use errors 20 and 21; the grantee copies use 64 and 65 with the same lengths.
const CodeLength kTaxNumber = {".//TaxNumber", 20, 10, "Отсутствует ИНН", "Количество цифр в ИНН не равно 10"};
const CodeLength kEdrpou = {".//EDRPOU", 21, 8, "Отсутствует код", "Количество цифр в коде не равно 8"};
const CodeLength kGranteeTaxNumber = {"//Grantee/NaturalPerson/TaxNumber", 64, 10, "Отсутствует ИНН", "Количество цифр в ИНН не равно 10"};
const CodeLength kGranteeEdrpou = {"//Grantee/LegalEntity/EDRPOU", 65, 8, "Отсутствует код", "Количество цифр в коде не равно 8"};

// Nothing when the code is absent; only its length is compared, not its characters.
void checkLength(const XmlCheckTarget& target, const CodeLength& code)
{
    const XmlElem node = target.select(code.path);
    if (!node) return;
    // Counted on the element's text. For kTaxNumber, an empty text reports 20 with the missing
    // text, 9 or 11 characters report 20 with the wrong-length text, and exactly 10 characters
    // pass.
    const qsizetype length = XmlOps::text(node).size();
    if (length == 0)
        target.report(code.err, code.missing, 1);
    else if (length != code.length)
        target.report(code.err, code.wrongLength, 1);
}

// Targets the proprietor block with the owner's id, the owner word, the owner's name and the
// linked project's document; it is local to this file's unnamed namespace.
XmlCheckTarget ErrorChecking(mOwner& owner)
{
    return {owner.ProprietorInfo(), owner.Vl_ID, QStringLiteral("Владелец"), owner.NM_PibVlasn, true, XmlCheckTarget::documentOf(owner.linkProj())};
}

// A legal mode never built would be built empty, and an empty one is not checked.
XmlCheckTarget ErrorCheckingLegal(mOwner& owner)
{
    // Same target shape as ErrorChecking, but over the legal mode and labelled with its own
    // heading instead of the owner's name.
    return {owner.builtLegalModeInfo(), owner.Vl_ID, QStringLiteral("Владелец"), QStringLiteral("Право пользования"),
            true, XmlCheckTarget::documentOf(owner.linkProj())};
}

// A block made now takes the owner's IN4 values, as one made with the owner would hold
// them; a block there is, read or built, is checked as it stands.
void fillBlockToBeMade(mOwner& owner)
{
    // A built block, whether it was read or made earlier, is left alone and none of the loaders
    // run.
    if (owner.builtProprietorInfo()) return;
    owner.NM_L();
    owner.AU_L();
    owner.KF_L();
    owner.KU_L();
    owner.PP_L();
    owner.EV_L();
}

void checkPerson(const XmlCheckTarget& proprietor)
{
    // Skipped entirely when there is no NaturalPerson. checkEntity runs independently, so a block
    // holding both kinds is checked as both.
    if (!proprietor.has(".//NaturalPerson")) return;
    proprietor.ErrorCheckingParts(kFullNameRows, kNoFullNameRow);
    checkLength(proprietor, kTaxNumber);
    proprietor.ErrorChecking(kOwnerPersonRows);
}

void checkEntity(const XmlCheckTarget& proprietor)
{
    if (!proprietor.has(".//LegalEntity")) return;
    proprietor.ErrorChecking(kEntityNameRow);
    checkLength(proprietor, kEdrpou);
}

void checkShare(const XmlCheckTarget& proprietor)
{
    // Three cases, in this order. No ParcelPart reports the share as absent. A Percent checks only
    // the percent, even if a Part is also there. Otherwise the Part branch checks the numerator
    // and denominator, paired with kNoPartRow.
    if (!proprietor.has(kNoShareRow.path))
        proprietor.ErrorChecking(kNoShareRow);
    else if (proprietor.has(kPercentRow.path))
        proprietor.ErrorChecking(kPercentRow);
    else
        proprietor.ErrorCheckingBranch(".//ParcelPart/Part", kPartRows, kNoPartRow);
}

void checkProprietor(const XmlCheckTarget& proprietor)
{
    // Person, entity, address, category, share and grounds run in sequence with no early exit, so
    // one missing part does not stop the others.
    checkPerson(proprietor);
    checkEntity(proprietor);
    proprietor.ErrorCheckingParts(kOwnerAddressRows, kOwnerNoAddressRow);
    proprietor.ErrorChecking(kCategoryRow);
    checkShare(proprietor);
    proprietor.ErrorCheckingParts(kGroundsRows, kNoGroundsRow);
}

bool holdsData(const XmlCheckTarget& target, const char* path)
{
    // Judges the selected node by XmlNodeEmpty rather than by presence alone.
    return !XmlElementHelpers::XmlNodeEmpty(target.select(path));
}

void checkGrantee(const XmlCheckTarget& legal)
{
    // A Grantee without data gets the grantee row and ends the check; the other grantee rows are
    // skipped.
    if (!holdsData(legal, kGranteeRow.path)) return legal.ErrorChecking(kGranteeRow);
    // Person and entity are tested separately, so a grantee holding data in both gets both sets of
    // rows.
    if (holdsData(legal, "//Grantee/NaturalPerson")) {
        legal.ErrorCheckingParts(kGranteeFullNameRows, kNoGranteeFullNameRow);
        checkLength(legal, kGranteeTaxNumber);
        legal.ErrorChecking(kGranteePersonRows);
    }
    if (holdsData(legal, "//Grantee/LegalEntity")) {
        legal.ErrorChecking(kGranteeEntityRow);
        checkLength(legal, kGranteeEdrpou);
    }
    // The test looks anywhere in the legal mode, the rows inside the grantee.
    const XmlCheckTarget grantee = legal.below(kGranteeRow.path);
    // Whichever branch is taken, the rows run on the target below Grantee.
    if (legal.has(".//Address"))
        grantee.ErrorChecking(kGranteeAddressRows);
    else
        grantee.ErrorChecking(kNoGranteeAddressRow);
}

void checkLegalMode(const XmlCheckTarget& legal)
{
    if (legal.absent() || XmlElementHelpers::XmlNodeEmpty(legal.base)) return;
    // Mode type, duration and grantee run in this order, and none of them stops the next.
    legal.ErrorChecking(kModeTypeRow);
    legal.ErrorCheckingParts(kDurationRows, kNoDurationRow);
    checkGrantee(legal);
}

}  // namespace

void mOwner::SemantikTestXML()
{
    // Returns before touching ErrObj, so results from an earlier run stay as they were.
    if (!CheckStore::windowLoaded()) return;
    // Reset here and rebuilt at the end from ErrFlags alone.
    ErrObj = false;
    // Must come before ErrorChecking(*this) reads ProprietorInfo, so that a block made for that
    // target holds the values loaded here.
    fillBlockToBeMade(*this);
    checkProprietor(ErrorChecking(*this));
    checkLegalMode(ErrorCheckingLegal(*this));
    // True when any entry of ErrFlags is true; when every entry is false, or ErrFlags is empty,
    // ErrObj stays false.
    ErrObj = std::find(ErrFlags.begin(), ErrFlags.end(), true) != ErrFlags.end();
}
