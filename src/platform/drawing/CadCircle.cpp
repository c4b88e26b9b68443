/*
 * A circle entity: its radius is checked when made and when set, its extents are its bounding
 * square and a selection sees a true circle.
 */
#include "platform/drawing/CadCircle.h"

#include "platform/drawing/CadError.h"

namespace {

double checkedRadius(double radius)
{
    // The negated test refuses NaN along with 0 and negative radii.
    if (!(radius > 0)) throw CadError::refused(QStringLiteral("Недопустимый радиус: %1").arg(radius));
    return radius;
}

}  // namespace

CadCircle::CadCircle(CadDocument& document, const CadPoint& centre, double radius)
    : CadEntity(document)
    , m_centre(centre)
    , m_radius(checkedRadius(radius))
{
}

void CadCircle::setCenter(const CadPoint& centre)
{
    checkWritable();
    m_centre = centre;
    changed();
}

void CadCircle::setRadius(double radius)
{
    checkWritable();
    m_radius = checkedRadius(radius);
    changed();
}

CadBox CadCircle::extents() const
{
    // Centre (1, 2) with radius 3 gives the box (-2, -1) to (4, 5) at the centre's z.
    CadBox box;
    box.add(CadPoint{m_centre.x - m_radius, m_centre.y - m_radius, m_centre.z});
    box.add(CadPoint{m_centre.x + m_radius, m_centre.y + m_radius, m_centre.z});
    return box;
}

SelectionShape CadCircle::selectionShape() const
{
    SelectionShape shape;
    shape.isCircle = true;
    shape.centre = QPointF(m_centre.x, m_centre.y);
    shape.radius = m_radius;
    return shape;
}
