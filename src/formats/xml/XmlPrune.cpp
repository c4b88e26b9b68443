#include "formats/xml/XmlPrune.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "formats/xml/XmlPruneBlocks.h"
#include "formats/xml/XmlPruneCandidates.h"
#include "formats/xml/XmlPruneRules.h"
#include "formats/xml/XmlPruneUnfilled.h"
#include "platform/xml/XmlOps.h"
#include "platform/xml/XmlWalk.h"

using namespace XmlPruneRules;

namespace XmlPrune {

namespace {

using Rule = void (*)(XmlRemovalLog&, XmlElem);

void removeIfChildless(XmlRemovalLog& log, XmlElem element)
{
    removeWhen(log, element, childless(element));
}

void removeIfTextEmpty(XmlRemovalLog& log, XmlElem element)
{
    removeWhen(log, element, emptyText(element));
}

// Whether an element named ancestor holds the element.
bool within(XmlElem element, const char* ancestor)
{
    for (XmlElem up = element.parent(); up; up = up.parent())
        if (std::strcmp(up.name(), ancestor) == 0) return true;
    return false;
}

// A neighbour's passport and address are optional, an owner's are not.
void removeIfEmptyAtNeighbour(XmlRemovalLog& log, XmlElem element)
{
    removeWhen(log, element, emptyText(element) && within(element, "AdjacentUnitInfo"));
}

// Settlement and district of the parcel's location are optional names; in an address
// they are required texts.
void removeIfTextEmptyAtLocation(XmlRemovalLog& log, XmlElem element)
{
    removeWhen(log, element, std::strcmp(element.parent().name(), "ParcelLocationInfo") == 0 && emptyText(element));
}

// The chief's qualification is optional, the executor's is not.
void removeIfEmptyAtChief(XmlRemovalLog& log, XmlElem element)
{
    removeWhen(log, element, std::strcmp(element.parent().name(), "Chief") == 0 && emptyText(element));
}

// The skeleton's stand-in for the relation to a settlement, which the schema wants as
// "Urban" or "Rural"; only the parcel editor knows which.
void removeStandIn(XmlRemovalLog& log, XmlElem element)
{
    removeWhen(log, element, emptyText(element));
}

// A proprietor block that holds no text names nobody (an IN4 parcel record without an
// owner still reads as one).
void pruneProprietor(XmlRemovalLog& log, XmlElem proprietor)
{
    if (removeWhen(log, proprietor, emptyText(proprietor)))
        return;
    // A quarter has thousands of owners: their elements are compared by name, not found by a path.
    std::vector<XmlElem> authentications;
    for (XmlElem node = proprietor.first_child(); node; node = XmlWalk::nextInSubtree(node, proprietor)) {
        if (node.type() == pugi::node_element && std::strcmp(node.name(), "Authentication") == 0)
            authentications.push_back(node);
    }
    for (const XmlElem authentication : authentications)
        removeWhen(log, authentication, childless(authentication));
}

struct Pass {
    const char* element;
    Rule rule;
};

// The passes in their order; each visits every element of its name, and its rule takes
// out that element or what lies inside it, nothing else. A container is judged after its
// blocks, so that one whose every block went goes too. The elements
// of the last group are made by the reader or the skeletons only to give the editors a
// place for a value; the schema lets them out, but not empty (an element it requires
// inside them would be empty), so an empty one would make a valid file invalid.
constexpr Pass kPasses[] = {
    {"StateActInfo", XmlPruneBlocks::pruneStateAct},
    {"ParcelPart", removeIfTextEmpty},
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
    {"ParcelAddress", removeIfTextEmpty},
    {"LocalAuthorityHead", removeIfTextEmpty},
    {"DKZRHead", removeIfTextEmpty},
    {"ApprovalActDate", removeIfTextEmpty},
    {"Expertise", removeIfTextEmpty},
    {"RegistrationData", removeIfTextEmpty},
    {"ApprovalInfo", removeIfTextEmpty},
    {"License", removeIfTextEmpty},
    {"Qualification", removeIfEmptyAtChief},
    {"MiddleName", removeIfTextEmpty},
    {"Passport", removeIfEmptyAtNeighbour},
    {"Address", removeIfEmptyAtNeighbour},
    {"AdjacentBoundary", removeIfTextEmpty},
    {"Privilege", removeIfTextEmpty},
    {"ParcelID", removeIfTextEmpty},
    {"Error", removeIfTextEmpty},
    {"Settlement", removeIfTextEmptyAtLocation},
    {"District", removeIfTextEmptyAtLocation},
    {"Urban_Rural", removeStandIn},
    {"RegionalContacts", removeIfTextEmpty},
    {"ExecutivePowerDecision", removeIfTextEmpty},
    {"PropertyAcquisitionJustification", removeIfTextEmpty},
    {"DocumentList", removeIfTextEmpty},
};

constexpr std::size_t kPassCount = std::size(kPasses);

// The names the passes judge, in their order.
constexpr std::array<const char*, kPassCount> kPassNames = [] {
    std::array<const char*, kPassCount> names{};
    for (std::size_t pass = 0; pass < kPassCount; ++pass) names[pass] = kPasses[pass].element;
    return names;
}();

// The first element still in the tree; none when every one went.
XmlElem firstLeft(const std::vector<XmlElem>& elements)
{
    const auto left = std::find_if(elements.begin(), elements.end(), XmlOps::isAttached);
    return left == elements.end() ? XmlElem() : *left;
}

// Removed elements stay in the document (detached), so an element found by the walk
// that an earlier pass took away along with its block is recognised and skipped. The
// elements of a pass are judged last first, so that a block is judged after the blocks
// inside it. A rule takes out only what lies inside the element it judges, and none of
// the elements judged before one in its pass holds it (they come after it in the tree):
// which of a pass's elements are still in the tree is settled once, at the pass's start.
void pruneTree(const XmlPruneCandidates& found, XmlRemovalLog& log)
{
    for (std::size_t pass = 0; pass < kPassCount; ++pass) {
        const std::vector<XmlElem>& elements = found.of(pass);
        const std::vector<char> inTree = XmlOps::attachedEach(elements);
        for (std::size_t k = elements.size(); k-- > 0;) {
            if (inTree[k])
                kPasses[pass].rule(log, elements[k]);
        }
    }
    if (const XmlElem legalMode = firstLeft(found.legalModes()))
        XmlPruneBlocks::pruneLegalMode(log, legalMode);
    XmlPruneUnfilled::prune(log, found.doc(), found.programMade());
}

}  // namespace

XmlPruneCandidates candidates(const XmlDoc& doc)
{
    return XmlPruneCandidates(kPassNames, doc);
}

QByteArray prunedBytes(XmlDoc& finished)
{
    QByteArray bytes;
    whilePruned(finished, [&] { bytes = finished.saveBytes(); });
    return bytes;
}

void whilePruned(XmlDoc& finished, const std::function<void()>& use)
{
    XmlPruneCandidates gathered = candidates(finished);
    gathered.gather(finished.root());
    whilePruned(gathered, use);
}

void whilePruned(const XmlPruneCandidates& gathered, const std::function<void()>& use)
{
    XmlRemovalLog log(&gathered.doc());
    pruneTree(gathered, log);
    use();
}

}  // namespace XmlPrune
