#pragma once

#include <array>
#include <vector>

// Where the shapefile reader draws its shape table (LoadingShp::ConvertShpAcad): the model
// space of the active document of the attached CAD drawing. The reader holds one once the
// program attaches it; an implementation whose drawing has gone (no active document)
// skips the calls.
class ShpCadDrawing {
public:
    virtual ~ShpCadDrawing() = default;

    // A polyline through the vertices given as x, y, z of each in turn; not closed.
    virtual void AddPolyline(const std::vector<double>& vertices) = 0;
    // A point object at x, y, z.
    virtual void AddPoint(const std::array<double, 3>& point) = 0;

    // The vertex array of a polyline: X[k], Y[k], 0 for every vertex in order, the first
    // not repeated at the end. Any number of vertices.
    static std::vector<double> KoorToArrayOpen(const std::vector<double>& X, const std::vector<double>& Y);
};
