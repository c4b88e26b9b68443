#pragma once

// A point of the plane in metres: x is the easting (X_Full), y the northing (Y_Full).
struct PlanePoint {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};
