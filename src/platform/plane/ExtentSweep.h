#pragma once

#include <cstddef>
#include <vector>

// The pairs among many extents (the bounding boxes of sides) that come within a margin of
// each other, found without holding every one against every other: the extents are taken
// in order of their western edges, and each is held only against those that still reach as
// far east as it begins, and then only where their spans of northing meet too. A figure of
// thousands of sides is thus searched for crossing sides quickly.
class ExtentSweep {
public:
    // A bounding box, of a side here, of a whole ring where rings are held against each other.
    struct Extent {
        double west = 0;
        double east = 0;
        double south = 0;
        double north = 0;
        // The extent of the segment from (x1, y1) to (x2, y2).
        static Extent ofSegment(double x1, double y1, double x2, double y2);
        // Whether the other extent comes within margin of this one.
        bool meets(const Extent& other, double margin) const;
        // Whether this extent lies within the other, edges included.
        bool within(const Extent& other) const;
        // Whether the two share some area: extents that meet only along a line do not.
        bool sharesArea(const Extent& other) const;
        double area() const { return (east - west) * (north - south); }
    };

    ExtentSweep(std::vector<Extent> extents, double margin);

    // Calls meet(a, b), a and b the positions of two extents as given, for every pair that
    // meets within the margin, until it returns true; true then.
    template <class Meet>
    bool any(Meet meet) const
    {
        std::vector<std::size_t> reaching;
        for (const std::size_t next : m_order) {
            const Extent& extent = m_extents[next];
            std::erase_if(reaching,
                          [&](std::size_t other) { return m_extents[other].east + m_margin < extent.west; });
            for (const std::size_t other : reaching)
                if (extent.meets(m_extents[other], m_margin) && meet(other, next)) return true;
            reaching.push_back(next);
        }
        return false;
    }

private:
    std::vector<Extent> m_extents;
    std::vector<std::size_t> m_order;  // by western edge
    double m_margin;
};
