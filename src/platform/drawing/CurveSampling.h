#pragma once

#include <QPointF>
#include <vector>

// Curves of a drawing as chains of points fine enough to be shown: about a point every two
// degrees of turn, a few hundred at most.
namespace CurveSampling {

// From the start angle counter-clockwise to the end angle (radians); a full turn when they
// are equal.
std::vector<QPointF> arc(const QPointF& centre, double radius, double start, double end);
// An ellipse by its centre, the end of its major axis relative to the centre, the ratio of
// the minor axis to the major and the parameters (radians) where it starts and ends; the
// minor axis is the major turned a quarter counter-clockwise, or clockwise when mirrored.
std::vector<QPointF> ellipse(const QPointF& centre, const QPointF& major, double ratio, double start, double end,
                             bool mirrored);
// A B-spline of the degree through its control points and knots, rational when weights are
// given (one per control point). Knots that do not fit the points: the control polygon.
std::vector<QPointF> spline(int degree, const std::vector<double>& knots, const std::vector<QPointF>& controls,
                            const std::vector<double>& weights);

}  // namespace CurveSampling
