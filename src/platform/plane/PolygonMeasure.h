#pragma once

#include <span>

// Area and perimeter of a closed polygon given by eastings x and northings y (metres);
// the side from the last vertex back to the first is always added. The arrays are of
// one length; 0 for none.
namespace PolygonMeasure {

// Never negative.
double area(std::span<const double> x, std::span<const double> y);
double perimeter(std::span<const double> x, std::span<const double> y);

}  // namespace PolygonMeasure
