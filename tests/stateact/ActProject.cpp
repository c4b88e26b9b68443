#include "ActProject.h"

ContourColumn contourOf(std::initializer_list<PlanePoint> vertices)
{
    ContourColumn contour;
    for (const PlanePoint& p : vertices) {
        contour.x.push_back(p.x);
        contour.y.push_back(p.y);
    }
    return contour;
}

std::shared_ptr<const ContourTable> tableOf(std::vector<ContourColumn> columns, int rings, double tolerance)
{
    auto table = std::make_shared<ContourTable>();
    table->columns = std::move(columns);
    table->ringCount = rings;
    table->tolerance = tolerance;
    return table;
}

ContourColumn squareAt(double x, double y, double side)
{
    return contourOf({{x, y}, {x, y + side}, {x + side, y + side}, {x + side, y}});
}
