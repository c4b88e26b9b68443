#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "app/AppState.h"
#include "app/ReaderOptions.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/other/LoadingZvk.h"
#include "formats/other/SavingZvk.h"
#include "formats/other/ZvkShell.h"
#include "model/mProj.h"
#include "support/SyntheticQuarter.h"

namespace {

// Answers the folder browser with one folder and lets events run where the program does.
class FolderShell : public ZvkShell {
public:
    explicit FolderShell(QString folder) : m_folder(std::move(folder)) {}
    std::optional<QString> chooseOpen(const QString&) override { return std::nullopt; }
    std::optional<QString> chooseSave(const QString&) override { return std::nullopt; }
    QString browseFolder(const QString&) override { return m_folder; }
    void setLastFolder(const QString&) override {}
    Prompts::Answer ask(const QString&) override { return Prompts::Answer::Cancel; }
    void message(const QString& text, const QString&, Prompts::Icon) override { messages.append(text); }
    bool fillPolygons() const override { return false; }
    void yield() override { QCoreApplication::processEvents(); }
    void beginWork(const QString&) override {}
    void endWork() override {}
    void reached(qint64, qint64) override {}

    QStringList messages;

private:
    QString m_folder;
};

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The synthetic quarter of that many parcels (two land uses each), read into the current project.
std::shared_ptr<mProj> syntheticProject(int parcels, const QTemporaryDir& scratch)
{
    SyntheticQuarterSpec spec;
    spec.rows = parcels / spec.parcelsPerRow;
    const QString path = scratch.filePath(QStringLiteral("quarter.in4"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(makeSyntheticIn4(spec));
    file.close();
    return LoadingIn4().OpenIn4(path, ReaderOptions::in4()).project;
}

struct FileBytes {
    QString name;
    QByteArray bytes;
};

std::vector<FileBytes> filesIn(const QString& folder)
{
    std::vector<FileBytes> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile file(QDir(folder).filePath(name));
        file.open(QIODevice::ReadOnly);
        files.push_back({name, file.readAll()});
    }
    return files;
}

// The best of a few runs of work, each given a fresh empty folder: what the machine can do
// when nothing else gets in the way.
constexpr int kRuns = 3;
double bestSeconds(const std::function<void(const QString& folder)>& work)
{
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        QTemporaryDir folder;
        best = std::min(best, secondsOf([&] { work(folder.path()); }));
    }
    return best;
}

// The floor: the same files with the same bytes written with plain QFile.
double plainWriteSeconds(const std::vector<FileBytes>& files)
{
    return bestSeconds([&](const QString& folder) {
        for (const FileBytes& f : files) {
            QFile file(QDir(folder).filePath(f.name));
            file.open(QIODevice::WriteOnly);
            file.write(f.bytes);
        }
    });
}

struct Run {
    double exportSeconds = 0;
    double importSeconds = 0;
    double floorSeconds = 0;
    std::size_t files = 0;
    bool complete = true;
};

// The folder export of a quarter, then the folder import of what it wrote into an empty project.
Run measure(int parcels)
{
    QTemporaryDir scratch;
    QTemporaryDir written;
    Run run;
    const std::shared_ptr<mProj> quarter = syntheticProject(parcels, scratch);
    run.exportSeconds = bestSeconds([&](const QString& folder) {
        FolderShell shell(folder);
        SavingZvk().WriteCollZvk(quarter.get(), shell);
        run.complete = run.complete && shell.messages.isEmpty();
    });
    FolderShell exportShell(written.path());
    SavingZvk().WriteCollZvk(quarter.get(), exportShell);
    const std::vector<FileBytes> files = filesIn(written.path());
    run.files = files.size();
    run.floorSeconds = plainWriteSeconds(files);

    run.importSeconds = bestSeconds([&](const QString&) {
        auto empty = std::make_shared<mProj>(&app());
        app().curProj = empty;
        FolderShell shell(written.path());
        LoadingZvk().OpenZvk(true, empty.get(), shell);
        run.complete = run.complete && shell.messages.isEmpty() && empty->colPolygons.Count() == parcels;
        app().curProj.reset();
    });
    return run;
}

}  // namespace

// The folder export and import of catalogues at 1,000 and 10,000 parcels (three files each),
// each the best of a few runs: how each grows with ten times the parcels (the goal: within
// 12 times), and its ratio to writing the same bytes with plain QFile.
static void BM_ZvkFolderExportImport(benchmark::State& state)
{
    auto previous = AppState::install(std::make_unique<AppState>());
    Run small, large;
    for (auto _ : state) {
        small = measure(1000);
        large = measure(10000);
        if (!small.complete || !large.complete) state.SkipWithError("the catalogues did not go through");
    }
    state.counters["files_10k"] = double(large.files);
    // What the file system alone adds with ten times the files in one folder.
    state.counters["QFile_growth"] = large.floorSeconds / small.floorSeconds;
    state.counters["export_growth"] = large.exportSeconds / small.exportSeconds;
    state.counters["import_growth"] = large.importSeconds / small.importSeconds;
    state.counters["export_1k_to_QFile"] = small.exportSeconds / small.floorSeconds;
    state.counters["export_10k_to_QFile"] = large.exportSeconds / large.floorSeconds;
    state.counters["import_1k_to_QFile"] = small.importSeconds / small.floorSeconds;
    state.counters["import_10k_to_QFile"] = large.importSeconds / large.floorSeconds;
    state.counters["export_10k_s"] = large.exportSeconds;
    state.counters["import_10k_s"] = large.importSeconds;
    AppState::install(std::move(previous));
}
BENCHMARK(BM_ZvkFolderExportImport)->Unit(benchmark::kSecond)->Iterations(1);
