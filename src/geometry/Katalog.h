#pragma once

#include <QString>
#include <vector>

// One coordinate catalogue of a contour in the surveyors' convention: X is the northing,
// Y the easting, directions clockwise from north. Arrays hold positions 0 to katKol;
// position 0 is not part of the catalogue and holds 0.
struct Katalog {
    int katKol = 0;
    std::vector<double> katX;        // northing, rounded by the coordinate format
    std::vector<double> katY;        // easting, rounded likewise
    std::vector<double> katDlina;    // length of the side leaving the point, two decimals
    std::vector<double> katDirUgol;  // direction angle of that side, decimal degrees
    std::vector<double> katUgolVn;   // angle at the point between incoming and outgoing side
    std::vector<double> katUgolVnGrad;
    std::vector<double> katUgolVnMin;
    std::vector<double> katDirGrad;
    std::vector<double> katDirMin;
    double katPerimetr = 0.0;  // metres: the sum of the rounded side lengths
    double katPlosad = 0.0;    // hectares
    QString katFmtMin;
    QString katFmtDlina;  // also the format of the perimeter fields of the attribute editors
    QString katFmtKoord;

    // Every array with positions 0 to n, all 0; perimeter and area 0.
    void reset(int n);
};
