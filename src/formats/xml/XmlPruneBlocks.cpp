#include "formats/xml/XmlPruneBlocks.h"

#include "formats/xml/XmlPruneRules.h"
#include "platform/xml/XmlOps.h"

using namespace XmlPruneRules;

namespace XmlPruneBlocks {

namespace {

// The element names a lease and a sublease block differ in.
struct TenancyNames {
    QString tenant;       // "Leasee" / "Subleasee"
    QString term;         // path of the term element
    QString duration;     // its duration child
    QString rent;         // path of the rent element
    QString moneyRent;
    QString otherRent;
    bool everyRegistration;  // lease: every registration element; sublease: the first
};

const TenancyNames& leaseNames()
{
    static const TenancyNames names{QStringLiteral("Leasee"), QStringLiteral("LeaseAgreement/LeaseTerm"),
                                    QStringLiteral("LeaseDuration"), QStringLiteral("LeaseAgreement/Rent"),
                                    QStringLiteral("MoneyRent"), QStringLiteral("OtherRent"), true};
    return names;
}

const TenancyNames& subleaseNames()
{
    static const TenancyNames names{QStringLiteral("Subleasee"), QStringLiteral("SubleaseTerm"),
                                    QStringLiteral("SubleaseDuration"), QStringLiteral("Subrent"),
                                    QStringLiteral("MoneySubrent"), QStringLiteral("OtherSubrent"), false};
    return names;
}

// The identity code of a person form: its second child ("TaxNumber" of a natural
// person, "EDRPOU" of a legal entity).
bool codeFilled(XmlElem person)
{
    if (!person)
        return false;
    const XmlElem second = person.first_child().next_sibling();
    return second && !emptyText(second);
}

void removeUnfilledAdditionalInfo(XmlRemovalLog& log, XmlElem legalEntity)
{
    const XmlElem block = first(legalEntity, QStringLiteral("AdditionalInfoBlock"));
    removeWhen(log, block, emptyText(first(block, QStringLiteral("AdditionalInfo"))));
}

// With both codes filled the legal entity stays, as an owner with both codes is
// written as a legal entity; the lease itself is kept.
void keepOneIdentity(XmlRemovalLog& log, XmlElem block, const QString& tenant)
{
    XmlElem legalEntity = first(block, tenant + QStringLiteral("/LegalEntity"));
    const XmlElem naturalPerson = first(block, tenant + QStringLiteral("/NaturalPerson"));
    if (codeFilled(legalEntity))
        removeWhen(log, naturalPerson, true);
    else if (codeFilled(naturalPerson) && removeWhen(log, legalEntity, true))
        legalEntity = XmlElem();
    if (legalEntity)
        removeUnfilledAdditionalInfo(log, legalEntity);
}

void removeRegistration(XmlRemovalLog& log, XmlElem block, const QString& name, bool every)
{
    if (!every) {
        removeFirstWithEmptyText(log, block, name);
        return;
    }
    for (const XmlElem element : all(block, QStringLiteral("LeaseAgreement/") + name))
        removeWhen(log, element, emptyText(element));
}

void pruneTenancy(XmlRemovalLog& log, XmlElem block, const TenancyNames& names)
{
    keepOneIdentity(log, block, names.tenant);

    const XmlElem term = first(block, names.term);
    removeWhen(log, term, emptyText(first(term, QStringLiteral("StartDate"))) && emptyText(first(term, names.duration)));
    const XmlElem rent = first(block, names.rent);
    removeWhen(log, rent, emptyText(first(rent, names.moneyRent)) && emptyText(first(rent, names.otherRent)));
    removeRegistration(log, block, QStringLiteral("RegistrationDate"), names.everyRegistration);
    removeRegistration(log, block, QStringLiteral("RegistrationNumber"), names.everyRegistration);

    removeWhen(log, block, childless(block));
}

void removeEmptyForms(XmlRemovalLog& log, XmlElem parent, const QString& formsPath)
{
    for (const XmlElem form : all(parent, formsPath))
        removeWhen(log, form, emptyText(form));
}

}  // namespace

void pruneStateAct(XmlRemovalLog& log, XmlElem stateAct)
{
    if (removeWhen(log, stateAct, childless(stateAct) || emptyText(first(stateAct, QStringLiteral("StateActType")))))
        return;

    const XmlElem persons = first(stateAct, QStringLiteral("StateActRegistrationInfo/RegistrationPersonInfo"));
    removeWhen(log, persons, emptyText(first(persons, QStringLiteral("SignedByName/LastName")))
                            && emptyText(first(persons, QStringLiteral("RegisteredBy/LastName"))));
    // Both signer slots of the skeleton: an unnamed second signer would name nobody.
    for (const XmlElem signer : all(stateAct, QStringLiteral("SignedByName")))
        removeWhen(log, signer, emptyText(first(signer, QStringLiteral("LastName"))));
    const XmlElem registrar = first(stateAct, QStringLiteral("RegisteredBy"));
    removeWhen(log, registrar, emptyText(first(registrar, QStringLiteral("LastName"))));
    removeFirstWithEmptyText(log, stateAct, QStringLiteral("RegisteredByPosition"));

    removeWhen(log, first(stateAct, QStringLiteral("DeliveryPerson/NaturalPerson")),
               emptyText(first(stateAct, QStringLiteral("DeliveryPerson/NaturalPerson"))));
    removeWhen(log, first(stateAct, QStringLiteral("DeliveryPerson/LegalEntity")),
               emptyText(first(stateAct, QStringLiteral("DeliveryPerson/LegalEntity"))));
    const XmlElem delivery = first(stateAct, QStringLiteral("DeliveryPerson"));
    removeWhen(log, delivery, emptyText(delivery));

    const XmlElem entitlement = first(stateAct, QStringLiteral("EntitlementDocument"));
    removeWhen(log, entitlement, emptyText(first(entitlement, QStringLiteral("Document")))
                                && emptyText(first(entitlement, QStringLiteral("DocumentDate"))));
    const XmlElem marks = first(stateAct, QStringLiteral("MarkInfo"));
    removeWhen(log, marks, emptyText(first(marks, QStringLiteral("NotaryMark/NotaryName")))
                          && emptyText(first(marks, QStringLiteral("RegistrationAuthorityMark/RegistrationAuthorityName"))));
}

void pruneLease(XmlRemovalLog& log, XmlElem lease)
{
    pruneTenancy(log, lease, leaseNames());
}

void pruneSublease(XmlRemovalLog& log, XmlElem sublease)
{
    pruneTenancy(log, sublease, subleaseNames());
}

void pruneRestriction(XmlRemovalLog& log, XmlElem restriction)
{
    // A beneficiary known by its code and address alone is one all the same.
    const XmlElem beneficiaries = XmlOps::selectSingle(restriction, QStringLiteral("Beneficiaries"));
    if (!removeWhen(log, beneficiaries, emptyText(beneficiaries)) && beneficiaries) {
        removeEmptyForms(log, beneficiaries, QStringLiteral("Beneficiary/LegalEntity"));
        removeEmptyForms(log, beneficiaries, QStringLiteral("Beneficiary/NaturalPerson"));
    }

    removeEmptyForms(log, restriction, QStringLiteral("RestrictionEntitlement/NaturalPerson"));
    removeEmptyForms(log, restriction, QStringLiteral("RestrictionEntitlement/LegalEntity"));

    removeFirstWithEmptyText(log, restriction, QStringLiteral("RestrictionEntitlement/DocumentName"));
    removeFirstWithEmptyText(log, restriction, QStringLiteral("RestrictionEntitlement/DocumentDate"));
    for (const QString& name : {QStringLiteral("RegistrationDate"), QStringLiteral("RegistrationNumber")}) {
        const XmlElem child = XmlOps::selectSingle(restriction, name);
        removeWhen(log, child, emptyText(child));
    }
    removeFirstWithEmptyText(log, restriction, QStringLiteral("RestrictionTerm/Permanent"));
    const XmlElem time = first(restriction, QStringLiteral("RestrictionTerm/Time"));
    removeWhen(log, time, emptyText(first(time, QStringLiteral("StartDate"))));

    removeWhen(log, restriction, childless(restriction));
}

void pruneLegalMode(XmlRemovalLog& log, XmlElem legalMode)
{
    for (const QString& party : {QStringLiteral("Grantee"), QStringLiteral("Grantor")}) {
        for (const QString& form : {QStringLiteral("NaturalPerson"), QStringLiteral("LegalEntity")}) {
            const XmlElem person = first(legalMode, party + QLatin1Char('/') + form);
            removeWhen(log, person, emptyText(person));
        }
        // A party left without a person would name nobody.
        for (const XmlElem element : all(legalMode, party))
            removeWhen(log, element, childless(element));
    }
    removeWhen(log, legalMode, emptyText(legalMode)
                              || XmlOps::text(first(legalMode, QStringLiteral("LegalModeType"))).trimmed().isEmpty());
}

}  // namespace XmlPruneBlocks
