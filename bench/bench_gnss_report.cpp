#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include "formats/other/gnss/GNSSReceiverData.h"
#include "formats/other/gnss/GNSSReport.h"
#include "support/BenchTiming.h"

namespace {

using BenchTiming::bestOf;
using BenchTiming::Clock;
using BenchTiming::secondsSince;

// A reading of one survey of that many setups, without a point list: the report's table
// gets one row per setup, as for a receiver's export read without its .txt file.
GNSSReceiverData reading(const QString& folder, int points)
{
    GNSSReceiverData data;
    data.fileNameXML = folder + QStringLiteral("/job%1.xml").arg(points);
    GNSSSurvey survey;
    survey.manufacturer = QStringLiteral("Maker");
    survey.model = QStringLiteral("Model");
    survey.serialNumber = QStringLiteral("S1");
    for (int i = 1; i <= points; ++i) {
        GNSSSetup setup;
        setup.targetName = QStringLiteral("T%1").arg(i);
        setup.targetCoord1 = QString::number(5'500'000.0 + i * 1.25, 'f', 3);
        setup.targetCoord2 = QString::number(1'300'000.0 + i * 0.75, 'f', 3);
        setup.targetCoord3 = QString::number(150.0 + i % 100, 'f', 3);
        setup.RMS = QStringLiteral("0.012");
        survey.setups.push_back(setup);
    }
    data.structGNSS.surveys = {survey};
    return data;
}

// The whole report: the template read, the placeholders and the points table filled, the
// document written; negative when it was not written.
double reportSeconds(const QString& folder, int points)
{
    GNSSReceiverData data = reading(folder, points);
    const auto start = Clock::now();
    const GNSSReport::Outcome outcome = GNSSReport::cmdGNSSToWord(data, QCoreApplication::applicationDirPath());
    const double seconds = secondsSince(start);
    return outcome.ok() ? seconds : -1;
}

// The report as the first thing a fresh process does, as a user's first report after
// starting the program: measured in a child of this process, which starts with nothing
// allocated.
double firstReportSeconds(const QString& folder, int points)
{
    int channel[2];
    if (pipe(channel) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        const double seconds = reportSeconds(folder, points);
        (void)!write(channel[1], &seconds, sizeof seconds);
        _exit(0);
    }
    close(channel[1]);
    double seconds = -1;
    if (child < 0 || read(channel[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
    close(channel[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return seconds;
}

}  // namespace

// The report of 30,000 points against that of 3,000, each the first work of a fresh process
// (the best of three such processes): the goal is within 12 times.
static void BM_GnssReport(benchmark::State& state)
{
    QTemporaryDir folder;
    for (auto _ : state) {
        const double small = bestOf(3, [&] { return firstReportSeconds(folder.path(), 3000); });
        const double large = bestOf(3, [&] { return firstReportSeconds(folder.path(), 30000); });
        if (small < 0 || large < 0) state.SkipWithError("the report was not written");
        state.counters["3k_s"] = small;
        state.counters["30k_s"] = large;
        state.counters["30k_over_3k"] = large / small;
    }
}
BENCHMARK(BM_GnssReport)->Unit(benchmark::kMillisecond)->Iterations(1);
