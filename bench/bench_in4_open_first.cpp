#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>
#include <vector>

#include "app/AppState.h"
#include "app/FileCommands.h"
#include "app/cProjs.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "platform/text/Cp1251.h"
#include "support/BenchTiming.h"
#include "support/CountingPrompts.h"
#include "support/SyntheticQuarter.h"

// The first open of the synthetic quarter's IN4 file in a fresh process, against a floor
// measured in a fresh process too: both pay for the memory they touch first and for what
// they set up once, which is what a user waits for when the program opens its first file.
//
// Usage: bench_in4_open_first [pairs, default 3]
// The program starts itself once per measurement with "--child floor|open <file>"; the
// child prints its seconds on the clock, its processor seconds and its page faults, and
// the ratio and the goal are on the clock.

namespace {

using BenchTiming::Clock;
using BenchTiming::secondsSince;

constexpr double kGoal = 4.0;
constexpr int kDefaultPairs = 3;

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// What a child measured: the seconds on the clock, the processor seconds (its own and the
// system's on its behalf) and the pages it touched first; seconds are negative when the
// work failed.
struct Cost {
    double seconds = -1;
    double cpuSeconds = 0;
    long pageFaults = 0;
};

class CostMeter {
public:
    CostMeter() : m_start(Clock::now()), m_usage(usage()) {}
    Cost cost() const
    {
        const rusage now = usage();
        return {secondsSince(m_start), cpuSecondsOf(now) - cpuSecondsOf(m_usage), now.ru_minflt - m_usage.ru_minflt};
    }

private:
    static rusage usage()
    {
        rusage current{};
        getrusage(RUSAGE_SELF, &current);
        return current;
    }
    static double cpuSecondsOf(const rusage& u)
    {
        const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
        return seconds(u.ru_utime) + seconds(u.ru_stime);
    }

    Clock::time_point m_start;
    rusage m_usage;
};

// The floor: the file's bytes decoded from Windows-1251 into one text and cut into lines,
// each a view into that text, held in one vector reserved before.
Cost floorCost(const QString& path)
{
    const CostMeter meter;
    const QByteArray bytes = readBytes(path);
    const QString text = Cp1251::decode(bytes);
    std::vector<QStringView> lines;
    lines.reserve(size_t(bytes.count('\n')) + 1);
    const QStringView rest(text);
    qsizetype from = 0;
    for (qsizetype end = rest.indexOf(u"\r\n"); end >= 0; end = rest.indexOf(u"\r\n", from)) {
        lines.push_back(rest.sliced(from, end - from));
        from = end + 2;
    }
    lines.push_back(rest.sliced(from));
    Cost cost = meter.cost();
    if (lines.size() < 2) cost.seconds = -1;
    return cost;
}

// The user's File > Open of an IN4 file as the program runs it without its windows: the
// state the program sets up at its start (the readers, the list of open projects), then
// the open command, which reads the file into a new project with its XML template, makes
// it current and lists it. The views it would refresh have no hooks here.
Cost openCost(const QString& path)
{
    // The state keeps the prompts until the process ends.
    static CountingPrompts prompts;
    AppState::install(std::make_unique<AppState>());
    app().setPrompts(&prompts);
    app().ioFiles = std::make_unique<mIOfile>();
    app().colProjs = std::make_unique<cProjs>();
    const CostMeter meter;
    FileCommands().OpenCommandLine(path);
    Cost cost = meter.cost();
    if (!app().curProj || app().curProj->colPolygons.Count() == 0) cost.seconds = -1;
    return cost;
}

[[noreturn]] void runChild(const QString& what, const QString& path)
{
    const Cost cost = what == u"floor" ? floorCost(path) : openCost(path);
    if (cost.seconds < 0) std::fprintf(stderr, "the %s failed\n", qPrintable(what));
    std::printf("%.6f %.6f %ld\n", cost.seconds, cost.cpuSeconds, cost.pageFaults);
    std::fflush(stdout);
    // Nothing after the measurement matters: the project is not taken apart.
    std::_Exit(cost.seconds < 0 ? 1 : 0);
}

Cost measureInChild(const QString& what, const QString& path)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), what, path});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) return {};
    const QList<QByteArray> figures = child.readAllStandardOutput().simplified().split(' ');
    if (figures.size() != 3) return {};
    return {figures[0].toDouble(), figures[1].toDouble(), figures[2].toLong()};
}

int runPairs(int pairs)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("synthetic.in4"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(makeSyntheticIn4()) < 0) return 1;
    }
    double worst = 0;
    for (int pair = 1; pair <= pairs; ++pair) {
        const Cost floor = measureInChild(QStringLiteral("floor"), path);
        const Cost open = measureInChild(QStringLiteral("open"), path);
        if (floor.seconds <= 0 || open.seconds <= 0) {
            std::fprintf(stderr, "a measurement failed\n");
            return 1;
        }
        const double ratio = open.seconds / floor.seconds;
        worst = std::max(worst, ratio);
        std::printf("pair %d: floor %6.1f ms (cpu %6.1f ms, %5ld faults)  open %6.1f ms (cpu %6.1f ms, %5ld faults)  "
                    "ratio %.2f (cpu %.2f)\n",
                    pair, floor.seconds * 1e3, floor.cpuSeconds * 1e3, floor.pageFaults, open.seconds * 1e3,
                    open.cpuSeconds * 1e3, open.pageFaults, ratio, open.cpuSeconds / floor.cpuSeconds);
    }
    std::printf("ratio %.2f (the highest of %d)  goal <= %.0f  %s\n", worst, pairs, kGoal,
                worst <= kGoal ? "met" : "NOT met");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == u"--child") runChild(arguments.at(2), arguments.at(3));
    const int pairs = arguments.size() > 1 ? arguments.at(1).toInt() : kDefaultPairs;
    return runPairs(std::max(pairs, 1));
}
