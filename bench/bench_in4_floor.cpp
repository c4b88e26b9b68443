#include <QStringList>
#include <benchmark/benchmark.h>

#include "platform/text/Cp1251.h"
#include "support/SyntheticQuarter.h"

// The floor every IN4 reader is measured against: converting the bytes of the synthetic
// quarter from Windows-1251 and splitting them into lines.
static void BM_In4Floor(benchmark::State& state)
{
    const QByteArray bytes = makeSyntheticIn4();
    for (auto _ : state) {
        const QStringList lines = Cp1251::decode(bytes).split(QStringLiteral("\r\n"));
        benchmark::DoNotOptimize(lines.size());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_In4Floor)->Unit(benchmark::kMillisecond);
