#pragma once

#include <vector>

// The contours the state act gathers from a project (the contour table gaKontur): first one
// column per document, its first parcel's boundary made clockwise, then one per adjacent
// parcel, its line as stored. Coordinates are metres rounded to the coordinate format, x
// the easting and y the northing; column c (from 1) is entry c − 1.
struct ContourColumn {
    std::vector<double> x;
    std::vector<double> y;
};

struct ContourTable {
    std::vector<ContourColumn> columns;
    // Columns 1 to ringCount (the documents') are closed rings; the others (the adjacent
    // parcels') are open lines, their last vertex not joined to their first.
    int ringCount = 0;
    // One unit of the last decimal the coordinates were rounded to (0.01 for "0.00"):
    // places closer than this are one place to the adjacency.
    double tolerance = 0.01;
};
