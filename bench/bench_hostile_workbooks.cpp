#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <pugixml.hpp>
#include <vector>

#include "platform/sheet/SheetXml.h"
#include "platform/sheet/Workbook.h"
#include "support/HighestRatio.h"
#include "support/LargeWorkbooks.h"
#include "support/RelativeCost.h"
#include "support/StreamedZip.h"

// What opening a hostile workbook costs against the least a reader of it does, measured in the
// same run: unpacking its parts for one that is refused, unpacking and parsing them as the
// reader's library parses them for one that is read. Each workbook's ratio is printed; a
// group's counter is its highest ratio, beside the group's goal.

namespace {

using namespace LargeWorkbooks;

// What opening the workbook costs against its floor: the best processor seconds of three turns
// of each.
RelativeCost costOfOpening(const QString& file, const Hostile& hostile)
{
    std::function<void(const QByteArray&)> parsed;
    if (!hostile.refusal)
        parsed = [](const QByteArray& part) {
            pugi::xml_document document;
            document.load_buffer(part.constData(), std::size_t(part.size()), SheetXml::kParseOptions);
        };
    return RelativeCost([&] { Workbook::open(file, nullptr, hostile.limits); },
                        [&] { StreamedZip::unpackAll(file, parsed); });
}

void measureGroup(benchmark::State& state, const std::vector<Hostile>& workbooks, double goal)
{
    QTemporaryDir folder;
    for (auto _ : state) {
        HighestRatio ratios(goal);
        for (const Hostile& hostile : workbooks) {
            const QString file = folder.filePath(QStringLiteral("hostile.xlsx"));
            if (!write(file, hostile.sheets)) {
                state.SkipWithError("a workbook could not be written");
                return;
            }
            const char* floor = hostile.refusal ? "to unpack" : "to unpack and parse";
            ratios.add(hostile.name, costOfOpening(file, hostile), floor);
        }
        ratios.report(state);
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
