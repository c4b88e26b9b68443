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

void removeUnfilledAdditionalInfo(XmlElem legalEntity)
{
    const XmlElem block = first(legalEntity, QStringLiteral("AdditionalInfoBlock"));
    removeWhen(block, emptyText(first(block, QStringLiteral("AdditionalInfo"))));
}

// With both codes filled the legal entity stays, as an owner with both codes is
// written as a legal entity; the lease itself is kept.
void keepOneIdentity(XmlElem block, const QString& tenant)
{
    XmlElem legalEntity = first(block, tenant + QStringLiteral("/LegalEntity"));
    const XmlElem naturalPerson = first(block, tenant + QStringLiteral("/NaturalPerson"));
    if (codeFilled(legalEntity))
        removeWhen(naturalPerson, true);
    else if (codeFilled(naturalPerson) && removeWhen(legalEntity, true))
        legalEntity = XmlElem();
    if (legalEntity)
        removeUnfilledAdditionalInfo(legalEntity);
}

void removeRegistration(XmlElem block, const QString& name, bool every)
{
    if (!every) {
        removeFirstWithEmptyText(block, name);
        return;
    }
    for (const XmlElem element : all(block, QStringLiteral("LeaseAgreement/") + name))
        removeWhen(element, emptyText(element));
}

void pruneTenancy(XmlElem block, const TenancyNames& names)
{
    keepOneIdentity(block, names.tenant);

    const XmlElem term = first(block, names.term);
    removeWhen(term, emptyText(first(term, QStringLiteral("StartDate"))) && emptyText(first(term, names.duration)));
    const XmlElem rent = first(block, names.rent);
    removeWhen(rent, emptyText(first(rent, names.moneyRent)) && emptyText(first(rent, names.otherRent)));
    removeRegistration(block, QStringLiteral("RegistrationDate"), names.everyRegistration);
    removeRegistration(block, QStringLiteral("RegistrationNumber"), names.everyRegistration);

    removeWhen(block, childless(block));
}

void removeEmptyForms(XmlElem parent, const QString& formsPath)
{
    for (const XmlElem form : all(parent, formsPath))
        removeWhen(form, emptyElement(form));
}

}  // namespace

void pruneStateAct(XmlElem stateAct)
{
    if (removeWhen(stateAct, childless(stateAct) || emptyText(first(stateAct, QStringLiteral("StateActType")))))
        return;

    const XmlElem persons = first(stateAct, QStringLiteral("StateActRegistrationInfo/RegistrationPersonInfo"));
    removeWhen(persons, emptyText(first(persons, QStringLiteral("SignedByName/LastName")))
                            && emptyText(first(persons, QStringLiteral("RegisteredBy/LastName"))));
    // Both signer slots of the skeleton: an unnamed second signer would name nobody.
    for (const XmlElem signer : all(stateAct, QStringLiteral("SignedByName")))
        removeWhen(signer, emptyText(first(signer, QStringLiteral("LastName"))));
    const XmlElem registrar = first(stateAct, QStringLiteral("RegisteredBy"));
    removeWhen(registrar, emptyText(first(registrar, QStringLiteral("LastName"))));
    removeFirstWithEmptyText(stateAct, QStringLiteral("RegisteredByPosition"));

    removeWhen(first(stateAct, QStringLiteral("DeliveryPerson/NaturalPerson")),
               emptyElement(first(stateAct, QStringLiteral("DeliveryPerson/NaturalPerson"))));
    removeWhen(first(stateAct, QStringLiteral("DeliveryPerson/LegalEntity")),
               emptyElement(first(stateAct, QStringLiteral("DeliveryPerson/LegalEntity"))));
    const XmlElem delivery = first(stateAct, QStringLiteral("DeliveryPerson"));
    removeWhen(delivery, emptyElement(delivery));

    const XmlElem entitlement = first(stateAct, QStringLiteral("EntitlementDocument"));
    removeWhen(entitlement, emptyText(first(entitlement, QStringLiteral("Document")))
                                && emptyText(first(entitlement, QStringLiteral("DocumentDate"))));
    const XmlElem marks = first(stateAct, QStringLiteral("MarkInfo"));
    removeWhen(marks, emptyText(first(marks, QStringLiteral("NotaryMark/NotaryName")))
                          && emptyText(first(marks, QStringLiteral("RegistrationAuthorityMark/RegistrationAuthorityName"))));
}

void pruneLease(XmlElem lease)
{
    pruneTenancy(lease, leaseNames());
}

void pruneSublease(XmlElem sublease)
{
    pruneTenancy(sublease, subleaseNames());
}

void pruneRestriction(XmlElem restriction)
{
    const XmlElem beneficiaries = XmlOps::selectSingle(restriction, QStringLiteral("Beneficiaries"));
    const bool unnamed = emptyText(first(beneficiaries, QStringLiteral("NaturalPerson/FullName/LastName")))
                         && emptyText(first(beneficiaries, QStringLiteral("LegalEntity/Name")));
    if (!removeWhen(beneficiaries, unnamed) && beneficiaries) {
        removeEmptyForms(beneficiaries, QStringLiteral("Beneficiary/LegalEntity"));
        removeEmptyForms(beneficiaries, QStringLiteral("Beneficiary/NaturalPerson"));
    }

    removeEmptyForms(restriction, QStringLiteral("RestrictionEntitlement/NaturalPerson"));
    removeEmptyForms(restriction, QStringLiteral("RestrictionEntitlement/LegalEntity"));

    removeFirstWithEmptyText(restriction, QStringLiteral("RestrictionEntitlement/DocumentName"));
    removeFirstWithEmptyText(restriction, QStringLiteral("RestrictionEntitlement/DocumentDate"));
    for (const QString& name : {QStringLiteral("RegistrationDate"), QStringLiteral("RegistrationNumber")}) {
        const XmlElem child = XmlOps::selectSingle(restriction, name);
        removeWhen(child, emptyText(child));
    }
    removeFirstWithEmptyText(restriction, QStringLiteral("RestrictionTerm/Permanent"));
    const XmlElem time = first(restriction, QStringLiteral("RestrictionTerm/Time"));
    removeWhen(time, emptyText(first(time, QStringLiteral("StartDate"))));

    removeWhen(restriction, childless(restriction));
}

void pruneLegalMode(XmlElem legalMode)
{
    for (const QString& party : {QStringLiteral("Grantee"), QStringLiteral("Grantor")}) {
        for (const QString& form : {QStringLiteral("NaturalPerson"), QStringLiteral("LegalEntity")}) {
            const XmlElem person = first(legalMode, party + QLatin1Char('/') + form);
            removeWhen(person, emptyElement(person));
        }
        // A party left without a person would name nobody.
        for (const XmlElem element : all(legalMode, party))
            removeWhen(element, childless(element));
    }
    removeWhen(legalMode, emptyElement(legalMode)
                              || XmlOps::text(first(legalMode, QStringLiteral("LegalModeType"))).trimmed().isEmpty());
}

}  // namespace XmlPruneBlocks
