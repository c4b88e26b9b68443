// Leases: every "LeaseInfo" block of the file.
#include "formats/xml/XmlLandRightsReading.h"
#include "formats/xml/XmlReadContext.h"
#include "formats/xml/XmlReadParts.h"
#include "model/mUgodie.h"
#include "platform/xml/XmlOps.h"

namespace XmlReadParts {

namespace {

using namespace XmlLandRightsReading;

// The lease agreement lacks the term, rent or registration its editor and checks
// address: they are added, empty, and the rent stands before the registration number.
void completeAgreement(XmlReadContext& ctx, XmlElem block)
{
    const XmlElem agreement = XmlOps::selectSingle(block, QStringLiteral("//LeaseAgreement"));
    if (!agreement) return;
    if (!XmlOps::selectSingle(block, QStringLiteral("//LeaseTerm"))) {
        const XmlElem term = ctx.create(agreement, QStringLiteral("LeaseTerm"));
        for (const char* name : {"StartDate", "ExpirationDate", "LeaseDuration"}) ctx.create(term, QLatin1String(name));
    }
    XmlElem rent = XmlOps::selectSingle(block, QStringLiteral("//Rent"));
    if (!rent) {
        rent = ctx.create(agreement, QStringLiteral("Rent"));
        for (const char* name : {"MoneyRent", "OtherRent"}) ctx.create(rent, QLatin1String(name));
    }
    XmlElem registrationNumber = XmlOps::selectSingle(block, QStringLiteral("//RegistrationNumber"));
    const XmlElem registrationDate = XmlOps::selectSingle(block, QStringLiteral("//RegistrationDate"));
    if (!registrationNumber) registrationNumber = ctx.create(agreement, QStringLiteral("RegistrationNumber"));
    if (!registrationDate) ctx.create(agreement, QStringLiteral("RegistrationDate"));
    // The exchange format has the rent before the registration, also when the
    // registration number had to be added.
    if (rent && registrationNumber) XmlOps::insertBefore(registrationNumber.parent(), rent, registrationNumber);
}

void readLeaseFields(XmlReadContext& ctx, mUgodie& lease, XmlElem block)
{
    readLessee(ctx, block, "Leasee", lease.LE_Or1_PIB, lease.LE_Or2_Ink);
    readDate(block, QStringLiteral("//ExecutivePowerDecision/ApprovalDate"), lease.LE_Or4_DataDoc);
    XmlReadContext::copyText(block, QStringLiteral("//ExecutivePowerDecision/ApprovalDocumentNumber"), lease.LE_Or5_NomDoc);
    readTrimmed(block, QStringLiteral("//LeaseAgreement/Area"), lease.LE_Or9_PlosIzm);
    readTrimmed(block, QStringLiteral("//LeaseAgreement/RegistrationNumber"), lease.LE_Or7_RegNomD);
    readDate(block, QStringLiteral("//LeaseAgreement/RegistrationDate"), lease.LE_Or6_DataReg);
    readTrimmed(block, QStringLiteral("//LeaseAgreement/Rent/MoneyRent"), lease.LE_Or10_OplDen);
    readTrimmed(block, QStringLiteral("//LeaseAgreement/Rent/OtherRent"), lease.LE_Or13_OplDR);
    completeAgreement(ctx, block);
}

}  // namespace

void ReadLeases(XmlReadContext& ctx)
{
    readBlocks(ctx, XmlOps::selectNodes(ctx.root(), QStringLiteral("//LeaseInfo")),
               {mUgodie::kLease, &mUgodie::setLeaseInfo, QStringLiteral("//Externals/Internals"), true},
               [&ctx](mUgodie& lease, XmlElem block, int) { readLeaseFields(ctx, lease, block); });
}

}  // namespace XmlReadParts
