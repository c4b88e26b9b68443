/*
 * Computes plane measures of contours and builds the quarter outline from a project's contours.
 * The free functions work on coordinate arrays or segments. The project functions work on a
 * PoolSnapshot of the pool: buildNet builds the neighbour net and stores it in the pool with
 * storeNet, and FindStartPoint and TraceKvContour read it back with storedNet. KvOutline runs
 * these steps in order: build the net, find the start, trace the outline, then empty every point's
 * neighbour list.
 */
#include "geometry/mdlGeomKv.h"

#include <algorithm>
#include <cmath>

#include "geometry/PlaneDirection.h"
#include "geometry/PointNet.h"
#include "geometry/PoolSnapshot.h"
#include "geometry/QuarterOutline.h"
#include "model/ModelContext.h"
#include "model/mProj.h"
#include "platform/plane/PolygonMeasure.h"
#include "platform/text/MaskRound.h"
#include "platform/ui/Prompts.h"

namespace mdlGeomKv {

namespace {
const QString kMessageTitle = QStringLiteral("Сартол");
}

double PlosadPoly(std::span<const double> x, std::span<const double> y)
{
    return y.size() == x.size() ? PolygonMeasure::area(x, y) : 0.0;
}

double PerimetrPoly(std::span<const double> x, std::span<const double> y, const ModelContext& context)
{
    if (y.size() == x.size()) return PolygonMeasure::perimeter(x, y);
    context.message(QStringLiteral("Ошибка вычисления периметра"), kMessageTitle, Prompts::Icon::Critical);
    return 0.0;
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
    // A, B and C describe the line through p1 and p2 as Ax + By + C = 0, and both ends give 0. For
    // p1 (0, 0) and p2 (10, 0), A = 0 and B = -10, so the point (5, 0.01) gives a residual of 0.1.
    double a = p2.y - p1.y;
    double b = p1.x - p2.x;
    const double c = p2.x * p1.y - p2.y * p1.x;
    // A coefficient below 1e-7 is set to 0, so in the line test a segment whose ends differ by
    // less than that in one coordinate counts as axis-parallel.
    if (std::fabs(a) < 1e-7) a = 0.0;
    if (std::fabs(b) < 1e-7) b = 0.0;
    // The negated comparison makes a NaN residual reject the point. For an exactly horizontal or
    // vertical segment, the box test after it requires the point to lie on the line within 1e-10,
    // so a wider tolerance admits nothing off that line.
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
    // When both ends are in one place there is no segment, so nothing lies on it.
    return false;
}

void DelDublPointId(QStringList& keys)
{
    if (keys.isEmpty()) return;
    QStringList kept;
    kept.reserve(keys.size());
    // Walks back from the last key, keeping a key only when it differs from the one kept just
    // before it, then restores the order. A B B C A is kept as A C B A, reversed to A B C A, and
    // then loses its closing A.
    QString reference = keys.last();
    kept.append(reference);
    for (qsizetype i = keys.size() - 2; i >= 0; --i) {
        if (keys[i] == reference) continue;
        reference = keys[i];
        kept.append(reference);
    }
    std::reverse(kept.begin(), kept.end());
    // A list of one key, or of one key repeated, has the same first and last entry, so it ends
    // empty.
    if (kept.first() == kept.last()) kept.removeLast();
    keys = kept;
}

namespace {
const QString kQuarterRoundMask = QStringLiteral("0.0000");

template <class Owner>
void addRingsOf(const Owner& owner, const PoolSnapshot& pool, PointNet& net, bool withInnerContours)
{
    net.addRing(pool.ring(owner.ColMetric));
    if (!withInnerContours) return;
    for (const auto& inner : owner.ColVn) net.addRing(pool.ring(inner->ColMetric));
}

// With everyContour, inner contours, land uses and adjacent parcels are added too; without it,
// only the parcels' outer rings enter the net. The net is sized to the pool and stored back into
// it.
void buildNet(mProj* project, bool everyContour)
{
    if (!project || project->colPoints.Count() == 0) return;
    const PoolSnapshot pool(project->colPoints);
    PointNet net(pool.size());
    for (const auto& parcel : project->colPolygons) addRingsOf(*parcel, pool, net, everyContour);
    if (everyContour) {
        for (const auto& landUse : project->colUgodies) addRingsOf(*landUse, pool, net, true);
        for (const auto& adjacent : project->colSmejnik) net.addLine(pool.ring(adjacent->ColMetric));
    }
    pool.storeNet(net);
}
}  // namespace

bool CalcKvAreaPerim(mProj* project)
{
    if (!project || project->ColMetric.isEmpty()) return false;
    std::vector<double> x, y;
    x.reserve(static_cast<size_t>(project->ColMetric.size()));
    y.reserve(static_cast<size_t>(project->ColMetric.size()));
    for (const QString& key : project->ColMetric) {
        const auto point = project->colPoints.Item_ID(key);
        // A key with no point stops the run before either field is written, so both fields keep
        // their old values.
        if (!point) return false;
        x.push_back(MaskRound::apply(point->X_Full(), project->context().modelSettings().okrCoord));
        y.push_back(MaskRound::apply(point->Y_Full(), project->context().modelSettings().okrCoord));
    }
    // Converts square metres to hectares: a 100 m by 200 m outline gives 20000 / 10000 = 2.
    project->AB_SQkv = MaskRound::apply(PlosadPoly(x, y) / 10000, kQuarterRoundMask);
    project->PB_Perimetr = MaskRound::apply(PerimetrPoly(x, y, project->context()), kQuarterRoundMask);
    return true;
}

void BuildPointNet(mProj* project)
{
    buildNet(project, true);
}

void BuildPointNetPolygons(mProj* project)
{
    buildNet(project, false);
}

std::shared_ptr<mPoint> FindStartPoint(mProj* project)
{
    if (!project || project->colPoints.Count() == 0) return nullptr;
    const PoolSnapshot pool(project->colPoints);
    const PointNet net = pool.storedNet();
    const auto start = QuarterOutline(pool.points(), net).findStart();
    return start ? pool.point(*start) : nullptr;
}

bool TraceKvContour(mProj* project, const std::shared_ptr<mPoint>& start)
{
    if (!project || project->colPoints.Count() == 0 || !start) return false;
    const PoolSnapshot pool(project->colPoints);
    const int startPosition = pool.positionOf(start->p_Id);
    if (startPosition < 0) return false;
    const PointNet net = pool.storedNet();
    const QuarterOutline::Trace trace = QuarterOutline(pool.points(), net).trace(startPosition);
    if (!trace.closed) return false;
    QStringList outline;
    outline.reserve(static_cast<qsizetype>(trace.ring.size()));
    for (int position : trace.ring) outline.append(pool.point(position)->p_Id);
    project->ColMetric = outline;
    return true;
}

void KvOutline(mProj* project)
{
    if (!project) return;
    if (project->colPolygons.Count() == 1) DelDublPointId(project->colPolygons.Item(1)->ColMetric);
    BuildPointNetPolygons(project);
    const bool traced = TraceKvContour(project, FindStartPoint(project));
    // The neighbour lists are emptied whether or not the trace closed.
    for (const auto& point : project->colPoints) point->m_NetCol.clear();
    if (!traced)
        project->context().message(
            QStringLiteral("Не удалось построить замкнутый контур квартала по участкам. Прежний контур сохранён."),
            kMessageTitle, Prompts::Icon::Warning);
}

void ClearAllMetric(mProj* project)
{
    // With an empty pool, the key lists are left as they are, even those that are not empty.
    if (!project || project->colPoints.Count() == 0) return;
    const auto clearWithInner = [](auto& owner) {
        owner.ColMetric.clear();
        for (const auto& inner : owner.ColVn) inner->ColMetric.clear();
    };
    for (const auto& parcel : project->colPolygons) clearWithInner(*parcel);
    for (const auto& landUse : project->colUgodies) clearWithInner(*landUse);
    for (const auto& adjacent : project->colSmejnik) adjacent->ColMetric.clear();
}

void ClearSmejnikMetric(mProj* project)
{
    if (!project) return;
    for (const auto& adjacent : project->colSmejnik) adjacent->ColMetric.clear();
}

}  // namespace mdlGeomKv
