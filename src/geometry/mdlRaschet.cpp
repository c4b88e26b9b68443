/*
 * Builds a boundary catalogue (Katalog) from a contour: rounded coordinates, side lengths and
 * directions, vertex angles, perimeter and area. The Katalog arrays are 1-based, with vertex i at
 * index i; katX holds northings and katY holds eastings. The key-list overload turns keys into
 * optional points and hands them to the span overload. That overload reads the coordinates,
 * computes the sides, then the area, then splits degrees and minutes.
 */
#include "geometry/mdlRaschet.h"

#include <cmath>

#include "geometry/PlaneDirection.h"
#include "model/ModelContext.h"
#include "model/mProj.h"
#include "platform/text/MaskRound.h"

namespace mdlRaschet {

namespace {
constexpr double kPi = 3.14159265358979;
const QString kTwoDecimalMask = QStringLiteral("#0.00");

size_t at(int position)
{
    return static_cast<size_t>(position);
}

// Reads the points' rounded coordinates; false when the run has to stop.
bool readCoordinates(std::span<const std::optional<PlanePoint>> points, Katalog& k)
{
    for (int i = 1; i <= k.katKol; ++i) {
        const auto& point = points[at(i - 1)];
        if (!point) return false;
        const double northing = MaskRound::apply(point->y, k.katFmtKoord);
        const double easting = MaskRound::apply(point->x, k.katFmtKoord);
        k.katX[at(i)] = northing;
        k.katY[at(i)] = easting;
        // A point at rounded (0, 0) stops the run just as a missing point does. The coordinates
        // read up to and including it stay in the catalogue, and nothing else is computed.
        if (northing == 0.0 && easting == 0.0) return false;
    }
    return true;
}

double sideLength(const Katalog& k, int from, int to)
{
    const double dE = k.katY[at(to)] - k.katY[at(from)];
    const double dN = k.katX[at(to)] - k.katX[at(from)];
    return MaskRound::apply(std::sqrt(dE * dE + dN * dN), kTwoDecimalMask);
}

double sideDirection(const Katalog& k, int from, int to)
{
    return PlaneDirection::fromDifferences(k.katX[at(to)] - k.katX[at(from)], k.katY[at(to)] - k.katY[at(from)],
                                           kPi, 0.0);
}

double angleBetween(double incomingDirection, double outgoingDirection)
{
    // An incoming direction of 90 and an outgoing direction of 0 give 270. The result lies in
    // 0..360, and a result of exactly 360 is kept.
    double angle = incomingDirection + 180.0 - outgoingDirection;
    if (angle < 0) angle += 360.0;
    if (angle > 360) angle -= 360.0;
    return angle;
}

// Whole degrees and minutes with two decimals; minutes that round to 60 carry.
void splitDegrees(double value, double& degrees, double& minutes)
{
    degrees = std::trunc(value);
    minutes = MaskRound::apply((value - degrees) * 60.0, kTwoDecimalMask);
    // 45.99999 gives 59.9994 minutes, which rounds to 60.00, so the value becomes 46 degrees and
    // 0.00 minutes.
    if (minutes == 60.0) {
        minutes = 0.0;
        degrees += 1.0;
    }
}

void computeSides(Katalog& k, int m)
{
    for (int i = 1; i <= m; ++i) {
        const int next = i < m ? i + 1 : 1;
        k.katDlina[at(i)] = sideLength(k, i, next);
        k.katPerimetr += k.katDlina[at(i)];
        k.katDirUgol[at(i)] = sideDirection(k, i, next);
    }
    for (int i = 2; i <= m; ++i) k.katUgolVn[at(i)] = angleBetween(k.katDirUgol[at(i - 1)], k.katDirUgol[at(i)]);
    // The angle at vertex 1 lies between the closing side m and the first side.
    if (m >= 1) k.katUgolVn[1] = angleBetween(k.katDirUgol[at(m)], k.katDirUgol[1]);
}

void computeDegreesAndMinutes(Katalog& k)
{
    for (int i = 1; i <= k.katKol; ++i) {
        splitDegrees(k.katUgolVn[at(i)], k.katUgolVnGrad[at(i)], k.katUgolVnMin[at(i)]);
        splitDegrees(k.katDirUgol[at(i)], k.katDirGrad[at(i)], k.katDirMin[at(i)]);
        k.katDlina[at(i)] = MaskRound::apply(k.katDlina[at(i)], kTwoDecimalMask);
    }
}
}  // namespace

Katalog RaschetKatalog(std::span<const std::optional<PlanePoint>> points, const QString& okrCoord)
{
    Katalog k;
    k.katFmtMin = kTwoDecimalMask;
    k.katFmtDlina = kTwoDecimalMask;
    k.katFmtKoord = okrCoord;
    const int n = static_cast<int>(points.size());
    k.reset(n);
    if (n == 0 || !readCoordinates(points, k)) return k;

    // A last point equal to the first is treated as a closing copy: A B C D A yields four sides,
    // with D to A closing the contour.
    const bool closingCopy = k.katX[1] == k.katX[at(n)] && k.katY[1] == k.katY[at(n)];
    computeSides(k, closingCopy ? n - 1 : n);
    PlosadKatalog(k);
    computeDegreesAndMinutes(k);
    return k;
}

Katalog RaschetKatalog(const mProj* project, const QStringList& keys)
{
    std::vector<std::optional<PlanePoint>> points;
    points.reserve(static_cast<size_t>(keys.size()));
    for (const QString& key : keys) {
        // A missing key or a null project gives an empty entry, which stops readCoordinates at
        // that position.
        const auto point = project ? project->colPoints.Item_ID(key) : nullptr;
        points.push_back(point ? std::optional<PlanePoint>(PlanePoint{point->X_Full(), point->Y_Full()}) : std::nullopt);
    }
    return RaschetKatalog(points, mProj::contextOf(project).modelSettings().okrCoord);
}

void PlosadKatalog(Katalog& k)
{
    const int n = k.katKol;
    if (n < 1) {
        k.katPlosad = 0.0;
        return;
    }
    double sum = 0.0;
    for (int i = 1; i < n; ++i) sum += (k.katX[at(i)] - k.katX[at(i + 1)]) * (k.katY[at(i)] + k.katY[at(i + 1)]);
    sum += (k.katX[at(n)] - k.katX[1]) * (k.katY[1] + k.katY[at(n)]);
    // The shoelace sum is twice the area in square metres, so dividing by 20000 gives hectares: a
    // 100 m square gives 1. A last vertex that repeats the first adds a zero term.
    k.katPlosad = std::fabs(sum / 20000.0);
}

}  // namespace mdlRaschet
