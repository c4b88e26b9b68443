#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/AppState.h"
#include "app/ReaderOptions.h"
#include "app/cProjs.h"
#include "cad/AcadExport.h"
#include "cad/mdlNanoCad.h"
#include "checks/CheckRuns.h"
#include "checks/CheckStore.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/mIOfile.h"
#include "formats/xml/SavingXML.h"
#include "model/mProj.h"
#include "platform/drawing/CadApplication.h"
#include "shell/FileCommands.h"
#include "support/BenchTiming.h"
#include "support/CountingPrompts.h"
#include "support/QuietAppState.h"
#include "support/SyntheticQuarter.h"
#include "tree/ParcelCatalogue.h"

// The commands a user waits for on the 10,000-parcel quarter, each timed from the command
// to its end as the main window runs it (the views are not loaded). Every measurement is the
// first action of the program: run one at a time, e.g. --benchmark_filter=BM_CheckXml.

namespace {

// A fresh application with the quarter written into a temporary folder as IN4, the list of
// open projects empty, and the folder as the dialogs' last folder.
class QuarterFolder {
public:
    QuarterFolder()
    {
        app().colProjs = std::make_unique<cProjs>();
        app().settings.pathFolder = m_folder.path() + u'/';
        QFile file(in4());
        if (file.open(QIODevice::WriteOnly)) file.write(makeSyntheticIn4());
    }
    ~QuarterFolder()
    {
        app().curProj.reset();
        app().colProjs.reset();
    }

    QString in4() const { return m_folder.filePath(QStringLiteral("quarter.in4")); }

    // The quarter saved as an exchange XML file beside the IN4 one; its path.
    QString xml()
    {
        const QString path = m_folder.filePath(QStringLiteral("quarter.xml"));
        SavingXML writer;
        writer.lProj = LoadingIn4().OpenIn4(in4(), ReaderOptions::in4()).project;
        if (!writer.lProj || !writer.SaveXmlGis6(path).ok()) return {};
        app().curProj.reset();
        return path;
    }

    // The quarter opened as File > Open opens it, current and listed.
    std::shared_ptr<mProj> opened()
    {
        FileCommands().OpenIn4(in4());
        return app().curProj;
    }

private:
    QTemporaryDir m_folder;
};

// Answers the folder dialog with the folder given.
class FolderPrompts : public CountingPrompts {
public:
    explicit FolderPrompts(QString folder) : m_folder(std::move(folder)) {}
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return m_folder; }

private:
    QString m_folder;
};

void report(benchmark::State& state, const char* what, const std::function<void()>& command)
{
    double seconds = 0;
    for (auto _ : state) {
        const auto start = BenchTiming::Clock::now();
        command();
        seconds = BenchTiming::secondsSince(start);
    }
    state.counters["seconds"] = seconds;
    std::printf("%s on the 10,000-parcel quarter: %.2f s\n", what, seconds);
}

}  // namespace

static void BM_OpenIn4(benchmark::State& state)
{
    QuietAppState quiet;
    QuarterFolder quarter;
    report(state, "Open IN4", [&] { FileCommands().OpenIn4(quarter.in4()); });
}
BENCHMARK(BM_OpenIn4)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_OpenXml(benchmark::State& state)
{
    QuietAppState quiet;
    QuarterFolder quarter;
    const QString xml = quarter.xml();
    report(state, "Open XML", [&] { FileCommands().OpenIn4(xml); });
}
BENCHMARK(BM_OpenXml)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_CheckIn4(benchmark::State& state)
{
    QuietAppState quiet;
    QuarterFolder quarter;
    app().flagStatLoaded = true;
    const auto project = quarter.opened();
    report(state, "IN4 check", [&] { CheckRuns::in4(*project); });
}
BENCHMARK(BM_CheckIn4)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_CheckXml(benchmark::State& state)
{
    QuietAppState quiet;
    QuarterFolder quarter;
    app().flagStatLoaded = true;
    const auto project = quarter.opened();
    report(state, "XML check", [&] { CheckRuns::xml(*project); });
}
BENCHMARK(BM_CheckXml)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_Join(benchmark::State& state)
{
    QuietAppState quiet;
    QuarterFolder quarter;
    quarter.opened();
    report(state, "Join all", [&] { FileCommands().UnionProj(); });
}
BENCHMARK(BM_Join)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_Split(benchmark::State& state)
{
    QuietAppState quiet;
    QuarterFolder quarter;
    quarter.opened();
    report(state, "Split per document", [&] { FileCommands().SplitProj(); });
}
BENCHMARK(BM_Split)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_CadExport(benchmark::State& state)
{
    QuietAppState quiet;
    QuarterFolder quarter;
    quarter.opened();
    mdlNanoCad::InitNanoCad();
    report(state, "Export to CAD", [] { mdlAcad::AcadExport(); });
}
BENCHMARK(BM_CadExport)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_CatalogueExport(benchmark::State& state)
{
    QuietAppState quiet;
    QuarterFolder quarter;
    quarter.opened();
    QTemporaryDir target;
    FolderPrompts prompts(target.path());
    app().setPrompts(&prompts);
    report(state, "Catalogue of every parcel", [] { ParcelCatalogue::WriteCollZvk(); });
}
BENCHMARK(BM_CatalogueExport)->Unit(benchmark::kMillisecond)->Iterations(1);
