/*
 * Holds a single-line text's content, placement and shape, and derives its box from measured glyph
 * extents. Setters that change what is measured end in place. For texts placed by their alignment
 * point, place recomputes the insertion point from the measured text, then calls changed. Moving
 * the insertion point and changing the oblique angle skip that recomputation. The restore
 * functions set values from a file without placing or notifying. corners, extents and
 * selectionShape all build on scaledExtents and shownInsertion.
 */
#include "platform/drawing/CadText.h"

#include <cmath>

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/CadTextStyle.h"
#include "platform/drawing/TextAlignment.h"

namespace {

double checkedHeight(double height)
{
    // The test is written as a negation so that NaN is refused along with zero and negatives.
    if (!(height > 0)) throw CadError::refused(QStringLiteral("Недопустимая высота текста: %1").arg(height));
    return height;
}

}  // namespace

// The style is the document's active text style at the moment of creation.
CadText::CadText(CadDocument& document, const QString& text, const CadPoint& insertion, double height)
    : CadEntity(document)
    , m_text(text)
    , m_insertion(insertion)
    , m_height(checkedHeight(height))
    , m_style(&document.activeTextStyleRecord())
{
}

void CadText::setTextString(const QString& text)
{
    checkWritable();
    m_text = text;
    place();
}

void CadText::setInsertionPoint(const CadPoint& point)
{
    checkWritable();
    // The alignment point moves by the same shift: moving the insertion point from (0,0) to (5,2)
    // takes the alignment point from (10,0) to (15,2), so the layout holds and no re-placing is
    // needed.
    const QPointF shift(point.x - m_insertion.x, point.y - m_insertion.y);
    m_insertion = point;
    m_alignment = {m_alignment.x + shift.x(), m_alignment.y + shift.y(), m_alignment.z};
    changed();
}

void CadText::setTextAlignmentPoint(const CadPoint& point)
{
    checkWritable();
    // Horizontal and vertical alignment both 0 means left on the baseline, which has no alignment
    // point.
    if (!hasAlignmentPoint()) throw CadError::refused(QStringLiteral("У текста с выравниванием влево нет точки выравнивания"));
    m_alignment = point;
    place();
}

void CadText::setHeight(double height)
{
    checkWritable();
    m_height = checkedHeight(height);
    place();
}

void CadText::setRotation(double radians)
{
    checkWritable();
    m_rotation = radians;
    place();
}

void CadText::setScaleFactor(double factor)
{
    checkWritable();
    // NaN, zero and negatives fail the first test; values above 100 fail the second.
    if (!(factor > 0) || factor > 100) throw CadError::refused(QStringLiteral("Недопустимый коэффициент сжатия: %1").arg(factor));
    m_scaleFactor = factor;
    place();
}

void CadText::setObliqueAngle(double radians)
{
    checkWritable();
    // The oblique angle does not enter the measured extents, so nothing is re-placed.
    m_oblique = radians;
    changed();
}

QString CadText::StyleName() const
{
    return m_style->Name();
}

void CadText::setStyleName(const QString& name)
{
    checkWritable();
    CadTextStyle* style = document().TextStyles().find(name);
    if (!style) throw CadError::refused(QStringLiteral("Текстовый стиль не найден: %1").arg(name));
    m_style = style;
    place();
}

// A text that starts using an alignment point takes its insertion point as that point.
void CadText::setHorizontalAlignment(int alignment)
{
    checkWritable();
    if (alignment < 0 || alignment > 5) throw CadError::refused(QStringLiteral("Недопустимое выравнивание: %1").arg(alignment));
    const bool had = hasAlignmentPoint();
    m_horizontal = alignment;
    // Seeding the alignment point from the insertion point places the text around where it stood,
    // not at whatever alignment point it held before.
    if (!had && hasAlignmentPoint()) m_alignment = m_insertion;
    place();
}

void CadText::setVerticalAlignment(int alignment)
{
    checkWritable();
    if (alignment < 0 || alignment > 3) throw CadError::refused(QStringLiteral("Недопустимое выравнивание: %1").arg(alignment));
    const bool had = hasAlignmentPoint();
    m_vertical = alignment;
    if (!had && hasAlignmentPoint()) m_alignment = m_insertion;
    place();
}

void CadText::restorePlacement(const CadPoint& insertion, const CadPoint& alignment, int horizontal, int vertical)
{
    // Nothing is recomputed or reported, so a file's placement is kept as read even where it
    // disagrees with the measured text.
    m_insertion = insertion;
    m_alignment = alignment;
    m_horizontal = horizontal;
    m_vertical = vertical;
}

void CadText::restoreShape(double rotation, double scaleFactor, double oblique)
{
    m_rotation = rotation;
    m_scaleFactor = scaleFactor;
    m_oblique = oblique;
}

bool CadText::hasAlignmentPoint() const
{
    return m_horizontal != 0 || m_vertical != 0;
}

bool CadText::placedByAlignmentPoint() const
{
    return TextAlignment::placedByAlignmentPoint(m_horizontal, m_vertical);
}

QPointF CadText::shownInsertion() const
{
    if (!placedByAlignmentPoint()) return {m_insertion.x, m_insertion.y};
    return TextAlignment::insertionFor({m_alignment.x, m_alignment.y}, m_horizontal, m_vertical, scaledExtents(), m_rotation);
}

TextExtents CadText::scaledExtents() const
{
    // The measurer gives extents for a unit height; x extents scale by height times width factor,
    // y extents by height alone.
    const TextExtents unit = document().textMeasurer().measure(m_text, m_style->fontSpec());
    const double width = m_height * m_scaleFactor;
    if (m_horizontal == 3 || m_horizontal == 5) {
        // Aligned and fit texts span from the insertion point to the alignment point whatever the
        // measured width: points (0,0) and (30,40) give a span of 50.
        const double span = std::hypot(m_alignment.x - m_insertion.x, m_alignment.y - m_insertion.y);
        return {0.0, span, unit.bottom * m_height, unit.top * m_height};
    }
    return {unit.left * width, unit.right * width, unit.bottom * m_height, unit.top * m_height};
}

// Puts the insertion point where the measured text meets its alignment point.
void CadText::place()
{
    if (placedByAlignmentPoint()) {
        const QPointF insertion = shownInsertion();
        // z is kept from the old insertion point.
        m_insertion = {insertion.x(), insertion.y(), m_insertion.z};
    }
    changed();
}

std::array<QPointF, 4> CadText::corners() const
{
    const TextExtents e = scaledExtents();
    // For aligned and fit texts the angle follows the two points, for example atan2(40, 30), about
    // 0.93 radians, rather than the rotation.
    const double angle = m_horizontal == 3 || m_horizontal == 5
        ? std::atan2(m_alignment.y - m_insertion.y, m_alignment.x - m_insertion.x)
        : m_rotation;
    using TextAlignment::rotated;
    const QPointF origin = shownInsertion();
    return {origin + rotated(e.left, e.bottom, angle), origin + rotated(e.right, e.bottom, angle),
            origin + rotated(e.right, e.top, angle), origin + rotated(e.left, e.top, angle)};
}

CadBox CadText::extents() const
{
    CadBox box;
    // All four corners take the insertion point's z.
    for (const QPointF& p : corners()) box.add(CadPoint{p.x(), p.y(), m_insertion.z});
    return box;
}

SelectionShape CadText::selectionShape() const
{
    const auto c = corners();
    SelectionShape shape;
    // The shape is a closed outline that repeats the first corner, marked as filled.
    shape.paths = {{c[0], c[1], c[2], c[3], c[0]}};
    shape.filled = true;
    return shape;
}
