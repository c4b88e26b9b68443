#pragma once

#include <span>
#include <vector>

// Helpers on coordinate arrays of a contour (eastings and northings, one entry a vertex).
class clsArrayUtil {
public:
    // Reverses both arrays in place.
    void ReverseXY(std::vector<double>& x, std::vector<double>& y) const;

    // The plane distance between the two points.
    double PointDistance(double x1, double y1, double x2, double y2) const;

    // The vertex a drawing is placed from: the westernmost one, the southernmost of
    // those on a tie, the first of equals. 0-based; -1 for empty or unequal arrays.
    int ReferenceVertex(std::span<const double> x, std::span<const double> y) const;
};
