/*
 * Runs benchmark work as the first action of a fresh copy of the program. Actions are registered
 * by name in one shared map, usually from static initialisers. In the parent, run starts the
 * program's own executable with "--child", the name and the arguments, waits for it, and parses
 * the last line of its standard output as numbers. In the child, runIfAsked finds the named action
 * and runs it, and print writes its figures as that last line.
 */
#include "support/BenchChild.h"

#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

constexpr const char* kSwitch = "--child";

std::map<std::string, BenchChild::Action>& actions()
{
    // A function-local static exists before any add called from another file's static initialiser.
    static std::map<std::string, BenchChild::Action> registered;
    return registered;
}

}  // namespace

namespace BenchChild {

bool add(const char* name, Action action)
{
    // A second action under the same name replaces the first.
    actions()[name] = std::move(action);
    return true;
}

bool isAsked(int argc, char** argv)
{
    return argc >= 3 && std::strcmp(argv[1], kSwitch) == 0;
}

std::optional<int> runIfAsked(int argc, char** argv)
{
    if (!isAsked(argc, argv)) return std::nullopt;
    const auto found = actions().find(argv[2]);
    if (found == actions().end()) {
        std::fprintf(stderr, "no child action %s\n", argv[2]);
        // An unknown name exits with 2, which the parent's run treats as a failure like any other
        // nonzero code.
        return 2;
    }
    QStringList arguments;
    for (int i = 3; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return found->second(arguments);
}

std::vector<double> run(const char* name, const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList{QLatin1String(kSwitch), QLatin1String(name)} + arguments);
    // Waits with no time limit; a crash or a nonzero exit code gives no figures.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) return {};
    // Only the last line counts, so earlier output from the child is ignored; "0.5 0.4 1234 "
    // parses to {0.5, 0.4, 1234}, the trailing space removed by simplified.
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    std::vector<double> figures;
    for (const QByteArray& figure : lines.last().simplified().split(' ')) {
        bool ok = false;
        const double value = figure.toDouble(&ok);
        if (!ok) return {};
        figures.push_back(value);
    }
    return figures;
}

double bestOf(int runs, const char* name, const QStringList& arguments)
{
    // With no runs, this starting value is what is returned.
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const std::vector<double> figures = run(name, arguments);
        if (figures.empty()) return -1;
        best = std::min(best, figures.front());
    }
    return best;
}

void print(const std::vector<double>& figures)
{
    for (const double figure : figures) std::printf("%.9g ", figure);
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace BenchChild
