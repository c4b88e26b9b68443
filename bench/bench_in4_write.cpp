/*
 * Times the IN4 writer saving the synthetic quarter, built straight into a project rather than
 * read from a file, against a floor of joining the saved text's lines and encoding them in
 * Windows-1251. The benchmark builds the project once, writes it over the same path several times
 * keeping the best time, then reads that file back, decodes it, splits it into lines and times the
 * floor on those lines. Its counters give both speeds and their ratio.
 */
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/AppState.h"
#include "formats/in4/SavingIn4.h"
#include "model/mProj.h"
#include "platform/text/Cp1251.h"
#include "support/BenchTiming.h"
#include "support/SyntheticQuarter.h"

namespace {

using BenchTiming::bestOf;
using BenchTiming::Clock;
using BenchTiming::secondsSince;

constexpr int kRuns = 5;

// The synthetic quarter's shape built straight into a project: square parcels on a grid
// sharing corner and mid-side points, each with its document, owner and two land uses;
// a quarter outline; adjacent parcels along the southern edge.
std::shared_ptr<mProj> buildSyntheticProject(const SyntheticQuarterSpec& spec)
{
    auto project = std::make_shared<mProj>();
    // The project stays current while it is built and written; the benchmark resets it at its end.
    app().curProj = project;
    // Each parcel spans two point columns, with one more closing the row: 3 parcels per row give 7
    // columns.
    const int columns = spec.parcelsPerRow * 2 + 1;
    // Keys number the points row by row from 1: with 7 columns, point (2, 1) is "_10".
    const auto key = [&](int i, int j) { return QStringLiteral("_%1").arg(j * columns + i + 1); };
    // Points lie half a side apart, so each parcel's corners and mid-side points are shared with
    // its neighbours.
    for (int j = 0; j <= spec.rows * 2; ++j)
        for (int i = 0; i < columns; ++i)
            project->colPoints.Add(231000.0 + i * spec.side / 2, 5460000.0 + j * spec.side / 2, 0, 0, 0, 0, key(i, j));
    project->setBC_L({QStringLiteral("001")});
    project->setDS_L({QStringLiteral("Синтетичний квартал")});
    // The project's own metric is the row of points at j = 0.
    for (int i = 0; i < columns; ++i) project->ColMetric << key(i, 0);

    // A parcel's eight boundary points around its 2 x 2 cell of points, closed by repeating the
    // first.
    const int ring[][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
    // The lower half of a cell; the second land use uses the same shape one point row up.
    const int halfRing[][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}};
    int number = 0;
    for (int row = 0; row < spec.rows; ++row) {
        for (int column = 0; column < spec.parcelsPerRow; ++column) {
            // Parcels count from 1 across all rows, which keeps cadastral numbers and owner codes
            // distinct.
            const QString text = QString::number(++number);
            auto document = project->colDocuments.Add();
            document->setTD_L({QStringLiteral("1"), QString(), QStringLiteral("ТОВ Виконавець"), QString()});
            auto owner = project->colOwners.Add();
            owner->setNM_L({QStringLiteral("Власник %1 Тестович").arg(text)});
            owner->setKF_L({QString::number(1000000000 + number)});
            document->LinkOwner.Add(owner->Vl_ID, owner->Vl_ID);
            auto parcel = project->colPolygons.Add();
            parcel->setSC_L({text});
            parcel->setAD_L({QStringLiteral("вул. Синтетична"), text, QString(), QString()});
            parcel->setAS_L({QStringLiteral("0.04")});
            for (const auto& p : ring) parcel->ColMetric << key(column * 2 + p[0], row * 2 + p[1]);
            document->LinkPolygon.Add(parcel->Pol_ID, parcel->Pol_ID);
            for (int half = 0; half < 2; ++half) {
                auto landUse = project->colUgodies.Add();
                // Codes are number * 2 + half, so parcel 3 gets 6 and 7, with no repeats between
                // parcels.
                landUse->setCI_L({QString::number(number * 2 + half)});
                landUse->setCN_L({QStringLiteral("001.01")});
                for (const auto& p : halfRing) landUse->ColMetric << key(column * 2 + p[0], row * 2 + half + p[1]);
                parcel->ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
            }
        }
    }
    for (int a = 0; a < spec.adjacentParcels; ++a) {
        auto adjacent = project->colSmejnik.Add();
        adjacent->setNM_L({QStringLiteral("Суміжник %1").arg(a + 1)});
        // Adjacent parcels take consecutive southern points and wrap: with 7 columns, the seventh
        // reuses the first segment.
        const int i = a % (columns - 1);
        adjacent->ColMetric = {key(i, 0), key(i + 1, 0)};
    }
    return project;
}

// Seconds of the floor: joining the lines of the written text and encoding them in
// Windows-1251.
double floorSeconds(const QStringList& lines)
{
    const auto start = Clock::now();
    const QByteArray bytes = Cp1251::encode(lines.join(QStringLiteral("\r\n")));
    benchmark::DoNotOptimize(bytes.size());
    return secondsSince(start);
}

double writeSeconds(SavingIn4& writer, const std::shared_ptr<mProj>& project, const QString& path)
{
    QString name = path;
    const auto start = Clock::now();
    const SavingIn4::Outcome outcome = writer.WriteIN4File(project, name);
    const double seconds = secondsSince(start);
    // A failed write counts as 1e9 seconds, which the caller checks after taking the best.
    return outcome.ok() ? seconds : 1e9;
}

// Writing the whole synthetic quarter to disk, over the file of the run before, against
// joining and encoding the same text: the best of a few runs each.
void BM_In4Write(benchmark::State& state)
{
    const std::shared_ptr<mProj> project = buildSyntheticProject({});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Квартал.in4"));
    SavingIn4 writer;
    double writing = 0;
    double floor = 0;
    qint64 size = 0;
    for (auto _ : state) {
        // The last run leaves the file on disk; its bytes are the text the floor then joins and
        // encodes.
        writing = bestOf(kRuns, [&] { return writeSeconds(writer, project, path); });
        QFile file(path);
        if (writing >= 1e9 || !file.open(QIODevice::ReadOnly)) state.SkipWithError("the quarter was not written");
        const QByteArray bytes = file.readAll();
        size = bytes.size();
        const QStringList lines = Cp1251::decode(bytes).split(QStringLiteral("\r\n"));
        floor = bestOf(kRuns, [&] { return floorSeconds(lines); });
    }
    // Speeds are file bytes per best second, in megabytes.
    state.counters["MB/s"] = size / writing / 1e6;
    state.counters["floor_MB/s"] = size / floor / 1e6;
    state.counters["ratio_to_floor"] = writing / floor;
    app().curProj.reset();
}
BENCHMARK(BM_In4Write)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
