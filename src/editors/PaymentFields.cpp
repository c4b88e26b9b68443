/*
 * Reads and writes the Payment element of a land use's RestrictionInfo. read looks in the block
 * only when it is built; write gets the block, ensures Payment and then takes the free or paid
 * branch by values.now.paid. The two branches undo each other: writeFree removes the amounts, and
 * writePaid removes Free.
 */
#include "editors/PaymentFields.h"

#include "editors/LandUseXml.h"
#include "editors/SemXml.h"
#include "model/mUgodie.h"
#include "platform/xml/XmlOps.h"

namespace PaymentFields {

namespace {

const QString kPayment = QStringLiteral("Payment");
const QString kFree = QStringLiteral("Free");
const QString kPaid = QStringLiteral("Paid");
const QString kMoney = QStringLiteral("MoneyPayment");
const QString kOther = QStringLiteral("OtherPayment");

void writeFree(mUgodie& landUse, XmlElem payment)
{
    // The Paid element itself stays; only its two amounts are removed.
    XmlOps::setText(LandUseXml::ensure(landUse, payment, kFree), QStringLiteral("true"));
    const XmlElem paid = SemXml::find(payment, kPaid);
    SemXml::remove(paid, kMoney);
    SemXml::remove(paid, kOther);
}

void writePaid(mUgodie& landUse, XmlElem payment, const PaymentValues& values)
{
    // Free is removed first because read treats any Free, whatever its text, as free.
    SemXml::remove(payment, kFree);
    const XmlElem paid = LandUseXml::ensure(landUse, payment, kPaid);
    XmlOps::setText(LandUseXml::ensure(landUse, paid, kMoney), values.money.trimmed());
    XmlOps::setText(LandUseXml::ensure(landUse, paid, kOther), values.other.trimmed());
}

}  // namespace

void read(const mUgodie& landUse, PaymentValues& values)
{
    const XmlElem block = LandUseXml::builtBlockOf(landUse, &mUgodie::RestrictionInfo);
    // With no built block the values stay as the caller had them.
    if (!block) return;
    const XmlElem payment = SemXml::find(block, kPayment);
    // Only the presence of Free decides the state, not its text.
    values.paid = !SemXml::find(payment, kFree);
    values.amountsEnabled = values.paid;
    // The amounts are cleared so that a free payment, or a missing amount, shows empty.
    values.money.clear();
    values.other.clear();
    if (!values.paid) return;
    if (const auto money = SemXml::text(payment, kPaid + u'/' + kMoney)) values.money = *money;
    if (const auto other = SemXml::text(payment, kPaid + u'/' + kOther)) values.other = *other;
}

void write(mUgodie& landUse, const Edited<PaymentValues>& values)
{
    // When nothing changed, no Payment element is made.
    if (!values.any()) return;
    const XmlElem block = LandUseXml::blockOf(landUse, &mUgodie::RestrictionInfo);
    const XmlElem payment = LandUseXml::ensure(landUse, block, kPayment);
    if (!payment) return;
    if (values.now.paid)
        writePaid(landUse, payment, values.now);
    else
        writeFree(landUse, payment);
}

}  // namespace PaymentFields
