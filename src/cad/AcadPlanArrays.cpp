/*
 * Builds the closed vertex array of a plan contour on the sheet, passing each world vertex through
 * the sheet transform of mdlAcadPlanADD at the given scale.
 */
#include "cad/AcadPlanArrays.h"

#include "cad/mdlAcadPlanADD.h"

namespace mdlAcad {

std::vector<double> KoorToArrayPlan(const std::vector<double>& x, const std::vector<double>& y, double scale)
{
    std::vector<double> vertices;
    if (x.empty()) return vertices;
    vertices.reserve(3 * (x.size() + 1));
    for (size_t k = 0; k <= x.size(); ++k) {
        // The extra pass with k equal to the size reads vertex 0 again, which closes the ring: 3
        // vertices give 4 triples, 12 entries.
        const size_t source = k == x.size() ? 0 : k;
        vertices.push_back(mdlAcadPlanADD::ToSheetX(x[source], scale));
        // y.at throws std::out_of_range when y is shorter than x, while x is indexed directly
        // because source never reaches its size.
        vertices.push_back(mdlAcadPlanADD::ToSheetY(y.at(source), scale));
        vertices.push_back(0.0);
    }
    return vertices;
}

}  // namespace mdlAcad
