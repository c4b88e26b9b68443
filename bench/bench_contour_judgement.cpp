#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <valgrind/callgrind.h>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "model/mProj.h"
#include "shell/ShpCommands.h"
#include "support/BenchChild.h"
#include "support/SyntheticShapefile.h"
#include "tree/ParcelCatalogue.h"

// What the imports cost in instructions, the judgement of every contour they read included,
// against the same imports of the program built at an earlier commit (bench/judgement_against.sh
// builds this benchmark there and names it in SARTOL_BENCH_BASE): "Импортировать SHP (только
// координаты)" of the synthetic quarter's 10,000 parcels, and a catalogue of 1,000,000 vertices
// opened from the parcel navigator (its vertices 0.5 m apart, and 5 cm apart), each the first
// action of a fresh process. Instructions are counted by callgrind over the action alone, so
// the ratio holds on a busy machine. Goal: within 1.03 of the earlier program.

namespace {

constexpr int kParcelRows = 100;  // of 100 parcels each
constexpr int kCatalogueVertices = 1000000;
constexpr double kGoal = 1.03;

// In the child: the action alone is counted, with the program set up as it is for a user.
[[noreturn]] void finish(bool done, int made)
{
    if (!done) std::fprintf(stderr, "the import made %d contours, not what it should\n", made);
    BenchChild::print({double(made)});
    std::_Exit(done ? 0 : 1);
}

template <class Action>
void counted(Action action)
{
    CALLGRIND_TOGGLE_COLLECT;
    action();
    CALLGRIND_TOGGLE_COLLECT;
}

const bool coordinatesKnown = BenchChild::add("coordinates-import", [](const QStringList& arguments) -> int {
    static ShpBenchApp* const started = new ShpBenchApp;
    const auto project = std::make_shared<mProj>(&app());
    app().curProj = project;
    app().colProjs->Add(project);
    started->prompts.path = arguments.value(0);
    counted([] { ShpCommands().ImportSHP(); });
    finish(project->colPolygons.Count() == arguments.value(1).toInt() && started->prompts.messages == 0,
           project->colPolygons.Count());
});

const bool catalogueKnown = BenchChild::add("catalogue-open", [](const QStringList& arguments) -> int {
    static ShpBenchApp* const started = new ShpBenchApp;
    const auto project = std::make_shared<mProj>(&app());
    app().curProj = project;
    app().colProjs->Add(project);
    started->prompts.path = arguments.value(0);
    bool loaded = false;
    counted([&] { loaded = ParcelCatalogue::LoadZvk(false); });
    const auto parcel = project->colPolygons.Item(1);
    finish(loaded && parcel && parcel->ColMetric.size() == arguments.value(1).toInt(),
           parcel ? int(parcel->ColMetric.size()) : 0);
});

// A catalogue of one contour of so many vertices round a circle of SK-63, spacing metres
// apart, given to the millimetre as a survey gives them.
QString writeCatalogue(const QString& folder, int vertices, double spacing)
{
    const QString path = folder + QStringLiteral("/d1.zvk");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    QByteArray text = "SARTOL-ZVK 1\r\nCatalogue\r\nbench\r\n" + QByteArray::number(vertices) + "\r\n";
    const double radius = vertices * spacing / (2 * M_PI);
    for (int i = 0; i < vertices; ++i) {
        const double angle = -2 * M_PI * i / vertices;
        text += "_" + QByteArray::number(i + 1) + '\t' + QByteArray::number(4254000 + radius * std::cos(angle), 'f', 3) +
                '\t' + QByteArray::number(5539000 + radius * std::sin(angle), 'f', 3) + "\r\n";
    }
    file.write(text);
    return path;
}

// The instructions a child of program spent on its action, counted by callgrind; negative when
// it failed.
double instructionsOf(const QString& program, const char* action, const QStringList& arguments)
{
    QTemporaryDir scratch;
    const QString counts = scratch.filePath(QStringLiteral("callgrind.out"));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(QStringLiteral("valgrind"),
                QStringList{QStringLiteral("--tool=callgrind"), QStringLiteral("--collect-atstart=no"),
                            QStringLiteral("--callgrind-out-file=") + counts, program, QStringLiteral("--child"),
                            QString::fromLatin1(action)} +
                    arguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) return -1;
    QFile file(counts);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("totals:") || line.startsWith("summary:")) return line.mid(line.indexOf(':') + 1).trimmed().toDouble();
    return -1;
}

void against(benchmark::State& state, const char* action, const QStringList& arguments, const QString& what)
{
    const QString base = qEnvironmentVariable("SARTOL_BENCH_BASE");
    if (base.isEmpty()) {
        state.SkipWithError("SARTOL_BENCH_BASE names no program of the earlier commit");
        return;
    }
    for (auto _ : state) {
        const double earlier = instructionsOf(base, action, arguments);
        const double now = instructionsOf(QCoreApplication::applicationFilePath(), action, arguments);
        if (earlier <= 0 || now <= 0) {
            state.SkipWithError("a child process failed");
            return;
        }
        const double ratio = now / earlier;
        std::fprintf(stderr, "%s: %.0f instructions against %.0f, ratio %.4f (goal within %.2f)\n",
                     what.toUtf8().constData(), now, earlier, ratio, kGoal);
        state.counters["ratio"] = ratio;
        state.counters["instructions"] = now;
        state.counters["earlier"] = earlier;
    }
}

void BM_CoordinatesImportAgainstBase(benchmark::State& state)
{
    ShpBenchApp bench;
    QTemporaryDir folder;
    const auto quarter = syntheticQuarter(kParcelRows, folder.path());
    const QString table = writeShapefile(*quarter, folder.path());
    const QString parcels = QString::number(quarter->colPolygons.Count());
    against(state, "coordinates-import", {table.chopped(4) + QStringLiteral(".shp"), parcels},
            QStringLiteral("Импортировать SHP (только координаты) of %1 parcels").arg(parcels));
}
BENCHMARK(BM_CoordinatesImportAgainstBase)->Unit(benchmark::kSecond)->Iterations(1);

// Opened into a new project, as a catalogue is read first.
void catalogueOpen(benchmark::State& state, double spacing)
{
    QTemporaryDir folder;
    const QString catalogue = writeCatalogue(folder.path(), kCatalogueVertices, spacing);
    against(state, "catalogue-open", {catalogue, QString::number(kCatalogueVertices)},
            QStringLiteral("a catalogue of %1 vertices %2 m apart opened").arg(kCatalogueVertices).arg(spacing));
}

void BM_CatalogueOpenAgainstBase(benchmark::State& state)
{
    catalogueOpen(state, 0.5);
}
BENCHMARK(BM_CatalogueOpenAgainstBase)->Unit(benchmark::kSecond)->Iterations(1);

// Sides of 5 cm, which the hundredth the files write turns into steps: the judgement looks at
// the crossings of the points where the project keeps them, whatever their steps.
void BM_DenseCatalogueOpenAgainstBase(benchmark::State& state)
{
    catalogueOpen(state, 0.05);
}
BENCHMARK(BM_DenseCatalogueOpenAgainstBase)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
