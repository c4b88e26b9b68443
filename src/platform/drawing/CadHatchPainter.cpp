/*
 * Paints a hatch with a QPainter in screen coordinates. draw first rebuilds the loop outline in
 * m_path. It then chooses one of three results: a solid fill when the pattern has no line
 * families, a pale fill when any family's spacing comes out under three pixels, or the pattern's
 * lines clipped to the loops. For the lines, the hatch's extents are narrowed to the visible
 * window, and drawFamily steps each family's parallel lines across that area. m_path is rebuilt on
 * every draw, so nothing carries over between hatches.
 */
#include "platform/drawing/CadHatchPainter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/drawing/CadHatch.h"
#include "platform/drawing/CadViewport.h"

namespace {

// If any single family's on-screen spacing falls below this many pixels, the whole hatch is shown
// as a pale fill.
constexpr double DensestPixels = 3.0;
constexpr int PaleAlpha = 90;

struct Direction {
    double cosine;
    double sine;
};

Direction direction(double degrees)
{
    const double radians = degrees * M_PI / 180.0;
    return {std::cos(radians), std::sin(radians)};
}

// The corners' range along the unit vector, from the point.
std::pair<double, double> span(const CadBox& box, double fromX, double fromY, double ux, double uy)
{
    // Start values that any real corner replaces on the first comparison.
    double low = 1e300, high = -1e300;
    for (const double x : {box.min.x, box.max.x})
        for (const double y : {box.min.y, box.max.y}) {
            // Projects each plan corner onto the unit vector. For a box (0,0)–(10,5) seen from
            // (0,0) with u = (1,0), this gives low 0 and high 10.
            const double along = (x - fromX) * ux + (y - fromY) * uy;
            low = std::min(low, along);
            high = std::max(high, along);
        }
    return {low, high};
}

}  // namespace

void CadHatchPainter::draw(QPainter& painter, const CadHatch& hatch, const CadViewport& viewport, const QColor& colour)
{
    buildPath(hatch, viewport);
    if (hatch.isSolid()) {
        painter.fillPath(m_path, colour);
        return;
    }
    if (tooDense(hatch, viewport)) {
        QColor pale = colour;
        pale.setAlpha(PaleAlpha);
        painter.fillPath(m_path, pale);
        return;
    }
    CadBox area = hatch.extents();
    const CadBox window = viewport.visibleBox();
    // Narrowed to the visible window so that lines are only generated where they can be seen; z is
    // set to 0 because only plan coordinates are used.
    area.min = {std::max(area.min.x, window.min.x), std::max(area.min.y, window.min.y), 0.0};
    area.max = {std::min(area.max.x, window.max.x), std::min(area.max.y, window.max.y), 0.0};
    painter.save();
    // IntersectClip keeps any clip the painter already has; save and restore remove this clip once
    // the families are drawn.
    painter.setClipPath(m_path, Qt::IntersectClip);
    for (const HatchPatternLine& family : hatch.patternLines()) drawFamily(painter, family, hatch, area, viewport);
    painter.restore();
}

void CadHatchPainter::buildPath(const CadHatch& hatch, const CadViewport& viewport)
{
    m_path.clear();
    // Under the odd-even rule, a loop nested inside another loop is left unfilled whatever the
    // direction of its vertices.
    m_path.setFillRule(Qt::OddEvenFill);
    for (const CadHatch::Loop& loop : hatch.loops()) {
        const std::vector<QPointF> points = PolylinePath::points(loop.vertices, true);
        if (points.empty()) continue;
        m_path.moveTo(viewport.toScreen(points[0].x(), points[0].y()));
        for (size_t i = 1; i < points.size(); ++i) m_path.lineTo(viewport.toScreen(points[i].x(), points[i].y()));
        m_path.closeSubpath();
    }
}

bool CadHatchPainter::tooDense(const CadHatch& hatch, const CadViewport& viewport) const
{
    const auto& families = hatch.patternLines();
    return std::any_of(families.begin(), families.end(), [&](const HatchPatternLine& family) {
        // Spacing 0.125 at hatch scale 1 and viewport scale 20 gives 2.5, which is below 3, so the
        // hatch is drawn pale.
        return std::abs(family.spacing) * hatch.PatternScale() * viewport.scale() < DensestPixels;
    });
}

// The lines of one family over the area: the pattern's angle, base point and offsets turn
// and grow with the hatch's own. The engine's patterns are continuous lines.
void CadHatchPainter::drawFamily(QPainter& painter, const HatchPatternLine& family, const CadHatch& hatch,
                                 const CadBox& area, const CadViewport& viewport)
{
    const double scale = hatch.PatternScale();
    // The hatch's angle is in radians and the families' angles are in degrees. The hatch turn
    // rotates both the line direction and the base point.
    const double turn = hatch.PatternAngle() * 180.0 / M_PI;
    const Direction along = direction(family.angle + turn), base = direction(turn);
    const double baseX = scale * (family.baseX * base.cosine - family.baseY * base.sine);
    const double baseY = scale * (family.baseX * base.sine + family.baseY * base.cosine);
    const double spacing = scale * family.spacing;
    const double shift = scale * family.shift;
    // With zero spacing the division below has no meaning, so the family draws nothing.
    if (spacing == 0.0) return;
    // Projecting the area onto the normal (-sin, cos) gives the range of offsets from the base
    // line that cross the area. Horizontal lines with spacing 2 and base (0,0) over y 3..9 give
    // offsets 3 and 9, so k runs from ceil(1.5)=2 to floor(4.5)=4.
    const auto [first, last] = span(area, baseX, baseY, -along.sine, along.cosine);
    // min and max are used because a negative spacing reverses the sign of both quotients.
    const long lowest = long(std::ceil(std::min(first / spacing, last / spacing)));
    const long highest = long(std::floor(std::max(first / spacing, last / spacing)));
    for (long k = lowest; k <= highest; ++k) {
        // Line k is the base point moved k times by shift along the line and by spacing across it,
        // so shift staggers successive lines along their own direction.
        const double x = baseX + k * (shift * along.cosine - spacing * along.sine);
        const double y = baseY + k * (shift * along.sine + spacing * along.cosine);
        // Each line's ends come from the corners' range along the line itself, so every segment
        // spans the area and the clip path trims it to the loops.
        const auto [from, to] = span(area, x, y, along.cosine, along.sine);
        painter.drawLine(viewport.toScreen(x + from * along.cosine, y + from * along.sine),
                         viewport.toScreen(x + to * along.cosine, y + to * along.sine));
    }
}
