#pragma once

#include "formats/other/ShpCadDrawing.h"

class CadModelSpace;

// The shapefile reader's drawing: the model space of the active document of the CAD the
// program attached last (app().cad.acadApp), looked up at every call, so a drawing opened
// or attached later is found. A call that the CAD refuses (nothing attached, no drawing
// open, a polyline of one vertex) is skipped without a message.
class CadShpDrawing : public ShpCadDrawing {
public:
    void AddPolyline(const std::vector<double>& vertices) override;
    void AddPoint(const std::array<double, 3>& point) override;

private:
    template <typename Draw>
    static void drawInModelSpace(Draw draw);
};
