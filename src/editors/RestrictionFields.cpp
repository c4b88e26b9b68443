#include "editors/RestrictionFields.h"

#include "editors/LandUseXml.h"
#include "editors/SemXml.h"
#include "model/mUgodie.h"
#include "platform/xml/XmlOps.h"

namespace RestrictionFields {

namespace {

using LandUseXml::copyDate;
using LandUseXml::putDate;
using LandUseXml::copyText;

const QString kBeneficiary = QStringLiteral("Beneficiary");
const QString kTime = QStringLiteral("RestrictionTerm/Time/");

// A term read from an IN4 file has no Duration yet: both term boxes then show the IN4
// term, so the next write keeps it instead of erasing it.
void readTerm(XmlElem block, RestrictionValues& values)
{
    values.permanent = SemXml::text(block, QStringLiteral("RestrictionTerm/Permanent")) == QStringLiteral("true");
    if (values.permanent) {
        values.expirationDate.clear();
        values.in4Term.clear();
        values.duration.clear();
        return;
    }
    copyDate(block, kTime + QStringLiteral("ExpirationDate"), values.expirationDate);
    const QString duration = SemXml::text(block, kTime + QStringLiteral("Duration")).value_or(QString()).trimmed();
    if (!duration.isEmpty()) values.in4Term = duration;
    values.duration = values.in4Term;
}

void readBeneficiary(XmlElem block, RestrictionValues& values)
{
    const XmlElem beneficiary = SemXml::find(block, kBeneficiary);
    if (!beneficiary) return;
    values.legalEntity = LandUseXml::readChoice(beneficiary, values.beneficiary);
    if (const XmlElem address = SemXml::find(beneficiary, QStringLiteral("Address")))
        PersonBlock::readAddress(address, values.beneficiary.address);
}

using V = RestrictionValues;

void writeTerm(mUgodie& landUse, XmlElem block, const Edited<V>& values)
{
    const V& now = values.now;
    if (values.changed(&V::permanent))
        SemXml::put(block, QStringLiteral("RestrictionTerm/Permanent"), now.permanent ? QStringLiteral("true") : QString());
    if (now.permanent) {
        if (!values.changed(&V::permanent)) return;
        SemXml::put(block, kTime + QStringLiteral("ExpirationDate"), QString());
        SemXml::put(block, kTime + QStringLiteral("Duration"), QString());
        landUse.LS_ObmPravVlas3_Termin.clear();
        return;
    }
    if (values.changed(&V::expirationDate)) putDate(block, kTime + QStringLiteral("ExpirationDate"), now.expirationDate);
    if (values.changed(&V::in4Term) && !now.in4Term.trimmed().isEmpty())
        SemXml::put(block, kTime + QStringLiteral("Duration"), now.in4Term.trimmed());
    if (values.changed(&V::duration) && !now.duration.trimmed().isEmpty()) {
        SemXml::put(block, kTime + QStringLiteral("Duration"), now.duration.trimmed());
        landUse.LS_ObmPravVlas3_Termin = now.duration.trimmed();
    }
}

// Beneficiaries stand before Payment; one made here gets its one Beneficiary.
XmlElem beneficiaryHolder(mUgodie& landUse, XmlElem block)
{
    if (!SemXml::find(block, QStringLiteral("Beneficiaries"))) {
        const XmlElem made = LandUseXml::append(landUse, block, QStringLiteral("Beneficiaries"));
        if (const XmlElem payment = SemXml::find(block, QStringLiteral("Payment")))
            XmlOps::insertBefore(payment.parent(), made, payment);
        LandUseXml::append(landUse, made, kBeneficiary);
    }
    return SemXml::find(block, kBeneficiary);
}

void writeBeneficiary(mUgodie& landUse, XmlElem block, const Edited<V>& values)
{
    const Edited<PersonValues> person = values.part(&V::beneficiary);
    if (!values.changed(&V::legalEntity) && !person.any()) return;
    const XmlElem beneficiary = beneficiaryHolder(landUse, block);
    if (!beneficiary) return;
    const V& now = values.now;
    // A branch built anew has an empty address: it takes the whole address shown.
    const bool rebuilt = now.legalEntity && LandUseXml::choiceChanged(person, values.changed(&V::legalEntity));
    if (rebuilt) LandUseXml::writeChoice(landUse, beneficiary, *now.legalEntity, now.beneficiary);
    if (const XmlElem address = SemXml::find(beneficiary, QStringLiteral("Address")))
        PersonBlock::writeAddress(address, rebuilt ? Edited<AddressValues>(now.beneficiary.address)
                                                   : person.part(&PersonValues::address));
}

}  // namespace

std::optional<QString> titleOf(const QString& code, const QString& shown)
{
    if (shown.size() < code.size() + 1) return std::nullopt;
    return shown.mid(code.size() + 1).trimmed();
}

void read(const mUgodie& landUse, RestrictionValues& values)
{
    const XmlElem block = LandUseXml::builtBlockOf(landUse, &mUgodie::RestrictionInfo);
    if (!block) return;
    copyText(block, QStringLiteral("RestrictionCode"), values.code);
    copyText(block, QStringLiteral("RestrictionName"), values.name);
    copyText(block, QStringLiteral("RestrictionEntitlement/DocumentType"), values.documentType);
    copyText(block, QStringLiteral("RestrictionEntitlement/DocumentName"), values.documentName);
    copyDate(block, QStringLiteral("RestrictionEntitlement/DocumentDate"), values.documentDate);
    copyDate(block, kTime + QStringLiteral("StartDate"), values.startDate);
    readTerm(block, values);
    readBeneficiary(block, values);
}

namespace {

std::optional<QString> missing(const mUgodie& landUse, const QString& path, const QString& element)
{
    const XmlElem block = LandUseXml::builtBlockOf(landUse, &mUgodie::RestrictionInfo);
    if (!block || SemXml::find(block, path)) return std::nullopt;
    return element;
}

}  // namespace

std::optional<QString> missingName(const mUgodie& landUse)
{
    return missing(landUse, QStringLiteral("RestrictionName"), QStringLiteral("RestrictionName"));
}

std::optional<QString> missingTime(const mUgodie& landUse)
{
    return missing(landUse, QStringLiteral("RestrictionTerm/Time"), QStringLiteral("Time"));
}

void write(mUgodie& landUse, const Edited<RestrictionValues>& values)
{
    if (!values.any()) return;
    const XmlElem block = LandUseXml::blockOf(landUse, &mUgodie::RestrictionInfo);
    if (!block) return;
    const V& now = values.now;
    if (values.changed(&V::code)) SemXml::put(block, QStringLiteral("RestrictionCode"), now.code);
    if (const auto title = titleOf(now.code, now.codeShown); title && values.changed(&V::codeShown))
        SemXml::put(block, QStringLiteral("RestrictionName"), *title);
    if (values.changed(&V::name) && !now.name.trimmed().isEmpty())
        SemXml::put(block, QStringLiteral("RestrictionName"), now.name.trimmed());
    if (values.changed(&V::documentType))
        SemXml::put(block, QStringLiteral("RestrictionEntitlement/DocumentType"), now.documentType);
    if (values.changed(&V::documentName))
        SemXml::put(block, QStringLiteral("RestrictionEntitlement/DocumentName"), now.documentName);
    if (values.changed(&V::documentDate))
        putDate(block, QStringLiteral("RestrictionEntitlement/DocumentDate"), now.documentDate);
    if (values.changed(&V::startDate)) putDate(block, kTime + QStringLiteral("StartDate"), now.startDate);
    writeTerm(landUse, block, values);
    writeBeneficiary(landUse, block, values);
}

}  // namespace RestrictionFields
