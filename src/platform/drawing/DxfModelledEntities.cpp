/*
 * Turns the type-specific groups of LINE, CIRCLE, POINT, TEXT and LWPOLYLINE records into the
 * engine's entities, and hands HATCH to DxfHatchReader. Each reader walks the groups once and lets
 * Shared, setCoordinate and the marker test claim what they know. It returns nullptr at the first
 * group none of them claims, so the caller keeps the record as read. A group that should be a
 * number but is not makes c.real or c.integer throw DxfReadFault instead. Thickness and extrusion
 * go onto the finished entity last, through Shared::apply.
 */
#include "platform/drawing/DxfModelledEntities.h"

#include <numbers>

#include "platform/drawing/CadCircle.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadLine.h"
#include "platform/drawing/CadPointEntity.h"
#include "platform/drawing/CadPolyline.h"
#include "platform/drawing/CadText.h"
#include "platform/drawing/DxfHatchReader.h"

namespace DxfModelledEntities {

namespace {

using Body = std::vector<const DxfRawTag*>;

// Angles of groups 50 and 51 are read in degrees and stored in radians: 90 becomes pi / 2.
constexpr double RadiansPerDegree = std::numbers::pi / 180.0;

// Thickness and extrusion, which every modelled type may carry.
struct Shared {
    double thickness = 0.0;
    // Unit z, kept when the record has no 210, 220 or 230 group.
    CadPoint extrusion{0.0, 0.0, 1.0};

    // True when the group was consumed; false lets the caller try its other handlers.
    bool take(const DxfReadContext& c, const DxfRawTag& tag)
    {
        switch (tag.code) {
        case 39: thickness = c.real(tag); return true;
        case 210: extrusion.x = c.real(tag); return true;
        case 220: extrusion.y = c.real(tag); return true;
        case 230: extrusion.z = c.real(tag); return true;
        default: return false;
        }
    }
    void apply(CadEntity& entity) const
    {
        entity.thickness = thickness;
        entity.extrusion = extrusion;
    }
};

// Fills one point from a group triple: base 10 takes codes 10, 20 and 30 as x, y and z; base 11
// takes 11, 21 and 31.
bool setCoordinate(const DxfReadContext& c, const DxfRawTag& tag, int base, CadPoint& point)
{
    if (tag.code == base) point.x = c.real(tag);
    else if (tag.code == base + 10) point.y = c.real(tag);
    else if (tag.code == base + 20) point.z = c.real(tag);
    else return false;
    return true;
}

bool isMarker(const DxfRawTag& tag, const char* name)
{
    // A marker of the expected name is accepted and ignored; a marker of any other name is left
    // unclaimed, which sends the reader to nullptr.
    return tag.code == 100 && tag.value == name;
}

std::shared_ptr<CadEntity> readLine(const DxfReadContext& c, const Body& body)
{
    CadPoint start, end;
    Shared shared;
    for (const DxfRawTag* tag : body)
        if (!isMarker(*tag, "AcDbLine") && !shared.take(c, *tag) && !setCoordinate(c, *tag, 10, start)
            && !setCoordinate(c, *tag, 11, end))
            return nullptr;
    auto line = std::make_shared<CadLine>(c.document, start, end);
    shared.apply(*line);
    return line;
}

std::shared_ptr<CadEntity> readCircle(const DxfReadContext& c, const Body& body)
{
    CadPoint centre;
    double radius = 0.0;
    Shared shared;
    for (const DxfRawTag* tag : body) {
        // A CIRCLE without a 40 group gets radius 0.
        if (tag->code == 40) radius = c.real(*tag);
        else if (!isMarker(*tag, "AcDbCircle") && !shared.take(c, *tag) && !setCoordinate(c, *tag, 10, centre))
            return nullptr;
    }
    auto circle = std::make_shared<CadCircle>(c.document, centre, radius);
    shared.apply(*circle);
    return circle;
}

// The angle of the point's own x axis (group 50) is not modelled: such a point is kept as read.
std::shared_ptr<CadEntity> readPoint(const DxfReadContext& c, const Body& body)
{
    CadPoint location;
    Shared shared;
    for (const DxfRawTag* tag : body)
        if (!isMarker(*tag, "AcDbPoint") && !shared.take(c, *tag) && !setCoordinate(c, *tag, 10, location))
            return nullptr;
    auto point = std::make_shared<CadPointEntity>(c.document, location);
    shared.apply(*point);
    return point;
}

struct TextFields {
    QString text;
    CadPoint insertion, alignment;
    bool alignmentGiven = false;
    double height = 0.0, rotation = 0.0, factor = 1.0, oblique = 0.0;
    QString style = QStringLiteral("Standard");
    int generation = 0, horizontal = 0, vertical = 0;
    Shared shared;

    bool take(const DxfReadContext& c, const DxfRawTag& tag)
    {
        switch (tag.code) {
        case 1: text = c.text(tag); return true;
        case 7: style = c.text(tag); return true;
        case 40: height = c.real(tag); return true;
        case 41: factor = c.real(tag); return true;
        case 50: rotation = c.real(tag) * RadiansPerDegree; return true;
        case 51: oblique = c.real(tag) * RadiansPerDegree; return true;
        case 71: generation = c.integer(tag); return true;
        case 72: horizontal = c.integer(tag); return true;
        case 73: vertical = c.integer(tag); return true;
        // Claimed here rather than in the default branch so that its presence is noted: without
        // any 11, 21 or 31 the alignment point is taken to be the insertion point.
        case 11: case 21: case 31: alignmentGiven = true; return setCoordinate(c, tag, 11, alignment);
        default: return isMarker(tag, "AcDbText") || shared.take(c, tag) || setCoordinate(c, tag, 10, insertion);
        }
    }
};

std::shared_ptr<CadEntity> readText(const DxfReadContext& c, const Body& body)
{
    TextFields f;
    for (const DxfRawTag* tag : body)
        if (!f.take(c, *tag)) return nullptr;
    // Justifications outside 0..5 horizontally or 0..3 vertically are not modelled, so such a text
    // is kept as read.
    if (f.horizontal < 0 || f.horizontal > 5 || f.vertical < 0 || f.vertical > 3) return nullptr;
    auto text = std::make_shared<CadText>(c.document, f.text, f.insertion, f.height);
    // An empty style name falls back to "Standard", the same as a text without group 7.
    text->restoreStyle(c.document.TextStyles().insert(f.style.isEmpty() ? QStringLiteral("Standard") : f.style));
    text->restorePlacement(f.insertion, f.alignmentGiven ? f.alignment : f.insertion, f.horizontal, f.vertical);
    text->restoreShape(f.rotation, f.factor, f.oblique);
    text->generationFlags = f.generation;
    f.shared.apply(*text);
    return text;
}

std::shared_ptr<CadEntity> readPolyline(const DxfReadContext& c, const Body& body)
{
    std::vector<PolyVertex> vertices;
    int flags = 0;
    double width = 0.0, elevation = 0.0;
    Shared shared;
    for (const DxfRawTag* tag : body) {
        switch (tag->code) {
        // Each 10 group starts a new vertex, and the 20, 40, 41 and 42 groups after it belong to
        // that vertex. One of them before any 10 means the record is kept as read.
        case 10: vertices.push_back({c.real(*tag)}); break;
        case 20: if (vertices.empty()) return nullptr; vertices.back().y = c.real(*tag); break;
        case 40: if (vertices.empty()) return nullptr; vertices.back().startWidth = c.real(*tag); break;
        case 41: if (vertices.empty()) return nullptr; vertices.back().endWidth = c.real(*tag); break;
        case 42: if (vertices.empty()) return nullptr; vertices.back().bulge = c.real(*tag); break;
        case 70: flags = c.integer(*tag); break;
        case 43: width = c.real(*tag); break;
        case 38: elevation = c.real(*tag); break;
        case 90: case 91: break;  // the count follows from the vertices; vertex identifiers are not kept
        default: if (!isMarker(*tag, "AcDbPolyline") && !shared.take(c, *tag)) return nullptr;
        }
    }
    auto polyline = std::make_shared<CadPolyline>(c.document, std::move(vertices), elevation);
    // Bit 1 of group 70 goes to restore with the width, and the other bits are stored apart: flags
    // 129 give restore(true, width) and plineFlags 128.
    polyline->restore(flags & 1, width);
    polyline->plineFlags = flags & ~1;
    shared.apply(*polyline);
    return polyline;
}

}  // namespace

std::shared_ptr<CadEntity> read(const DxfReadContext& context, const QString& type, const Body& body)
{
    // Types are matched case-sensitively, and any other type gives nullptr.
    if (type == QLatin1String("LINE")) return readLine(context, body);
    if (type == QLatin1String("CIRCLE")) return readCircle(context, body);
    if (type == QLatin1String("POINT")) return readPoint(context, body);
    if (type == QLatin1String("TEXT")) return readText(context, body);
    if (type == QLatin1String("LWPOLYLINE")) return readPolyline(context, body);
    if (type == QLatin1String("HATCH")) return DxfHatchReader::read(context, body);
    return nullptr;
}

}  // namespace DxfModelledEntities
