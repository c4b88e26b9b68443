/*
 * Files the ring's sides into equal bands of northing once, at construction, so that a point
 * question visits only the bands its northing touches. The filing is a counting sort: each band's
 * sides are counted, prefix sums give m_bandStart, and side numbers are written into m_bandSides.
 * locate tests the boundary within tolerance first, then counts crossings east of the point;
 * innerPoint reads the crossings of one chosen line.
 */
#include "platform/plane/RingLocator.h"

#include <algorithm>
#include <cmath>

#include "platform/plane/PlaneDistance.h"

RingLocator::RingLocator(std::span<const double> x, std::span<const double> y)
{
    const std::size_t count = std::min(x.size(), y.size());
    m_vertices.reserve(count);
    for (std::size_t i = 0; i < count; ++i) m_vertices.emplace_back(x[i], y[i]);
    // Dropping a repeated closing vertex keeps the implied closing side from appearing a second
    // time as a side of zero length.
    if (m_vertices.size() > 1 && m_vertices.back() == m_vertices.front()) m_vertices.pop_back();
    if (m_vertices.empty()) return;
    m_extent = ExtentSweep::Extent::ofPoints(x.first(count), y.first(count));
    // As many bands as sides: a side of an even ring lies in one or two of them.
    m_bands = sideCount();
    // An extent from south 0 to north 100 with four sides gives bands 25 high; a ring all of one
    // northing gives height 0.
    m_bandHeight = (m_extent.north - m_extent.south) / double(m_bands);
    // Counted first, then filed, into one array.
    std::vector<std::size_t> filed(m_bands + 1, 0);
    const auto eachBandOf = [this](std::size_t side, auto file) {
        const double a = from(side).y(), b = to(side).y();
        for (std::size_t band = bandOf(std::min(a, b)); band <= bandOf(std::max(a, b)); ++band) file(band);
    };
    for (std::size_t side = 0; side < sideCount(); ++side) eachBandOf(side, [&](std::size_t band) { ++filed[band + 1]; });
    // Counts 2, 3, 1 in filed[1..3] become 2, 5, 6.
    for (std::size_t band = 0; band < m_bands; ++band) filed[band + 1] += filed[band];
    m_bandStart = filed;
    m_bandSides.resize(filed.back());
    for (std::size_t side = 0; side < sideCount(); ++side)
        eachBandOf(side, [&](std::size_t band) { m_bandSides[filed[band]++] = std::uint32_t(side); });
}

std::size_t RingLocator::bandOf(double y) const
{
    if (!(m_bandHeight > 0)) return 0;
    const double band = std::floor((y - m_extent.south) / m_bandHeight);
    if (!(band > 0)) return 0;  // a northing of no number too
    // A northing at or past the north edge falls in the last band: y equal to north gives m_bands,
    // clamped to m_bands - 1.
    return std::size_t(std::min(band, double(m_bands - 1)));
}

template <class Visit>
bool RingLocator::anySide(std::size_t first, std::size_t last, Visit visit) const
{
    for (std::size_t band = first; band <= last; ++band)
        for (std::size_t k = m_bandStart[band]; k < m_bandStart[band + 1]; ++k)
            if (visit(std::size_t(m_bandSides[k]))) return true;
    return false;
}

std::optional<double> RingLocator::crossingAt(std::size_t side, double y) const
{
    const QPointF& a = from(side);
    const QPointF& b = to(side);
    // A side counts only when exactly one end lies north of y, so a side along the line never
    // counts and the division below never divides by zero.
    if ((a.y() > y) == (b.y() > y)) return std::nullopt;
    return a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
}

RingLocator::Where RingLocator::locate(double x, double y, double tolerance) const
{
    if (m_vertices.empty() || x < m_extent.west - tolerance || x > m_extent.east + tolerance ||
        y < m_extent.south - tolerance || y > m_extent.north + tolerance)
        return Where::Outside;
    const QPointF point(x, y);
    // A side within tolerance of the point has some northing within tolerance of y, so it is filed
    // in one of these bands.
    const bool onSide = anySide(bandOf(y - tolerance), bandOf(y + tolerance), [&](std::size_t side) {
        return PlaneDistance::toSegment(point, from(side), to(side)) <= tolerance;
    });
    if (onSide) return Where::OnBoundary;
    bool inside = false;
    // Every side that crosses northing y is filed in y's band, so that one band is enough for the
    // odd-even count.
    anySide(bandOf(y), bandOf(y), [&](std::size_t side) {
        if (const auto crossing = crossingAt(side, y); crossing && x < *crossing) inside = !inside;
        return false;
    });
    return inside ? Where::Inside : Where::Outside;
}

std::optional<QPointF> RingLocator::innerPoint() const
{
    std::vector<double> northings;
    for (const QPointF& vertex : m_vertices) northings.push_back(vertex.y());
    // A line halfway across the widest gap meets no vertex: northings 0, 2, 10 give a gap of 8 and
    // a line at 6.
    std::sort(northings.begin(), northings.end());
    double widestGap = 0, line = 0;
    for (std::size_t i = 1; i < northings.size(); ++i)
        if (northings[i] - northings[i - 1] > widestGap) {
            widestGap = northings[i] - northings[i - 1];
            line = (northings[i] + northings[i - 1]) / 2;
        }
    if (!(widestGap > 0)) return std::nullopt;
    std::vector<double> crossings;
    anySide(bandOf(line), bandOf(line), [&](std::size_t side) {
        if (const auto crossing = crossingAt(side, line)) crossings.push_back(*crossing);
        return false;
    });
    std::sort(crossings.begin(), crossings.end());
    std::optional<QPointF> widest;
    double widestStretch = 0;
    // The sorted crossings pair off as stretches inside the ring, first with second, third with
    // fourth.
    for (std::size_t i = 1; i < crossings.size(); i += 2)
        if (crossings[i] - crossings[i - 1] > widestStretch) {
            widestStretch = crossings[i] - crossings[i - 1];
            widest = QPointF((crossings[i] + crossings[i - 1]) / 2, line);
        }
    return widest;
}
