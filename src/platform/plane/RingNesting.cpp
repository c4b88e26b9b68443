#include "platform/plane/RingNesting.h"

#include <algorithm>
#include <numeric>

#include "platform/plane/GeosContext.h"

namespace {

using Geometry = GeosContext::Geometry;

enum class Lies { Apart, FirstInSecond, SecondInFirst, Overlapping };

// A ring's bounding box: rings whose boxes share no area share no inside.
struct Extent {
    double west = 0;
    double east = 0;
    double south = 0;
    double north = 0;

    // Edges included.
    bool within(const Extent& other) const
    {
        return west >= other.west && east <= other.east && south >= other.south && north <= other.north;
    }
    // Boxes that meet only along a line share none.
    bool sharesArea(const Extent& other) const
    {
        return west < other.east && other.west < east && south < other.north && other.south < north;
    }
    double area() const { return (east - west) * (north - south); }
};

// One ring as a GEOS polygon with its extent, and, for the rings read (not those snapped,
// which are asked once), its prepared form once a question is asked of it.
class Figure {
public:
    Figure(const GeosContext& geos, Geometry polygon, bool preparable)
        : m_geos(&geos)
        , m_polygon(std::move(polygon))
        , m_preparable(preparable)
    {
        if (m_polygon)
            GEOSGeom_getExtent_r(geos.handle(), m_polygon.get(), &m_extent.west, &m_extent.south, &m_extent.east,
                                 &m_extent.north);
    }

    bool made() const { return m_polygon != nullptr; }
    const GEOSGeometry& polygon() const { return *m_polygon; }
    const Extent& extent() const { return m_extent; }

    // No point of other lies outside this (GEOS failing counts as no).
    bool covers(const Figure& other)
    {
        const GEOSContextHandle_t handle = m_geos->handle();
        if (!m_preparable) return GEOSCovers_r(handle, m_polygon.get(), other.m_polygon.get()) == 1;
        return GEOSPreparedCovers_r(handle, prepared(), other.m_polygon.get()) == 1;
    }
    // Some point of other lies in this or on its sides (GEOS failing counts as yes).
    bool intersects(const Figure& other)
    {
        const GEOSContextHandle_t handle = m_geos->handle();
        if (!m_preparable) return GEOSIntersects_r(handle, m_polygon.get(), other.m_polygon.get()) != 0;
        return GEOSPreparedIntersects_r(handle, prepared(), other.m_polygon.get()) != 0;
    }
    // Other lies in this, and its sides run along this one's for a stretch (GEOS failing
    // counts as yes). Only a ring that touches this one is asked what the sides share.
    bool holdsAlongSide(const Figure& other)
    {
        const GEOSContextHandle_t handle = m_geos->handle();
        if (m_preparable && GEOSPreparedContainsProperly_r(handle, prepared(), other.m_polygon.get()) == 1)
            return false;
        char* matrix = GEOSRelate_r(handle, m_polygon.get(), other.m_polygon.get());
        const bool alongSide = !matrix || matrix[4] == '1';  // the sides meet in a line
        GEOSFree_r(handle, matrix);
        return alongSide;
    }

private:
    const GEOSPreparedGeometry* prepared()
    {
        if (!m_prepared) m_prepared = m_geos->prepare(*m_polygon);
        return m_prepared.get();
    }

    const GeosContext* m_geos;
    Geometry m_polygon;
    bool m_preparable;
    GeosContext::Prepared m_prepared{nullptr, {m_geos->handle()}};
    Extent m_extent;
};

// How the two rings lie, by exact predicates; the one with the larger extent answers, so a
// long ring asked about many small ones builds its indexes once.
Lies liesExactly(const GeosContext& geos, Figure& first, Figure& second)
{
    if (!first.extent().sharesArea(second.extent())) return Lies::Apart;
    Figure& larger = first.extent().area() >= second.extent().area() ? first : second;
    if (!larger.intersects(&larger == &first ? second : first)) return Lies::Apart;
    const bool firstHolds = second.extent().within(first.extent()) && first.covers(second);
    const bool secondHolds = first.extent().within(second.extent()) && second.covers(first);
    if (firstHolds && secondHolds) return Lies::Overlapping;  // each covers the other
    if (firstHolds) return first.holdsAlongSide(second) ? Lies::Overlapping : Lies::SecondInFirst;
    if (secondHolds) return second.holdsAlongSide(first) ? Lies::Overlapping : Lies::FirstInSecond;
    const char insidesMeet = GEOSRelatePattern_r(geos.handle(), &first.polygon(), &second.polygon(), "T********");
    return insidesMeet == 0 ? Lies::Apart : Lies::Overlapping;
}

// How the two rings lie once the first is snapped to the second's vertices and the second
// to the first's as snapped.
Lies liesSnapped(const GeosContext& geos, const Figure& first, const Figure& second, double allowance)
{
    const GEOSContextHandle_t handle = geos.handle();
    Figure snappedFirst(geos, geos.own(GEOSSnap_r(handle, &first.polygon(), &second.polygon(), allowance)), false);
    if (!snappedFirst.made()) return Lies::Overlapping;
    Figure snappedSecond(geos, geos.own(GEOSSnap_r(handle, &second.polygon(), &snappedFirst.polygon(), allowance)),
                         false);
    if (!snappedSecond.made()) return Lies::Overlapping;
    return liesExactly(geos, snappedFirst, snappedSecond);
}

Lies lies(const GeosContext& geos, Figure& first, Figure& second, double allowance)
{
    const Lies exactly = liesExactly(geos, first, second);
    return exactly == Lies::Overlapping ? liesSnapped(geos, first, second, allowance) : exactly;
}

struct TreeFree {
    GEOSContextHandle_t handle;
    void operator()(GEOSSTRtree* tree) const { GEOSSTRtree_destroy_r(handle, tree); }
};

void collect(void* item, void* found)
{
    static_cast<std::vector<std::size_t>*>(found)->push_back(*static_cast<const std::size_t*>(item));
}

// Calls meet(one, other), one < other, for every two figures whose extents meet, until it
// returns true; true then.
template <class Meet>
bool anyPairMeeting(const GeosContext& geos, const std::vector<Figure>& figures, Meet meet)
{
    const GEOSContextHandle_t handle = geos.handle();
    const std::unique_ptr<GEOSSTRtree, TreeFree> tree(GEOSSTRtree_create_r(handle, 10), {handle});
    std::vector<std::size_t> positions(figures.size());
    std::iota(positions.begin(), positions.end(), std::size_t(0));
    for (std::size_t i = 0; i < figures.size(); ++i)
        GEOSSTRtree_insert_r(handle, tree.get(), &figures[i].polygon(), &positions[i]);
    std::vector<std::size_t> found;
    for (std::size_t one = 0; one < figures.size(); ++one) {
        found.clear();
        GEOSSTRtree_query_r(handle, tree.get(), &figures[one].polygon(), collect, &found);
        std::sort(found.begin(), found.end());
        for (const std::size_t other : found)
            if (other > one && meet(one, other)) return true;
    }
    return false;
}

// Notes where one ring lies in the other; false when they overlap.
bool noted(Lies how, std::size_t one, std::size_t other, std::vector<std::vector<std::size_t>>& around)
{
    switch (how) {
    case Lies::Apart: return true;
    case Lies::FirstInSecond: around[one].push_back(other); return true;
    case Lies::SecondInFirst: around[other].push_back(one); return true;
    case Lies::Overlapping: break;
    }
    return false;
}

}  // namespace

RingNesting::RingNesting(const std::vector<Ring>& rings, double allowance) : m_around(rings.size())
{
    const GeosContext geos;
    std::vector<Figure> figures;
    figures.reserve(rings.size());
    for (const Ring& ring : rings) figures.emplace_back(geos, geos.polygon(ring.x, ring.y), true);
    // A ring GEOS cannot take is no ring to place the others by.
    m_overlapping = std::any_of(figures.begin(), figures.end(), [](const Figure& figure) { return !figure.made(); }) ||
                    anyPairMeeting(geos, figures, [&](std::size_t one, std::size_t other) {
                        return !noted(lies(geos, figures[one], figures[other], allowance), one, other, m_around);
                    });
    if (m_overlapping)
        for (auto& around : m_around) around.clear();
}
