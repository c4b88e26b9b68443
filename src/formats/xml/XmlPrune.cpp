#include "formats/xml/XmlPrune.h"

#include "formats/xml/XmlPruneBlocks.h"
#include "formats/xml/XmlPruneRules.h"

using namespace XmlPruneRules;

namespace XmlPrune {

namespace {

using Rule = void (*)(XmlElem);

void removeIfChildless(XmlElem element)
{
    removeWhen(element, childless(element));
}

void removeIfTextEmpty(XmlElem element)
{
    removeWhen(element, emptyText(element));
}

void removeIfEmpty(XmlElem element)
{
    removeWhen(element, emptyElement(element));
}

void pruneProprietor(XmlElem proprietor)
{
    if (removeWhen(proprietor, childless(proprietor)))
        return;
    for (const XmlElem authentication : all(proprietor, QStringLiteral("Authentication")))
        removeWhen(authentication, childless(authentication));
}

struct Pass {
    const char* element;
    Rule rule;
};

// The passes in their order; each visits every element of its name. A container is
// judged after its blocks, so that one whose every block went goes too. The elements
// of the last group are made by the reader only to give the editors a place for a
// value; the schema lets them out, but not empty, so an empty one would make a valid
// file invalid.
constexpr Pass kPasses[] = {
    {"StateActInfo", XmlPruneBlocks::pruneStateAct},
    {"ParcelPart", removeIfEmpty},
    {"ProprietorInfo", pruneProprietor},
    {"Proprietors", removeIfChildless},
    {"ValuationInfo", removeIfChildless},
    {"LeaseInfo", XmlPruneBlocks::pruneLease},
    {"Leases", removeIfChildless},
    {"SubleaseInfo", XmlPruneBlocks::pruneSublease},
    {"Subleases", removeIfChildless},
    {"RestrictionInfo", XmlPruneBlocks::pruneRestriction},
    {"Restrictions", removeIfChildless},
    {"ZIP", removeIfTextEmpty},
    {"TaxNumber", removeIfTextEmpty},
    {"EDRPOU", removeIfTextEmpty},
    {"Fax", removeIfTextEmpty},
    {"Email", removeIfTextEmpty},
    {"ParcelAddress", removeIfEmpty},
    {"LocalAuthorityHead", removeIfEmpty},
    {"DKZRHead", removeIfEmpty},
    {"ApprovalActDate", removeIfTextEmpty},
    {"Expertise", removeIfEmpty},
};

// Files written elsewhere spell the expertise authority with a Cyrillic capital А; the
// schema knows only the Latin spelling.
void spellAsSchema(XmlElem root)
{
    for (XmlElem element : elementsLastFirst(root, QStringLiteral("Expertise\u0410uthority")))
        element.set_name("ExpertiseAuthority");
}

}  // namespace

void pruneTree(XmlDoc& doc)
{
    const XmlElem root = doc.root();
    if (!root)
        return;
    spellAsSchema(root);
    for (const Pass& pass : kPasses) {
        for (const XmlElem element : elementsLastFirst(root, QLatin1String(pass.element)))
            pass.rule(element);
    }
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
