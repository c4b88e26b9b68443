#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "model/mProj.h"
#include "plan/contRastrov.h"
#include "plan/mGeoRastr.h"
#include "plan/gui/PlanMouse.h"
#include "plan/gui/PlanPicks.h"
#include "plan/gui/PlanPreviews.h"
#include "plan/gui/PlanWindowState.h"
#include "plan/memObj.h"
#include "support/BenchTiming.h"
#include "support/BenchChild.h"
#include "support/SyntheticQuarter.h"

namespace {

using BenchTiming::bestOf;
using BenchTiming::Clock;
using BenchTiming::secondsSince;

constexpr int kRuns = 7;

// One application for the whole run, with the plan as the window opens it (parcels shown,
// hatched as the start procedure has them); the quarters are read once per size.
std::shared_ptr<mProj> quarter(int parcels)
{
    static const bool installed = [] {
        AppState::install(std::make_unique<AppState>());
        app().colProjs = std::make_unique<cProjs>();
        app().flagFilling = true;
        app().planLayers.dil = true;
        return true;
    }();
    (void)installed;
    return syntheticQuarterOf(parcels);
}

// The quarter alone open, on a canvas of an 800 x 600 picture zoomed to all.
std::shared_ptr<mProj> openAlone(int parcels, memObj& canvas)
{
    const auto project = quarter(parcels);
    app().colProjs->Clear();
    app().colProjs->Add(project);
    app().curProj = project;
    canvas.setViewExtX(800);
    canvas.setViewExtY(600);
    canvas.ResizeMem();
    return project;
}

double redrawSeconds(memObj& canvas)
{
    return bestOf(kRuns, [&] {
        const auto start = Clock::now();
        canvas.Redraw();
        return secondsSince(start);
    });
}

// The floor: the same parcels from outlines made beforehand, drawn with plain QPainter
// calls into an image of the same size, with the same pen and hatch.
double floorSeconds(const mProj& project, int side)
{
    std::vector<std::vector<QPointF>> outlines;
    for (const auto& parcel : project.colPolygons) outlines.push_back(parcel->mDevPts);
    QImage image(side, side, QImage::Format_RGB32);
    return bestOf(kRuns, [&] {
        const auto start = Clock::now();
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::black);
        painter.setPen(QPen(Qt::white, 0));
        painter.setBrush(QBrush(Qt::blue, Qt::BDiagPattern));
        for (const auto& outline : outlines) painter.drawPolygon(outline.data(), int(outline.size()));
        return secondsSince(start);
    });
}

}  // namespace

// The plan's redraw of the synthetic quarter: at "zoom all" for 1,000 and 10,000 parcels,
// against the floor, and zoomed to one parcel. The goals: within 12x from 1,000 to 10,000
// parcels, within 2x of the floor, under a fifth of the full redraw zoomed in.
static void BM_PlanRedraw(benchmark::State& state)
{
    memObj canvas;
    openAlone(1000, canvas);
    const double small = redrawSeconds(canvas);
    const auto project = openAlone(10000, canvas);
    const double large = redrawSeconds(canvas);
    const double floor = floorSeconds(*project, canvas.mExt);
    canvas.cmndViewZoomFigure(*project->colPolygons.Item(5050));
    const double zoomed = redrawSeconds(canvas);
    app().planLayers.dil = false;
    const double fixed = redrawSeconds(canvas);
    app().planLayers.dil = true;
    for (auto _ : state) canvas.Redraw();

    std::printf("Redraw at zoom all: 1,000 parcels %.2f ms, 10,000 parcels %.2f ms: ratio %.2f (goal under 12)\n",
                small * 1e3, large * 1e3, large / small);
    std::printf("Floor (prepared outlines, plain QPainter): %.2f ms: redraw / floor %.2f (goal under 2)\n",
                floor * 1e3, large / floor);
    std::printf("Redraw zoomed to one parcel: %.2f ms: zoomed / full %.3f (goal under 0.2)\n", zoomed * 1e3,
                zoomed / large);
    std::printf("  of which the bitmap fill and the point positions (no layer shown): %.2f ms (%.3f of the full)\n",
                fixed * 1e3, fixed / large);
    state.counters["ratio_tenfold"] = large / small;
    state.counters["ratio_to_floor"] = large / floor;
    state.counters["ratio_zoomed"] = zoomed / large;
}
BENCHMARK(BM_PlanRedraw)->Unit(benchmark::kMillisecond)->Iterations(3);


namespace {

// The redraws of the 10,000-parcel quarter a user meets first, each the first action of a
// fresh process (processor time, so that waits for a busy machine's processors stay out):
// the plan opening at "zoom all" (argument 0), its bitmap made before the quarter opened, so
// that nothing of the quarter has been drawn, mapped or looked up; and the first zoom to one
// parcel (argument 1) right after that opening, which is the plan's set-up there.
double firstRedrawSeconds(int zoomedToParcel)
{
    const auto project = quarter(10000);
    memObj canvas;
    app().colProjs->Clear();
    canvas.setViewExtX(800);
    canvas.setViewExtY(600);
    canvas.ResizeMem();
    app().colProjs->Add(project);
    app().curProj = project;
    if (zoomedToParcel) canvas.cmndViewZoomAll();
    auto& parcel = *project->colPolygons.Item(5050);
    const double start = BenchTiming::cpuSeconds();
    if (zoomedToParcel)
        canvas.cmndViewZoomFigure(parcel);
    else
        canvas.cmndViewZoomAll();
    return BenchTiming::cpuSeconds() - start;
}
const bool firstRedrawKnown = BenchChild::add("plan-first-redraw", [](const QStringList& arguments) {
    BenchChild::print({firstRedrawSeconds(arguments.value(0).toInt())});
    return 0;
});

}  // namespace

// The same goal for the redraws a user meets first: the first zoom to one parcel against the
// plan's opening at "zoom all", each in fresh processes (the best of five each): under a fifth.
static void BM_PlanRedrawFresh(benchmark::State& state)
{
    constexpr int kProcesses = 5;
    for (auto _ : state) {
        const double full = BenchChild::bestOf(kProcesses, "plan-first-redraw", {QStringLiteral("0")});
        const double zoomed = BenchChild::bestOf(kProcesses, "plan-first-redraw", {QStringLiteral("1")});
        if (full < 0 || zoomed < 0) state.SkipWithError("a child process failed");
        state.counters["full_s"] = full;
        state.counters["zoomed_s"] = zoomed;
        state.counters["ratio_zoomed"] = zoomed / full;
    }
}
BENCHMARK(BM_PlanRedrawFresh)->Unit(benchmark::kMillisecond)->Iterations(1);


// The plan window's mouse on the 10,000-parcel quarter, as the program's canvas shows it at
// "zoom all": a move in the default mode (the hover test over all open projects and the
// read-out) and a pan step inside the middle third, against the full redraw. The goals:
// a move under a tenth of the redraw, a pan step under a twentieth.
static void BM_PlanMouse(benchmark::State& state)
{
    auto shared = std::make_shared<memObj>();
    setMemPlan(shared);
    memObj& canvas = *shared;
    openAlone(10000, canvas);
    app().flagAllProjHover = true;
    const double redraw = redrawSeconds(canvas);

    PlanWindowState window;
    PlanPreviews previews(window);
    PlanPicks picks(window);
    QString readOut;
    PlanMouse mouse(window, previews, picks, {nullptr, [&](const QString& text) { readOut = text; }, {}});
    std::vector<QPointF> path;
    for (int i = 0; i < 400; ++i) path.emplace_back(100 + (i * 37) % 600, 50 + (i * 53) % 500);
    const double move = bestOf(kRuns, [&] {
        const auto start = Clock::now();
        for (const QPointF& at : path) mouse.move(Qt::NoButton, at);
        return secondsSince(start) / double(path.size());
    });
    const double pan = bestOf(kRuns, [&] {
        const auto start = Clock::now();
        for (int i = 0; i < 100; ++i) canvas.Refresh(i % 2 ? 3 : -3, i % 2 ? -2 : 2);
        return secondsSince(start) / 100;
    });
    for (auto _ : state) mouse.move(Qt::NoButton, path.front());

    std::printf("Mouse move in the default mode: %.3f ms against a full redraw of %.2f ms: ratio %.4f (goal under 0.1)\n",
                move * 1e3, redraw * 1e3, move / redraw);
    std::printf("Pan step in the middle third: %.3f ms: ratio %.4f (goal under 0.05)\n", pan * 1e3, pan / redraw);
    state.counters["ratio_move"] = move / redraw;
    state.counters["ratio_pan"] = pan / redraw;
    setMemPlan(nullptr);
}
BENCHMARK(BM_PlanMouse)->Unit(benchmark::kMillisecond)->Iterations(3);


namespace {

// A raster of side x side pixels lying over the whole quarter, the only one shown.
std::shared_ptr<mGeoRastr> layRasterOver(const mProj& project, int side)
{
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const auto& point : project.colPoints) {
        minX = std::min(minX, point->X_Full());
        maxX = std::max(maxX, point->X_Full());
        minY = std::min(minY, point->Y_Full());
        maxY = std::max(maxY, point->Y_Full());
    }
    contRastrov& rasters = contRastr();
    rasters.rastrClear();
    const auto raster = rasters.rastrAddMemory(QStringLiteral("bench"));
    raster->scX = (maxX - minX) / side;
    raster->scY = -(maxY - minY) / side;
    raster->Xkoord = minX;
    raster->Ykoord = maxY;
    raster->CreateInMemory(side, side);
    return raster;
}

}  // namespace

// The redraw zoomed to one parcel of the 10,000-parcel quarter over one raster of 8192 x 8192
// pixels against the same over 512 x 512: once the raster's visible part is drawn at the
// canvas scale (a redraw at the same place), and the first redraw after its pixels changed.
// The goal: within 3x.
static void BM_PlanRaster(benchmark::State& state)
{
    memObj canvas;
    const auto project = openAlone(10000, canvas);
    canvas.cmndViewZoomFigure(*project->colPolygons.Item(5050));
    app().planLayers.rst = true;
    const auto measure = [&](int side, bool fresh) {
        const auto raster = layRasterOver(*project, side);
        canvas.Redraw();
        return bestOf(kRuns, [&] {
            if (fresh) raster->invertRastr();
            const auto start = Clock::now();
            canvas.Redraw();
            return secondsSince(start);
        });
    };
    const double small = measure(512, false);
    const double smallFresh = measure(512, true);
    const double large = measure(8192, false);
    const double largeFresh = measure(8192, true);
    for (auto _ : state) canvas.Redraw();
    contRastr().rastrClear();
    app().planLayers.rst = false;

    std::printf("Redraw zoomed to one parcel over a raster: 512 px %.2f ms, 8192 px %.2f ms: ratio %.2f (goal under 3)\n",
                small * 1e3, large * 1e3, large / small);
    std::printf("  first redraw after the pixels changed: 512 px %.2f ms, 8192 px %.2f ms: ratio %.2f (goal under 3)\n",
                smallFresh * 1e3, largeFresh * 1e3, largeFresh / smallFresh);
    state.counters["ratio_raster"] = large / small;
    state.counters["ratio_raster_fresh"] = largeFresh / smallFresh;
}
BENCHMARK(BM_PlanRaster)->Unit(benchmark::kMillisecond)->Iterations(3);
