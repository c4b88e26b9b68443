/*
 * Measures how the metrics editor's coordinate refill and the point picker scale from 1,000 to
 * 10,000 items, as ratios against a goal of 12. The main window is built with its commands and the
 * metrics editor bound to it, and two rings of points are added to one project that stays current.
 * Refill is timed as the best of five over each ring, the picker as the best of three over a fresh
 * synthetic quarter of each size. The ring project is made current again before the ratios are
 * printed and stored as counters.
 */
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "geometry/gui/MetricsEditorBinder.h"
#include "geometry/gui/frmKatalogPnt.h"
#include "geometry/gui/frmMetrics.h"
#include "model/mProj.h"
#include "support/BenchTiming.h"
#include "support/QuietAppState.h"
#include "support/SyntheticQuarter.h"

namespace {

using BenchTiming::bestOf;
using BenchTiming::Clock;
using BenchTiming::secondsSince;

// A ring of that many points of the current project.
ContourKeys ringOf(mProj& project, int points)
{
    // The points lie on a circle of radius 1000, one every 2π/points radians, so with 4 points the
    // second is at (0, 1000); the keys are the new points' ids in ring order.
    auto keys = std::make_shared<QStringList>();
    for (int i = 0; i < points; ++i) {
        const double angle = 6.283185307179586 * i / points;
        keys->append(project.colPoints.Add(1000 * std::cos(angle), 1000 * std::sin(angle))->p_Id);
    }
    return keys;
}

double refillSeconds(frmMetrics& editor, const ContourKeys& ring)
{
    // The ring is read once, outside the timing, so only the refresh and the events it posts are
    // measured.
    editor.ReadKoordPolygon(ring, nullptr);
    return bestOf(5, [&] {
        const auto start = Clock::now();
        editor.refreshKoor();
        // Handling the posted events inside the timing counts the work the refresh leaves for the
        // event loop.
        QCoreApplication::processEvents();
        return secondsSince(start);
    });
}

double pickerSeconds(const std::shared_ptr<mProj>& project)
{
    // The quarter is made current before the picker is constructed and shown.
    app().curProj = project;
    frmKatalogPnt picker;
    return bestOf(3, [&] {
        const auto start = Clock::now();
        picker.show();
        QCoreApplication::processEvents();
        picker.hide();
        return secondsSince(start);
    });
}

void BM_Metrics(benchmark::State& state)
{
    QuietAppState quiet;
    auto project = std::make_shared<mProj>(&app());
    app().curProj = project;
    MDIfrmMain window;
    auto* commands = new MainCommands(window);
    MetricsEditorBinder::bind(&window);
    // The editor is looked up among the window's children once the binder has attached it.
    auto* editor = window.findChild<frmMetrics*>();
    commands->viewToolsAdd(5);
    window.show();
    const ContourKeys small = ringOf(*project, 1000);
    const ContourKeys large = ringOf(*project, 10000);
    double refillSmall = 0, refillLarge = 0, pickSmall = 0, pickLarge = 0;
    for (auto _ : state) {
        refillSmall = refillSeconds(*editor, small);
        refillLarge = refillSeconds(*editor, large);
        pickSmall = pickerSeconds(syntheticQuarterOf(1000));
        pickLarge = pickerSeconds(syntheticQuarterOf(10000));
    }
    // Each picker run replaced the current project, so the ring project is restored.
    app().curProj = project;
    // Refill of 2 ms and 18 ms gives a ratio of 9, within the goal of 12 for ten times the points.
    std::printf("Refill of 1,000 points %.2f ms, of 10,000 %.2f ms: ratio %.2f (goal within 12)\n", refillSmall * 1e3,
                refillLarge * 1e3, refillLarge / refillSmall);
    std::printf("Picker over the pool of 1,000 parcels %.2f ms, of 10,000 %.2f ms: ratio %.2f (goal within 12)\n",
                pickSmall * 1e3, pickLarge * 1e3, pickLarge / pickSmall);
    state.counters["ratio_refill"] = refillLarge / refillSmall;
    state.counters["ratio_picker"] = pickLarge / pickSmall;
}

}  // namespace

BENCHMARK(BM_Metrics)->Iterations(1)->Unit(benchmark::kMillisecond);
