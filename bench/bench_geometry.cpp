/*
 * Times the geometry stages on a synthetic grid quarter. The first three benchmarks use plain
 * vectors: building a point adjacency net, tracing the quarter's outline, and inserting side
 * points into parcels. The last three run the project-level routines in mdlGeomKv and
 * mdlCompensation on a project holding the same points and contours. Both the grid and the project
 * are built once as statics. The project is installed as current each time it is fetched, and the
 * correction benchmark restores its contours outside the timed part, because the correction
 * changes them.
 */
#include <benchmark/benchmark.h>

#include <QStringList>
#include <vector>

#include "app/AppState.h"
#include "geometry/PointNet.h"
#include "geometry/QuarterOutline.h"
#include "geometry/SideScan.h"
#include "geometry/mdlCompensation.h"
#include "geometry/mdlGeomKv.h"
#include "model/mProj.h"

namespace {
// A synthetic quarter of 100 x 100 square parcels of 20 m whose sides carry a point every
// 2 m: about 192,000 points. Every other parcel (a chessboard) lists its corners only, so
// the correction has 36 side points to insert into each of those.
struct Quarter {
    static constexpr int kParcels = 100;
    static constexpr int kSteps = 10;  // points per parcel side
    // With ten steps per side, consecutive side points lie kSide / kSteps = 2 m apart.
    static constexpr double kSide = 20.0;

    std::vector<PlanePoint> points;
    std::vector<std::vector<int>> parcels;

    // The node index covers a 1001 × 1001 grid, with each slot at -1 until first used. node()
    // creates a point only when a parcel side reaches it, so neighbouring parcels share one index
    // for each common point.
    Quarter()
    {
        const int nodes = kParcels * kSteps + 1;
        std::vector<int> index(static_cast<size_t>(nodes) * nodes, -1);
        auto node = [&](int i, int j) {
            int& slot = index[static_cast<size_t>(j) * nodes + i];
            if (slot < 0) {
                slot = static_cast<int>(points.size());
                points.push_back({3300000 + i * kSide / kSteps, 5500000 + j * kSide / kSteps});
            }
            return slot;
        };
        for (int row = 0; row < kParcels; ++row) {
            for (int col = 0; col < kParcels; ++col) {
                // Parcels whose row and column sum to an even number keep only s == 0 of each
                // side, which is their four corners.
                const bool cornersOnly = (row + col) % 2 == 0;
                const int i0 = col * kSteps, j0 = row * kSteps, i1 = i0 + kSteps, j1 = j0 + kSteps;
                std::vector<int> ring;
                // Each side emits kSteps points from its start and stops before its end, which the
                // next side begins with. A full ring therefore has 40 points and no repeated
                // corner.
                auto walk = [&](int fi, int fj, int di, int dj) {
                    for (int s = 0; s < kSteps; ++s)
                        if (!cornersOnly || s == 0) ring.push_back(node(fi + di * s, fj + dj * s));
                };
                walk(i0, j1, 1, 0);   // north side, eastwards
                walk(i1, j1, 0, -1);  // east side, southwards
                walk(i1, j0, -1, 0);  // south side, westwards
                walk(i0, j0, 0, 1);   // west side, northwards
                parcels.push_back(std::move(ring));
            }
        }
    }
};

const Quarter& quarter()
{
    // Built on first use and shared by every benchmark below.
    static const Quarter q;
    return q;
}

void BM_BuildPointNet(benchmark::State& state)
{
    const Quarter& q = quarter();
    for (auto _ : state) {
        PointNet net(static_cast<int>(q.points.size()));
        for (const auto& ring : q.parcels) net.addRing(ring);
        // Reading a neighbour list keeps the built net from being optimised away.
        benchmark::DoNotOptimize(net.neighbours(0).data());
    }
    state.counters["points"] = static_cast<double>(q.points.size());
    state.counters["parcels"] = static_cast<double>(q.parcels.size());
}
BENCHMARK(BM_BuildPointNet)->Unit(benchmark::kMillisecond);

void BM_QuarterOutline(benchmark::State& state)
{
    const Quarter& q = quarter();
    PointNet net(static_cast<int>(q.points.size()));
    for (const auto& ring : q.parcels) net.addRing(ring);
    for (auto _ : state) {
        QuarterOutline outline(q.points, net);
        // The start found by findStart is dereferenced and traced each iteration, so both the
        // search and the trace are timed.
        benchmark::DoNotOptimize(outline.trace(*outline.findStart()).ring.size());
    }
}
BENCHMARK(BM_QuarterOutline)->Unit(benchmark::kMillisecond);

void BM_KorrAll(benchmark::State& state)
{
    const Quarter& q = quarter();
    size_t inserted = 0;
    for (auto _ : state) {
        // The scan is rebuilt every iteration, so its construction is timed along with the
        // corrections.
        SideScan scan(q.points, 3.0);
        inserted = 0;
        // Counts the points added: corrected ring size minus original size.
        for (const auto& ring : q.parcels) inserted += scan.corrected(ring)->size() - ring.size();
        benchmark::DoNotOptimize(inserted);
    }
    state.counters["inserted"] = static_cast<double>(inserted);
}
BENCHMARK(BM_KorrAll)->Unit(benchmark::kMillisecond);
// The same quarter as the current project: pool points and parcels holding their keys.
struct QuarterProject {
    std::shared_ptr<mProj> project = std::make_shared<mProj>();
    std::vector<QStringList> contours;

    QuarterProject()
    {
        app().curProj = project;
        const Quarter& q = quarter();
        QStringList keys;
        keys.reserve(static_cast<qsizetype>(q.points.size()));
        // keys[i] is the key of q.points[i], so a ring's positions map directly onto point keys.
        for (const PlanePoint& p : q.points) keys << project->colPoints.Add(p.x, p.y)->p_Id;
        for (const auto& ring : q.parcels) {
            QStringList contour;
            for (int position : ring) contour << keys[position];
            project->colPolygons.Add()->ColMetric = contour;
            contours.push_back(contour);
        }
    }
    void restoreContours()
    {
        size_t i = 0;
        // Relies on colPolygons iterating in the order the parcels were added, matching contours.
        for (const auto& parcel : project->colPolygons) parcel->ColMetric = contours[i++];
    }
};

QuarterProject& quarterProject()
{
    static QuarterProject q;
    // Installed again on each call, so every benchmark runs on this project whatever was current
    // before.
    app().curProj = q.project;
    return q;
}

void BM_ProjectBuildPointNet(benchmark::State& state)
{
    quarterProject();
    for (auto _ : state) mdlGeomKv::BuildPointNet(app().curProj.get());
}
BENCHMARK(BM_ProjectBuildPointNet)->Unit(benchmark::kMillisecond);

void BM_ProjectKvOutline(benchmark::State& state)
{
    QuarterProject& q = quarterProject();
    for (auto _ : state) {
        mdlGeomKv::KvOutline(app().curProj.get());
        benchmark::DoNotOptimize(q.project->ColMetric.size());
    }
}
BENCHMARK(BM_ProjectKvOutline)->Unit(benchmark::kMillisecond);

void BM_ProjectKorrAll(benchmark::State& state)
{
    QuarterProject& q = quarterProject();
    for (auto _ : state) {
        // KorrAll changes the contours, so each iteration first restores the corners-only rings,
        // with the timer paused.
        state.PauseTiming();
        q.restoreContours();
        state.ResumeTiming();
        mdlCompensation::KorrAll(app().curProj.get());
    }
}
BENCHMARK(BM_ProjectKorrAll)->Unit(benchmark::kMillisecond);
}  // namespace
