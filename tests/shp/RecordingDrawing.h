#pragma once

#include <array>
#include <vector>

#include "formats/other/ShpCadDrawing.h"

// A drawing for the shapefile reader that records what is drawn into it, in order.
class RecordingDrawing : public ShpCadDrawing {
public:
    struct Entity {
        bool polyline;
        std::vector<double> coordinates;  // x, y, z of each vertex in turn
    };
    void AddPolyline(const std::vector<double>& vertices) override { entities.push_back({true, vertices}); }
    void AddPoint(const std::array<double, 3>& point) override
    {
        entities.push_back({false, {point.begin(), point.end()}});
    }
    std::vector<Entity> entities;
};
