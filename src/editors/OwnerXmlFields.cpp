#include "editors/OwnerXmlFields.h"

#include "editors/SemXml.h"
#include "model/mOwner.h"
#include "platform/text/InitText.h"
#include "platform/text/mdlDopFuction.h"
#include "platform/xml/XmlOps.h"

namespace OwnerXmlFields {

namespace {

const QString kAdditionalInfo = QStringLiteral("AdditionalInfoBlock/AdditionalInfo");
const QString kGrantee = QStringLiteral("//Grantee");
const QString kGranteePerson = QStringLiteral("//Grantee/NaturalPerson");
const QString kGranteeEntity = QStringLiteral("//Grantee/LegalEntity");

// The owner's elements while its project lives; none after it left the project. Asking
// builds a block on first use, which leaves the owner's values as they are.
XmlElem proprietorOf(const mOwner& owner)
{
    return owner.linkProj() ? const_cast<mOwner&>(owner).ProprietorInfo() : XmlElem();
}

XmlElem legalModeOf(const mOwner& owner)
{
    return owner.linkProj() ? const_cast<mOwner&>(owner).LegalModeInfo() : XmlElem();
}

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
    if (const auto found = SemXml::text(block, path)) value += u' ' + *found;
}

void putDate(XmlElem block, const QString& path, const QString& boxText)
{
    if (const auto stored = PersonBlock::dateForXml(boxText)) SemXml::put(block, path, *stored);
}

QString word(const QString& text, int index)
{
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
    if (taxNumber && taxNumber->trimmed().isEmpty()) return;
    copy(person, QStringLiteral("TaxNumber"), grantee.taxNumber);
    copy(person, QStringLiteral("FullName/LastName"), grantee.name);
    append(person, QStringLiteral("FullName/FirstName"), grantee.name);
    append(person, QStringLiteral("FullName/MiddleName"), grantee.name);
    copy(person, QStringLiteral("Passport/DocumentType"), grantee.passport.documentType);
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
    if (edrpou && edrpou->trimmed().isEmpty()) return;
    copy(entity, QStringLiteral("EDRPOU"), grantee.edrpou);
    copy(entity, QStringLiteral("Name"), grantee.name);
    if (const XmlElem address = SemXml::find(entity, QStringLiteral("Address")))
        PersonBlock::readAddress(address, grantee.address);
}

// --- Writing ----------------------------------------------------------------------------

// The kind first: a block made fresh by KF or KU then takes every later value.
void alignWithIn4(mOwner& owner)
{
    owner.KF_L();
    owner.KU_L();
    owner.NM_L();
    owner.AU_L();
    owner.PP_L();
    owner.EV_L();
}

void writeProprietor(mOwner& owner, const OwnerXmlValues& values)
{
    const XmlElem info = proprietorOf(owner);
    if (!info) return;
    SemXml::put(info, QStringLiteral("//Passport/IssuanceAuthority"), values.passportAuthority);
    if (!values.passportIssuedDate.trimmed().isEmpty())
        putDate(info, QStringLiteral("//Passport/PassportIssuedDate"), values.passportIssuedDate);
    if (const XmlElem additional = XmlOps::selectSingle(info, kAdditionalInfo))
        XmlOps::setText(additional, values.additionalInfo.trimmed());
}

XmlElem made(mOwner& owner, XmlElem parent, const QString& name)
{
    return owner.cXMLelem(parent, name);
}

// ParcelPart holds a Percent or a Part with Numerator and Denominator, as the text asks.
void shapeShare(mOwner& owner, XmlElem parcelPart, bool fraction)
{
    SemXml::remove(parcelPart, fraction ? QStringLiteral("Percent") : QStringLiteral("Part"));
    if (!fraction) {
        if (!SemXml::find(parcelPart, QStringLiteral("Percent"))) made(owner, parcelPart, QStringLiteral("Percent"));
        return;
    }
    if (SemXml::find(parcelPart, QStringLiteral("Part"))) return;
    const XmlElem part = made(owner, parcelPart, QStringLiteral("Part"));
    made(owner, part, QStringLiteral("Numerator"));
    made(owner, part, QStringLiteral("Denominator"));
}

void writeLegalMode(const OwnerXmlValues& values, XmlElem mode)
{
    SemXml::put(mode, QStringLiteral("//LegalModeType"), values.legalModeType);
    putDate(mode, QStringLiteral("//Duration/StartDate"), values.startDate);
    putDate(mode, QStringLiteral("//Duration/ExpirationDate"), values.expirationDate);
}

AddressValues trimmed(const AddressValues& address)
{
    return {address.country,         address.zip.trimmed(),    address.region.trimmed(),
            address.district.trimmed(), address.settlement.trimmed(), address.street.trimmed(),
            address.building.trimmed(), address.block.trimmed(), address.buildingUnit.trimmed()};
}

// The grantee's block of one kind, made when missing; the block of the other kind goes.
XmlElem granteeBlock(mOwner& owner, XmlElem mode, bool legalEntity)
{
    XmlElem block = SemXml::find(mode, legalEntity ? kGranteeEntity : kGranteePerson);
    if (!block) {
        const XmlElem grantee = SemXml::find(mode, kGrantee);
        if (!grantee) return {};
        legalEntity ? owner.CreateXMLLegalEntityInfo(grantee) : owner.CreateXMLNaturalPersonInfo(grantee);
        block = SemXml::find(mode, legalEntity ? kGranteeEntity : kGranteePerson);
    }
    SemXml::remove(mode, legalEntity ? kGranteePerson : kGranteeEntity);
    return block;
}

void writeGranteePerson(mOwner& owner, XmlElem mode, const GranteeValues& grantee)
{
    const XmlElem person = granteeBlock(owner, mode, false);
    if (!person) return;
    if (const XmlElem fullName = SemXml::find(person, QStringLiteral("FullName")))
        PersonBlock::writeFullName(fullName, grantee.name);
    SemXml::put(person, QStringLiteral("TaxNumber"), grantee.taxNumber.trimmed());
    SemXml::put(person, QStringLiteral("Passport/DocumentType"), grantee.passport.documentType);
    SemXml::put(person, QStringLiteral("Passport/PassportSeries"), word(grantee.seriesNumber, 0));
    SemXml::put(person, QStringLiteral("Passport/PassportNumber"), word(grantee.seriesNumber, 1));
    putDate(person, QStringLiteral("Passport/PassportIssuedDate"), grantee.passport.issuedDate);
    SemXml::put(person, QStringLiteral("Passport/IssuanceAuthority"), grantee.passport.authority.trimmed());
    SemXml::put(person, QStringLiteral("Citizenship"), grantee.passport.citizenship);
    if (const XmlElem address = SemXml::find(person, QStringLiteral("Address")))
        PersonBlock::writeAddress(address, trimmed(grantee.address));
}

void writeGranteeEntity(mOwner& owner, XmlElem mode, const GranteeValues& grantee)
{
    const XmlElem entity = granteeBlock(owner, mode, true);
    if (!entity) return;
    PersonBlock::writeLegalEntity(entity, {grantee.name, grantee.edrpou, {}, {}});
    if (const XmlElem address = SemXml::find(entity, QStringLiteral("Address")))
        PersonBlock::writeAddress(address, trimmed(grantee.address));
}

}  // namespace

void read(const mOwner& owner, OwnerXmlValues& values)
{
    const XmlElem info = proprietorOf(owner);
    copy(info, QStringLiteral(".//Passport/IssuanceAuthority"), values.passportAuthority);
    copyDate(info, QStringLiteral(".//Passport/PassportIssuedDate"), values.passportIssuedDate);
    if (const XmlElem additional = info ? XmlOps::selectSingle(info, kAdditionalInfo) : XmlElem())
        values.additionalInfo = XmlOps::text(additional).trimmed();
    const XmlElem mode = legalModeOf(owner);
    if (!mode) return;
    copy(mode, QStringLiteral("//LegalModeType"), values.legalModeType);
    copyDate(mode, QStringLiteral("//Duration/StartDate"), values.startDate);
    copyDate(mode, QStringLiteral("//Duration/ExpirationDate"), values.expirationDate);
    readGranteePerson(mode, values.grantee);
    readGranteeEntity(mode, values.grantee);
}

void write(mOwner& owner, const OwnerXmlValues& values)
{
    alignWithIn4(owner);
    writeProprietor(owner, values);
    writeShare(owner, owner.VP_PravVlasnDola);
    const XmlElem mode = legalModeOf(owner);
    if (!mode) return;
    writeLegalMode(values, mode);
    if (!values.grantee.taxNumber.trimmed().isEmpty()) writeGranteePerson(owner, mode, values.grantee);
    if (!values.grantee.edrpou.trimmed().isEmpty()) writeGranteeEntity(owner, mode, values.grantee);
}

void writeShare(mOwner& owner, const QString& share)
{
    const XmlElem parcelPart = SemXml::find(proprietorOf(owner), QStringLiteral("//ParcelPart"));
    if (!parcelPart) return;
    shapeShare(owner, parcelPart, share.contains(u'/'));
    SemXml::put(parcelPart, QStringLiteral("Percent"), share);
    const QStringList pieces = share.split(u'/');
    if (pieces.size() == 2) {
        SemXml::put(parcelPart, QStringLiteral("Part/Numerator"), pieces.at(0));
        SemXml::put(parcelPart, QStringLiteral("Part/Denominator"), pieces.at(1));
    }
    if (!share.trimmed().isEmpty()) return;
    SemXml::remove(parcelPart, QStringLiteral("Part"));
    SemXml::remove(parcelPart, QStringLiteral("Percent"));
}

}  // namespace OwnerXmlFields
