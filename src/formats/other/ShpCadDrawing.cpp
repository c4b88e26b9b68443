#include "formats/other/ShpCadDrawing.h"

#include <algorithm>

std::vector<double> ShpCadDrawing::KoorToArrayOpen(const std::vector<double>& X, const std::vector<double>& Y)
{
    const std::size_t count = std::min(X.size(), Y.size());
    std::vector<double> vertices;
    vertices.reserve(3 * count);
    for (std::size_t k = 0; k < count; ++k) vertices.insert(vertices.end(), {X[k], Y[k], 0.0});
    return vertices;
}
