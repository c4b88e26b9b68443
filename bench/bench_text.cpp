#include <benchmark/benchmark.h>

#include "platform/text/Cp1251.h"

// Decoding Windows-1251 is the floor every reader of IN4 text is measured against.
static void BM_DecodeCp1251(benchmark::State& state)
{
    QByteArray bytes(static_cast<int>(state.range(0)), '\xE0');
    for (auto _ : state) benchmark::DoNotOptimize(Cp1251::decode(bytes));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DecodeCp1251)->Arg(1 << 20);
