#include "formats/ReadContour.h"

#include <algorithm>

#include "model/cPoints.h"
#include "platform/plane/PolygonMeasure.h"
#include "platform/plane/RingShape.h"

ReadContour::Flaw ReadContour::flawOf(std::span<const double> x, std::span<const double> y) const
{
    if (x.empty() || y.empty()) return Flaw::NoVertices;
    const double square = millimetre() * millimetre();
    // Vertices on one line (or fewer than three) make a ring that runs back over its own
    // sides: no figure that crosses itself, but none at all.
    if (RingShape::crossesItself(x, y))
        return RingShape::hullArea(x, y) >= square ? Flaw::SelfIntersecting : Flaw::NoArea;
    return PolygonMeasure::area(x, y) >= square ? Flaw::None : Flaw::NoArea;
}

QStringList ReadContour::pointKeys(cPoints& pool, std::span<const double> x, std::span<const double> y,
                                   const QStringList& names) const
{
    const std::size_t count = std::min(x.size(), y.size());
    QStringList keys;
    keys.reserve(static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const QString name = qsizetype(i) < names.size() ? names[qsizetype(i)] : QString();
        keys << pool.AddInUnits(x[i], y[i], m_metresPerUnit, name)->p_Id;
    }
    return keys;
}

QString ReadContour::reason(Flaw flaw)
{
    switch (flaw) {
    case Flaw::None: break;
    case Flaw::NoVertices: return QStringLiteral("полигон без точек");
    case Flaw::NoArea: return QStringLiteral("полигон без площади (меньше трёх точек или все точки на одной прямой)");
    case Flaw::SelfIntersecting: return QStringLiteral("самопересечение контура");
    case Flaw::RingsCross: return QStringLiteral("контуры записи пересекают друг друга");
    }
    return {};
}
