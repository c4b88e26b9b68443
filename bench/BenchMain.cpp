#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "support/FreshProcess.h"

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (int exitCode = 0; FreshProcess::runAsChild(argc, argv, exitCode)) return exitCode;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
