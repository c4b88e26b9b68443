#include "formats/xml/XmlPruneUnfilled.h"

#include <string_view>

#include "formats/xml/XmlSchemaRule.h"
#include "platform/xml/XmlOps.h"

namespace XmlPruneUnfilled {

namespace {

// A marker says something only when someone chose it: one a reader put in where the
// file had none ("Urban" for a location without its kind) says nothing.
bool chosenMarker(const XmlDoc& doc, XmlElem element, const XmlSchemaRule& rule)
{
    return rule.marker() && doc.nearestPlaceholder(element) != element;
}

bool holdsMarker(const XmlDoc& doc, XmlElem element, const XmlSchemaRule& rule)
{
    for (XmlElem child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const XmlSchemaRule* below = rule.child(child.name());
        if (below && (chosenMarker(doc, child, *below) || holdsMarker(doc, child, *below))) return true;
    }
    return false;
}

// A block that holds a value the model or the file gave it stays, though it lacks a part:
// what it holds would be lost, and it shows what is missing. A block a reader added where
// the file had none goes all the same, so that the file keeps the form it came in.
bool unfilled(const XmlDoc& doc, XmlElem element, const XmlSchemaRule& rule)
{
    const bool standsIn = bool(doc.nearestPlaceholder(element));
    const bool mayGo = rule.optional() || standsIn;
    if (XmlOps::holdsText(element)) return standsIn && rule.lacksRequiredChild(element);
    if (holdsMarker(doc, element, rule)) return mayGo && rule.lacksRequiredChild(element);
    return !chosenMarker(doc, element, rule) && (mayGo || !rule.acceptsEmpty());
}

// A neighbour's block stands for a neighbour of the project: it stays, and so does the
// list that holds it, though nothing is known of the neighbour but that it is there (one
// that came through IN4 without a name), rather than go without a word; one that holds
// neither a value nor a point the save has left out and named, or named as failing the
// schema (XmlBoundlessBlocks).
bool standsForNeighbour(XmlElem element)
{
    const std::string_view name = element.name();
    return name == "AdjacentUnitInfo" || (name == "AdjacentUnits" && element.child("AdjacentUnitInfo"));
}

}  // namespace

void prune(XmlRemovalLog& log, const XmlDoc& doc, const std::vector<XmlPruneCandidates::Placed>& elements)
{
    // Only the passes before took elements out: which are still in the tree is settled once.
    std::vector<XmlElem> placed;
    placed.reserve(elements.size());
    for (const XmlPruneCandidates::Placed& each : elements) placed.push_back(each.element);
    const std::vector<char> inTree = XmlOps::attachedEach(placed);
    for (std::size_t k = elements.size(); k-- > 0;) {
        const XmlElem element = elements[k].element;
        if (inTree[k] && !standsForNeighbour(element) && unfilled(doc, element, *elements[k].rule)) log.remove(element);
    }
}

}  // namespace XmlPruneUnfilled
