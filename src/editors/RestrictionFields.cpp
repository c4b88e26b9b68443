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

void writeTerm(mUgodie& landUse, XmlElem block, const RestrictionValues& values)
{
    SemXml::put(block, QStringLiteral("RestrictionTerm/Permanent"), values.permanent ? QStringLiteral("true") : QString());
    if (values.permanent) {
        SemXml::put(block, kTime + QStringLiteral("ExpirationDate"), QString());
        SemXml::put(block, kTime + QStringLiteral("Duration"), QString());
        landUse.LS_ObmPravVlas3_Termin.clear();
        return;
    }
    putDate(block, kTime + QStringLiteral("ExpirationDate"), values.expirationDate);
    for (const QString& term : {values.in4Term, values.duration})
        if (!term.trimmed().isEmpty()) SemXml::put(block, kTime + QStringLiteral("Duration"), term.trimmed());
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

void writeBeneficiary(mUgodie& landUse, XmlElem block, const RestrictionValues& values)
{
    const XmlElem beneficiary = beneficiaryHolder(landUse, block);
    if (!beneficiary) return;
    if (values.legalEntity) LandUseXml::writeChoice(landUse, beneficiary, *values.legalEntity, values.beneficiary);
    if (const XmlElem address = SemXml::find(beneficiary, QStringLiteral("Address")))
        PersonBlock::writeAddress(address, values.beneficiary.address);
}

}  // namespace

std::optional<QString> titleOf(const QString& code, const QString& shown)
{
    if (shown.size() < code.size() + 1) return std::nullopt;
    return shown.mid(code.size() + 1).trimmed();
}

void read(mUgodie& landUse, RestrictionValues& values)
{
    const XmlElem block = LandUseXml::blockOf(landUse, &mUgodie::RestrictionInfo);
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

void write(mUgodie& landUse, const RestrictionValues& values)
{
    const XmlElem block = LandUseXml::blockOf(landUse, &mUgodie::RestrictionInfo);
    if (!block) return;
    SemXml::put(block, QStringLiteral("RestrictionCode"), values.code);
    if (const auto title = titleOf(values.code, values.codeShown)) SemXml::put(block, QStringLiteral("RestrictionName"), *title);
    SemXml::put(block, QStringLiteral("RestrictionEntitlement/DocumentType"), values.documentType);
    SemXml::put(block, QStringLiteral("RestrictionEntitlement/DocumentName"), values.documentName);
    putDate(block, QStringLiteral("RestrictionEntitlement/DocumentDate"), values.documentDate);
    putDate(block, kTime + QStringLiteral("StartDate"), values.startDate);
    writeTerm(landUse, block, values);
    writeBeneficiary(landUse, block, values);
}

}  // namespace RestrictionFields
