/*
 * Shifts and turns plane coordinate pairs. RotateXY holds the only rotation, which turns clockwise
 * for a positive angle when y points up. RotatePoint passes it the negated angle. TransformPoints
 * and TransformProj shift first and rotate afterwards about a fixed centre, so the centre does not
 * move with the points.
 */
#include "geometry/mdlGeometry.h"

#include <cmath>
#include <vector>

#include "model/mProj.h"

namespace mdlGeometry {

namespace {
constexpr double kPi = 3.14159265358979;
}

void VectorSub(double x, double y, double dx, double dy, double& outX, double& outY)
{
    outX = x - dx;
    outY = y - dy;
}

void VectorAdd(double x, double y, double dx, double dy, double& outX, double& outY)
{
    outX = x + dx;
    outY = y + dy;
}

void RotateXY(double x, double y, float a, double& outX, double& outY)
{
    const double d = static_cast<double>(a) * kPi / 180.0;
    // With a = 90, (1, 0) becomes (0, -1), which is clockwise when y points north.
    outX = std::cos(d) * x + std::sin(d) * y;
    outY = -x * std::sin(d) + y * std::cos(d);
}

void RotatePoint(double& x, double& y, double angle, double cx, double cy)
{
    double u = 0.0;
    double v = 0.0;
    VectorSub(x, y, cx, cy, u, v);
    RotateXY(u, v, static_cast<float>(-angle), u, v);
    VectorAdd(u, v, cx, cy, x, y);
}

double AngleThreePoints(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double ux = x2 - x1;
    const double uy = y2 - y1;
    const double vx = x3 - x1;
    const double vy = y3 - y1;
    if ((ux == 0.0 && uy == 0.0) || (vx == 0.0 && vy == 0.0)) return 0.0;
    const double sine = ux * vy - uy * vx;
    const double cosine = ux * vx + uy * vy;
    double angle = std::atan2(sine, cosine) * 180.0 / kPi;
    if (angle < 0) angle += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360, so that case returns 0 to keep the
    // range below 360.
    return angle >= 360.0 ? 0.0 : angle;
}

void TransformPoints(std::span<PlanePoint> points, double dy, double dx, double angle, double cx, double cy)
{
    for (PlanePoint& p : points) {
        p.x += dx;
        p.y += dy;
    }
    for (PlanePoint& p : points) {
        double u = 0.0;
        double v = 0.0;
        VectorSub(p.x, p.y, cx, cy, u, v);
        RotateXY(u, v, static_cast<float>(angle), u, v);
        VectorAdd(u, v, cx, cy, p.x, p.y);
    }
}

void TransformProj(mProj& proj, double dy, double dx, double angle, double cx, double cy)
{
    std::vector<PlanePoint> points;
    points.reserve(static_cast<size_t>(proj.colPoints.Count()));
    for (const auto& p : proj.colPoints) points.push_back({p->X_Full(), p->Y_Full()});
    TransformPoints(points, dy, dx, angle, cx, cy);
    // The i-th point of the pool receives the i-th transformed position; both loops walk the same
    // pool in its iteration order.
    size_t i = 0;
    for (const auto& p : proj.colPoints) {
        p->setPosition(points[i].x, points[i].y);
        ++i;
    }
    proj.setIPrModify(true);
}

}  // namespace mdlGeometry
