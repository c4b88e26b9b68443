#include "BenchRun.h"

#include <benchmark/benchmark.h>
#include <ext/stdio_filebuf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>

#include <unistd.h>

#include "platform/HeapPages.h"
#include "support/BenchChild.h"

namespace {

constexpr const char* kFormatFlag = "--benchmark_format=";

// The format the benchmarks report in, as Google Benchmark reads it: the last flag given, else
// its environment variable.
bool jsonAsked(int argc, char** argv)
{
    const char* format = std::getenv("BENCHMARK_FORMAT");
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kFormatFlag, std::strlen(kFormatFlag)) == 0) format = argv[i] + std::strlen(kFormatFlag);
    return format && std::strcmp(format, "json") == 0;
}

// The report alone goes to standard output, through a descriptor of its own; whatever else is
// written there, by printf or a stream, goes to standard error.
void runReportingJsonAlone()
{
    std::fflush(stdout);
    std::cout.flush();
    const int report = ::dup(STDOUT_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    __gnu_cxx::stdio_filebuf<char> buffer(report, std::ios::out);
    std::ostream out(&buffer);
    benchmark::JSONReporter reporter;
    reporter.SetOutputStream(&out);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    out.flush();
}

}  // namespace

namespace BenchRun {

void setUpAsTheProgram(int argc, char** argv)
{
    if (BenchChild::isAsked(argc, argv)) HeapPages::reserve();
}

int main(int argc, char** argv)
{
    if (const std::optional<int> code = BenchChild::runIfAsked(argc, argv)) return *code;
    const bool json = jsonAsked(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (json)
        runReportingJsonAlone();
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace BenchRun
