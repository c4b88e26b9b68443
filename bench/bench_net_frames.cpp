#include <benchmark/benchmark.h>

#include <cstdio>

#include "base/net/NetFrame.h"
#include "base/net/mdlNetService.h"
#include "support/BenchTiming.h"

namespace {

constexpr qsizetype kPiece = 4096;

// Seconds to reassemble and read one frame of about the size, fed in 4 KB pieces as a
// socket delivers it.
double reassemble(qsizetype size)
{
    const QByteArray frame = NetFrame::build(10, QByteArray(size, 'a'));
    return BenchTiming::bestOf(3, [&] {
        qsizetype delivered = 0;
        mdlNetService service([&](qint32, const QString& item) { delivered += item.size(); });
        const auto start = BenchTiming::Clock::now();
        for (qsizetype at = 0; at < frame.size(); at += kPiece)
            service.OnSocketData(QByteArrayView(frame).sliced(at, std::min(kPiece, frame.size() - at)));
        const double seconds = BenchTiming::secondsSince(start);
        if (delivered != size) std::printf("frame of %lld bytes not delivered\n", static_cast<long long>(size));
        return seconds;
    });
}

// A frame ten times larger should take about ten times as long: the buffer is never
// searched again from its start. Goal: within 12 times.
void BM_NetFrameReassembly(benchmark::State& state)
{
    double small = 0;
    double large = 0;
    for (auto _ : state) {
        small = reassemble(2'000'000);
        large = reassemble(20'000'000);
    }
    state.counters["ratio"] = large / small;
    std::printf("Reassembly in 4 KB pieces: 2 MB frame %.2f ms, 20 MB frame %.2f ms, ratio %.2fx (goal within 12x)\n",
                small * 1e3, large * 1e3, large / small);
}
BENCHMARK(BM_NetFrameReassembly)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
