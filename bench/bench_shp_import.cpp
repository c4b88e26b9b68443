/*
 * Times the SHP import command at two sizes against a floor of reading the same files with
 * shapelib alone. measure builds a synthetic quarter in a temporary folder, writes it as a table
 * and shapefile, and answers the file dialog with the table. It then keeps the best of five runs
 * each of the raw read and of the whole command. BM_ShpImport reports each import's time, the
 * growth between sizes, and each import over its floor.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <shapefil.h>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "shell/ShpCommands.h"
#include "support/SyntheticShapefile.h"

// "Импортировать SHP" of a table and shapefile made from the synthetic quarter's parcels,
// at 1,000 and 10,000 records in the same run: the whole command (new project, records,
// geometry, object tree) against a raw shapelib read of the same files.

namespace {

// The floor: every shape and every record read with shapelib, nothing converted.
double rawReadSeconds(const QString& tablePath)
{
    QElapsedTimer timer;
    timer.start();
    // chopped(4) drops the table's ".dbf", leaving the base name from which SHPOpen and DBFOpen
    // each find their own file; opening both is inside the timed span.
    const QByteArray base = QFile::encodeName(tablePath.chopped(4));
    SHPHandle shapes = SHPOpen(base.constData(), "rb");
    DBFHandle table = DBFOpen(base.constData(), "rb");
    int count = 0;
    SHPGetInfo(shapes, &count, nullptr, nullptr, nullptr);
    for (int i = 0; i < count; ++i) {
        SHPObject* object = SHPReadObject(shapes, i);
        benchmark::DoNotOptimize(object->nVertices);
        SHPDestroyObject(object);
        benchmark::DoNotOptimize(DBFReadTuple(table, i));
    }
    SHPClose(shapes);
    DBFClose(table);
    return timer.nsecsElapsed() / 1e9;
}

double importSeconds()
{
    // Each run starts with no current project and an empty project list, so the five imports do
    // not pile up projects.
    app().curProj.reset();
    app().colProjs = std::make_unique<cProjs>();
    QElapsedTimer timer;
    timer.start();
    ShpCommands().ImportSHPproj();
    return timer.nsecsElapsed() / 1e9;
}

struct Timing {
    // Both start at 1e9 seconds so the first std::min in measure always takes the measured value.
    double import = 1e9;
    double floor = 1e9;
};

Timing measure(int rows, ChosenFile& prompts, int& records)
{
    QTemporaryDir folder;
    const auto quarter = syntheticQuarter(rows, folder.path());
    app().curProj = quarter;
    prompts.path = writeShapefile(*quarter, folder.path());
    // Taken from the quarter before any import, so the check below compares what was read against
    // what was written.
    records = quarter->colPolygons.Count();
    Timing best;
    for (int run = 0; run < 5; ++run) {
        best.floor = std::min(best.floor, rawReadSeconds(prompts.path));
        best.import = std::min(best.import, importSeconds());
    }
    // Only the last of the five imports is checked; a differing count is recorded in messages,
    // which BM_ShpImport treats as a failure.
    if (app().curProj->colPolygons.Count() != records) prompts.messages += 1;
    return best;
}

}  // namespace

static void BM_ShpImport(benchmark::State& state)
{
    ShpBenchApp bench;
    ChosenFile& prompts = bench.prompts;
    Timing small;
    Timing large;
    int smallCount = 0;
    int largeCount = 0;
    for (auto _ : state) {
        small = measure(10, prompts, smallCount);
        large = measure(100, prompts, largeCount);
    }
    if (prompts.messages > 0) state.SkipWithError("the import did not read every record");
    state.counters["ms_1000"] = small.import * 1e3;
    state.counters["ms_10000"] = large.import * 1e3;
    state.counters["growth"] = large.import / small.import;
    state.counters["ratio_to_shapelib_1000"] = small.import / small.floor;
    state.counters["ratio_to_shapelib_10000"] = large.import / large.floor;
    std::printf("Импортировать SHP: %d records %.1f ms, %d records %.1f ms, growth %.2fx (goal within 12x); "
                "to a raw shapelib read %.1fx and %.1fx\n",
                smallCount, small.import * 1e3, largeCount, large.import * 1e3, large.import / small.import,
                small.import / small.floor, large.import / large.floor);
}
BENCHMARK(BM_ShpImport)->Unit(benchmark::kMillisecond)->Iterations(1);
