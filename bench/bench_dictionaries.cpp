#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <benchmark/benchmark.h>

#include "app/AppState.h"
#include "editors/LoadingCSV.h"
#include "platform/text/Cp1251.h"
#include "platform/ui/CodeListSink.h"
#include "support/BenchTiming.h"

// Filling a code list from the largest shipped dictionary, the councils of "KOATU2.csv",
// against the floor of decoding its bytes from Windows-1251 and splitting them into lines
// and cells. Both readers should stay within 3× of the floor measured in the same run.
namespace {

const QString kFile = QStringLiteral("KOATU2.csv");

class CountingList : public CodeListSink {
public:
    void AddItem(const QString& shown, const QString& code) override { count += shown.size() + code.size() > 0; }
    qint64 count = 0;
};

QString shippedFolder()
{
    return QCoreApplication::applicationDirPath();
}

QByteArray shippedBytes()
{
    QFile file(QDir(shippedFolder()).filePath(QStringLiteral("Base/") + kFile));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

qsizetype floorPass(const QByteArray& bytes)
{
    qsizetype cells = 0;
    for (const QString& line : Cp1251::decode(bytes).split(QStringLiteral("\r\n"))) cells += line.split(u';').size();
    return cells;
}

qint64 fullList()
{
    CountingList list;
    LoadingCSV().LoadCsvList(kFile, list, QStringLiteral("Opis"), QStringLiteral("Kod_koat"), 0);
    return list.count;
}

qint64 districtList()
{
    CountingList list;
    LoadingCSV().ZapolnSprPoz_Filtr(kFile, list, QStringLiteral("Opis"), QStringLiteral("Kod_koat"),
                                    QStringLiteral("32227"), 0);
    return list.count;
}

class ShippedState {
public:
    ShippedState()
    {
        m_previous = AppState::install(std::make_unique<AppState>());
        app().programFolder = shippedFolder();
    }
    ~ShippedState() { AppState::install(std::move(m_previous)); }

private:
    std::unique_ptr<AppState> m_previous;
};

template <typename Work>
double bestSeconds(Work work)
{
    return BenchTiming::bestOf(7, [&] {
        const auto start = BenchTiming::Clock::now();
        benchmark::DoNotOptimize(work());
        return BenchTiming::secondsSince(start);
    });
}

void BM_DictionaryFloor(benchmark::State& state)
{
    const QByteArray bytes = shippedBytes();
    for (auto _ : state) benchmark::DoNotOptimize(floorPass(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_LoadCsvList(benchmark::State& state)
{
    const ShippedState shipped;
    for (auto _ : state) state.counters["items"] = double(fullList());
}

void BM_FilteredList(benchmark::State& state)
{
    const ShippedState shipped;
    for (auto _ : state) state.counters["items"] = double(districtList());
}

// The ratios of one run, each reader's best time over the floor's (reading the file
// included, as the readers read it).
void BM_RatioToFloor(benchmark::State& state)
{
    const ShippedState shipped;
    for (auto _ : state) {
        const double floor = bestSeconds([] { return floorPass(shippedBytes()); });
        state.counters["LoadCsvList_ratio"] = bestSeconds(fullList) / floor;
        state.counters["ZapolnSprPoz_Filtr_ratio"] = bestSeconds(districtList) / floor;
    }
}

}  // namespace

BENCHMARK(BM_DictionaryFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCsvList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilteredList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatioToFloor)->Unit(benchmark::kMillisecond)->Iterations(1);
