/*
 * Marks project points that lie on a contour side or sit too close to another point, setting their
 * prznErrB flag. TestPoints clears every mark, takes one PoolSnapshot of the project's points and
 * builds one SideScan from it with the Chuvstvit setting. It then runs the side test over the
 * parcels, then the land uses, then the near-point test over every pool point, and reports
 * progress after each element. The single-object tests build their own snapshot and scan for each
 * call.
 */
#include "geometry/mdlTestPoint.h"

#include <cmath>
#include <vector>

#include "geometry/PoolSnapshot.h"
#include "geometry/SideScan.h"
#include "model/ModelContext.h"
#include "model/mProj.h"
#include "platform/text/VbNumber.h"
#include "platform/ui/Prompts.h"

namespace mdlTestPoint {

namespace {
// Used twice: as the half-width of the square search box and as the strict distance limit inside
// it.
constexpr double kNearDistance = 0.01;

QString doneText(int k, int total)
{
    // Example: k = 1 of total = 4 gives "Выполнено - 25%". Callers invoke it only after at least
    // one element, so total is never 0.
    return QStringLiteral("Выполнено - %1%").arg(VbNumber::CInt(k * 100.0 / total));
}

bool markOnSides(const QStringList& contour, const PoolSnapshot& pool, SideScan& scan)
{
    // A nullopt result means the contour could not be tested, which is different from an empty
    // list of found positions.
    const auto found = scan.pointsOnSides(pool.ring(contour));
    if (!found) return false;
    for (int position : *found) pool.point(position)->prznErrB = true;
    // True only when at least one point was marked.
    return !found->empty();
}

SideScan sideScan(const mProj& project, const PoolSnapshot& pool)
{
    return SideScan(pool.points(), project.context().modelSettings().Chuvstvit);
}

template <class Object>
bool testOne(const Object& object)
{
    const mProj* project = object.linkProj();
    if (!project) return false;
    // Each single-object call builds its own pool snapshot and grid, so nothing carries over from
    // an earlier call.
    const PoolSnapshot pool(project->colPoints);
    SideScan scan = sideScan(*project, pool);
    return markOnSides(object.ColMetric, pool, scan);
}

// Runs `test` on every element with the stage's progress lines; true when any marked.
template <class Collection, class Test>
bool stage(const Collection& objects, const QString& title, const Progress& progress, Test test)
{
    bool marked = false;
    const int total = objects.Count();
    int k = 0;
    for (const auto& object : objects) {
        // The test is called before the ||, so every element is tested even after an earlier one
        // has marked points.
        marked = test(*object) || marked;
        ++k;
        if (progress) progress(title, doneText(k, total));
    }
    return marked;
}
}  // namespace

bool TestPoints(mProj* project, const Progress& progress)
{
    if (!project) return false;
    // Marks from an earlier run are cleared first, so only this run's findings stay marked.
    ClearErrPoints(project);
    const PoolSnapshot pool(project->colPoints);
    SideScan scan = sideScan(*project, pool);
    // Both stages share the one snapshot and scan, so the grid is built once per run.
    const auto onSides = [&](const auto& object) { return markOnSides(object.ColMetric, pool, scan); };

    bool found = stage(project->colPolygons, QStringLiteral("Анализ точек участков"), progress, onSides);
    found = stage(project->colUgodies, QStringLiteral("Анализ точек угодий"), progress, onSides) || found;
    for (int i = 0; i < pool.size(); ++i) {
        const PlanePoint& p = pool.points()[static_cast<size_t>(i)];
        // A point compared with itself gives d = 0, which NearPointExists ignores, so only other
        // points can mark it.
        if (NearPointExists(scan.grid(), p.x, p.y)) {
            pool.point(i)->prznErrB = true;
            found = true;
        }
        if (progress) progress(QStringLiteral("Анализ всех точек"), doneText(i + 1, pool.size()));
    }
    // Two empty lines tell the progress receiver that the analysis is over.
    if (progress) progress(QString(), QString());
    if (!found) project->context().message(QStringLiteral("Ошибки не найдены"), QStringLiteral("Сартол"));
    return found;
}

void ClearErrPoints(mProj* project)
{
    if (!project) return;
    for (const auto& point : project->colPoints) point->prznErrB = false;
}

bool TestPolygonPoints(const mPolygon& parcel)
{
    return testOne(parcel);
}

bool TestUgodiePoints(const mUgodie& landUse)
{
    return testOne(landUse);
}

bool NearPointExists(const PlaneGrid& grid, double x, double y)
{
    bool found = false;
    const auto points = grid.points();
    // The box query is a cheap square prefilter, and the distance check below narrows it to a
    // circle. Example: an offset of (0.006, 0.006) gives d ≈ 0.0085 and counts; (0.008, 0.008) is
    // inside the box, but d ≈ 0.0113 does not count.
    grid.forEachInBox(x - kNearDistance, y - kNearDistance, x + kNearDistance, y + kNearDistance, [&](int i) {
        const PlanePoint& q = points[static_cast<size_t>(i)];
        const double d = std::sqrt(std::fabs((q.x - x) * (q.x - x) + (q.y - y) * (q.y - y)));
        // d != 0 excludes the queried point itself and any exact duplicates of it.
        if (d != 0.0 && d < kNearDistance) found = true;
    });
    return found;
}

bool NearPointExists(const mProj* project, double x, double y)
{
    if (!project) return false;
    const PoolSnapshot pool(project->colPoints);
    // Builds a new grid over a fresh snapshot on every call.
    return NearPointExists(PlaneGrid(pool.points()), x, y);
}

}  // namespace mdlTestPoint
