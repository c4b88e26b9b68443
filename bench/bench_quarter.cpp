#include <benchmark/benchmark.h>
#include <map>
#include <memory>

#include "app/AppState.h"
#include "editors/LoadingCSV.h"
#include "editors/OutlineRows.h"
#include "editors/QuarterFields.h"
#include "editors/QuarterHeader.h"
#include "editors/QuarterStats.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "platform/ui/CodeListSink.h"
#include "support/BenchTiming.h"
#include "support/QuietAppState.h"
#include "support/SyntheticQuarter.h"

namespace {

// A list that only counts what the dictionary gives it.
struct CountingList : CodeListSink {
    int items = 0;
    void AddItem(const QString&, const QString&) override { ++items; }
};

// The rows of the quarter editor's three lists: both statistics views and the outline.
int listRows(const mProj& project)
{
    const QString area = app().settings.okrSquare;
    const auto summary = QuarterStats::summary(project, area);
    const auto byCode = QuarterStats::byCode(project, area);
    const auto outline = OutlineRows::rows(project, app().settings.okrCoord);
    return int(summary.totals.size() + summary.classes.size() + byCode.size() + outline.size());
}

// What one read of the quarter into its editor computes: the fields, the district and
// council lists refilled for the code, the rows and the header.
void readQuarter(mProj& project)
{
    const QuarterFieldValues fields = QuarterFields::read(project, app().settings.okrSquare);
    CountingList districts;
    CountingList councils;
    const LoadingCSV& csv = app().ioFiles->LoadingCSV();
    csv.ZapolnSprPoz_Filtr(QStringLiteral("Raions2.csv"), districts, QStringLiteral("Name"),
                           QStringLiteral("TER_CODE_Koatu"), fields.koatuu[0], 0);
    csv.ZapolnSprPoz_Filtr(QStringLiteral("KOATU2.csv"), councils, QStringLiteral("Opis"), QStringLiteral("Kod_koat"),
                           fields.koatuu[0] + fields.koatuu[1], 0);
    benchmark::DoNotOptimize(listRows(project));
    QuarterHeaderValues header;
    QuarterHeader::read(project.mDOMDocument, app(), header);
    benchmark::DoNotOptimize(districts.items + councils.items);
}

}  // namespace

// The statistics rows (both views) and the outline rows of the synthetic quarter at 1,000
// and 10,000 parcels: the goal is 10k within 12 times 1k. Also the time of one whole read
// of the 10k quarter into the editor's values.
static void BM_QuarterListRows(benchmark::State& state)
{
    const QuietAppState quiet;
    std::map<int, std::shared_ptr<mProj>> quarters;
    for (int parcels : {1000, 10000}) quarters[parcels] = syntheticQuarterOf(parcels);
    if (!quarters[1000] || !quarters[10000]) {
        state.SkipWithError("the synthetic quarter did not load");
        return;
    }
    quarters[10000]->DS_KodKOATU = QStringLiteral("4622181200");
    double ratio = 0;
    for (auto _ : state) ratio = BenchTiming::tenfoldRatio(1000, [&](int parcels) { listRows(*quarters[parcels]); });
    const double read = BenchTiming::bestOf(3, [&] {
        const auto start = BenchTiming::Clock::now();
        readQuarter(*quarters[10000]);
        return BenchTiming::secondsSince(start);
    });
    state.counters["10k_over_1k"] = ratio;
    state.counters["read_10k_ms"] = read * 1000;
    for (int parcels : {1000, 10000}) {
        const auto time = [&](auto work) {
            return BenchTiming::bestOf(5, [&] {
                const auto start = BenchTiming::Clock::now();
                work();
                return BenchTiming::secondsSince(start);
            }) * 1e6;
        };
        const mProj& p = *quarters[parcels];
        std::printf("%d: summary %.0f us, by code %.0f us, outline %.0f us\n", parcels,
                    time([&] { QuarterStats::summary(p, QStringLiteral("0.0000")); }),
                    time([&] { QuarterStats::byCode(p, QStringLiteral("0.0000")); }),
                    time([&] { OutlineRows::rows(p, QStringLiteral("0.00")); }));
    }
    std::printf("quarter list rows: 10k/1k = %.2f (goal <= 12); one read of the 10k quarter: %.1f ms; outline points %d\n",
                ratio, read * 1000, int(quarters[10000]->ColMetric.size()));
}
BENCHMARK(BM_QuarterListRows)->Iterations(1)->Unit(benchmark::kMillisecond);
