#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "editors/gui/frmZemVla.h"
#include "model/mOwner.h"
#include "model/mProj.h"
#include "support/BenchTiming.h"
#include "support/QuietAppState.h"

namespace {

// A project of count owners, a group of them all shown in the owner editor with one field
// changed, as the tree shows and writes a group.
struct OwnerGroup {
    explicit OwnerGroup(int count)
    {
        project = std::make_shared<mProj>(&app());
        app().curProj = project;
        for (int i = 0; i < count; ++i) {
            auto owner = project->colOwners.Add();
            owner->NM_PibVlasn = QStringLiteral("Власник %1").arg(i);
            owner->AU_AdressVlasn51_SeloNazva = QStringLiteral("Гатне");
            owners.push_back(owner);
        }
        mOwner merged;
        merged.AU_AdressVlasn51_SeloNazva = QStringLiteral("Гатне");
        editor.ReadSemVlasnik(merged, true);
        editor.findChild<QLineEdit*>(QStringLiteral("AU51CVlAdrGorod"))->setText(QStringLiteral("Чабани"));
    }

    void write()
    {
        for (const auto& owner : owners) editor.WriteSemVlasnik(*owner, true);
    }

    std::shared_ptr<mProj> project;
    std::vector<std::shared_ptr<mOwner>> owners;
    frmZemVla editor;
};

}  // namespace

// The group write-back of one changed field into 1,000 and 10,000 owners; prints both
// times and their ratio, which should stay within 12.
static void BM_OwnerGroupWrite(benchmark::State& state)
{
    QuietAppState quiet;
    OwnerGroup small(1000);
    OwnerGroup large(10000);
    double ratio = 0;
    for (auto _ : state) {
        const double fewer = BenchTiming::bestOf(3, [&] {
            const auto start = BenchTiming::Clock::now();
            small.write();
            return BenchTiming::secondsSince(start);
        });
        const double more = BenchTiming::bestOf(3, [&] {
            const auto start = BenchTiming::Clock::now();
            large.write();
            return BenchTiming::secondsSince(start);
        });
        ratio = more / fewer;
        std::printf("Owner group write: 1,000 owners %.2f ms, 10,000 owners %.2f ms, ratio %.2f (goal within 12)\n",
                    fewer * 1e3, more * 1e3, ratio);
    }
    state.counters["ratio"] = ratio;
    app().curProj.reset();
}
BENCHMARK(BM_OwnerGroupWrite)->Unit(benchmark::kMillisecond)->Iterations(1);
