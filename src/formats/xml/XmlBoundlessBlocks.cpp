#include "formats/xml/XmlBoundlessBlocks.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>

#include "formats/xml/XmlBlockPlace.h"
#include "formats/xml/XmlSchemaRule.h"
#include "model/xml/XmlArea.h"
#include "platform/text/PlainDecimal.h"
#include "platform/xml/XmlOps.h"

namespace {

const QString kNoPoint = QStringLiteral("нет ни одной точки границы");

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

bool always(const QString&)
{
    return true;
}

bool nought(const QString& text)
{
    const QString trimmed = text.trimmed();
    const std::optional<double> number = PlainDecimal::read(QStringView(trimmed));
    return number && *number == 0;
}

bool noError(const QString& text)
{
    return XmlArea::errorOf(text) == 0;
}

// The measures a land use's block is given whether or not the land use has any (XmlArea):
// the unit of its area, and an area, perimeter or error of none. They are no value of
// the object's.
const struct {
    const char* path;
    bool (*none)(const QString& text);
} kMeasures[] = {
    {"MetricInfo/Area/MeasurementUnit", always},
    {"MetricInfo/Area/Size", nought},
    {"MetricInfo/Perimeter", nought},
    {"MetricInfo/Error", noError},
};

// What of the block says nothing of its object: its boundary, and its measures of none.
std::vector<XmlElem> sayingNothing(XmlElem block, XmlElem boundary)
{
    std::vector<XmlElem> aside{boundary};
    for (const auto& measure : kMeasures) {
        const XmlElem element = XmlOps::selectSingle(block, QLatin1String(measure.path));
        if (element && measure.none(XmlOps::text(element))) aside.push_back(element);
    }
    return aside;
}

// Whether the block holds a text of its object's: a value the user entered, the model
// copied in or a file gave, anywhere but in what says nothing of it.
bool carriesValues(XmlElem block, XmlElem boundary)
{
    return XmlOps::holdsText(block, sayingNothing(block, boundary));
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
    const XmlElem holder = XmlOps::selectSingle(block, QString::fromLatin1(boundary));
    // As the file gave it: without the element, or with it as empty as it is now. One the
    // save emptied, as the user removed the object's points, is the program's.
    if (holder ? doc.keepsWhatFileHeld(holder) : doc.heldByFile(block)) {
        m_boundless.emplace_back(block, QStringLiteral("как и в прочитанном файле"));
        return;
    }
    // What the user entered is worth more than a file the schema passes: an object that
    // carries values is written with them, and the schema's warning names what it lacks.
    if (carriesValues(block, holder)) {
        m_boundless.emplace_back(block, kNoPoint);
        return;
    }
    leaveOutEmpty(block, holder ? holder : block);
}

void XmlBoundlessBlocks::leaveOutEmpty(XmlElem block, XmlElem holder)
{
    // Named while it is in the tree, numbered among the blocks of its kind there.
    const QString named = XmlBlockPlace::ofObject(block);
    const XmlTakenOut::Outcome out = m_taken.takeOut(holder, mayGo);
    if (out.taken() && !XmlOps::isAttached(block)) {
        m_leftOut << named;
        return;
    }
    QString why = kNoPoint;
    if (!out.taken())
        why += QStringLiteral(", а элемент %1 не может быть без %2").arg(XmlOps::name(out.keptBy), XmlOps::name(out.lacking));
    m_boundless.emplace_back(block, why);
}
