#include "formats/xml/XmlPrune.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "formats/xml/XmlPruneBlocks.h"
#include "formats/xml/XmlPruneRules.h"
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

void removeIfEmpty(XmlRemovalLog& log, XmlElem element)
{
    removeWhen(log, element, emptyElement(element));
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
    removeWhen(log, element, within(element, "AdjacentUnitInfo") && emptyElement(element));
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
    removeWhen(log, element, std::strcmp(element.parent().name(), "Chief") == 0 && emptyElement(element));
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
    if (removeWhen(log, proprietor, emptyElement(proprietor)))
        return;
    for (const XmlElem authentication : all(proprietor, QStringLiteral("Authentication")))
        removeWhen(log, authentication, childless(authentication));
}

struct Pass {
    const char* element;
    Rule rule;
};

// The passes in their order; each visits every element of its name. A container is
// judged after its blocks, so that one whose every block went goes too. The elements
// of the last group are made by the reader or the skeletons only to give the editors a
// place for a value; the schema lets them out, but not empty (an element it requires
// inside them would be empty), so an empty one would make a valid file invalid.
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
    {"RegistrationData", removeIfEmpty},
    {"ApprovalInfo", removeIfEmpty},
    {"License", removeIfEmpty},
    {"Qualification", removeIfEmptyAtChief},
    {"MiddleName", removeIfTextEmpty},
    {"Passport", removeIfEmptyAtNeighbour},
    {"Address", removeIfEmptyAtNeighbour},
    {"AdjacentBoundary", removeIfEmpty},
    {"Privilege", removeIfEmpty},
    {"ParcelID", removeIfTextEmpty},
    {"Error", removeIfTextEmpty},
    {"Settlement", removeIfTextEmptyAtLocation},
    {"District", removeIfTextEmptyAtLocation},
    {"Urban_Rural", removeStandIn},
    {"RegionalContacts", removeIfEmpty},
    {"ExecutivePowerDecision", removeIfEmpty},
    {"PropertyAcquisitionJustification", removeIfEmpty},
    {"DocumentList", removeIfTextEmpty},
};

constexpr std::size_t kPassCount = std::size(kPasses);

// The pass that judges elements of this name; kPassCount for none.
std::size_t passOf(const char* name)
{
    for (std::size_t pass = 0; pass < kPassCount; ++pass) {
        if (name[0] == kPasses[pass].element[0] && std::strcmp(name, kPasses[pass].element) == 0)
            return pass;
    }
    return kPassCount;
}

// Files written elsewhere spell the expertise authority with a Cyrillic capital А; the
// schema knows only the Latin spelling.
void spellAsSchema(XmlElem element)
{
    if (std::strcmp(element.name(), "Expertise\u0410uthority") == 0)
        element.set_name("ExpertiseAuthority");
}

// The schema knows no attribute; files written elsewhere carry some of their own
// ("object_id"). Namespace declarations and the schema instance's attributes stay.
void dropForeignAttributes(XmlElem element)
{
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;) {
        const pugi::xml_attribute next = attribute.next_attribute();
        const char* name = attribute.name();
        const bool kept = std::strncmp(name, "xmlns", 5) == 0 || std::strncmp(name, "xsi:", 4) == 0;
        if (!kept) element.remove_attribute(attribute);
        attribute = next;
    }
}

// The point and line lists hold only the metric, where no pass finds anything to judge;
// on a large quarter they are most of the tree.
bool holdsMetricOnly(XmlElem element)
{
    return (std::strcmp(element.name(), "PointInfo") == 0 || std::strcmp(element.name(), "Polyline") == 0)
           && std::strcmp(element.parent().name(), "MetricInfo") == 0;
}

// Every element some pass judges, by pass, in document order, and the legal modes below
// root: one walk of the tree serves all the passes.
class PassElements {
public:
    explicit PassElements(XmlElem root)
    {
        for (XmlElem node = root; node;) {
            const bool element = node.type() == pugi::node_element;
            if (element) take(node);
            node = element && holdsMetricOnly(node) ? XmlWalk::nextAfterSubtree(node, root)
                                                    : XmlWalk::nextInSubtree(node, root);
        }
    }

    const std::vector<XmlElem>& of(std::size_t pass) const { return m_elements[pass]; }
    const std::vector<XmlElem>& legalModes() const { return m_legalModes; }

private:
    void take(XmlElem element)
    {
        spellAsSchema(element);
        dropForeignAttributes(element);
        if (const std::size_t pass = passOf(element.name()); pass < kPassCount)
            m_elements[pass].push_back(element);
        else if (std::strcmp(element.name(), "LegalModeInfo") == 0)
            m_legalModes.push_back(element);
    }

    std::array<std::vector<XmlElem>, kPassCount> m_elements;
    std::vector<XmlElem> m_legalModes;
};

// The first element still in the tree; none when every one went.
XmlElem firstLeft(const std::vector<XmlElem>& elements)
{
    const auto left = std::find_if(elements.begin(), elements.end(), XmlOps::isAttached);
    return left == elements.end() ? XmlElem() : *left;
}

// Removed elements stay in the document (detached), so an element found by the walk
// that an earlier pass took away along with its block is recognised and skipped. The
// elements of a pass are judged last first, so that a block is judged after the blocks
// inside it.
void pruneTree(XmlElem root, XmlRemovalLog& log)
{
    const PassElements found(root);
    for (std::size_t pass = 0; pass < kPassCount; ++pass) {
        const std::vector<XmlElem>& elements = found.of(pass);
        for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
            if (XmlOps::isAttached(*element))
                kPasses[pass].rule(log, *element);
        }
    }
    if (const XmlElem legalMode = firstLeft(found.legalModes()))
        XmlPruneBlocks::pruneLegalMode(log, legalMode);
}

}  // namespace

QByteArray prunedBytes(XmlDoc& finished)
{
    QByteArray bytes;
    whilePruned(finished, [&] { bytes = finished.saveBytes(); });
    return bytes;
}

void whilePruned(XmlDoc& finished, const std::function<void()>& use)
{
    XmlRemovalLog log;
    pruneTree(finished.root(), log);
    use();
}

}  // namespace XmlPrune
