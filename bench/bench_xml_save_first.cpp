#include <algorithm>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/cProjs.h"
#include "model/mProj.h"
#include "shell/FileCommands.h"
#include "support/BenchChild.h"
#include "support/BenchTiming.h"
#include "support/CountingPrompts.h"
#include "support/ExchangeFloors.h"
#include "support/QuietAppState.h"
#include "support/ResidentMemory.h"
#include "support/StageClock.h"
#include "support/SyntheticQuarter.h"

namespace {

using BenchTiming::Clock;
using BenchTiming::secondsSince;

// The user's answers to Save As: the XML file's name in the dialog, and yes to writing
// only the first parcel of the quarter.
class SaveAsPrompts : public CountingPrompts {
public:
    QString target;
    Answer askYesNo(const QString&, const QString&) override { return Answer::Yes; }
    std::optional<FileChoice> chooseFile(const FileRequest&) override { return FileChoice{{target}, 1}; }
};

// Child: opens the quarter's IN4 file as File > Open does, then measures File > Save As to
// the XML file (the IN4 text as ".tmp" first, then the XML file). Prints the seconds, the
// resident size before the save, the peak during it, the XML file's size and the processor
// seconds; the seconds of each stage of the save go to standard error.
int saveAsXml(const QStringList& arguments)
{
    const QString in4File = arguments.value(0);
    const QString xmlFile = arguments.value(1);
    QuietAppState state;
    SaveAsPrompts prompts;
    prompts.target = xmlFile;
    app().setPrompts(&prompts);
    app().programFolder = QCoreApplication::applicationDirPath();
    app().colProjs = std::make_unique<cProjs>();
    app().settings.pathFolder = QFileInfo(xmlFile).absolutePath() + u'/';
    FileCommands commands;
    if (!commands.OpenIn4(in4File) || !app().curProj) return 1;

    StageClock stages;
    app().setWaitWindow(&stages);
    const double before = ResidentMemory::startPeak();
    const double startCpu = BenchTiming::cpuSeconds();
    const auto start = Clock::now();
    commands.SaveAs();
    const double seconds = secondsSince(start);
    const double cpu = BenchTiming::cpuSeconds() - startCpu;
    const double peak = ResidentMemory::peak();
    if (app().curProj->iFullFileName() != xmlFile) return 1;
    stages.printStages();
    BenchChild::print({seconds, before, peak, double(QFileInfo(xmlFile).size()), cpu});
    app().colProjs.reset();
    app().curProj.reset();
    return 0;
}

// Child: the floor of the same save (ExchangeFloors::plainXmlSave). Prints the seconds and
// the processor seconds.
int plainSave(const QStringList& arguments)
{
    const ProcessCost cost = ExchangeFloors::plainXmlSave(arguments.value(0), arguments.value(1));
    if (cost.seconds < 0) return 1;
    BenchChild::print({cost.seconds, cost.cpuSeconds});
    return 0;
}

const bool registered = BenchChild::add("save", saveAsXml) && BenchChild::add("plain", plainSave);

constexpr int kPairs = 3;

// The run of the middle seconds (the first figure) of a few.
const std::vector<double>& median(std::vector<std::vector<double>>& runs)
{
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// File > Save As XML of the 10,000-parcel quarter opened from its IN4 file, the first action
// of a fresh process, against a plain pugixml save of the written document plus the IN4 text
// encoded and written, also in a fresh process. A few pairs of such processes run, as the
// writes to disk of either swing with what the system does meanwhile; the ratio is that of
// their medians, and the highest ratio of a pair is shown beside it. "peak_to_file": the
// highest rise of the resident size during a save (its peak over the size before it) over
// the XML file's size.
void BM_XmlSaveFirst(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString in4File = folder.filePath(QStringLiteral("Квартал.in4"));
    const QString xmlFile = folder.filePath(QStringLiteral("Квартал.xml"));
    const QString tmpFile = folder.filePath(QStringLiteral("Квартал.tmp"));
    if (!writeSyntheticIn4(in4File)) {
        state.SkipWithError("the quarter was not written");
        return;
    }
    std::vector<std::vector<double>> saves;
    std::vector<std::vector<double>> plains;
    double worstPair = 0;
    double peakRise = 0;
    for (auto _ : state) {
        for (int pair = 0; pair < kPairs; ++pair) {
            // Each save writes new files, as the first Save As of a quarter does.
            QFile::remove(xmlFile);
            QFile::remove(tmpFile);
            const std::vector<double> save = BenchChild::run("save", {in4File, xmlFile});
            const std::vector<double> plain = BenchChild::run("plain", {xmlFile, tmpFile});
            if (save.size() != 5 || plain.size() != 2) {
                state.SkipWithError("a save failed");
                return;
            }
            worstPair = std::max(worstPair, save[0] / plain[0]);
            peakRise = std::max(peakRise, save[2] - save[1]);
            saves.push_back(save);
            plains.push_back(plain);
        }
    }
    const std::vector<double>& save = median(saves);
    const std::vector<double>& plain = median(plains);
    const double fileSize = save[3];
    state.counters["save_s"] = save[0];
    state.counters["plain_s"] = plain[0];
    state.counters["ratio_to_plain"] = save[0] / plain[0];
    state.counters["worst_pair"] = worstPair;
    // On a busy machine the processor seconds tell the work apart from the waits for a processor.
    state.counters["cpu_ratio"] = save[4] / plain[1];
    state.counters["file_MB"] = fileSize / 1e6;
    state.counters["peak_rise_MB"] = peakRise / 1e6;
    state.counters["peak_to_file"] = peakRise / fileSize;
}
BENCHMARK(BM_XmlSaveFirst)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
