/*
 * Turns one kept DXF record into the point paths and placed texts the workspace shows for it.
 * build clears the shape and the point count, then add dispatches on the entity type; each handler
 * reads group codes through DxfTagValues, samples curves into points and passes them to path, or
 * texts to shownText, under the transform built up so far. Block references and dimensions recurse
 * through add one level deeper, and every piece draws on the same point budget for the whole
 * build.
 */
#include "platform/drawing/ForeignShapeBuilder.h"

#include <cmath>
#include <numbers>

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadNames.h"
#include "platform/drawing/CurveSampling.h"
#include "platform/drawing/DxfTagValues.h"
#include "platform/drawing/MTextContent.h"
#include "platform/drawing/PolylinePath.h"
#include "platform/drawing/TextAlignment.h"

namespace {

// DXF angles are in degrees; this turns them into radians.
constexpr double Radian = std::numbers::pi / 180.0;
// DeepestBlock ends nesting, including a block that inserts itself; MostPoints bounds the points
// of one build, each text counting as four; MostCopies caps an insert's array, so 200 columns by
// 100 rows give only 10,000 copies.
constexpr int DeepestBlock = 8;
constexpr qsizetype MostPoints = 4'000'000;
constexpr int MostCopies = 10'000;
// A multiline text's lines stand 5/3 of its height apart, times its spacing factor.
constexpr double LineSpacing = 5.0 / 3.0;

// An entity whose extrusion points down the z axis is drawn in its own mirrored frame.
QTransform ownFrame(const DxfTagValues& values, const QTransform& to)
{
    // The flip of x comes first and the outer transform after it, so the entity is mirrored in its
    // own coordinates before being placed.
    return values.mirroredByExtrusion() ? QTransform(-1, 0, 0, 1, 0, 0) * to : to;
}

double lengthOf(const QPointF& v)
{
    return std::hypot(v.x(), v.y());
}

}  // namespace

ShownShape ForeignShapeBuilder::build(const DxfRecord& record)
{
    // Both are reset so one builder can build several shapes in turn; the shape is then moved out
    // to the caller.
    m_shape = {};
    m_points = 0;
    add(record, QTransform(), 0);
    return std::move(m_shape);
}

void ForeignShapeBuilder::add(const DxfRecord& record, const QTransform& to, int depth)
{
    const DxfTagValues values(record.tags);
    const QString& type = record.type;
    // TEXT keeps its vertical alignment in 73, ATTRIB in 74; an ATTRIB with bit 1 of 70 set is
    // invisible and skipped. A DIMENSION is drawn through the block named in its group 2.
    if (type == QLatin1String("LINE")) line(values, to);
    else if (type == QLatin1String("CIRCLE")) circle(values, to, true);
    else if (type == QLatin1String("ARC")) circle(values, to, false);
    else if (type == QLatin1String("ELLIPSE")) ellipse(values, to);
    else if (type == QLatin1String("LWPOLYLINE")) lightweightPolyline(record, to);
    else if (type == QLatin1String("POLYLINE")) polyline(record, to);
    else if (type == QLatin1String("SPLINE")) spline(values, to);
    else if (type == QLatin1String("TEXT")) text(values, to, 73);
    else if (type == QLatin1String("ATTRIB") && !(values.integer(70) & 1)) text(values, to, 74);
    else if (type == QLatin1String("MTEXT")) multilineText(record, to);
    else if (type == QLatin1String("INSERT")) insert(record, to, depth);
    else if (type == QLatin1String("DIMENSION")) block(values.text(2), to, depth);
    else if (type == QLatin1String("SOLID") || type == QLatin1String("TRACE")) solid(values, to);
}

void ForeignShapeBuilder::line(const DxfTagValues& values, const QTransform& to)
{
    path({values.point(10), values.point(11)}, to);
}

void ForeignShapeBuilder::circle(const DxfTagValues& values, const QTransform& to, bool whole)
{
    // A whole circle passes equal start and end angles of zero; an arc converts its groups 50 and
    // 51 from degrees.
    const double start = whole ? 0.0 : values.real(50) * Radian;
    const double end = whole ? 0.0 : values.real(51) * Radian;
    path(CurveSampling::arc(values.point(10), values.real(40), start, end), ownFrame(values, to));
}

// Its outline runs through the corners 1, 2, 4, 3; a triangle has no fourth corner of its own.
void ForeignShapeBuilder::solid(const DxfTagValues& values, const QTransform& to)
{
    const QPointF first = values.point(10);
    const QPointF third = values.point(12);
    // The fourth corner defaults to the third, so a triangle repeats it. Corners (0,0), (1,0),
    // (0,1), (1,1) in 10 to 13 give the outline (0,0), (1,0), (1,1), (0,1), (0,0).
    path({first, values.point(11), values.point(13, third), third, first}, ownFrame(values, to));
}

void ForeignShapeBuilder::ellipse(const DxfTagValues& values, const QTransform& to)
{
    // Group 11 is the major axis end relative to the centre, 40 the minor-to-major ratio, 41 and
    // 42 the start and end parameters; mirroring is passed to the sampler rather than applied
    // through ownFrame.
    path(CurveSampling::ellipse(values.point(10), values.point(11), values.real(40, 1.0), values.real(41),
                                values.real(42, 2 * std::numbers::pi), values.mirroredByExtrusion()),
         to);
}

// A bulge (42) belongs to the vertex (10, 20) before it.
void ForeignShapeBuilder::lightweightPolyline(const DxfRecord& record, const QTransform& to)
{
    // The tags are walked in order because every vertex repeats codes 10, 20 and 42; values that
    // are not numbers are skipped, and a 20 or 42 before the first 10 is ignored.
    std::vector<PolyVertex> vertices;
    for (const DxfTag& tag : record.tags) {
        bool ok = false;
        const double value = tag.value.trimmed().toDouble(&ok);
        if (!ok) continue;
        if (tag.code == 10) vertices.push_back({value});
        else if (vertices.empty()) continue;
        else if (tag.code == 20) vertices.back().y = value;
        else if (tag.code == 42) vertices.back().bulge = value;
    }
    const DxfTagValues values(record.tags);
    // Bit 1 of group 70 closes the outline.
    path(PolylinePath::points(vertices, values.integer(70) & 1), ownFrame(values, to));
}

void ForeignShapeBuilder::polyline(const DxfRecord& record, const QTransform& to)
{
    const DxfTagValues values(record.tags);
    const int flags = values.integer(70);
    if (flags & (16 | 64)) return;  // meshes: faces, not a line
    std::vector<PolyVertex> vertices;
    for (const DxfRecord& follower : record.followers) {
        const DxfTagValues vertex(follower.tags);
        // Only VERTEX followers count; flag 16 marks a spline frame control point and 128 a face
        // record, neither of which lies on the drawn line.
        if (follower.type != QLatin1String("VERTEX") || (vertex.integer(70) & (16 | 128))) continue;
        const QPointF p = vertex.point(10);
        vertices.push_back({p.x(), p.y(), vertex.real(42)});
    }
    path(PolylinePath::points(vertices, flags & 1), ownFrame(values, to));
}

void ForeignShapeBuilder::spline(const DxfTagValues& values, const QTransform& to)
{
    const std::vector<QPointF> controls = values.points(10);
    // With fewer than two control points the fit points (11) are joined by straight segments
    // instead.
    if (controls.size() < 2) return path(values.points(11), to);
    std::vector<double> weights = values.reals(41);
    // Weights are used only when there is one per control point; otherwise none are passed. The
    // degree defaults to 3 and the knots come from group 40.
    if (weights.size() != controls.size()) weights.clear();
    path(CurveSampling::spline(values.integer(71, 3), values.reals(40), controls, weights), to);
}

void ForeignShapeBuilder::text(const DxfTagValues& values, const QTransform& to, int verticalCode)
{
    const QString content = values.text(1);
    const double height = values.real(40, 1.0);
    const double rotation = values.real(50) * Radian;
    const double widthFactor = values.real(41, 1.0);
    const int horizontal = values.integer(72), vertical = values.integer(verticalCode);
    QPointF insertion = values.point(10);
    // The measurer gives extents in units of the text height, so they are scaled by height across
    // and by height times width factor along; insertionFor then finds the insertion point that
    // puts that box on the alignment point (11).
    if (TextAlignment::placedByAlignmentPoint(horizontal, vertical) && values.has(11)) {
        const TextExtents unit = m_document.textMeasurer().measure(content, fontOf(values.text(7)));
        const double width = height * widthFactor;
        insertion = TextAlignment::insertionFor(values.point(11), horizontal, vertical,
                                                {unit.left * width, unit.right * width, unit.bottom * height, unit.top * height},
                                                rotation);
    }
    shownText(content, insertion, height, rotation, widthFactor, values.real(51) * Radian, values.text(7), ownFrame(values, to));
}

// Lines from the top down, each placed by the attachment point: 1 to 3 top, 4 to 6 middle,
// 7 to 9 bottom; left, centre and right in each.
// The text comes in pieces of 250 characters (3) before its last (1).
void ForeignShapeBuilder::multilineText(const DxfRecord& record, const QTransform& to)
{
    const DxfTagValues values(record.tags);
    QString formatted;
    for (const DxfTag& tag : record.tags)
        if (tag.code == 3) formatted += tag.value;
    // The code 3 pieces are joined in file order and the final code 1 piece goes last.
    const QStringList lines = MTextContent::lines(formatted + values.text(1));
    const double height = values.real(40, 1.0);
    // For height 2.5 and spacing factor 1, baselines stand 2.5 × 5/3 ≈ 4.167 apart.
    const double spacing = height * LineSpacing * values.real(44, 1.0);
    // An attachment outside 1 to 9 is pulled to the nearest end; attachment 6 gives column 2
    // (right) and row 1 (middle).
    const int attachment = std::clamp(values.integer(71, 1), 1, 9);
    const int column = (attachment - 1) % 3, row = (attachment - 1) / 3;
    // A direction vector in 11 and 21 overrides the rotation in 50.
    const double rotation = values.has(11) ? std::atan2(values.real(21), values.real(11)) : values.real(50) * Radian;
    // Three lines of height 2.5 make a block 2.5 + 2 × 4.167 ≈ 10.83 high; a middle attachment
    // then puts the block's top 5.42 above the origin.
    const double blockHeight = height + spacing * double(lines.size() - 1);
    const double top = row == 0 ? 0.0 : (row == 1 ? blockHeight / 2 : blockHeight);
    const FontSpec font = fontOf(values.text(7));
    const QPointF origin = values.point(10);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TextExtents unit = m_document.textMeasurer().measure(lines[i], font);
        // The width factor is taken as 1, so a line's width is its ink width times the height.
        const double width = (unit.right - unit.left) * height;
        const double x = column == 0 ? 0.0 : (column == 1 ? -width / 2 : -width);
        // Line i's baseline lies one height below the block's top, then one spacing lower per
        // earlier line.
        const QPointF at = origin + TextAlignment::rotated(x, top - height - spacing * double(i), rotation);
        shownText(lines[i], at, height, rotation, 1.0, 0.0, values.text(7), to);
    }
}

// The block's base point goes to the insertion point, its entities scaled (41, 42), turned (50)
// and repeated in columns and rows (70, 71, spaced 44, 45); the attributes follow as they
// stand.
void ForeignShapeBuilder::insert(const DxfRecord& record, const QTransform& to, int depth)
{
    const DxfTagValues values(record.tags);
    const DxfBlock* found = blockNamed(values.text(2));
    // A missing block or one nested too deep shows nothing of its own, but its attributes below
    // are still added.
    if (found && depth < DeepestBlock) {
        const DxfTagValues begin(found->begin.tags);
        const QPointF base = begin.point(10), at = values.point(10);
        // Columns and rows are at least 1, so a zero or negative count still draws one copy.
        const int columns = std::max(1, values.integer(70, 1)), rows = std::max(1, values.integer(71, 1));
        // QTransform's translate, rotate and scale each act before what was set earlier, so a
        // point is first moved by minus the base point, then scaled, shifted by its column and
        // row, turned and finally moved to the insertion point. The array spacing is therefore
        // turned but not scaled: with 3 columns, copy 5 sits in column 2, row 1, shifted by (2 ×
        // 44, 1 × 45).
        for (int copy = 0; copy < std::min(columns * rows, MostCopies); ++copy) {
            QTransform place;
            place.translate(at.x(), at.y());
            place.rotate(values.real(50));
            place.translate(values.real(44) * (copy % columns), values.real(45) * (copy / columns));
            place.scale(values.real(41, 1.0), values.real(42, 1.0));
            place.translate(-base.x(), -base.y());
            // The copy's placement acts first, then the insert's own frame and the outer
            // transform.
            for (const DxfRecord& entity : found->entities) add(entity, place * ownFrame(values, to), depth + 1);
        }
    }
    // Followers other than attributes, such as SEQEND, pass through add and match no type.
    for (const DxfRecord& follower : record.followers) add(follower, to, depth + 1);
}

void ForeignShapeBuilder::block(const QString& name, const QTransform& to, int depth)
{
    const DxfBlock* found = blockNamed(name);
    if (!found || depth >= DeepestBlock) return;
    for (const DxfRecord& entity : found->entities) add(entity, to, depth + 1);
}

void ForeignShapeBuilder::path(const std::vector<QPointF>& points, const QTransform& to)
{
    // A path that would overrun the budget is dropped whole, while later shorter ones may still
    // fit; a single point draws nothing.
    if (points.size() < 2 || m_points + qsizetype(points.size()) > MostPoints) return;
    m_points += qsizetype(points.size());
    std::vector<QPointF>& placed = m_shape.paths.emplace_back();
    placed.reserve(points.size());
    for (const QPointF& p : points) placed.push_back(to.map(p));
}

// Placed by the transform: its baseline turns with the x axis, its height scales with the y.
void ForeignShapeBuilder::shownText(const QString& content, const QPointF& insertion, double height, double rotation,
                                    double widthFactor, double oblique, const QString& style, const QTransform& to)
{
    // A text adds four to the count for its corners; the check comes before the add, so the total
    // can pass the limit by up to three.
    if (content.isEmpty() || !(height > 0) || m_points >= MostPoints) return;
    m_points += 4;
    // along and up are the images of the text's unit axes. The height scales with up, the rotation
    // follows along, and the width factor takes their ratio: a scale of (2, 1) at rotation 0 keeps
    // the height and doubles the width factor, while a mirrored x gives a rotation of π.
    const QPointF along = to.map(TextAlignment::rotated(1, 0, rotation)) - to.map(QPointF());
    const QPointF up = to.map(TextAlignment::rotated(0, 1, rotation)) - to.map(QPointF());
    ShownText shown{content, to.map(insertion), height * lengthOf(up), std::atan2(along.y(), along.x()),
                    widthFactor * (lengthOf(up) > 0 ? lengthOf(along) / lengthOf(up) : 1.0), oblique, fontOf(style), {}};
    const TextExtents unit = m_document.textMeasurer().measure(shown.text, shown.font);
    const double width = shown.height * shown.widthFactor;
    using TextAlignment::rotated;
    // The corners go counter-clockwise from bottom left, around the ink box in drawing
    // coordinates.
    shown.corners = {shown.insertion + rotated(unit.left * width, unit.bottom * shown.height, shown.rotation),
                     shown.insertion + rotated(unit.right * width, unit.bottom * shown.height, shown.rotation),
                     shown.insertion + rotated(unit.right * width, unit.top * shown.height, shown.rotation),
                     shown.insertion + rotated(unit.left * width, unit.top * shown.height, shown.rotation)};
    m_shape.texts.push_back(std::move(shown));
}

// A style the drawing does not know is shown in its current one.
FontSpec ForeignShapeBuilder::fontOf(const QString& style) const
{
    // A text without a style name is looked up as "Standard".
    const CadTextStyle* found = m_document.TextStyles().find(style.isEmpty() ? QStringLiteral("Standard") : style);
    return found ? found->fontSpec() : m_document.activeTextStyleRecord().fontSpec();
}

const DxfBlock* ForeignShapeBuilder::blockNamed(const QString& name)
{
    // The name table is filled on the first look-up and keyed by CadNames::key; its pointers go
    // into the document's kept blocks, so they hold only while that list is unchanged.
    if (m_blocks.isEmpty())
        for (const DxfBlock& block : m_document.kept().blocks) m_blocks.insert(CadNames::key(block.name), &block);
    return m_blocks.value(CadNames::key(name));
}
