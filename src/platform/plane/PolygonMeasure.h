#pragma once

#include <span>

// Area and perimeter of a closed polygon given by eastings x and northings y (metres);
// the side from the last vertex back to the first is always added. The arrays are of
// one length; 0 for none (or for arrays of different lengths).
//
// Every area of the program comes from here. The sum is taken about the first vertex, so
// that coordinates of millions of metres (SK-63) lose nothing to the products of the plain
// shoelace formula: the sheet's label and the parcel's record agree to the last digit.
namespace PolygonMeasure {

// Twice the signed area: positive counterclockwise, negative clockwise.
double twiceSignedArea(std::span<const double> x, std::span<const double> y);
// Never negative.
double area(std::span<const double> x, std::span<const double> y);
double perimeter(std::span<const double> x, std::span<const double> y);

}  // namespace PolygonMeasure
