#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <memory>

#include "app/AppState.h"
#include "app/ReaderOptions.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/xml/LoadingXML.h"
#include "formats/xml/SavingXML.h"
#include "model/mProj.h"
#include "support/BenchTiming.h"
#include "support/SyntheticQuarter.h"

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The synthetic quarter read from IN4 and saved as an exchange file: its one parcel
// block holds every owner, land use and adjacent parcel of the quarter. The file's path;
// empty when it could not be made.
QString exchangeFile(const QTemporaryDir& folder, const QString& name, const SyntheticQuarterSpec& spec)
{
    const QString in4 = folder.filePath(name + QStringLiteral(".in4"));
    writeFile(in4, makeSyntheticIn4(spec));
    LoadingIn4 reader;
    const std::shared_ptr<mProj> project = reader.OpenIn4(in4, ReaderOptions::in4()).project;
    if (!project) return {};
    SavingXML writer;
    writer.lProj = project;
    const QString xml = folder.filePath(name + QStringLiteral(".xml"));
    const bool saved = writer.SaveXmlGis6(xml).ok();
    app().curProj.reset();
    return saved ? xml : QString();
}

// Seconds of one open of the file as File > Open reads it.
double openSeconds(LoadingXML& reader, const QString& file)
{
    const double start = BenchTiming::cpuSeconds();
    LoadingXML::Outcome outcome;
    std::shared_ptr<mProj> project = reader.OpenXml(file, ReaderOptions::xml(), &outcome);
    const double seconds = BenchTiming::cpuSeconds() - start;
    app().curProj.reset();
    return project ? seconds : -1;
}

// Processor seconds of a plain pugixml parse of the file, the best of three.
double plainParseSeconds(const QString& file)
{
    const QByteArray bytes = readFile(file);
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const double start = BenchTiming::cpuSeconds();
        pugi::xml_document plain;
        benchmark::DoNotOptimize(plain.load_buffer(bytes.constData(), size_t(bytes.size())));
        best = std::min(best, BenchTiming::cpuSeconds() - start);
    }
    return best;
}

// A quarter of parcels, each with one owner (with a document) and one land use.
SyntheticQuarterSpec ownersSpec(int rows)
{
    SyntheticQuarterSpec spec;
    spec.parcelsPerRow = 100;
    spec.rows = rows;
    spec.adjacentParcels = 20;
    spec.landUsesPerParcel = 1;
    return spec;
}

class FreshState {
public:
    FreshState() : m_previous(AppState::install(std::make_unique<AppState>()))
    {
        app().programFolder = QCoreApplication::applicationDirPath();
    }
    ~FreshState() { AppState::install(std::move(m_previous)); }
    FreshState(const FreshState&) = delete;
    FreshState& operator=(const FreshState&) = delete;

private:
    std::unique_ptr<AppState> m_previous;
};

}  // namespace

// Opening exchange files of 1,000 and 10,000 owners in the same run, in processor time
// and the best of the iterations each, so that a busy machine disturbs the ratio less; the counter
// "ratio_10000_to_1000" is the goal's measure (linear reading gives about 10, the goal
// is 12 at most).
static void BM_XmlReadOwners(benchmark::State& state)
{
    const FreshState fresh;
    QTemporaryDir folder;
    const QString small = exchangeFile(folder, QStringLiteral("owners1000"), ownersSpec(10));
    const QString large = exchangeFile(folder, QStringLiteral("owners10000"), ownersSpec(100));
    if (small.isEmpty() || large.isEmpty()) {
        state.SkipWithError("the exchange files could not be made (TemplateGis6.xml beside the program?)");
        return;
    }
    LoadingXML reader;
    double smallSeconds = 1e9;
    double largeSeconds = 1e9;
    for (auto _ : state) {
        const double smallRun = openSeconds(reader, small);
        const double largeRun = openSeconds(reader, large);
        if (smallRun < 0 || largeRun < 0) {
            state.SkipWithError("a generated file did not open");
            return;
        }
        smallSeconds = std::min(smallSeconds, smallRun);
        largeSeconds = std::min(largeSeconds, largeRun);
    }
    state.counters["ms_1000_owners"] = smallSeconds * 1000;
    state.counters["ms_10000_owners"] = largeSeconds * 1000;
    state.counters["ratio_10000_to_1000"] = smallSeconds > 0 ? largeSeconds / smallSeconds : 0;
    // The same ratio for a plain parse of the two files: what the machine's memory
    // makes of ten times the data.
    state.counters["plain_parse_ratio"] = plainParseSeconds(large) / plainParseSeconds(small);
}
BENCHMARK(BM_XmlReadOwners)->Unit(benchmark::kMillisecond)->Iterations(7);

// Opening the synthetic quarter saved as XML; the counter "ratio_to_plain_parse" is its
// processor time over that of a plain pugixml parse of the same bytes, the best of the
// iterations each.
static void BM_XmlReadQuarter(benchmark::State& state)
{
    const FreshState fresh;
    QTemporaryDir folder;
    const QString file = exchangeFile(folder, QStringLiteral("quarter"), SyntheticQuarterSpec{});
    if (file.isEmpty()) {
        state.SkipWithError("the exchange file could not be made (TemplateGis6.xml beside the program?)");
        return;
    }
    LoadingXML reader;
    double opening = 1e9;
    for (auto _ : state) {
        const double run = openSeconds(reader, file);
        if (run < 0) {
            state.SkipWithError("the generated file did not open");
            return;
        }
        opening = std::min(opening, run);
    }
    const double parsing = plainParseSeconds(file);
    state.counters["MB"] = double(QFileInfo(file).size()) / 1e6;
    state.counters["ratio_to_plain_parse"] = parsing > 0 ? opening / parsing : 0;
}
BENCHMARK(BM_XmlReadQuarter)->Unit(benchmark::kMillisecond)->Iterations(3);
