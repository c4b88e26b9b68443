#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "model/mProj.h"
#include "plan/memObj.h"
#include "support/BenchTiming.h"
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

