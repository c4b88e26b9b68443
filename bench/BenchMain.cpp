#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "support/BenchChild.h"

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (const std::optional<int> code = BenchChild::runIfAsked(argc, argv)) return *code;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
