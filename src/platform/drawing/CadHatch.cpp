/*
 * Builds a hatch from a predefined pattern and copies closed polylines and circles into it as
 * vertex loops. The constructor looks up the pattern's line families and refuses any type but 1 or
 * any unknown name. Each setter checks that the entity is writable, stores the value and then
 * reports a change. AppendOuterLoop converts every boundary before appending any of them, so one
 * bad boundary leaves the loops as they were. The extents and the selection shape both come from
 * the closed point chains of the stored loops.
 */
#include "platform/drawing/CadHatch.h"

#include "platform/drawing/CadCircle.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/CadPolyline.h"

CadHatch::CadHatch(CadDocument& document, int patternType, const QString& patternName, bool associativity)
    : CadEntity(document)
    , m_patternName(patternName.toUpper())
    , m_associative(associativity)
{
    // The lookup uses the name as given, while the stored name is upper-cased. An empty family
    // list makes the hatch solid.
    const auto lines = HatchPatterns::predefined(patternName);
    if (patternType != 1 || !lines)
        throw CadError::refused(QStringLiteral("Образец штриховки не найден: %1").arg(patternName));
    m_lines = *lines;
}

void CadHatch::setPatternScale(double scale)
{
    checkWritable();
    // Written as !(scale > 0) so that NaN is refused along with zero and negative scales.
    if (!(scale > 0)) throw CadError::refused(QStringLiteral("Недопустимый масштаб штриховки: %1").arg(scale));
    m_scale = scale;
    changed();
}

void CadHatch::setPatternAngle(double radians)
{
    checkWritable();
    m_angle = radians;
    changed();
}

CadHatch::Loop CadHatch::loopOf(const CadEntity& object)
{
    // The polyline constructor requires two or more vertices, so front and back always exist here.
    if (const auto* polyline = dynamic_cast<const CadPolyline*>(&object)) {
        std::vector<PolyVertex> vertices = polyline->vertices();
        const PolyVertex& first = vertices.front();
        const PolyVertex& last = vertices.back();
        // A polyline counts as closed either by its flag or by a last vertex equal to the first.
        // For example, an unflagged (0,0),(1,0),(1,1),(0,0) becomes the loop (0,0),(1,0),(1,1).
        const bool repeated = first.x == last.x && first.y == last.y;
        if (!polyline->Closed() && !repeated) throw CadError::refused(QStringLiteral("Контур штриховки не замкнут"));
        // The repeated end is dropped only when more than two vertices are present, so a
        // two-vertex polyline with coincident ends keeps both.
        if (repeated && vertices.size() > 2) vertices.pop_back();
        return {vertices, 1};
    }
    if (const auto* circle = dynamic_cast<const CadCircle*>(&object)) {
        const CadPoint c = circle->Center();
        const double r = circle->Radius();
        // For centre (0,0) and radius 2 this gives the vertices (2,0) and (-2,0), each with 1.0 as
        // its third value.
        return {{{c.x + r, c.y, 1.0}, {c.x - r, c.y, 1.0}}, 1};
    }
    throw CadError::refused(QStringLiteral("Контуром штриховки может быть замкнутая полилиния или круг"));
}

void CadHatch::AppendOuterLoop(const std::vector<CadRef<CadEntity>>& objects)
{
    checkWritable();
    if (objects.empty()) throw CadError::refused(QStringLiteral("Нет контура штриховки"));
    std::vector<Loop> added;
    // Each object is reached through its CadRef, so an erased boundary is refused here. The loop
    // is a copy, not a link to the object.
    for (const CadRef<CadEntity>& object : objects) added.push_back(loopOf(*object));
    m_loops.insert(m_loops.end(), added.begin(), added.end());
    changed();
}

// The pattern is computed by whoever draws or writes the hatch; a hatch without loops has
// nothing to fill.
void CadHatch::Evaluate()
{
    // Only checks that there is something to fill and then reports a change; nothing is computed
    // here.
    if (m_loops.empty()) throw CadError::refused(QStringLiteral("Нет контура штриховки"));
    changed();
}

CadBox CadHatch::extents() const
{
    CadBox box;
    for (const Loop& loop : m_loops)
        for (const QPointF& p : PolylinePath::points(loop.vertices, true)) box.add(CadPoint{p.x(), p.y(), elevation});
    return box;
}

SelectionShape CadHatch::selectionShape() const
{
    SelectionShape shape;
    for (const Loop& loop : m_loops) shape.paths.push_back(PolylinePath::points(loop.vertices, true));
    shape.filled = true;
    return shape;
}
