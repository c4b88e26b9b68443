#include <QBuffer>
#include <benchmark/benchmark.h>

#include "formats/in4/In4FileLines.h"
#include "support/SyntheticQuarter.h"

// The floor every IN4 reader is measured against: the lines of the synthetic quarter's bytes
// as the reader's own line source gives them, read, decoded from Windows-1251 and cut a block
// at a time.
static void BM_In4Floor(benchmark::State& state)
{
    QByteArray bytes = makeSyntheticIn4();
    for (auto _ : state) {
        QBuffer file(&bytes);
        file.open(QIODevice::ReadOnly);
        In4FileLines source(file);
        qsizetype lines = 0;
        while (source.nextBlock()) lines += source.blockLines().size();
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_In4Floor)->Unit(benchmark::kMillisecond);
