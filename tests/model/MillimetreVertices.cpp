#include "MillimetreVertices.h"

namespace MillimetreVertices {

std::vector<Vertex> make(std::mt19937_64& random, double origin, int count)
{
    std::uniform_real_distribution<double> spread(-0.05, 0.05);
    std::uniform_int_distribution<int> lattice(-50, 50);
    std::uniform_real_distribution<double> hair(-1e-9, 1e-9);
    std::uniform_real_distribution<double> nudge(-1.2e-3, 1.2e-3);
    std::uniform_real_distribution<double> shortOfOneMillimetre(0.999e-3, 1.0e-3);
    std::uniform_int_distribution<int> kind(0, 3);
    std::vector<Vertex> made;
    for (int i = 0; i < count; ++i) {
        const int chosen = made.empty() ? 0 : kind(random);
        const Vertex near = chosen >= 2 ? made[random() % made.size()] : Vertex{};
        if (chosen == 1) {  // on millimetre lines, a hair to either side
            made.emplace_back(origin + lattice(random) * 1e-3 + hair(random), origin + lattice(random) * 1e-3 + hair(random));
        } else if (chosen == 2) {  // around the millimetre of an earlier vertex
            made.emplace_back(near.first + nudge(random), near.second + nudge(random));
        } else if (chosen == 3) {  // just short of a millimetre along one axis
            const double step = (random() % 2 ? 1 : -1) * shortOfOneMillimetre(random);
            const bool across = random() % 2;
            made.emplace_back(near.first + (across ? step : 0), near.second + (across ? 0 : step));
        } else {
            made.emplace_back(origin + spread(random), origin + spread(random));
        }
    }
    return made;
}

}  // namespace MillimetreVertices
