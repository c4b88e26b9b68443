#include "formats/xml/XmlPrune.h"

#include <functional>

#include "formats/xml/XmlPruneBlocks.h"
#include "formats/xml/XmlPruneRules.h"

using namespace XmlPruneRules;

namespace XmlPrune {

namespace {

void eachElement(XmlElem root, const QString& name, const std::function<void(XmlElem)>& rule)
{
    for (const XmlElem element : elementsLastFirst(root, name))
        rule(element);
}

void removeEveryChildless(XmlElem root, const QString& name)
{
    eachElement(root, name, [](XmlElem element) { removeWhen(element, childless(element)); });
}

void removeEveryWithEmptyText(XmlElem root, const QString& name)
{
    eachElement(root, name, [](XmlElem element) { removeWhen(element, emptyText(element)); });
}

void pruneProprietor(XmlElem proprietor)
{
    if (removeWhen(proprietor, childless(proprietor)))
        return;
    for (const XmlElem authentication : all(proprietor, QStringLiteral("Authentication")))
        removeWhen(authentication, childless(authentication));
}

}  // namespace

void pruneTree(XmlDoc& doc)
{
    const XmlElem root = doc.root();
    if (!root)
        return;
    eachElement(root, QStringLiteral("StateActInfo"), XmlPruneBlocks::pruneStateAct);
    eachElement(root, QStringLiteral("ProprietorInfo"), pruneProprietor);
    removeEveryChildless(root, QStringLiteral("ValuationInfo"));
    // The containers are judged after their blocks, so that one whose every block went
    // goes too.
    eachElement(root, QStringLiteral("LeaseInfo"), XmlPruneBlocks::pruneLease);
    removeEveryChildless(root, QStringLiteral("Leases"));
    eachElement(root, QStringLiteral("SubleaseInfo"), XmlPruneBlocks::pruneSublease);
    removeEveryChildless(root, QStringLiteral("Subleases"));
    eachElement(root, QStringLiteral("RestrictionInfo"), XmlPruneBlocks::pruneRestriction);
    removeEveryChildless(root, QStringLiteral("Restrictions"));
    for (const QString& name : {QStringLiteral("ZIP"), QStringLiteral("TaxNumber"), QStringLiteral("EDRPOU"),
                                QStringLiteral("Fax"), QStringLiteral("Email")})
        removeEveryWithEmptyText(root, name);
    XmlPruneBlocks::pruneLegalMode(root);
}

QByteArray prunedBytes(const XmlDoc& finished)
{
    XmlDoc working;
    working.loadTreeOf(finished);
    pruneTree(working);
    return working.saveBytes();
}

}  // namespace XmlPrune
