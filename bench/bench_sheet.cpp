#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "app/AppState.h"
#include "cad/SheetContours.h"
#include "cad/mdlNanoCad.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "support/BenchTiming.h"

namespace {

// A parcel of n vertices on a circle and a restriction of n vertices whose first half are
// consecutive parcel vertices and whose second half run back inside the parcel, so half of
// its sides lie on the parcel and are left out. A fresh drawing each time.
void prepareSheet(int n)
{
    AppState::install(std::make_unique<AppState>());
    mdlNanoCad::InitNanoCad();
    SheetState& sheet = app().sheet;
    sheet.planScale = 1;
    sheet.koorUchX.clear(), sheet.koorUchY.clear(), sheet.koorUgX.clear(), sheet.koorUgY.clear();
    const double step = 2 * 3.14159265358979 / n;
    for (int i = 0; i < n; ++i) {
        sheet.koorUchX.push_back(5000 + 500 * std::cos(-i * step));
        sheet.koorUchY.push_back(3000 + 500 * std::sin(-i * step));
    }
    for (int i = 0; i < n / 2; ++i) {
        sheet.koorUgX.push_back(sheet.koorUchX[size_t(i)]);
        sheet.koorUgY.push_back(sheet.koorUchY[size_t(i)]);
    }
    for (int i = n / 2; i < n; ++i) {
        sheet.koorUgX.push_back(5000 + 300 * std::cos(-(n - i) * step));
        sheet.koorUgY.push_back(3000 + 300 * std::sin(-(n - i) * step));
    }
    sheet.koorX = sheet.koorUgX;
    sheet.koorY = sheet.koorUgY;
    sheet.koorCount = n;
    sheet.layerUgKontur = app().cad.acadDoc->Layers().Add(QStringLiteral("Контур ограничений"));
}

// Processor seconds: a drawing of 1,000 vertices takes a few milliseconds, so on a busy
// machine the waits for a processor would outweigh the work measured.
double drawSeconds(int n)
{
    return BenchTiming::bestOf(5, [n] {
        prepareSheet(n);
        const double start = BenchTiming::cpuSeconds();
        mdlAcadFunction::DrawKonturObmeg(QStringLiteral("Ограничение"));
        return BenchTiming::cpuSeconds() - start;
    });
}

}  // namespace

// A restriction of n vertices against its parcel, drawn with its hatch: five times the
// vertices should take about five times as long (the goal is within 8 times).
static void BM_RestrictionContour(benchmark::State& state)
{
    auto previous = AppState::install(std::make_unique<AppState>());
    double small = 0, large = 0;
    for (auto _ : state) {
        small = drawSeconds(1000);
        large = drawSeconds(5000);
    }
    state.counters["1k_ms"] = small * 1000;
    state.counters["5k_ms"] = large * 1000;
    state.counters["5k_over_1k"] = large / small;
    AppState::install(std::move(previous));
}
BENCHMARK(BM_RestrictionContour)->Unit(benchmark::kMillisecond)->Iterations(1);
