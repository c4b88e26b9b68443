/*
 * Measurements are registered by name in a map and then run in one of two ways. A child runs the
 * one named in its --fresh option. A parent starts the same executable with that option and reads
 * back the single number the child prints. The map is a function-local static, so Registration
 * objects at namespace scope in any file can fill it during static initialisation, whatever the
 * order.
 */
#include "support/FreshProcess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace FreshProcess {

namespace {

const QString kOption = QStringLiteral("--fresh=");

std::map<std::string, Measure>& measures()
{
    static std::map<std::string, Measure> known;
    return known;
}

}  // namespace

Registration::Registration(const char* name, Measure measure)
{
    measures()[name] = std::move(measure);
}

bool runAsChild(int argc, char** argv, int& exitCode)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (!argument.startsWith(kOption)) continue;
        const QStringList parts = argument.mid(kOption.size()).split(QLatin1Char(':'));
        // The option must split into exactly a known name and an integer; for example,
        // --fresh=open:3 calls the measure "open" with 3. Anything else exits with code 2, so the
        // parent sees a failed child.
        const auto found = parts.size() == 2 ? measures().find(parts[0].toStdString()) : measures().end();
        bool isNumber = false;
        const int value = parts.size() == 2 ? parts[1].toInt(&isNumber) : 0;
        if (found == measures().end() || !isNumber) {
            std::fprintf(stderr, "unknown measurement %s\n", argv[i]);
            exitCode = 2;
            return true;
        }
        const double seconds = found->second(value);
        std::printf("%.9g\n", seconds);
        // A negative result exits with code 1, so the parent's exit-code check returns -1 before
        // it parses the output.
        exitCode = seconds < 0 ? 1 : 0;
        return true;
    }
    return false;
}

double seconds(const char* name, int argument)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {kOption + QString::fromUtf8(name) + QLatin1Char(':') + QString::number(argument)});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    bool isNumber = false;
    const double measured = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&isNumber);
    return isNumber ? measured : -1;
}

double bestOf(int runs, const char* name, int argument)
{
    // With runs of zero or less the loop never runs, and the starting value 1e9 is what comes
    // back.
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const double measured = seconds(name, argument);
        // One failed child ends the whole series with -1 instead of taking the best of the rest.
        if (measured < 0) return -1;
        best = std::min(best, measured);
    }
    return best;
}

}  // namespace FreshProcess
