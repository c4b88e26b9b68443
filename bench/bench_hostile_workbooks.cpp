#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <pugixml.hpp>
#include <vector>

#include "platform/sheet/SheetXml.h"
#include "platform/sheet/Workbook.h"
#include "support/LargeWorkbooks.h"
#include "support/RelativeCost.h"
#include "support/StreamedZip.h"

// What opening a hostile workbook costs against the least a reader of it does, measured in the
// same run: unpacking its parts for one that is refused, unpacking and parsing them as the
// reader's library parses them for one that is read. Each workbook's ratio is printed; a
// group's counter is its highest ratio, beside the group's goal.

namespace {

using namespace LargeWorkbooks;

// The best processor seconds of three turns of the opening over those of the floor.
double ratioOfOpening(const QString& file, const Hostile& hostile)
{
    std::function<void(const QByteArray&)> parsed;
    if (!hostile.refusal)
        parsed = [](const QByteArray& part) {
            pugi::xml_document document;
            document.load_buffer(part.constData(), std::size_t(part.size()), SheetXml::kParseOptions);
        };
    const RelativeCost cost([&] { Workbook::open(file, nullptr, hostile.limits); },
                            [&] { StreamedZip::unpackAll(file, parsed); });
    std::printf("%-24s %8.1f ms against %8.1f ms to unpack%s: ratio %.3f\n", hostile.name, cost.work() * 1e3,
                cost.floor() * 1e3, hostile.refusal ? "" : " and parse", cost.ratio());
    return cost.ratio();
}

void measureGroup(benchmark::State& state, const std::vector<Hostile>& workbooks, double goal)
{
    QTemporaryDir folder;
    for (auto _ : state) {
        double highest = 0;
        for (const Hostile& hostile : workbooks) {
            const QString file = folder.filePath(QStringLiteral("hostile.xlsx"));
            if (!write(file, hostile.sheets)) {
                state.SkipWithError("a workbook could not be written");
                return;
            }
            highest = std::max(highest, ratioOfOpening(file, hostile));
        }
        std::printf("highest ratio %.3f, goal < %g\n", highest, goal);
        state.counters["ratio"] = highest;
        state.counters["goal"] = goal;
    }
}

// Refused from the headers: a tenth of unpacking, at most.
void BM_StatedBeyondTheLimit(benchmark::State& state)
{
    measureGroup(state, {statedBeyondTheLimit()}, 0.1);
}
BENCHMARK(BM_StatedBeyondTheLimit)->Unit(benchmark::kMillisecond)->Iterations(1);

// Refused while unpacked, or read: of the order of their floor.
void BM_MillionsOfCellsSpansAndAttributes(benchmark::State& state)
{
    std::vector<Hostile> workbooks = millionsOfCells();
    for (Hostile& hostile : spansAndAttributes()) workbooks.push_back(std::move(hostile));
    measureGroup(state, workbooks, 20);
}
BENCHMARK(BM_MillionsOfCellsSpansAndAttributes)->Unit(benchmark::kMillisecond)->Iterations(1);

// Read, whatever the sheet is made of.
void BM_EveryKindOfContent(benchmark::State& state)
{
    measureGroup(state, everyKindOfContent(), 60);
}
BENCHMARK(BM_EveryKindOfContent)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
