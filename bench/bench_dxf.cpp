/*
 * Times writing and reading DXF drawings of a synthetic quarter's polylines through the project's
 * drawing engine, and sets each result beside plain dxflib doing the same work in the same run.
 * The polylines are built once for each parcel count and cached. The engine writes them through
 * CadDocument with extended data attached, while dxflib writes the same vertices and texts,
 * already encoded, by hand. The read benchmark saves a file with the engine, then times DxfReader
 * against a dxflib reader that only collects values. The scaling benchmark compares a full
 * write-and-read at 10,000 parcels with one at 1,000.
 */
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <chrono>
#include <map>
#include <memory>

#include "app/AppState.h"
#include "model/mProj.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadPolyline.h"
#include "platform/drawing/DxfReader.h"
#include "platform/text/Cp1251.h"
#include "support/SyntheticQuarter.h"

namespace {

// A polyline of the quarter as the project export draws it: its closed boundary and the ten
// entries of its extended data (the application and nine texts).
struct QuarterPolyline {
    // The first extended-data entry, written under group code 1001 ahead of the texts.
    QString application;
    // z is always 0.0, as verticesOf fills it.
    std::vector<double> vertices;  // x, y, z triples
    // The nine strings from textsOf, each written under group code 1000.
    QStringList texts;
};

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change to the wall clock during a run cannot distort the
// measurement.
double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Each key must name a point of the project, since the result of Item_ID is dereferenced without a
// check; a ring of four keys gives twelve doubles.
std::vector<double> verticesOf(const mProj& project, const QStringList& keys)
{
    std::vector<double> vertices;
    for (const QString& key : keys) {
        const auto point = project.colPoints.Item_ID(key);
        vertices.insert(vertices.end(), {point->X_Full(), point->Y_Full(), 0.0});
    }
    return vertices;
}

// Always nine texts; the sixth and ninth are empty. For number "7" the first is
// "3222410100:01:001:7" and the eighth is "7".
QStringList textsOf(const QString& number)
{
    return {QStringLiteral("3222410100:01:001:") + number, QStringLiteral("Власник %1 Тестович").arg(number),
            QStringLiteral("0.0400"), QStringLiteral("вул. Синтетична,%1,-,-").arg(number),
            QStringLiteral("1,-,ТОВ Виконавець,-"), QString(), QStringLiteral("3222410100:01:001"), number, QString()};
}

// The parcels and land uses of the synthetic quarter with the given number of parcels.
std::vector<QuarterPolyline> quarterPolylines(int parcels)
{
    // Reads the quarter under a fresh AppState so the caller's state is left alone; the previous
    // state is installed again before returning.
    auto previous = AppState::install(std::make_unique<AppState>());
    // The parcel count enters only divided by 100, so 1000 gives 10 and 10000 gives 100.
    const auto project = readSyntheticQuarter({100, parcels / 100, 200, 20.0});
    std::vector<QuarterPolyline> out;
    // Parcels come first, then land uses, each tagged with its own application name.
    for (const auto& parcel : project->colPolygons)
        out.push_back({QStringLiteral("Участок"), verticesOf(*project, parcel->ColMetric), textsOf(parcel->SC_NomUch)});
    for (const auto& landUse : project->colUgodies)
        out.push_back({QStringLiteral("Угодье"), verticesOf(*project, landUse->ColMetric), textsOf(landUse->Ug_ID)});
    // The project is released while the temporary state is still installed, before the previous
    // state returns.
    app().curProj.reset();
    AppState::install(std::move(previous));
    return out;
}

const std::vector<QuarterPolyline>& polylines(int parcels)
{
    // Keyed by parcel count, so the write, read and scaling benchmarks share one build per count;
    // references stay valid because std::map nodes never move on insert.
    static std::map<int, std::vector<QuarterPolyline>> cache;
    auto found = cache.find(parcels);
    if (found == cache.end()) found = cache.emplace(parcels, quarterPolylines(parcels)).first;
    return found->second;
}

void engineWrite(const std::vector<QuarterPolyline>& lines, const QString& path)
{
    auto drawing = CadDocument::create();
    // Both layers are created, but the polylines below are added to model space without naming a
    // layer.
    for (const char* name : {"Полигон", "Угодье"}) drawing->Layers().Add(QString::fromUtf8(name));
    for (const QuarterPolyline& line : lines) {
        const CadRef<CadPolyline> polyline = drawing->ModelSpace().AddPolyline(line.vertices);
        // Parallel lists: one 1001 entry for the application name, then one 1000 entry per text,
        // ten entries in all.
        std::vector<int> codes{1001};
        QVariantList values{line.application};
        for (const QString& text : line.texts) codes.push_back(1000), values.push_back(text);
        polyline->SetXData(codes, values);
        polyline->setClosed(true);
    }
    drawing->SaveAs(path);
}

// The same polylines straight through dxflib, the texts already in Windows-1251.
void dxflibWrite(const std::vector<QuarterPolyline>& lines, const std::vector<std::vector<std::string>>& texts,
                 const std::string& path)
{
    DL_Dxf dxf;
    // The returned writer is owned here and closed explicitly at the end.
    std::unique_ptr<DL_WriterA> out(dxf.out(path.c_str(), DL_Codes::AC1015));
    dxf.writeHeader(*out);
    // writeHeader leaves the header section open, so it is closed here before the entities section
    // begins.
    out->sectionEnd();
    out->sectionEntities();
    // One set of attributes serves every polyline; colour 256 is DXF's by-layer colour, and the
    // layer name is encoded like the texts.
    const DL_Attributes attributes(Cp1251::encode(QStringLiteral("Полигон")).toStdString(), 256, -1, "BYLAYER", 1.0);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::vector<double>& v = lines[i].vertices;
        // Vertex count is the triples divided by three, and flag 1 marks the polyline closed.
        dxf.writePolyline(*out, DL_PolylineData(int(v.size() / 3), 0, 0, 1), attributes);
        // z is dropped and each vertex is written with zero bulge.
        for (size_t k = 0; k < v.size(); k += 3) dxf.writeVertex(*out, DL_VertexData(v[k], v[k + 1], 0, 0));
        dxf.writePolylineEnd(*out);
        // The extended data follows the polyline's end marker. texts[i] must line up with
        // lines[i], with the first string taking code 1001.
        for (size_t t = 0; t < texts[i].size(); ++t) out->dxfString(t == 0 ? 1001 : 1000, texts[i][t]);
    }
    out->sectionEnd();
    out->dxfEOF();
    out->close();
}

// Encoding happens once, outside the timed code, so dxflib's time carries no conversion cost.
std::vector<std::vector<std::string>> encodedTexts(const std::vector<QuarterPolyline>& lines)
{
    std::vector<std::vector<std::string>> out;
    for (const QuarterPolyline& line : lines) {
        std::vector<std::string> texts{Cp1251::encode(line.application).toStdString()};
        for (const QString& text : line.texts) texts.push_back(Cp1251::encode(text).toStdString());
        out.push_back(std::move(texts));
    }
    return out;
}

// What a plain dxflib reader keeps of the polylines: their vertices and texts.
class PolylineCollector : public DL_CreationAdapter {
public:
    void addPolyline(const DL_PolylineData&) override { vertices.emplace_back(); }
    void addVertex(const DL_VertexData& data) override
    {
        if (!vertices.empty()) vertices.back().insert(vertices.back().end(), {data.x, data.y});
    }
    void addXDataString(int, const std::string& value) override { texts.push_back(value); }
    std::vector<std::vector<double>> vertices;
    std::vector<std::string> texts;
};

// Times the construction of the reader and the whole parse; DoNotOptimize keeps the collected
// result from being discarded.
double dxflibReadSeconds(const QString& path)
{
    const auto start = Clock::now();
    PolylineCollector collector;
    DL_Dxf dxf;
    dxf.in(path.toStdString(), &collector);
    benchmark::DoNotOptimize(collector.texts.size());
    return secondsSince(start);
}

// Returns the fastest of the runs. The 1e9 start is beaten by any real run, and zero runs return
// 1e9.
template <typename Run>
double bestOf(int runs, Run run)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) best = std::min(best, run());
    return best;
}

}  // namespace

// Building the drawing of the quarter's polylines and saving it, against dxflib writing them.
static void BM_DxfWrite(benchmark::State& state)
{
    // state.range(0) is the parcel count, 1000 or 10000; the polyline count also includes the land
    // uses.
    const auto& lines = polylines(int(state.range(0)));
    const auto texts = encodedTexts(lines);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("engine.dxf"));
    const std::string raw = folder.filePath(QStringLiteral("dxflib.dxf")).toStdString();
    // The dxflib floor is taken once, as the best of three, before the timed loop.
    const double floor = bestOf(3, [&] {
        const auto start = Clock::now();
        dxflibWrite(lines, texts, raw);
        return secondsSince(start);
    });
    double best = 1e9;
    // Keeps the fastest of the three iterations rather than the framework's average.
    for (auto _ : state) {
        const auto start = Clock::now();
        engineWrite(lines, path);
        best = std::min(best, secondsSince(start));
    }
    state.counters["polylines"] = double(lines.size());
    // For example, an engine at 0.30 s against dxflib at 0.10 s gives 3.
    state.counters["ratio_to_dxflib"] = best / floor;
}
BENCHMARK(BM_DxfWrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reading the saved drawing back into a document, against dxflib reading the same file.
static void BM_DxfRead(benchmark::State& state)
{
    const auto& lines = polylines(int(state.range(0)));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("engine.dxf"));
    // The engine writes the file, and both readers then parse these same bytes.
    engineWrite(lines, path);
    const double floor = bestOf(3, [&] { return dxflibReadSeconds(path); });
    double best = 1e9;
    for (auto _ : state) {
        const auto start = Clock::now();
        const DxfReader::Result read = DxfReader::read(path);
        best = std::min(best, secondsSince(start));
        // A failed read marks the benchmark as errored, but its time was already taken into best.
        if (!read.document) state.SkipWithError(read.error.toStdString().c_str());
    }
    state.counters["ratio_to_dxflib"] = best / floor;
}
BENCHMARK(BM_DxfRead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Writing and reading back ten times as many parcels.
static void BM_DxfScaling(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("engine.dxf"));
    // Each round trip overwrites the same file and keeps the best of three combined write-and-read
    // times.
    const auto roundTrip = [&](int parcels) {
        const auto& lines = polylines(parcels);
        return bestOf(3, [&] {
            const auto start = Clock::now();
            engineWrite(lines, path);
            benchmark::DoNotOptimize(DxfReader::read(path).document);
            return secondsSince(start);
        });
    };
    double small = 0, large = 0;
    for (auto _ : state) {
        small = roundTrip(1000);
        large = roundTrip(10000);
    }
    // For example, 0.5 s at 1,000 parcels and 5 s at 10,000 gives 10, which is linear growth.
    state.counters["10k_over_1k"] = large / small;
}
BENCHMARK(BM_DxfScaling)->Unit(benchmark::kMillisecond)->Iterations(1);
