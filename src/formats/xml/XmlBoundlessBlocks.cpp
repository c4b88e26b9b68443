#include "formats/xml/XmlBoundlessBlocks.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "formats/xml/XmlBlockPlace.h"
#include "formats/xml/XmlSchemaRule.h"
#include "platform/xml/XmlOps.h"

namespace {

// The blocks that stand for an object with a boundary, where their boundary lies and the
// lines of their own outline within it (not a hole's).
struct Bounded {
    const char* block;
    const char* boundary;
    const char* lines;
};
constexpr Bounded kParcel{"ParcelInfo", "ParcelMetricInfo/Externals", "ParcelMetricInfo/Externals/Boundary/Lines/Line"};
// A sublease some files wrap in another of its name is one: the outer block, with the
// boundary of the inner one.
constexpr Bounded kBounded[] = {
    {"LandParcelInfo", "MetricInfo/Externals", "MetricInfo/Externals/Boundary/Lines/Line"},
    {"LeaseInfo", "Externals", "Externals/Boundary/Lines/Line"},
    {XmlBlockPlace::kOutermostSublease, ".//Externals", ".//Externals/Boundary/Lines/Line"},
    {"RestrictionInfo", "Externals", "Externals/Boundary/Lines/Line"},
    {"AdjacentUnitInfo", "AdjacentBoundary", "AdjacentBoundary/Lines/Line"},
};

// The name of the blocks of the kind.
std::string_view blockName(const Bounded& bounded)
{
    const std::string_view selected = bounded.block;
    return selected.substr(0, selected.find('['));
}

// Whether an element of that name stands on the way from a block of the kind to its lines:
// the block itself (an inner sublease too), or a step of the way.
bool onTheWay(const Bounded& bounded, std::string_view name)
{
    if (name == blockName(bounded)) return true;
    std::string_view way = bounded.lines;
    for (std::size_t end = 0; end != std::string_view::npos; way.remove_prefix(end + 1)) {
        end = way.find('/');
        if (way.substr(0, end) == name) return true;
    }
    return false;
}

const Bounded* kindOf(XmlElem element)
{
    if (blockName(kParcel) == element.name()) return &kParcel;
    const auto kind = std::find_if(std::begin(kBounded), std::end(kBounded),
                                   [&](const Bounded& each) { return blockName(each) == element.name(); });
    return kind == std::end(kBounded) ? nullptr : &*kind;
}

// The block whose boundary an element would stand on the way to: the nearest one that
// holds it or is it, of a sublease wrapped in another the outer one.
std::pair<XmlElem, const Bounded*> boundedAbove(XmlElem element)
{
    XmlElem above = element;
    const Bounded* kind = nullptr;
    while (above.type() == pugi::node_element && !(kind = kindOf(above))) above = above.parent();
    while (kind && kindOf(above.parent()) == kind && std::strcmp(above.name(), "SubleaseInfo") == 0)
        above = above.parent();
    return {above, kind};
}

// Whether the block's own boundary holds a line.
bool drawn(XmlElem block, const Bounded& bounded)
{
    return XmlOps::selectSingle(block, QString::fromLatin1(bounded.lines));
}

// A block of an object the file can be without, or an element inside one.
bool withinObject(XmlElem element)
{
    for (XmlElem above = element; above.type() == pugi::node_element; above = above.parent())
        if (const Bounded* kind = kindOf(above)) return kind != &kParcel;
    return false;
}

// What may leave the file with a block: the block and what it holds, and a list the
// parcel may be without.
bool mayGo(XmlElem element)
{
    const XmlSchemaRule* rule = XmlSchemaRule::of(element);
    return withinObject(element) || (rule && rule->optional());
}

}  // namespace

XmlBoundlessBlocks::XmlBoundlessBlocks(const XmlDoc& doc, XmlElem parcel)
{
    if (!parcel) return;
    // The parcel never leaves the file: it is what the file describes.
    if (!drawn(parcel, kParcel))
        m_boundless.emplace_back(parcel, QStringLiteral("у участка нет ни одной точки границы"));
    for (const Bounded& bounded : kBounded)
        for (const XmlElem block : XmlOps::selectNodes(parcel, QStringLiteral(".//") + QLatin1String(bounded.block)))
            // A block inside one left out went with it.
            if (XmlOps::isAttached(block) && !drawn(block, bounded)) judge(doc, block, bounded.boundary);
}

QString XmlBoundlessBlocks::whyLacking(XmlElem element, const std::vector<std::string_view>& lacking) const
{
    const auto [block, kind] = boundedAbove(element);
    const auto boundless = std::find_if(m_boundless.begin(), m_boundless.end(),
                                        [&](const auto& each) { return kind && each.first == block; });
    if (boundless == m_boundless.end() || !onTheWay(*kind, element.name())) return {};
    const bool boundary =
        std::any_of(lacking.begin(), lacking.end(), [&](std::string_view name) { return onTheWay(*kind, name); });
    return boundary ? boundless->second : QString();
}

void XmlBoundlessBlocks::judge(const XmlDoc& doc, XmlElem block, const char* boundary)
{
    // Named while it is in the tree, numbered among the blocks of its kind there.
    const QString named = XmlBlockPlace::ofObject(block);
    const XmlElem holder = XmlOps::selectSingle(block, QString::fromLatin1(boundary));
    if (doc.heldByFile(holder ? holder : block)) {
        m_boundless.emplace_back(block, QStringLiteral("как и в прочитанном файле"));
        return;
    }
    const XmlTakenOut::Outcome out = m_taken.takeOut(holder ? holder : block, mayGo);
    if (out.taken() && !XmlOps::isAttached(block)) {
        m_leftOut << named;
        return;
    }
    QString why = QStringLiteral("нет ни одной точки границы");
    if (!out.taken())
        why += QStringLiteral(", а элемент %1 не может быть без %2").arg(XmlOps::name(out.keptBy), XmlOps::name(out.lacking));
    m_boundless.emplace_back(block, why);
}
