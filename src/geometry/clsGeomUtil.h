#pragma once

#include <array>
#include <span>

// Plane geometry of vertex rings given as an easting array and a northing array (the
// ring closed implicitly, without repeating its first vertex).
class clsGeomUtil {
public:
    // True when the ring runs clockwise in the east/north frame (its shoelace sum is
    // negative). Arrays of different length, or fewer than three vertices, give false.
    bool IsClockwise(std::span<const double> x, std::span<const double> y) const;

    // The area of the ring in square units, never negative: PolygonMeasure::area, the one
    // area of the program.
    double PolygonArea(std::span<const double> x, std::span<const double> y) const;

    // The angle at `vertex` turning counterclockwise from the ray towards `first` to the
    // ray towards `second`, degrees 0 <= angle < 360 (x, y, z each; z is not used). With
    // `first` along +x from the vertex it is the direction angle of `second`.
    double VertexAngle(const std::array<double, 3>& vertex, const std::array<double, 3>& first,
                       const std::array<double, 3>& second) const;
};
