/*
 * Times the SHP-to-IN4 conversion at two sizes against a floor of writing the same one-parcel
 * projects with SavingIn4 alone. measure first runs the loader once with KeptProjects as its
 * writer, holding in memory the projects and file names it would write. Then, three times over, it
 * times the whole command, clears and counts its files, times the floor writes into a second
 * folder and checks both wrote as many files. BM_ShpToIn4 reports times, growth and each
 * conversion over its floor.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "formats/other/LoadingShp.h"
#include "formats/other/ShpIn4Writer.h"
#include "model/mProj.h"
#include "shell/ShpCommands.h"
#include "support/SyntheticShapefile.h"

// "SHP в IN4" of a shapefile made from the synthetic quarter's parcels, at 1,000 and 10,000
// records in the same run: the whole command (geometry, one project per record, one IN4
// file each) against writing the same one-parcel projects with the IN4 writer alone.

namespace {

// Keeps the projects of a conversion, with the names it gave them, instead of writing them.
class KeptProjects : public ShpIn4Writer {
public:
    std::shared_ptr<mProj> newProject() override { return std::make_shared<mProj>(&app()); }
    // Nothing reaches the disk: the project and the file name the converter chose are kept in
    // order, and an empty Written is returned.
    Written write(const std::shared_ptr<mProj>& project, const QString& path) override
    {
        projects.push_back(project);
        names << QFileInfo(path).fileName();
        return {};
    }
    QString finish() override { return {}; }
    std::vector<std::shared_ptr<mProj>> projects;
    QStringList names;
};

int removeWritten(const QString& folder)
{
    QDir dir(folder);
    // Returns how many files it removed, .bak ones included, so the next run starts from an empty
    // folder and the counts can be compared.
    const QStringList files = dir.entryList({QStringLiteral("*.in4"), QStringLiteral("*.bak")}, QDir::Files);
    for (const QString& file : files) dir.remove(file);
    return static_cast<int>(files.size());
}

double convertSeconds(const QString& shpPath, ChosenFile& prompts)
{
    prompts.path = shpPath;
    QElapsedTimer timer;
    timer.start();
    ShpCommands().ReadSHPfExpToin4();
    return timer.nsecsElapsed() / 1e9;
}

// The floor: the same projects written one by one with the IN4 writer.
double writeSeconds(const KeptProjects& kept, const QString& folder)
{
    SavingIn4& writer = app().ioFiles->SavingIn4();
    QElapsedTimer timer;
    timer.start();
    for (std::size_t i = 0; i < kept.projects.size(); ++i) {
        // Each project goes under the name the converter gave it, in the floor's own folder.
        QString target = folder + u'/' + kept.names[static_cast<qsizetype>(i)];
        writer.WriteIN4File(kept.projects[i], target);
    }
    return timer.nsecsElapsed() / 1e9;
}

struct Timing {
    double convert = 1e9;
    double floor = 1e9;
    int files = 0;
};

Timing measure(int rows, ChosenFile& prompts)
{
    QTemporaryDir quarterFolder;
    QTemporaryDir folder;
    QTemporaryDir floorFolder;
    const auto quarter = syntheticQuarter(rows, quarterFolder.path());
    // The shapefile is written into folder, apart from the quarter's files, so the converter's IN4
    // output lands where removeWritten counts it.
    const QString shpPath = writeShapefile(*quarter, folder.path()).chopped(4) + QStringLiteral(".shp");
    app().curProj.reset();
    app().colProjs = std::make_unique<cProjs>();
    KeptProjects kept;
    // Run once, untimed, only to collect the projects the floor writes; the same kept projects
    // serve all three floor runs.
    app().ioFiles->LoadingShp().ReadSHPfExpToin4(shpPath, kept, false);
    Timing best;
    for (int run = 0; run < 3; ++run) {
        best.convert = std::min(best.convert, convertSeconds(shpPath, prompts));
        // files keeps the count of the latest run, not a best.
        best.files = removeWritten(folder.path());
        best.floor = std::min(best.floor, writeSeconds(kept, floorFolder.path()));
        if (removeWritten(floorFolder.path()) != best.files) prompts.messages += 1;
    }
    return best;
}

}  // namespace

static void BM_ShpToIn4(benchmark::State& state)
{
    ShpBenchApp bench;
    ChosenFile& prompts = bench.prompts;
    Timing small;
    Timing large;
    for (auto _ : state) {
        small = measure(10, prompts);
        large = measure(100, prompts);
    }
    // Rows 10 and 100 are expected to give 1,000 and 10,000 records, one IN4 file each.
    if (prompts.messages > 0 || small.files != 1000 || large.files != 10000)
        state.SkipWithError("the converter did not write one file per record");
    state.counters["ms_1000"] = small.convert * 1e3;
    state.counters["ms_10000"] = large.convert * 1e3;
    state.counters["growth"] = large.convert / small.convert;
    state.counters["ratio_to_writer_1000"] = small.convert / small.floor;
    state.counters["ratio_to_writer_10000"] = large.convert / large.floor;
    std::printf("SHP в IN4: %d files %.1f ms, %d files %.1f ms, growth %.2fx (goal within 12x); "
                "to the IN4 writer alone %.2fx and %.2fx\n",
                small.files, small.convert * 1e3, large.files, large.convert * 1e3, large.convert / small.convert,
                small.convert / small.floor, large.convert / large.floor);
}
BENCHMARK(BM_ShpToIn4)->Unit(benchmark::kMillisecond)->Iterations(1);
