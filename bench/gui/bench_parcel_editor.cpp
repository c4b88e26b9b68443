#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "app/AppState.h"
#include "editors/gui/frmZemDil.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "support/BenchTiming.h"
#include "support/SyntheticQuarter.h"

namespace {

using BenchTiming::tenfoldRatio;

constexpr int kParcels = 1000;

// The parcel editor's group write of one changed field into the first count parcels of
// the synthetic quarter, as the tree writes a selection back.
void writeGroup(frmZemDil& editor, mProj& project, int count)
{
    for (int position = 1; position <= count; ++position)
        editor.WriteSemDilanka(*project.colPolygons.Item(position), true);
}

}  // namespace

// Prints the ratio of the group write into 10,000 parcels to that into 1,000 (the goal:
// within 12).
static void BM_ParcelGroupWrite(benchmark::State& state)
{
    const auto project = syntheticQuarterOf(10 * kParcels);
    if (!project) {
        state.SkipWithError("the synthetic quarter did not load");
        return;
    }
    app().curProj = project;
    frmZemDil editor;
    mPolygon merged;
    editor.ReadSemDilanka(merged, true);
    editor.findChild<QLineEdit*>(QStringLiteral("PV2TTermin"))->setText(QStringLiteral("5 років"));
    double ratio = 0;
    for (auto _ : state) ratio = tenfoldRatio(kParcels, [&](int count) { writeGroup(editor, *project, count); });
    state.counters["ratio"] = ratio;
    std::printf("Group write of one field: 10,000 / 1,000 parcels = %.2f (goal within 12)\n", ratio);
    app().curProj.reset();
}
BENCHMARK(BM_ParcelGroupWrite)->Iterations(1)->Unit(benchmark::kMillisecond);
