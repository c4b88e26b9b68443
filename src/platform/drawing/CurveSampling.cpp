/*
 * Turns arcs, ellipses and B-splines into point chains for drawing. Arc and ellipse share sweepOf
 * and stepsFor, so both place one point about every StepAngle, using between 4 and MostSteps
 * steps, with steps + 1 points including both ends. Spline takes 8 steps per control point, capped
 * at MostSplineSteps. It evaluates each sample with deBoor in a knot span found by walking forward
 * as t grows.
 */
#include "platform/drawing/CurveSampling.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace CurveSampling {

namespace {

// Two degrees per step: a half turn of π needs 90 steps.
constexpr double StepAngle = 2.0 * std::numbers::pi / 180.0;
constexpr int MostSteps = 360;
constexpr int StepsPerControlPoint = 8;
constexpr int MostSplineSteps = 4000;

double sweepOf(double start, double end)
{
    double sweep = std::fmod(end - start, 2.0 * std::numbers::pi);
    // fmod keeps the sign of its first argument, so a negative difference gets a full turn added
    // and the sweep stays counter-clockwise. For example, start 3π/2 and end π/2 give −π, then π.
    // A zero result becomes a full turn.
    if (sweep <= 0) sweep += 2.0 * std::numbers::pi;
    return sweep;
}

int stepsFor(double sweep)
{
    // The sweep here is at most 2π, so a full turn gives ceil(2π / StepAngle) = 180 steps. Tiny
    // arcs still get at least 4 steps.
    return std::clamp(int(std::ceil(sweep / StepAngle)), 4, MostSteps);
}

// de Boor's algorithm in homogeneous coordinates: the point at t in knot span k.
QPointF deBoor(int degree, int k, double t, const std::vector<double>& knots, const std::vector<QPointF>& controls,
               const std::vector<double>& weights)
{
    // Takes the degree + 1 controls from k − degree to k, each multiplied by its weight, so that
    // rational curves blend like polynomial ones and are divided back at the end.
    std::vector<double> x(size_t(degree) + 1), y(size_t(degree) + 1), w(size_t(degree) + 1);
    for (int j = 0; j <= degree; ++j) {
        const size_t i = size_t(k - degree + j);
        w[size_t(j)] = weights.empty() ? 1.0 : weights[i];
        x[size_t(j)] = controls[i].x() * w[size_t(j)];
        y[size_t(j)] = controls[i].y() * w[size_t(j)];
    }
    for (int r = 1; r <= degree; ++r)
        for (int j = degree; j >= r; --j) {
            const double left = knots[size_t(j + k - degree)];
            const double span = knots[size_t(j + 1 + k - r)] - left;
            // A zero-length span from repeated knots gives alpha 0 instead of dividing by zero.
            const double alpha = span > 0 ? (t - left) / span : 0.0;
            const auto blend = [&](std::vector<double>& v) { v[size_t(j)] = (1 - alpha) * v[size_t(j - 1)] + alpha * v[size_t(j)]; };
            blend(x), blend(y), blend(w);
        }
    // A zero final weight is treated as 1 so the division stays finite.
    const double weight = w[size_t(degree)] != 0 ? w[size_t(degree)] : 1.0;
    return {x[size_t(degree)] / weight, y[size_t(degree)] / weight};
}

}  // namespace

std::vector<QPointF> arc(const QPointF& centre, double radius, double start, double end)
{
    // Only exact equality means a full circle. The loop then yields steps + 1 points, and the last
    // one repeats the first.
    const double sweep = start == end ? 2.0 * std::numbers::pi : sweepOf(start, end);
    const int steps = stepsFor(sweep);
    std::vector<QPointF> out;
    for (int i = 0; i <= steps; ++i) {
        const double angle = start + sweep * i / steps;
        out.emplace_back(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    }
    return out;
}

std::vector<QPointF> ellipse(const QPointF& centre, const QPointF& major, double ratio, double start, double end,
                             bool mirrored)
{
    // The minor axis is the major axis turned a quarter turn, then scaled. For example, major (2,
    // 0) with ratio 0.5 gives minor (0, 1), or (0, −1) when mirrored.
    const QPointF minor = mirrored ? QPointF(major.y(), -major.x()) * ratio : QPointF(-major.y(), major.x()) * ratio;
    // A gap under 1e-12 counts as equal, unlike arc's exact test, so parameters that differ only
    // by rounding still give a full ellipse.
    const double sweep = std::abs(end - start) < 1e-12 ? 2.0 * std::numbers::pi : sweepOf(start, end);
    const int steps = stepsFor(sweep);
    std::vector<QPointF> out;
    for (int i = 0; i <= steps; ++i) {
        const double t = start + sweep * i / steps;
        out.push_back(centre + major * std::cos(t) + minor * std::sin(t));
    }
    return out;
}

std::vector<QPointF> spline(int degree, const std::vector<double>& knots, const std::vector<QPointF>& controls,
                            const std::vector<double>& weights)
{
    const int n = int(controls.size());
    // The knot count must be n + degree + 1: a cubic with 4 controls needs 8 knots. Weights are
    // optional, but if given there must be one per control.
    const bool fits = degree >= 1 && n > degree && int(knots.size()) == n + degree + 1
        && (weights.empty() || int(weights.size()) == n) && std::is_sorted(knots.begin(), knots.end());
    if (!fits) return controls;
    const double first = knots[size_t(degree)], last = knots[size_t(n)];
    // The curve's domain runs from knots[degree] to knots[n]. An empty or invalid domain falls
    // back to the control polygon.
    if (!(last > first)) return controls;
    // For example, 10 controls give 80 steps and 81 points. The 4000 cap starts to apply at 500
    // controls.
    const int steps = std::min(n * StepsPerControlPoint, MostSplineSteps);
    std::vector<QPointF> out;
    int k = degree;
    for (int i = 0; i <= steps; ++i) {
        const double t = first + (last - first) * i / steps;
        while (k < n - 1 && t >= knots[size_t(k + 1)]) ++k;
        out.push_back(deBoor(degree, k, t, knots, controls, weights));
    }
    return out;
}

}  // namespace CurveSampling
