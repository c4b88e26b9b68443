/*
 * Moves an owner's ProprietorInfo and LegalModeInfo XML to and from the editor's values. read uses
 * only blocks already built, and copies a value only where its element exists, so other values
 * keep what the caller gave. write runs in a fixed order: first the IN4 records of the stored
 * members, then the proprietor's passport and additional information, then the right of use and
 * the grantee. A block is asked for only when something in it changed, since asking builds it.
 * missingPassport and missingAdditionalInfo report which element a built block lacks.
 */
#include "editors/OwnerXmlFields.h"

#include <algorithm>
#include <optional>

#include "editors/SemXml.h"
#include "model/mOwner.h"
#include "platform/text/InitText.h"
#include "platform/text/mdlDopFuction.h"
#include "platform/xml/XmlOps.h"

namespace OwnerXmlFields {

namespace {

// Taken relative to ProprietorInfo by XmlOps::selectSingle in both read and writeProprietor, so
// the same element is read and written.
const QString kAdditionalInfo = QStringLiteral("AdditionalInfoBlock/AdditionalInfo");
// Grantee paths shared by reading and writing; the person and entity blocks sit side by side under
// Grantee, and granteeBlock keeps only one of them.
const QString kGrantee = QStringLiteral("//Grantee");
const QString kGranteePerson = QStringLiteral("//Grantee/NaturalPerson");
const QString kGranteeEntity = QStringLiteral("//Grantee/LegalEntity");

// The owner's elements while its project lives; none after it left the project. Asking
// builds a block on first use, which leaves the owner's values as they are.
XmlElem proprietorOf(mOwner& owner)
{
    // A null element makes every writer that asks for it stop without writing.
    return owner.linkProj() ? owner.ProprietorInfo() : XmlElem();
}

XmlElem legalModeOf(mOwner& owner)
{
    return owner.linkProj() ? owner.LegalModeInfo() : XmlElem();
}

// The records of the IN4 members whose values the block holds too, the kind's first.
struct Record {
    // Called for its effect on the owner; alignWithIn4 drops the returned text.
    QString (mOwner::*read)();
    std::vector<QString mOwner::*> members;
};

// alignWithIn4 walks these in the order listed, so KF and KU run before the rest; each member
// appears in one record only.
const Record kRecords[] = {
    {&mOwner::KF_L, {&mOwner::KF_INKfizOsobi}},
    {&mOwner::KU_L, {&mOwner::KU_INKUredOsobi}},
    {&mOwner::NM_L, {&mOwner::NM_PibVlasn}},
    {&mOwner::AU_L,
     {&mOwner::AU_AdressVlasn1_KodStrani, &mOwner::AU_AdressVlasn2_Index, &mOwner::AU_AdressVlasn3_Oblast,
      &mOwner::AU_AdressVlasn4_Raion, &mOwner::AU_AdressVlasn51_SeloNazva, &mOwner::AU_AdressVlasn61_PrNazva,
      &mOwner::AU_AdressVlasn7_NomBud, &mOwner::AU_AdressVlasn8_NomKorp, &mOwner::AU_AdressVlasn9_NomKv}},
    {&mOwner::PP_L, {&mOwner::PP_Pasport1_KodStrani, &mOwner::PP_Pasport2_TipDoc, &mOwner::PP_Pasport3_SeriaNom}},
    {&mOwner::EV_L,
     {&mOwner::EV_PilgiOpl1_Tip, &mOwner::EV_PilgiOpl2_DataReg, &mOwner::EV_PilgiOpl3_NomReg, &mOwner::EV_PilgiOpl4_Realiz,
      &mOwner::EV_PilgiOpl5_Procent, &mOwner::EV_PilgiOpl6_DataBegin, &mOwner::EV_PilgiOpl7_DataEnd}},
    {&mOwner::KZ_L, {&mOwner::KZ_KodVlasnF6Zem}},
    {&mOwner::VP_L, {&mOwner::VP_PravVlasnDola}},
};

// Linear search; an empty members list or an empty stored list gives false.
bool holdsAny(const std::vector<QString mOwner::*>& members, const Members& stored)
{
    for (const auto member : members)
        if (std::find(stored.begin(), stored.end(), member) != stored.end()) return true;
    return false;
}

// A missing element leaves value as it was, which is how read keeps what the caller put there.
void copy(XmlElem block, const QString& path, QString& value)
{
    if (const auto found = SemXml::text(block, path)) value = *found;
}

// A stored date yyyy-mm-dd as the date box takes it; another text gives an empty box.
void copyDate(XmlElem block, const QString& path, QString& value)
{
    if (const auto found = SemXml::text(block, path)) value = Init::DateFromXml(*found);
}

// The element's text after one blank, when the element exists.
void append(XmlElem block, const QString& path, QString& value)
{
    // An element that exists but is empty still adds the blank, e.g. "L" and an empty FirstName
    // give "L ".
    if (const auto found = SemXml::text(block, path)) value += u' ' + *found;
}

void putDate(XmlElem block, const QString& path, const QString& boxText)
{
    // Box text that dateForXml does not turn into a stored date leaves the element untouched, so
    // an old date stays.
    if (const auto stored = PersonBlock::dateForXml(boxText)) SemXml::put(block, path, *stored);
}

QString word(const QString& text, int index)
{
    // Trimmed first, so outer blanks in the box do not count; writeGranteePerson takes word 0 as
    // the passport series and word 1 as the number.
    QString words = text.trimmed();
    return mdlDopFuction::GetWord(words, index, false);
}

// --- Reading ----------------------------------------------------------------------------

// A person whose tax number element holds only blanks is no person to show.
void readGranteePerson(XmlElem mode, GranteeValues& grantee)
{
    const XmlElem person = SemXml::find(mode, kGranteePerson);
    if (!person) return;
    const auto taxNumber = SemXml::text(person, QStringLiteral("TaxNumber"));
    // A missing TaxNumber does not stop the read; only one that is present and blank does.
    if (taxNumber && taxNumber->trimmed().isEmpty()) return;
    // The name box gets the last, first and middle names joined by single blanks, each part only
    // when its element exists.
    copy(person, QStringLiteral("TaxNumber"), grantee.taxNumber);
    copy(person, QStringLiteral("FullName/LastName"), grantee.name);
    append(person, QStringLiteral("FullName/FirstName"), grantee.name);
    append(person, QStringLiteral("FullName/MiddleName"), grantee.name);
    copy(person, QStringLiteral("Passport/DocumentType"), grantee.passport.documentType);
    // Series and number share one box, e.g. series "AB" and number "123456" give "AB 123456";
    // writeGranteePerson splits it back.
    copy(person, QStringLiteral("Passport/PassportSeries"), grantee.seriesNumber);
    append(person, QStringLiteral("Passport/PassportNumber"), grantee.seriesNumber);
    copyDate(person, QStringLiteral("Passport/PassportIssuedDate"), grantee.passport.issuedDate);
    copy(person, QStringLiteral("Passport/IssuanceAuthority"), grantee.passport.authority);
    copy(person, QStringLiteral("Citizenship"), grantee.passport.citizenship);
    if (const XmlElem address = SemXml::find(person, QStringLiteral("Address")))
        PersonBlock::readAddress(address, grantee.address);
}

// The entity's name and address stand over the person's.
void readGranteeEntity(XmlElem mode, GranteeValues& grantee)
{
    const XmlElem entity = SemXml::find(mode, kGranteeEntity);
    if (!entity) return;
    const auto edrpou = SemXml::text(entity, QStringLiteral("EDRPOU"));
    // As for the person, only an EDRPOU that is present and blank skips the entity.
    if (edrpou && edrpou->trimmed().isEmpty()) return;
    copy(entity, QStringLiteral("EDRPOU"), grantee.edrpou);
    copy(entity, QStringLiteral("Name"), grantee.name);
    if (const XmlElem address = SemXml::find(entity, QStringLiteral("Address")))
        PersonBlock::readAddress(address, grantee.address);
}

// --- Writing ----------------------------------------------------------------------------

// The records of the members stored, the kind first: a block made fresh by KF or KU
// then takes every later value.
void alignWithIn4(mOwner& owner, const Members& stored)
{
    for (const Record& record : kRecords)
        if (holdsAny(record.members, stored)) (owner.*record.read)();
}

void writeProprietor(mOwner& owner, const Edited<OwnerXmlValues>& values)
{
    using V = OwnerXmlValues;
    const V& now = values.now;
    // Returning before proprietorOf keeps an unchanged owner from having a block built just by
    // asking.
    if (!values.changed(&V::passportAuthority) && !values.changed(&V::passportIssuedDate)
        && !values.changed(&V::additionalInfo))
        return;
    const XmlElem info = proprietorOf(owner);
    if (!info) return;
    if (values.changed(&V::passportAuthority))
        SemXml::put(info, QStringLiteral("//Passport/IssuanceAuthority"), now.passportAuthority);
    // A cleared issue date is not written, so the stored date stays when the box is emptied.
    if (values.changed(&V::passportIssuedDate) && !now.passportIssuedDate.trimmed().isEmpty())
        putDate(info, QStringLiteral("//Passport/PassportIssuedDate"), now.passportIssuedDate);
    // The additional information is written only where its element already exists; none is
    // created, which is the case missingAdditionalInfo reports.
    if (const XmlElem additional = XmlOps::selectSingle(info, kAdditionalInfo); additional && values.changed(&V::additionalInfo))
        XmlOps::setText(additional, now.additionalInfo.trimmed());
}

void writeLegalMode(const Edited<OwnerXmlValues>& values, XmlElem mode)
{
    using V = OwnerXmlValues;
    // Each field of the right of use is written only when it changed; the type is put as it
    // stands, untrimmed.
    if (values.changed(&V::legalModeType)) SemXml::put(mode, QStringLiteral("//LegalModeType"), values.now.legalModeType);
    if (values.changed(&V::startDate)) putDate(mode, QStringLiteral("//Duration/StartDate"), values.now.startDate);
    if (values.changed(&V::expirationDate))
        putDate(mode, QStringLiteral("//Duration/ExpirationDate"), values.now.expirationDate);
}

AddressValues trimmed(const AddressValues& address)
{
    // The country is kept as it stands while every other part loses its outer blanks, so now and
    // shown compare on the same footing.
    return {address.country,         address.zip.trimmed(),    address.region.trimmed(),
            address.district.trimmed(), address.settlement.trimmed(), address.street.trimmed(),
            address.building.trimmed(), address.block.trimmed(), address.buildingUnit.trimmed()};
}

// The grantee's block of one kind, made when missing; the block of the other kind goes.
XmlElem granteeBlock(mOwner& owner, XmlElem mode, bool legalEntity)
{
    XmlElem block = SemXml::find(mode, legalEntity ? kGranteeEntity : kGranteePerson);
    if (!block) {
        // Without a Grantee element no block can be made, and nothing of the grantee is written.
        const XmlElem grantee = SemXml::find(mode, kGrantee);
        if (!grantee) return {};
        legalEntity ? owner.CreateXMLLegalEntityInfo(grantee) : owner.CreateXMLNaturalPersonInfo(grantee);
        // Looked up again after the owner's Create call; if it is still missing, the null block
        // makes the caller write nothing.
        block = SemXml::find(mode, legalEntity ? kGranteeEntity : kGranteePerson);
    }
    // The other kind is removed even when the wanted block was found, so a grantee switched from
    // person to entity keeps just the entity.
    SemXml::remove(mode, legalEntity ? kGranteePerson : kGranteeEntity);
    return block;
}

// The grantee's address, trimmed, where it changed.
void writeGranteeAddress(XmlElem block, const Edited<GranteeValues>& grantee)
{
    const XmlElem address = SemXml::find(block, QStringLiteral("Address"));
    if (!address) return;
    const AddressValues now = trimmed(grantee.now.address);
    // Without shown values, a null pointer goes to writeAddress in place of the earlier address.
    const std::optional<AddressValues> shown =
        grantee.shown ? std::optional(trimmed(grantee.shown->address)) : std::nullopt;
    PersonBlock::writeAddress(address, {now, shown ? &*shown : nullptr});
}

void writeGranteePerson(mOwner& owner, XmlElem mode, const Edited<GranteeValues>& values)
{
    using G = GranteeValues;
    const XmlElem person = granteeBlock(owner, mode, false);
    if (!person) return;
    const G& grantee = values.now;
    // The passport's part of the edited values, so the change of each passport field is checked on
    // its own.
    const Edited<PassportValues> passport = values.part(&G::passport);
    // The name is written only when FullName exists and the name box changed.
    if (const XmlElem fullName = SemXml::find(person, QStringLiteral("FullName")); fullName && values.changed(&G::name))
        PersonBlock::writeFullName(fullName, grantee.name);
    if (values.changed(&G::taxNumber)) SemXml::put(person, QStringLiteral("TaxNumber"), grantee.taxNumber.trimmed());
    if (passport.changed(&PassportValues::documentType))
        SemXml::put(person, QStringLiteral("Passport/DocumentType"), grantee.passport.documentType);
    // A changed box rewrites both elements, e.g. "AB 123456" puts "AB" as the series and "123456"
    // as the number.
    if (values.changed(&G::seriesNumber)) {
        SemXml::put(person, QStringLiteral("Passport/PassportSeries"), word(grantee.seriesNumber, 0));
        SemXml::put(person, QStringLiteral("Passport/PassportNumber"), word(grantee.seriesNumber, 1));
    }
    if (passport.changed(&PassportValues::issuedDate))
        putDate(person, QStringLiteral("Passport/PassportIssuedDate"), grantee.passport.issuedDate);
    if (passport.changed(&PassportValues::authority))
        SemXml::put(person, QStringLiteral("Passport/IssuanceAuthority"), grantee.passport.authority.trimmed());
    if (passport.changed(&PassportValues::citizenship))
        SemXml::put(person, QStringLiteral("Citizenship"), grantee.passport.citizenship);
    // The address is passed on every call with both its now and shown values; it is not checked
    // for change here.
    writeGranteeAddress(person, values);
}

void writeGranteeEntity(mOwner& owner, XmlElem mode, const Edited<GranteeValues>& values)
{
    const XmlElem entity = granteeBlock(owner, mode, true);
    if (!entity) return;
    // Only the name and EDRPOU are filled; the other two parts stay empty in both now and shown,
    // so they never differ.
    const PersonValues now{values.now.name, values.now.edrpou, {}, {}};
    const std::optional<PersonValues> shown =
        values.shown ? std::optional(PersonValues{values.shown->name, values.shown->edrpou, {}, {}}) : std::nullopt;
    PersonBlock::writeLegalEntity(entity, {now, shown ? &*shown : nullptr});
    writeGranteeAddress(entity, values);
}

}  // namespace

void read(const mOwner& owner, OwnerXmlValues& values)
{
    // The built blocks are used here, not the ProprietorInfo and LegalModeInfo calls that build a
    // block on asking.
    const XmlElem info = owner.builtProprietorInfo();
    copy(info, QStringLiteral(".//Passport/IssuanceAuthority"), values.passportAuthority);
    copyDate(info, QStringLiteral(".//Passport/PassportIssuedDate"), values.passportIssuedDate);
    if (const XmlElem additional = info ? XmlOps::selectSingle(info, kAdditionalInfo) : XmlElem())
        values.additionalInfo = XmlOps::text(additional).trimmed();
    const XmlElem mode = owner.builtLegalModeInfo();
    // Without a legal mode block, the right of use and the grantee keep the caller's values.
    if (!mode) return;
    copy(mode, QStringLiteral("//LegalModeType"), values.legalModeType);
    copyDate(mode, QStringLiteral("//Duration/StartDate"), values.startDate);
    copyDate(mode, QStringLiteral("//Duration/ExpirationDate"), values.expirationDate);
    readGranteePerson(mode, values.grantee);
    readGranteeEntity(mode, values.grantee);
}

std::optional<QString> missingPassport(const mOwner& owner)
{
    const XmlElem info = owner.builtProprietorInfo();
    if (!info || SemXml::find(info, QStringLiteral("Passport"))) return std::nullopt;
    return QStringLiteral("Passport");
}

std::optional<QString> missingAdditionalInfo(const mOwner& owner)
{
    const XmlElem info = owner.builtProprietorInfo();
    if (!info || XmlOps::selectSingle(info, kAdditionalInfo)) return std::nullopt;
    return QStringLiteral("AdditionalInfo");
}

void write(mOwner& owner, const Edited<OwnerXmlValues>& values, const Members& stored)
{
    using V = OwnerXmlValues;
    // The records run before anything else, so a block they make fresh is there for the passport
    // and right-of-use writes below.
    alignWithIn4(owner, stored);
    writeProprietor(owner, values);
    const Edited<GranteeValues> grantee = values.part(&V::grantee);
    // The legal mode block is asked for only when one of its fields or the grantee changed, since
    // asking builds it.
    const bool mode = values.changed(&V::legalModeType) || values.changed(&V::startDate)
                      || values.changed(&V::expirationDate) || grantee.any();
    const XmlElem legalMode = mode ? legalModeOf(owner) : XmlElem();
    if (!legalMode) return;
    writeLegalMode(values, legalMode);
    if (!grantee.any()) return;
    // When both codes are filled, both writers run: the entity's granteeBlock then removes the
    // person block just written, so the entity is what remains.
    if (!values.now.grantee.taxNumber.trimmed().isEmpty()) writeGranteePerson(owner, legalMode, grantee);
    if (!values.now.grantee.edrpou.trimmed().isEmpty()) writeGranteeEntity(owner, legalMode, grantee);
}

}  // namespace OwnerXmlFields
