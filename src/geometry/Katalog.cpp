/*
 * Resets the catalogue to n points: every array gets n + 1 zeroed positions (one for a negative
 * n), and the totals become 0.
 */
#include "geometry/Katalog.h"

void Katalog::reset(int n)
{
    katKol = n;
    const size_t size = static_cast<size_t>(n < 0 ? 0 : n) + 1;
    for (std::vector<double>* array : {&katX, &katY, &katDlina, &katDirUgol, &katUgolVn, &katUgolVnGrad,
                                       &katUgolVnMin, &katDirGrad, &katDirMin})
        array->assign(size, 0.0);
    katPerimetr = 0.0;
    katPlosad = 0.0;
}
