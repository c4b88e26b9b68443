#pragma once

#include <cstddef>

// A line of an exchange file in the segment form names the stretch of a polyline from its
// FP to its TP. The reader takes that stretch, and a save that writes such a line makes
// sure it names the points it means.
namespace XmlStretch {

// A polyline that ends where it starts, past a first and a last point: a ring. Any other
// is open.
template <class Points>
bool isRing(const Points& polyline)
{
    return polyline.size() > 2 && polyline.front() == polyline.back();
}

// The points of a polyline from one of them to another: forward along it, around a ring
// where the way passes its end (the whole ring from a point back to itself), backward
// along an open polyline that holds the second point only before the first. Empty when
// the polyline does not hold both. Points is a sequence (QStringList, std::vector).
template <class Points>
Points along(const Points& polyline, const typename Points::value_type& from, const typename Points::value_type& to)
{
    const auto at = [&polyline](std::ptrdiff_t k) -> const typename Points::value_type& {
        return *(polyline.begin() + k);
    };
    const bool ring = isRing(polyline);
    const std::ptrdiff_t count = std::ptrdiff_t(polyline.size()) - (ring ? 1 : 0);
    const auto find = [&](const typename Points::value_type& point, std::ptrdiff_t first) -> std::ptrdiff_t {
        for (std::ptrdiff_t k = first; k < count; ++k)
            if (at(k) == point) return k;
        return -1;
    };
    const std::ptrdiff_t start = find(from, 0);
    if (start < 0 || find(to, 0) < 0) return {};
    Points stretch;
    stretch.push_back(from);
    if (ring) {
        for (std::ptrdiff_t k = 1; k <= count && (k == 1 || stretch.back() != to); ++k)
            stretch.push_back(at((start + k) % count));
        return stretch;
    }
    const std::ptrdiff_t step = find(to, start) >= 0 ? 1 : -1;
    for (std::ptrdiff_t k = start + step; stretch.back() != to; k += step) stretch.push_back(at(k));
    return stretch;
}

}  // namespace XmlStretch
