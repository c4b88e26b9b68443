#include "geometry/mdlGeomKv.h"

#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "geometry/PlaneDirection.h"
#include "platform/ui/Prompts.h"

namespace mdlGeomKv {

namespace {
const QString kMessageTitle = QStringLiteral("Сартол");
}

double PlosadPoly(std::span<const double> x, std::span<const double> y)
{
    const size_t n = x.size();
    if (n == 0 || y.size() != n) return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i + 1 < n; ++i) sum += (x[i] - x[i + 1]) * (y[i] + y[i + 1]);
    sum += (x[n - 1] - x[0]) * (y[0] + y[n - 1]);
    return std::fabs(sum / 2.0);
}

double PerimetrPoly(std::span<const double> x, std::span<const double> y)
{
    const size_t n = x.size();
    if (y.size() != n) {
        app().prompts().message(QStringLiteral("Ошибка вычисления периметра"), kMessageTitle,
                                Prompts::Icon::Critical);
        return 0.0;
    }
    if (n == 0) return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i + 1 < n; ++i) sum += std::hypot(x[i + 1] - x[i], y[i + 1] - y[i]);
    return sum + std::hypot(x[0] - x[n - 1], y[0] - y[n - 1]);
}

double AngleTwoSegments(const PlanePoint& c, const PlanePoint& p, const PlanePoint& n)
{
    const double pi = 4.0 * std::atan(1.0);
    const double dirP = PlaneDirection::fromDifferences(p.x - c.x, p.y - c.y, pi, 0.0);
    const double dirN = PlaneDirection::fromDifferences(n.x - c.x, n.y - c.y, pi, dirP);
    const double angle = dirN - dirP;
    return angle < 0 ? angle + 360.0 : angle;
}

bool PrinadlPointOtr(const PlanePoint& p1, const PlanePoint& p2, double x, double y, double tolerance)
{
    double a = p2.y - p1.y;
    double b = p1.x - p2.x;
    const double c = p2.x * p1.y - p2.y * p1.x;
    if (std::fabs(a) < 1e-7) a = 0.0;
    if (std::fabs(b) < 1e-7) b = 0.0;
    if (!(std::fabs(a * x + b * y + c) < tolerance)) return false;
    return PointInSegmentBox(p1, p2, x, y);
}

namespace {
bool strictlyBetween(double v, double end1, double end2)
{
    return (end1 < v && v < end2) || (end2 < v && v < end1);
}
// The horizontal and vertical cases compare magnitudes; plane coordinates are positive.
bool sameMagnitude(double a, double b)
{
    return std::fabs(std::fabs(a) - std::fabs(b)) < 1e-10;
}
}  // namespace

bool PointInSegmentBox(const PlanePoint& p1, const PlanePoint& p2, double x, double y)
{
    const bool sameX = p1.x == p2.x;
    const bool sameY = p1.y == p2.y;
    if (!sameX && !sameY) return strictlyBetween(x, p1.x, p2.x) && strictlyBetween(y, p1.y, p2.y);
    if (sameY && !sameX) return sameMagnitude(y, p1.y) && strictlyBetween(x, p1.x, p2.x);
    if (sameX && !sameY) return sameMagnitude(x, p1.x) && strictlyBetween(y, p1.y, p2.y);
    return false;
}

void DelDublPointId(QStringList& keys)
{
    if (keys.isEmpty()) return;
    QStringList kept;
    kept.reserve(keys.size());
    QString reference = keys.last();
    kept.append(reference);
    for (qsizetype i = keys.size() - 2; i >= 0; --i) {
        if (keys[i] == reference) continue;
        reference = keys[i];
        kept.append(reference);
    }
    std::reverse(kept.begin(), kept.end());
    if (kept.first() == kept.last()) kept.removeLast();
    keys = kept;
}

}  // namespace mdlGeomKv
