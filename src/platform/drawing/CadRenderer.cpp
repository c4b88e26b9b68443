/*
 * Paints a drawing's model-space entities through a QPainter. render first brings a cached list of
 * entity boxes up to date with the drawing's revision, then walks that list in model-space order.
 * It skips entities on hidden layers and those whose box misses the widened visible window. For
 * each remaining entity it sets a shared pen from the resolved colour and lineweight, then either
 * draws one pixel for a sub-pixel entity or picks a drawing routine by type. The pen cache and the
 * point buffer are members shared by all these calls.
 */
#include "platform/drawing/CadRenderer.h"

#include <QPainter>
#include <algorithm>

#include "platform/drawing/AciColors.h"
#include "platform/drawing/CadCircle.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadForeignEntity.h"
#include "platform/drawing/CadHatch.h"
#include "platform/drawing/CadLayer.h"
#include "platform/drawing/CadLine.h"
#include "platform/drawing/CadPointEntity.h"
#include "platform/drawing/CadPolyline.h"
#include "platform/drawing/CadText.h"
#include "platform/drawing/CadViewport.h"

namespace {

constexpr int DefaultLineweight = 25;  // hundredths of a millimetre
// There are 96 pixels in an inch and 2540 hundredths of a millimetre in an inch, so the default 25
// gives about 0.94 pixels, which lineweightPixels raises to 1.
constexpr double PixelsPerHundredth = 96.0 / 2540.0;
// Around an entity's box, what its pen may reach beyond it.
constexpr double PenReach = 4.0;
// Screen pixels of a point object's dot.
constexpr double PointRadius = 2.0;

int colourIndexOf(const CadEntity& entity)
{
    // Colour 256 makes the entity take its layer's colour.
    return entity.Color() == 256 ? entity.layerRecord().Color() : entity.Color();
}

double lineweightPixels(const CadEntity& entity)
{
    // Lineweight -1 takes the layer's value, and any other negative value falls back to the
    // default; 50 gives about 1.89 pixels.
    int weight = entity.Lineweight() == -1 ? entity.layerRecord().Lineweight() : entity.Lineweight();
    if (weight < 0) weight = DefaultLineweight;
    return std::max(1.0, weight * PixelsPerHundredth);
}

}  // namespace

CadRenderer::CadRenderer(const QColor& foreground) : m_foreground(foreground) {}

void CadRenderer::render(const CadDocument& drawing, const CadViewport& viewport, QPainter& painter)
{
    refreshBoxes(drawing);
    // The pen reach is in pixels, so it is divided by the scale to get drawing units: at 2 pixels
    // per unit the window grows by 2 units on each side.
    const CadBox window = viewport.visibleBox().grown(PenReach / viewport.scale());
    // No lineweight is under 1 pixel, so a width of -1 forces the first usePen of this paint to
    // set a fresh pen on this painter.
    m_penWidth = -1.0;
    m_painted = 0;
    painter.setBrush(Qt::NoBrush);
    for (const Boxed& boxed : m_boxes) {
        if (!boxed.entity->layerRecord().isVisible() || !window.overlaps2d(boxed.box)) continue;
        usePen(painter, *boxed.entity);
        // A point object has no size; its dot is drawn at a size of its own.
        if (isDot(boxed.box, viewport.scale()) && !dynamic_cast<const CadPointEntity*>(boxed.entity))
            painter.drawPoint(viewport.toScreen(boxed.box.min.x, boxed.box.min.y));
        else
            draw(painter, *boxed.entity, viewport);
        // This counts every entity that passed the layer and window test, even one whose type draw
        // does not match.
        ++m_painted;
    }
}

// Boxes are measured once per change of the drawing: a text's box needs its font.
void CadRenderer::refreshBoxes(const CadDocument& drawing)
{
    // The weak pointer makes a destroyed drawing at the same address miss, because lock then
    // returns null; a new revision also rebuilds the list.
    if (m_boxesOf.lock().get() == &drawing && m_boxesRevision == drawing.revision()) return;
    m_boxes.clear();
    for (const auto& entity : drawing.ModelSpace().entities()) {
        CadBox box;
        try {
            box = entity->extents();
        } catch (const CadError&) {
            // An entity whose extents cannot be measured is not painted until the next rebuild.
            continue;
        }
        if (!box.isEmpty()) m_boxes.push_back({entity.get(), box});
    }
    m_boxesOf = drawing.weak_from_this();
    m_boxesRevision = drawing.revision();
}

bool CadRenderer::isDot(const CadBox& box, double scale) const
{
    // Both sides must be under a pixel: a box of 0.3 by 0.2 units at 2 pixels per unit is 0.6 by
    // 0.4 pixels and becomes a dot, while a thin 10-unit line stays a line.
    return (box.max.x - box.min.x) * scale < 1.0 && (box.max.y - box.min.y) * scale < 1.0;
}

// A pen is made only when the colour or the width changes: entities of one layer share it.
void CadRenderer::usePen(QPainter& painter, const CadEntity& entity)
{
    const QColor colour = AciColors::colour(colourIndexOf(entity), m_foreground);
    const double width = lineweightPixels(entity);
    // m_penWidth is -1 at the start of render and after drawPolyline widens the pen, so in those
    // cases a new pen is always set.
    if (colour == m_penColour && width == m_penWidth) return;
    m_penColour = colour;
    m_penWidth = width;
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
}

void CadRenderer::draw(QPainter& painter, const CadEntity& entity, const CadViewport& viewport)
{
    if (const auto* polyline = dynamic_cast<const CadPolyline*>(&entity))
        drawPolyline(painter, *polyline, viewport);
    else if (const auto* line = dynamic_cast<const CadLine*>(&entity))
        drawLine(painter, *line, viewport);
    else if (const auto* circle = dynamic_cast<const CadCircle*>(&entity))
        drawCircle(painter, *circle, viewport);
    else if (const auto* point = dynamic_cast<const CadPointEntity*>(&entity))
        drawPoint(painter, *point, viewport);
    else if (const auto* text = dynamic_cast<const CadText*>(&entity))
        m_texts.draw(painter, *text, viewport, m_penColour);
    else if (const auto* hatch = dynamic_cast<const CadHatch*>(&entity))
        m_hatches.draw(painter, *hatch, viewport, m_penColour);
    else if (const auto* foreign = dynamic_cast<const CadForeignEntity*>(&entity))
        drawForeign(painter, *foreign, viewport);
}

void CadRenderer::drawPolyline(QPainter& painter, const CadPolyline& polyline, const CadViewport& viewport)
{
    const auto& vertices = polyline.vertices();
    // Any nonzero bulge means arc segments, which PolylinePath expands into points; it also
    // handles the closing of the path.
    const bool arcs = std::any_of(vertices.begin(), vertices.end(), [](const PolyVertex& v) { return v.bulge != 0.0; });
    if (arcs) {
        const std::vector<QPointF> path = PolylinePath::points(vertices, polyline.Closed());
        m_points.resize(qsizetype(path.size()));
        for (size_t i = 0; i < path.size(); ++i) m_points[qsizetype(i)] = viewport.toScreen(path[i].x(), path[i].y());
    } else {
        m_points.resize(qsizetype(vertices.size() + (polyline.Closed() ? 1 : 0)));
        for (size_t i = 0; i < vertices.size(); ++i) m_points[qsizetype(i)] = viewport.toScreen(vertices[i].x, vertices[i].y);
        // A straight closed polyline repeats its first vertex at the end, so 4 vertices become 5
        // points.
        if (polyline.Closed()) m_points.back() = m_points.front();
    }
    // A constant width wider on screen than the lineweight pen replaces that pen: width 0.5 at 4
    // pixels per unit gives 2 pixels, which beats a 1-pixel pen.
    if (polyline.ConstantWidth() * viewport.scale() > m_penWidth) {
        QPen wide = painter.pen();
        wide.setWidthF(polyline.ConstantWidth() * viewport.scale());
        painter.setPen(wide);
        // This marks the pen as unknown, so the next entity's usePen sets its own pen rather than
        // keeping this wider one.
        m_penWidth = -1.0;
    }
    painter.drawPolyline(m_points);
}

void CadRenderer::drawLine(QPainter& painter, const CadLine& line, const CadViewport& viewport)
{
    const CadPoint start = line.StartPoint(), end = line.EndPoint();
    painter.drawLine(viewport.toScreen(start.x, start.y), viewport.toScreen(end.x, end.y));
}

void CadRenderer::drawCircle(QPainter& painter, const CadCircle& circle, const CadViewport& viewport)
{
    const double radius = circle.Radius() * viewport.scale();
    painter.drawEllipse(viewport.toScreen(circle.Center().x, circle.Center().y), radius, radius);
}

// A filled dot of a few pixels at any zoom, so that a point stays visible among lines.
void CadRenderer::drawPoint(QPainter& painter, const CadPointEntity& point, const CadViewport& viewport)
{
    const CadPoint at = point.Coordinates();
    // render leaves the brush empty so shapes are drawn as outlines; the pen colour fills this dot
    // only, and the old brush is then restored.
    const QBrush kept = painter.brush();
    painter.setBrush(painter.pen().color());
    painter.drawEllipse(viewport.toScreen(at.x, at.y), PointRadius, PointRadius);
    painter.setBrush(kept);
}

void CadRenderer::drawForeign(QPainter& painter, const CadForeignEntity& entity, const CadViewport& viewport)
{
    const ShownShape& shown = entity.shown();
    for (const auto& path : shown.paths) {
        m_points.resize(qsizetype(path.size()));
        for (size_t i = 0; i < path.size(); ++i) m_points[qsizetype(i)] = viewport.toScreen(path[i].x(), path[i].y());
        painter.drawPolyline(m_points);
    }
    // Texts take the colour of the entity's current pen.
    for (const ShownText& text : shown.texts) m_texts.draw(painter, text, viewport, m_penColour);
}
