/*
 * Builds empty element skeletons for a natural person, a legal entity and an address in the given
 * document, each under parent, with its children in a fixed order.
 */
#include "model/xml/XmlShapes.h"

#include <initializer_list>

namespace XmlShapes {

namespace {

using XmlElementHelpers::cXMLelem;

// Appends empty children in order; false at the first that cannot be made.
bool addChildren(XmlDoc& doc, XmlElem parent, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        // Children after a failing one are not created.
        if (!cXMLelem(doc, parent, QLatin1String(name)))
            return false;
    }
    return true;
}

// An element with the given empty children; stops at the first failing step.
bool addGroup(XmlDoc& doc, XmlElem parent, const char* name,
              std::initializer_list<const char*> children)
{
    XmlElem group = cXMLelem(doc, parent, QLatin1String(name));
    return group && addChildren(doc, group, children);
}

}  // namespace

XmlElem CreateXMLNaturalPersonInfo(XmlDoc& doc, XmlElem parent, ParentRule rule)
{
    XmlElem person = cXMLelem(doc, parent, QStringLiteral("NaturalPerson"), rule);
    // The groups are made in document order and the chain stops at the first failure, in which
    // case no address is added; the person element is returned even when only partly built.
    if (person && addGroup(doc, person, "FullName", {"LastName", "FirstName", "MiddleName"})
        && addChildren(doc, person, {"TaxNumber"})
        && addGroup(doc, person, "Passport",
                    {"DocumentType", "PassportNumber", "PassportIssuedDate",
                     "IssuanceAuthority", "PassportSeries"})
        && addGroup(doc, person, "AdditionalInfoBlock", {"AdditionalInfo"})
        && addChildren(doc, person, {"Citizenship"}))
        CreateXMLAdress(doc, person, rule);
    return person;
}

XmlElem CreateXMLLegalEntityInfo(XmlDoc& doc, XmlElem parent, ParentRule rule)
{
    XmlElem entity = cXMLelem(doc, parent, QStringLiteral("LegalEntity"), rule);
    // The additional info block comes after the address and is added only when Name, EDRPOU and
    // the address were made.
    if (entity && addChildren(doc, entity, {"Name", "EDRPOU"})
        && CreateXMLAdress(doc, entity, rule))
        addGroup(doc, entity, "AdditionalInfoBlock", {"AdditionalInfo"});
    return entity;
}

XmlElem CreateXMLAdress(XmlDoc& doc, XmlElem parent, ParentRule rule)
{
    XmlElem address = cXMLelem(doc, parent, QStringLiteral("Address"), rule);
    // An address that could not be made is returned as it is, with no children tried.
    if (address)
        addChildren(doc, address,
                    {"Country", "ZIP", "Region", "District", "Settlement", "Street", "Building",
                     "Block", "BuildingUnit"});
    return address;
}

}  // namespace XmlShapes
