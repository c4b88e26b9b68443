#pragma once

#include <algorithm>
#include <limits>

// A point of the drawing: x, y and z in drawing units.
struct CadPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    bool operator==(const CadPoint&) const = default;
};

// An axis-aligned box that grows by the points put into it; empty until the first one.
struct CadBox {
    CadPoint min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                 std::numeric_limits<double>::max()};
    CadPoint max{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                 std::numeric_limits<double>::lowest()};

    bool isEmpty() const { return min.x > max.x; }
    void add(const CadPoint& p)
    {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    void add(const CadBox& other)
    {
        if (other.isEmpty()) return;
        add(other.min);
        add(other.max);
    }
    // The box with by more on every side in the plane; its heights as they are.
    CadBox grown(double by) const
    {
        CadBox out = *this;
        out.add(CadPoint{min.x - by, min.y - by, min.z});
        out.add(CadPoint{max.x + by, max.y + by, max.z});
        return out;
    }
    bool overlaps2d(const CadBox& other) const
    {
        return !isEmpty() && !other.isEmpty() && min.x <= other.max.x && other.min.x <= max.x
            && min.y <= other.max.y && other.min.y <= max.y;
    }
};
