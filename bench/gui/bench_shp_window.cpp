#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

#include "app/AppState.h"
#include "gui/ProgramUp.h"
#include "model/mProj.h"
#include "shell/gui/frmShp.h"
#include "support/BenchChild.h"
#include "support/CostPairs.h"
#include "support/ProcessCost.h"
#include "support/SyntheticShapefile.h"

// The shapefile commands as the user meets them in the window: the program started as it
// starts, its main window up (offscreen), then "SHP в IN4" of the synthetic quarter's
// 10,000 parcels as a shapefile (the menu item shows the converter's window, its button
// asks for the file and writes one IN4 file per record beside it) against "Импортировать SHP"
// of the same file (one project of 10,000 parcels, shown in the tree, the navigators and
// the plan). Each is the first action of a fresh process, on a copy of the shapefile in a
// folder of its own, timed from the click until everything it posted is handled. The
// ratio and the goal are on the clock.

namespace {

constexpr double kGoal = 3.0;
constexpr int kRecords = 10000;
constexpr int kPairs = 5;

// In the child: prints seconds, processor seconds and page faults and ends at once, since
// nothing after the measure matters and the projects are not taken apart. A message the
// command showed fails the run, and what it said is told.
[[noreturn]] void finish(const char* what, bool done, const WindowPrompts& prompts, const ProcessCost& cost)
{
    for (const QString& text : prompts.said) std::fprintf(stderr, "the %s told: %s\n", what, qPrintable(text));
    const bool ok = done && prompts.messages == 0;
    if (!ok) std::fprintf(stderr, "the %s failed\n", what);
    BenchChild::print(CostPairs::figures(cost));
    std::_Exit(ok ? 0 : 1);
}

// "Импортировать SHP" of the table: a new project of a parcel, an owner and a document
// per record, its contours from the shapefile beside it.
[[noreturn]] void importInWindow(const QStringList& arguments)
{
    ProgramUp program;
    const ProcessCostMeter meter;
    program.click("mnuImportSHPproj", arguments.value(0));
    const ProcessCost cost = meter.cost();
    finish("import", app().curProj && app().curProj->colPolygons.Count() == kRecords, program.prompts, cost);
}

// The converter's window, which the menu item shows as a top-level window of its own.
frmShp* converterWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* converter = qobject_cast<frmShp*>(window)) return converter;
    return nullptr;
}

// "SHP в IN4": the menu item, then the converter's button "Укажите файл shp" with the
// shapefile chosen; one IN4 file per record in the shapefile's folder.
[[noreturn]] void convertInWindow(const QStringList& arguments)
{
    const QString shapes = arguments.value(0);
    ProgramUp program;
    const ProcessCostMeter meter;
    program.click("mnuKonvShpin4", shapes);
    frmShp* converter = converterWindow();
    if (converter) {
        converter->Command1->click();
        ProgramUp::settle();
    }
    const ProcessCost cost = meter.cost();
    const auto written = QFileInfo(shapes).dir().entryList({QStringLiteral("*.in4")}, QDir::Files).size();
    finish("conversion", converter && written == kRecords, program.prompts, cost);
}

const bool childrenKnown =
    BenchChild::add("window-import", [](const QStringList& a) -> int { importInWindow(a); })
    && BenchChild::add("window-convert", [](const QStringList& a) -> int { convertInWindow(a); });

// The synthetic quarter's parcels as a shapefile; its table's path, empty when it could
// not be written.
QString writeQuarterShapefile(const QString& folder)
{
    ShpBenchApp bench;
    const auto quarter = syntheticQuarter(kRecords / 100, folder);
    return quarter ? writeShapefile(*quarter, folder) : QString();
}

// Five pairs of fresh processes with the window up, an import and a conversion each, each
// on a copy of the shapefile in a folder of its own; "ratio" is the middle one of their
// ratios on the clock, "highest" the highest (the disk is shared with whatever else runs).
void BM_WindowShpToIn4(benchmark::State& state)
{
    QTemporaryDir source;
    const QString table = writeQuarterShapefile(source.path());
    if (table.isEmpty()) return state.SkipWithError("no shapefile");
    for (auto _ : state) {
        CostPairs pairs("import", "conversion");
        for (int pair = 1; pair <= kPairs; ++pair) {
            QTemporaryDir importFolder;
            QTemporaryDir convertFolder;
            const QString importTable = copyShapefile(table, importFolder.path()).chopped(4) + QStringLiteral(".dbf");
            const ProcessCost import = CostPairs::measureInChild("window-import", {importTable});
            const ProcessCost convert =
                CostPairs::measureInChild("window-convert", {copyShapefile(table, convertFolder.path())});
            if (import.seconds <= 0 || convert.seconds <= 0) return state.SkipWithError("a child process failed");
            pairs.add(import, convert);
        }
        pairs.printAgainst(QStringLiteral("Window, SHP в IN4 of %1 records against Импортировать SHP, first in a "
                                          "fresh process")
                               .arg(kRecords),
                           kGoal);
        state.counters["ratio"] = pairs.middle();
        state.counters["highest"] = pairs.highest();
    }
}
BENCHMARK(BM_WindowShpToIn4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
