/*
 * Keeps new children of WordprocessingML elements in schema order. Each list gives, for one parent
 * element name, the child names in the order the schema wants. ensureChild and copyChild ask
 * placeFor for the first existing element child that ranks after the new one and insert before it,
 * or append when none does. Names are compared with their w: prefix exactly as written, by linear
 * scans over these short lists.
 */
#include "platform/wordproc/OoxmlOrder.h"

#include <initializer_list>
#include <string_view>

namespace OoxmlOrder {
namespace {

using Order = std::initializer_list<std::string_view>;

const Order kParagraph = {"w:pPr"};
const Order kRun = {"w:rPr"};
// Cells and other children of w:tr are not listed, so they rank after both properties and these
// stay at the row's front.
const Order kRow = {"w:tblPrEx", "w:trPr"};
const Order kCell = {"w:tcPr"};
const Order kParagraphProperties = {
    "w:pStyle", "w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:framePr", "w:widowControl", "w:numPr",
    "w:suppressLineNumbers", "w:pBdr", "w:shd", "w:tabs", "w:suppressAutoHyphens", "w:kinsoku", "w:wordWrap",
    "w:overflowPunct", "w:topLinePunct", "w:autoSpaceDE", "w:autoSpaceDN", "w:bidi", "w:adjustRightInd",
    "w:snapToGrid", "w:spacing", "w:ind", "w:contextualSpacing", "w:mirrorIndents", "w:suppressOverlap", "w:jc",
    "w:textDirection", "w:textAlignment", "w:textboxTightWrap", "w:outlineLvl", "w:divId", "w:cnfStyle", "w:rPr",
    "w:sectPr", "w:pPrChange"};
const Order kRunProperties = {
    "w:ins", "w:del", "w:moveFrom", "w:moveTo", "w:rStyle", "w:rFonts", "w:b", "w:bCs", "w:i", "w:iCs", "w:caps",
    "w:smallCaps", "w:strike", "w:dstrike", "w:outline", "w:shadow", "w:emboss", "w:imprint", "w:noProof",
    "w:snapToGrid", "w:vanish", "w:webHidden", "w:color", "w:spacing", "w:w", "w:kern", "w:position", "w:sz",
    "w:szCs", "w:highlight", "w:u", "w:effect", "w:bdr", "w:shd", "w:fitText", "w:vertAlign", "w:rtl", "w:cs",
    "w:em", "w:lang", "w:eastAsianLayout", "w:specVanish", "w:oMath", "w:rPrChange"};
const Order kCellProperties = {
    "w:cnfStyle", "w:tcW", "w:gridSpan", "w:hMerge", "w:vMerge", "w:tcBorders", "w:shd", "w:noWrap", "w:tcMar",
    "w:textDirection", "w:tcFitText", "w:vAlign", "w:hideMark", "w:headers", "w:cellIns", "w:cellDel",
    "w:cellMerge", "w:tcPrChange"};
const Order kCellBorders = {"w:top",    "w:start",   "w:left",    "w:bottom", "w:end",
                            "w:right",  "w:insideH", "w:insideV", "w:tl2br",  "w:tr2bl"};
// Row properties are a choice in any order; only the change record comes last.
const Order kRowProperties = {"w:cnfStyle", "w:divId", "w:gridBefore", "w:gridAfter", "w:wBefore", "w:wAfter",
                              "w:cantSplit", "w:trHeight", "w:tblHeader", "w:tblCellSpacing", "w:jc", "w:hidden",
                              "w:ins", "w:del", "w:trPrChange"};

// An unknown parent gives null, which placeFor turns into inserting before the first element
// child.
const Order* orderOf(const char* parent)
{
    static const std::pair<std::string_view, const Order*> kOrders[] = {
        {"w:p", &kParagraph},        {"w:r", &kRun},           {"w:tr", &kRow},
        {"w:tc", &kCell},            {"w:pPr", &kParagraphProperties}, {"w:rPr", &kRunProperties},
        {"w:tcPr", &kCellProperties}, {"w:tcBorders", &kCellBorders},  {"w:trPr", &kRowProperties},
    };
    for (const auto& [name, order] : kOrders)
        if (name == parent) return order;
    return nullptr;
}

size_t rank(const Order& order, const char* name)
{
    size_t at = 0;
    for (std::string_view known : order) {
        if (known == name) return at;
        ++at;
    }
    // A name not in the list ranks after every listed one; two unknown names rank equal.
    return order.size();
}

pugi::xml_node placeFor(pugi::xml_node parent, const char* name)
{
    const Order* order = orderOf(parent.name());
    // With no order the new child's rank is 0 and any element child counts as later, so the child
    // goes first. Example: a w:pPr holding w:pStyle (rank 0) and w:jc (26) takes a new w:spacing
    // (21) before w:jc.
    const size_t own = order ? rank(*order, name) : 0;
    for (pugi::xml_node child : parent.children()) {
        if (child.type() != pugi::node_element) continue;
        // Equal rank is not later, so a child goes after existing children of its own rank, such
        // as others of the same name.
        if (!order || rank(*order, child.name()) > own) return child;
    }
    return {};
}

}  // namespace

pugi::xml_node ensureChild(pugi::xml_node parent, const char* name)
{
    // The first child of that name is returned as it stands, even if it sits out of order.
    if (pugi::xml_node found = parent.child(name)) return found;
    const pugi::xml_node before = placeFor(parent, name);
    return before ? parent.insert_child_before(name, before) : parent.append_child(name);
}

pugi::xml_node copyChild(pugi::xml_node parent, pugi::xml_node source)
{
    if (!source) return {};
    // There is no check for an existing child of the same name, so a second one can be added after
    // it.
    const pugi::xml_node before = placeFor(parent, source.name());
    return before ? parent.insert_copy_before(source, before) : parent.append_copy(source);
}

}  // namespace OoxmlOrder
