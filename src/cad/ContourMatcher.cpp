/*
 * Answers whether the vertices and sides of a drawn contour lie on a parcel's contour. Each parcel
 * vertex's coordinates are written once in the coordinate format, and that text is mapped to a
 * place number. Every side of the parcel is stored as an ordered pair of place numbers in both
 * directions. A drawn vertex is written and looked up only the first time a question touches it,
 * and the answer is cached.
 */
#include "cad/ContourMatcher.h"

#include <stdexcept>

#include "platform/text/VbNumber.h"

namespace {

// This marks a drawn vertex that placeOf has not looked up yet. It differs from NotOnParcel, so a
// miss is cached too.
constexpr int NotYetWritten = -2;
constexpr int NotOnParcel = -1;

}  // namespace

ContourMatcher::ContourMatcher(std::span<const double> parcelX, std::span<const double> parcelY,
                               std::span<const double> drawnX, std::span<const double> drawnY, const QString& format)
    : m_format(format)
    , m_drawnX(drawnX)
    , m_drawnY(drawnY)
    , m_drawnPlaces(drawnX.size(), NotYetWritten)
{
    // A parcel y list shorter than the x list is refused before any vertex is read.
    if (parcelY.size() < parcelX.size()) throw std::out_of_range("Нет вершины контура участка");
    std::vector<int> places;
    places.reserve(parcelX.size());
    for (size_t i = 0; i < parcelX.size(); ++i) {
        const QString key = keyOf(parcelX[i], parcelY[i]);
        const auto found = m_places.constFind(key);
        // Vertices that write alike share the number of their first appearance: parcel vertices
        // written A, B, A get places 0, 1, 0.
        places.push_back(found != m_places.cend() ? *found : *m_places.insert(key, int(m_places.size())));
    }
    // With fewer than two vertices no side is stored, so isContourSide is always false.
    if (places.size() < 2) return;
    for (size_t i = 0; i < places.size(); ++i) {
        // The modulo wraps the last vertex to the first, which adds the parcel's closing side.
        // Both directions are inserted so the side matches either way round.
        const int next = places[(i + 1) % places.size()];
        m_sides.insert(sideKey(places[i], next));
        m_sides.insert(sideKey(next, places[i]));
    }
}

bool ContourMatcher::isContourPoint(int p) const
{
    return placeOf(p) != NotOnParcel;
}

bool ContourMatcher::isContourSide(int p, int q) const
{
    const int from = placeOf(p);
    const int to = placeOf(q);
    return from != NotOnParcel && to != NotOnParcel && m_sides.contains(sideKey(from, to));
}

int ContourMatcher::placeOf(int p) const
{
    // p counts from 1 and must be within both drawn lists, else std::out_of_range.
    if (p < 1 || size_t(p) > m_drawnX.size() || size_t(p) > m_drawnY.size())
        throw std::out_of_range("Нет вершины контура");
    int& place = m_drawnPlaces[size_t(p - 1)];
    // The cache is mutable, so the const queries can fill it the first time a vertex is asked
    // about.
    if (place == NotYetWritten) place = m_places.value(keyOf(m_drawnX[size_t(p - 1)], m_drawnY[size_t(p - 1)]), NotOnParcel);
    return place;
}

QString ContourMatcher::keyOf(double x, double y) const
{
    return VbNumber::Format(x, m_format) + u' ' + VbNumber::Format(y, m_format);
}

quint64 ContourMatcher::sideKey(int from, int to)
{
    // The source place goes in the high 32 bits and the target in the low 32 bits, so (1, 2) and
    // (2, 1) give different keys.
    return (quint64(quint32(from)) << 32) | quint32(to);
}
