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
    {"SubleaseInfo[not(ancestor::SubleaseInfo)]", ".//Externals", ".//Externals/Boundary/Lines/Line"},
    {"RestrictionInfo", "Externals", "Externals/Boundary/Lines/Line"},
    {"AdjacentUnitInfo", "AdjacentBoundary", "AdjacentBoundary/Lines/Line"},
};

// Whether the block's own boundary holds a line.
bool drawn(XmlElem block, const Bounded& bounded)
{
    return XmlOps::selectSingle(block, QString::fromLatin1(bounded.lines));
}

// A block of an object the file can be without, or an element inside one.
bool withinObject(XmlElem element)
{
    static const std::string_view kObjects[] = {"LandParcelInfo", "LeaseInfo", "SubleaseInfo", "RestrictionInfo",
                                                "AdjacentUnitInfo"};
    for (XmlElem above = element; above.type() == pugi::node_element; above = above.parent()) {
        if (std::strcmp(above.name(), "ParcelInfo") == 0) return false;
        if (std::find(std::begin(kObjects), std::end(kObjects), above.name()) != std::end(kObjects)) return true;
    }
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
        m_failing << XmlBlockPlace::ofObject(parcel)
                         + QStringLiteral(" — нет ни одной точки границы, а его граница "
                                          "(ParcelMetricInfo/Externals/Boundary) в файле обязательна");
    for (const Bounded& bounded : kBounded)
        for (const XmlElem block : XmlOps::selectNodes(parcel, QStringLiteral(".//") + QLatin1String(bounded.block)))
            // A block inside one left out went with it.
            if (XmlOps::isAttached(block) && !drawn(block, bounded)) judge(doc, block, bounded.boundary);
}

void XmlBoundlessBlocks::judge(const XmlDoc& doc, XmlElem block, const char* boundary)
{
    const QString named = XmlBlockPlace::ofObject(block);
    const XmlElem holder = XmlOps::selectSingle(block, QString::fromLatin1(boundary));
    if (doc.heldByFile(holder ? holder : block)) {
        m_failing << named + QStringLiteral(" — без границы, как в прочитанном файле");
        return;
    }
    const XmlTakenOut::Outcome out = m_taken.takeOut(holder ? holder : block, mayGo);
    if (out.taken() && !XmlOps::isAttached(block)) {
        m_leftOut << named;
        return;
    }
    QString why = named + QStringLiteral(" — нет ни одной точки границы");
    if (!out.taken())
        why += QStringLiteral(", а элемент %1 не может быть без %2").arg(XmlOps::name(out.keptBy), XmlOps::name(out.lacking));
    m_failing << why;
}
