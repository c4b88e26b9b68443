/*
 * Keeps a lightweight polyline's plan vertices at one elevation; it is closed by a flag, not by a
 * repeated vertex. Setters check writability, refuse bad values where a limit applies and report
 * the change. The extents and the selection shape both use PolylinePath::points, open or closed
 * according to the flag.
 */
#include "platform/drawing/CadPolyline.h"

#include "platform/drawing/CadError.h"

CadPolyline::CadPolyline(CadDocument& document, std::vector<PolyVertex> vertices, double elevation)
    : CadEntity(document)
    , m_vertices(std::move(vertices))
    , m_elevation(elevation)
{
    // Checked after the move, so the count is that of the list received; fewer than two vertices
    // refuses construction.
    if (m_vertices.size() < 2) throw CadError::refused(QStringLiteral("В полилинии меньше двух вершин"));
}

void CadPolyline::setClosed(bool closed)
{
    checkWritable();
    m_closed = closed;
    changed();
}

std::vector<double> CadPolyline::Coordinates() const
{
    std::vector<double> coordinates;
    // Two values per vertex and no z; for example, (0,0),(3,4) gives {0,0,3,4}.
    coordinates.reserve(m_vertices.size() * 2);
    for (const PolyVertex& v : m_vertices) {
        coordinates.push_back(v.x);
        coordinates.push_back(v.y);
    }
    return coordinates;
}

void CadPolyline::setElevation(double elevation)
{
    checkWritable();
    m_elevation = elevation;
    changed();
}

void CadPolyline::setConstantWidth(double width)
{
    checkWritable();
    // Zero width is accepted; only negative widths are refused.
    if (width < 0) throw CadError::refused(QStringLiteral("Недопустимая ширина: %1").arg(width));
    m_constantWidth = width;
    changed();
}

CadBox CadPolyline::extents() const
{
    CadBox box;
    // Every point of the chain goes into the box at the polyline's elevation.
    for (const QPointF& p : PolylinePath::points(m_vertices, m_closed)) box.add(CadPoint{p.x(), p.y(), m_elevation});
    return box;
}

SelectionShape CadPolyline::selectionShape() const
{
    SelectionShape shape;
    shape.paths = {PolylinePath::points(m_vertices, m_closed)};
    return shape;
}
