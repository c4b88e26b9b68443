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

void pruneProprietor(XmlRemovalLog& log, XmlElem proprietor)
{
    if (removeWhen(log, proprietor, childless(proprietor)))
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
    XmlRemovalLog log;
    pruneTree(finished.root(), log);
    return finished.saveBytes();
}

}  // namespace XmlPrune
