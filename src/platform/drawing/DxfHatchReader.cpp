/*
 * Builds a CadHatch from a HATCH body, or gives nullptr when the groups do not follow the order it
 * expects. Cursor walks the body tags in order, and a read takes a tag only when its code matches.
 * read walks the groups in this order: elevation, extrusion, name, loops, pattern type, angle and
 * scale, the skipped pattern lines, and the seed points. It then requires that every tag has been
 * consumed.
 */
#include "platform/drawing/DxfHatchReader.h"

#include <numbers>
#include <optional>

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadHatch.h"

namespace DxfHatchReader {

namespace {

// Walks the hatch's groups in their order; a missing or unexpected group ends the walk.
class Cursor {
public:
    Cursor(const DxfReadContext& context, const std::vector<const DxfRawTag*>& body) : m_c(context), m_body(body) {}

    bool at(int code) const { return m_next < m_body.size() && m_body[m_next]->code == code; }
    bool done() const { return m_next >= m_body.size(); }
    // When the code does not match, this gives nullptr and the cursor does not advance, so
    // optional groups can be probed.
    const DxfRawTag* take(int code)
    {
        if (!at(code)) return nullptr;
        return m_body[m_next++];
    }
    std::optional<double> real(int code)
    {
        const DxfRawTag* tag = take(code);
        return tag ? std::optional<double>(m_c.real(*tag)) : std::nullopt;
    }
    std::optional<int> integer(int code)
    {
        const DxfRawTag* tag = take(code);
        return tag ? std::optional<int>(m_c.integer(*tag)) : std::nullopt;
    }
    void skip(int code)
    {
        while (at(code)) ++m_next;
    }

private:
    const DxfReadContext& m_c;
    const std::vector<const DxfRawTag*>& m_body;
    size_t m_next = 0;
};

std::optional<std::vector<PolyVertex>> polylinePath(Cursor& in)
{
    // 73 is consumed but not used. A 42 is taken only when 72 is nonzero, and a missing one gives
    // bulge 0.
    const auto bulged = in.integer(72);
    in.integer(73);
    const auto count = in.integer(93);
    if (!bulged || !count || *count < 0) return std::nullopt;
    std::vector<PolyVertex> vertices;
    for (int i = 0; i < *count; ++i) {
        const auto x = in.real(10);
        const auto y = in.real(20);
        if (!x || !y) return std::nullopt;
        const auto bulge = *bulged ? in.real(42) : std::optional<double>(0.0);
        vertices.push_back({*x, *y, bulge.value_or(0.0)});
    }
    return vertices;
}

// Straight edges that follow each other end to start.
std::optional<std::vector<PolyVertex>> edgePath(Cursor& in)
{
    // Only line edges (type 1) are accepted. Each start must equal the previous end exactly. Only
    // the starts are stored: edges (0,0)-(1,0) and (1,0)-(1,1) give the vertices (0,0) and (1,0).
    const auto count = in.integer(93);
    if (!count || *count < 1) return std::nullopt;
    std::vector<PolyVertex> vertices;
    std::optional<QPointF> lastEnd;
    for (int i = 0; i < *count; ++i) {
        const auto type = in.integer(72);
        const auto x1 = in.real(10), y1 = in.real(20), x2 = in.real(11), y2 = in.real(21);
        if (type != 1 || !x1 || !y1 || !x2 || !y2) return std::nullopt;
        if (lastEnd && (lastEnd->x() != *x1 || lastEnd->y() != *y1)) return std::nullopt;
        vertices.push_back({*x1, *y1});
        lastEnd = QPointF(*x2, *y2);
    }
    return vertices;
}

std::optional<std::vector<CadHatch::Loop>> loops(Cursor& in)
{
    const auto count = in.integer(91);
    if (!count || *count < 0) return std::nullopt;
    std::vector<CadHatch::Loop> out;
    for (int i = 0; i < *count; ++i) {
        const auto flags = in.integer(92);
        if (!flags) return std::nullopt;
        // Bit 2 picks the polyline form. A path with fewer than two vertices fails the whole
        // hatch. The bit is cleared before the loop is stored.
        const auto path = (*flags & 2) ? polylinePath(in) : edgePath(in);
        if (!path || path->size() < 2) return std::nullopt;
        const auto sources = in.integer(97);
        // The source handles are consumed and dropped. A missing 330 does not fail here.
        for (int s = 0; s < sources.value_or(0); ++s) in.take(330);
        out.push_back({*path, *flags & ~2});
    }
    return out;
}

// The pattern's own line definitions are left out: the engine writes those of its table.
bool skipPatternLines(Cursor& in)
{
    const auto lines = in.integer(78);
    for (int i = 0; i < lines.value_or(0); ++i) {
        // Every pattern line needs 53, 43, 44, 45 and 46 in that order, followed by as many 49s as
        // its 79 says.
        for (int code : {53, 43, 44, 45, 46})
            if (!in.take(code)) return false;
        const auto dashes = in.integer(79);
        for (int d = 0; d < dashes.value_or(0); ++d)
            if (!in.take(49)) return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<CadEntity> read(const DxfReadContext& context, const std::vector<const DxfRawTag*>& body)
{
    Cursor in(context, body);
    // Only the 100 markers at the start are skipped. A 100 marker elsewhere leaves a tag
    // unconsumed, and read then gives nullptr.
    in.skip(100);
    // Missing coordinates default to 0, except the extrusion's z, which defaults to 1.
    CadPoint elevation{in.real(10).value_or(0), in.real(20).value_or(0), in.real(30).value_or(0)};
    CadPoint extrusion{in.real(210).value_or(0), in.real(220).value_or(0), in.real(230).value_or(1)};
    const DxfRawTag* name = in.take(2);
    in.integer(70);
    const auto associative = in.integer(71);
    const auto loopList = loops(in);
    in.integer(75);
    const auto type = in.integer(76);
    // The file holds degrees, and the hatch is given radians.
    const double angle = in.real(52).value_or(0.0) * std::numbers::pi / 180.0;
    const double scale = in.real(41).value_or(1.0);
    in.integer(77);
    if (!name || !loopList || !type || !skipPatternLines(in)) return nullptr;
    // 47 is consumed and dropped.
    in.real(47);
    const auto seeds = in.integer(98);
    for (int s = 0; s < seeds.value_or(0); ++s) {
        in.real(10);
        in.real(20);
    }
    // Any tag left over means the body had groups this reader does not know.
    if (!in.done()) return nullptr;
    // The pattern type is taken from 76 and the associative flag from 71.
    auto hatch = std::make_shared<CadHatch>(context.document, *type, context.text(*name), associative.value_or(0) != 0);
    hatch->restoreLoops(*loopList);
    hatch->restorePattern(scale, angle);
    hatch->elevation = elevation.z;
    hatch->extrusion = extrusion;
    return hatch;
}

}  // namespace DxfHatchReader
