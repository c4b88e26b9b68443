#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <memory>

#include "base/net/NetFrame.h"
#include "base/net/mdlNetService.h"
#include "platform/text/Cp1251.h"
#include "support/BenchTiming.h"

namespace {

constexpr qsizetype kPiece = 4096;

template <typename Feed>
double fedInPieces(const QByteArray& frame, Feed feed)
{
    return BenchTiming::bestOf(5, [&] {
        const auto start = BenchTiming::Clock::now();
        for (qsizetype at = 0; at < frame.size(); at += kPiece)
            feed(QByteArrayView(frame).sliced(at, std::min(kPiece, frame.size() - at)));
        return BenchTiming::secondsSince(start);
    });
}

// Seconds to reassemble and read one frame of about the size, fed in 4 KB pieces as a
// socket delivers it.
double reassemble(qsizetype size)
{
    const QByteArray frame = NetFrame::build(10, QByteArray(size, 'a'));
    std::unique_ptr<mdlNetService> service;
    qsizetype delivered = 0;
    const double seconds = fedInPieces(frame, [&](QByteArrayView piece) {
        if (!service) service = std::make_unique<mdlNetService>([&](qint32, const QString& item) { delivered = item.size(); });
        service->OnSocketData(piece);
        if (delivered) service.reset();
    });
    if (delivered != size) std::printf("frame of %lld bytes not delivered\n", static_cast<long long>(size));
    return seconds;
}

// The floor: the same pieces appended to one buffer, decoded once at the end.
double appendAndDecode(qsizetype size)
{
    const QByteArray frame = NetFrame::build(10, QByteArray(size, 'a'));
    QByteArray buffer;
    return fedInPieces(frame, [&](QByteArrayView piece) {
        buffer.append(piece);
        if (buffer.size() < frame.size()) return;
        benchmark::DoNotOptimize(Cp1251::decode(buffer));
        buffer.clear();
    });
}

// A frame ten times larger should take about ten times as long: the buffer is never
// searched again from its start. Goal: within 12 times. The allocator is told to keep
// every block on its heap: by default it hands out the 20 MB frame's 40 MB text from
// fresh pages on each run and the 2 MB one's from pages it kept, which would measure the
// allocator rather than the reassembly.
void BM_NetFrameReassembly(benchmark::State& state)
{
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    double small = 0;
    double large = 0;
    double floorRatio = 0;
    for (auto _ : state) {
        small = reassemble(2'000'000);
        large = reassemble(20'000'000);
        floorRatio = appendAndDecode(20'000'000) / appendAndDecode(2'000'000);
    }
    state.counters["ratio"] = large / small;
    state.counters["floor_ratio"] = floorRatio;
    std::printf("Reassembly in 4 KB pieces: 2 MB frame %.2f ms, 20 MB frame %.2f ms, ratio %.2fx (goal within 12x; "
                "appending and decoding the same pieces alone %.2fx)\n",
                small * 1e3, large * 1e3, large / small, floorRatio);
}
BENCHMARK(BM_NetFrameReassembly)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
