#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/AppState.h"
#include "gui/ProgramUp.h"
#include "model/mProj.h"
#include "support/BenchChild.h"
#include "support/BenchTiming.h"
#include "support/ExchangeFloors.h"
#include "support/ProcessCost.h"
#include "support/ResidentMemory.h"
#include "support/SyntheticQuarter.h"

// The exchange paths as the user meets them in the window: the program started as it
// starts, its main window up (offscreen), then File > Open, File > Save As to XML with the
// settings a first start has (the IN4 check runs before the save), and the highest resident
// size the process reached, as the kernel counts it. Each is the first action of a fresh
// process and is measured against its floor, also in a fresh process, in the same run.
// The goals are on the clock; the processor-time ratios beside them tell the work apart
// from the waits for a processor on a busy machine.

namespace {

constexpr int kPairs = 3;
constexpr double kOpenGoal = 4.0;
constexpr double kSaveGoal = 3.0;
constexpr double kPeakGoal = 6.0;
constexpr double kXmlOpenGoal = 3.0;

bool opened(const QString& file)
{
    return app().curProj && app().curProj->iFullFileName() == file && app().curProj->colPolygons.Count() > 0;
}

// In the child: prints the figures and ends at once, since nothing after the measure
// matters and the project is not taken apart.
[[noreturn]] void finish(bool ok, const std::vector<double>& figures)
{
    if (!ok) std::fprintf(stderr, "the child's action failed\n");
    BenchChild::print(figures);
    std::_Exit(ok ? 0 : 1);
}

[[noreturn]] void finishFloor(const ProcessCost& cost)
{
    finish(cost.seconds >= 0, {cost.seconds, cost.cpuSeconds});
}

// File > Open of the file: seconds, processor seconds, the process's peak resident bytes.
[[noreturn]] void openInWindow(const QStringList& arguments)
{
    const QString file = arguments.value(0);
    ProgramUp program;
    const ProcessCostMeter meter;
    program.click("mnuFileOpen", file);
    const ProcessCost cost = meter.cost();
    finish(opened(file), {cost.seconds, cost.cpuSeconds, ResidentMemory::peak()});
}

// The IN4 file opened, then File > Save As to the XML file: seconds, processor seconds,
// the seconds of the check before the save, the process's peak resident bytes, the XML
// file's bytes, and the peak before the open (the program up with no file).
[[noreturn]] void saveAsInWindow(const QStringList& arguments)
{
    const QString xmlFile = arguments.value(1);
    ProgramUp program;
    program.click("mnuFileOpen", arguments.value(0));
    double checkSeconds = 0;
    if (auto check = app().hooks.checkIn4BeforeSave)
        app().hooks.checkIn4BeforeSave = [check, &checkSeconds] {
            const auto start = BenchTiming::Clock::now();
            check();
            checkSeconds = BenchTiming::secondsSince(start);
        };
    const ProcessCostMeter meter;
    program.click("mnuFileSaveAs", xmlFile);
    const ProcessCost cost = meter.cost();
    finish(opened(xmlFile) && QFileInfo(xmlFile).isFile(),
           {cost.seconds, cost.cpuSeconds, checkSeconds, ResidentMemory::peak(), double(QFileInfo(xmlFile).size()),
            program.startPeak()});
}

const bool childrenKnown =
    BenchChild::add("in4-floor", [](const QStringList& a) -> int { finishFloor(ExchangeFloors::in4Lines(a.value(0))); })
    && BenchChild::add("plain-save", [](const QStringList& a) -> int { finishFloor(ExchangeFloors::plainXmlSave(a.value(0), a.value(1))); })
    && BenchChild::add("pugixml-load", [](const QStringList& a) -> int { finishFloor(ExchangeFloors::pugixmlLoad(a.value(0))); })
    && BenchChild::add("open", [](const QStringList& a) -> int { openInWindow(a); })
    && BenchChild::add("save-as", [](const QStringList& a) -> int { saveAsInWindow(a); });

// The quarter's IN4 file and the names of what Save As writes beside it.
class QuarterFiles {
public:
    QuarterFiles() { m_written = writeSyntheticIn4(in4()); }
    bool written() const { return m_written; }
    QString in4() const { return m_folder.filePath(QStringLiteral("Квартал.in4")); }
    QString xml() const { return m_folder.filePath(QStringLiteral("Квартал.xml")); }
    QString tmp() const { return m_folder.filePath(QStringLiteral("Квартал.tmp")); }
    // Each save writes new files, as the first Save As of a quarter does.
    void removeSaved() const
    {
        QFile::remove(xml());
        QFile::remove(tmp());
    }

private:
    QTemporaryDir m_folder;
    bool m_written = false;
};

// A pair of children, the action and its floor: the ratios of their seconds on the clock
// and of their processor seconds; empty when either failed.
struct Pair {
    std::vector<double> action;
    std::vector<double> floor;
    bool ok() const { return action.size() >= 2 && floor.size() >= 2; }
    double ratio() const { return action[0] / floor[0]; }
    double cpuRatio() const { return action[1] / floor[1]; }
};

// What the pairs of a benchmark gave: the highest ratio on the clock is the goal's measure.
class PairsSeen {
public:
    void add(const Pair& pair)
    {
        if (pair.ratio() > m_worst) {
            m_worst = pair.ratio();
            m_seconds = pair.action[0];
            m_floorSeconds = pair.floor[0];
        }
        m_worstCpu = std::max(m_worstCpu, pair.cpuRatio());
        std::printf("  %7.0f ms against %6.0f ms: ratio %.2f (processor %.2f)\n", pair.action[0] * 1e3,
                    pair.floor[0] * 1e3, pair.ratio(), pair.cpuRatio());
    }
    void report(benchmark::State& state, const char* what, double goal) const
    {
        std::printf("%s: ratio %.2f (the highest of %d pairs), goal <= %.0f\n", what, m_worst, kPairs, goal);
        state.counters["ratio"] = m_worst;
        state.counters["cpu_ratio"] = m_worstCpu;
        state.counters["seconds"] = m_seconds;
        state.counters["floor_seconds"] = m_floorSeconds;
    }

private:
    double m_worst = 0;
    double m_seconds = 0;
    double m_floorSeconds = 0;
    double m_worstCpu = 0;
};

// File > Open of the file in fresh processes, each against the floor child on the same
// file; nothing when a child failed (the benchmark is then marked skipped).
std::optional<PairsSeen> openPairs(benchmark::State& state, const QString& file, const char* floor)
{
    PairsSeen seen;
    for (auto _ : state) {
        for (int i = 0; i < kPairs; ++i) {
            const Pair pair{BenchChild::run("open", {file}), BenchChild::run(floor, {file})};
            if (!pair.ok()) {
                state.SkipWithError("a child failed");
                return std::nullopt;
            }
            seen.add(pair);
        }
    }
    return seen;
}

// File > Open of the quarter's IN4 file with the window up, against the file's lines as the
// reader's own line source gives them.
void BM_WindowOpenIn4(benchmark::State& state)
{
    const QuarterFiles files;
    if (const auto seen = openPairs(state, files.in4(), "in4-floor"))
        seen->report(state, "Window, File > Open of the IN4 quarter", kOpenGoal);
}
BENCHMARK(BM_WindowOpenIn4)->Unit(benchmark::kMillisecond)->Iterations(1);

// File > Save As XML of the opened quarter with the check before it, against a plain save
// of what it wrote; "peak_to_file" is the highest resident size of the process over the
// XML file's size.
void BM_WindowSaveAsXml(benchmark::State& state)
{
    const QuarterFiles files;
    PairsSeen seen;
    double peak = 0;
    double peakBytes = 0;
    double startBytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPairs; ++i) {
            files.removeSaved();
            const std::vector<double> save = BenchChild::run("save-as", {files.in4(), files.xml()});
            const Pair pair{save, BenchChild::run("plain-save", {files.xml(), files.tmp()})};
            if (!pair.ok() || save.size() < 6) return state.SkipWithError("a child failed");
            seen.add(pair);
            std::printf("    the check before it %.0f ms; the process's peak %.0f MiB, %.2f x the XML file of %.1f MB"
                        " (%.0f MiB of it before the open)\n",
                        save[2] * 1e3, save[3] / (1 << 20), save[3] / save[4], save[4] / 1e6, save[5] / (1 << 20));
            if (save[3] / save[4] > peak) {
                peak = save[3] / save[4];
                peakBytes = save[3];
                startBytes = save[5];
            }
        }
    }
    seen.report(state, "Window, File > Save As XML with the check", kSaveGoal);
    std::printf("Window, peak resident size: %.2f x the XML file (the highest of %d), goal <= %.0f\n", peak, kPairs,
                kPeakGoal);
    state.counters["peak_to_file"] = peak;
    state.counters["peak_MiB"] = peakBytes / (1 << 20);
    state.counters["start_MiB"] = startBytes / (1 << 20);
    state.counters["file_MB"] = double(QFileInfo(files.xml()).size()) / 1e6;
}
BENCHMARK(BM_WindowSaveAsXml)->Unit(benchmark::kMillisecond)->Iterations(1);

// File > Open of the quarter's own XML file with the window up, against pugixml's load of it.
void BM_WindowOpenXml(benchmark::State& state)
{
    const QuarterFiles files;
    if (BenchChild::run("save-as", {files.in4(), files.xml()}).empty()) return state.SkipWithError("no XML file");
    const auto seen = openPairs(state, files.xml(), "pugixml-load");
    if (!seen) return;
    seen->report(state, "Window, File > Open of the quarter's XML", kXmlOpenGoal);
    state.counters["file_MB"] = double(QFileInfo(files.xml()).size()) / 1e6;
}
BENCHMARK(BM_WindowOpenXml)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
