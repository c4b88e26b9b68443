/*
 * Times LoadExcel::Write_Excel_new exporting a synthetic quarter onto a copy of a blank table,
 * against a floor of writing the same cell values into a fresh workbook and saving it. It also
 * sets 10,000 parcels against 1,000 to show scaling. The cells the writer produced are read back
 * from its output and fed to the floor, so both write exactly the same values. The 10,000-parcel
 * write must run before the cells are read back, because the 1,000-parcel write then overwrites
 * the same target.
 */
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <vector>

#include "app/AppState.h"
#include "model/mProj.h"
#include "office/ExcelBlankTable.h"
#include "office/LoadExcel.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/Worksheet.h"
#include "platform/ui/Prompts.h"
#include "support/BenchTiming.h"
#include "support/SyntheticQuarter.h"

namespace {

using BenchTiming::bestOf;
using BenchTiming::Clock;
using BenchTiming::secondsSince;

// Answers the file dialog with the workbook and the row dialog with row 2.
class WorkbookPrompts : public Prompts {
public:
    // Returned by every file choice, so the writer opens this copy.
    QString workbook;

    void message(const QString&, const QString&, Icon) override {}
    Answer askYesNoCancel(const QString&, const QString&) override { return Answer::No; }
    Answer askYesNo(const QString&, const QString&) override { return Answer::No; }
    // Every text prompt is answered with row 2, where writing starts.
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return QStringLiteral("2"); }
    std::optional<FileChoice> chooseFile(const FileRequest&) override { return FileChoice{{workbook}, 1}; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return std::nullopt; }
    bool askOkCancel(const QString&, const QString&) override { return false; }
    void showDocument(const QString&) override {}
};

// One written value and its position, carried from the writer's output to the floor.
struct Cell {
    CellRef at;
    CellValue value;
};

// The synthetic quarter of that many parcels, read once.
std::shared_ptr<mProj> quarter(int parcels)
{
    return syntheticQuarterOf(parcels);
}

QString blankTable(const QTemporaryDir& folder)
{
    const auto book = Workbook::create(QStringLiteral("Лист1"));
    // Lays out the new-layout headers, ready for the writer to fill.
    ExcelBlankTable::layOut(*book->activeSheet(), ExcelBlankTable::Layout::New);
    const QString path = folder.filePath(QStringLiteral("blank.xlsx"));
    book->save(path, nullptr);
    return path;
}

// Write_Excel_new of the whole quarter onto a copy of the blank table, the whole way
// (workbook read, rows written, workbook saved).
double writeSeconds(int parcels, const QString& blank, const QString& target, WorkbookPrompts& prompts)
{
    // The quarter becomes the current project that Write_Excel_new exports.
    app().curProj = quarter(parcels);
    prompts.workbook = target;
    return bestOf(3, [&] {
        // QFile::copy does not overwrite an existing file, so the previous output is removed
        // first; both steps sit before the clock starts.
        QFile::remove(target);
        QFile::copy(blank, target);
        LoadExcel excel;
        const auto start = Clock::now();
        excel.Write_Excel_new();
        return secondsSince(start);
    });
}

// Every value of the data rows the writer left in the workbook.
std::vector<Cell> writtenCells(const QString& path)
{
    const auto book = Workbook::open(path, nullptr);
    std::vector<Cell> cells;
    // Row 1, the header row, and empty cells are left out.
    for (const auto& [row, data] : book->activeSheet()->data().rows)
        for (const SheetCell& cell : data.cells)
            if (row > 1 && !cell.value.isEmpty()) cells.push_back({{row, cell.column}, cell.value});
    return cells;
}

// The floor: the same values written into a fresh workbook with plain engine writes, then saved.
double floorSeconds(const std::vector<Cell>& cells, const QString& path)
{
    return bestOf(3, [&] {
        // The floor's time includes creating the workbook and saving it.
        const auto start = Clock::now();
        const auto book = Workbook::create(QStringLiteral("Лист1"));
        Worksheet& sheet = *book->activeSheet();
        for (const Cell& cell : cells) sheet.setValue(cell.at, cell.value);
        book->save(path, nullptr);
        return secondsSince(start);
    });
}

}  // namespace

static void BM_ExcelWrite(benchmark::State& state)
{
    auto previous = AppState::install(std::make_unique<AppState>());
    WorkbookPrompts prompts;
    app().setPrompts(&prompts);
    QTemporaryDir folder;
    const QString blank = blankTable(folder);
    const QString target = folder.filePath(QStringLiteral("written.xlsx"));
    for (auto _ : state) {
        const double write = writeSeconds(10000, blank, target, prompts);
        const std::vector<Cell> cells = writtenCells(target);
        // Expects at least 20 cells per parcel, 200,000 for 10,000 parcels.
        if (cells.size() < 10000u * 20) state.SkipWithError("the quarter was not written");
        const double floor = floorSeconds(cells, folder.filePath(QStringLiteral("floor.xlsx")));
        const double writeSmall = writeSeconds(1000, blank, target, prompts);
        state.counters["cells"] = double(cells.size());
        state.counters["floor_s"] = floor;
        state.counters["write_s"] = write;
        state.counters["ratio_to_floor"] = write / floor;
        state.counters["ratio_10k_to_1k"] = write / writeSmall;
    }
    // The project is released before the previous state is installed.
    app().curProj.reset();
    AppState::install(std::move(previous));
}
BENCHMARK(BM_ExcelWrite)->Unit(benchmark::kMillisecond)->Iterations(1);
