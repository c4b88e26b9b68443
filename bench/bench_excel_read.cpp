/*
 * Times importing an exchange table through LoadExcel::Read_Excel_new against a floor of opening
 * the same workbook and reading every cell as text. It also sets 10,000 rows against 1,000 to show
 * how the import scales. The tables are generated with the project's workbook engine, under
 * headers from ExcelLayout::newHeaders. A Prompts subclass answers the file and row dialogs, so
 * the import runs with no user present. It must be installed in a fresh AppState before
 * readSeconds runs.
 */
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

#include "app/AppState.h"
#include "model/mProj.h"
#include "office/ExcelLayout.h"
#include "office/LoadExcel.h"
#include "platform/sheet/CellText.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/Worksheet.h"
#include "platform/ui/Prompts.h"

namespace {

// makeTable indexes newHeaders up to this count, so the header list needs at least 35 entries.
constexpr int kColumns = 35;

// Answers the file dialog with the table and the row dialog with all its rows.
class TablePrompts : public Prompts {
public:
    // Returned by every file choice, so the importer opens this table.
    QString workbook;
    // Returned by every text prompt: the row range to import.
    QString rows;

    void message(const QString&, const QString&, Icon) override {}
    // Every question gets a negative answer, and askOkCancel below returns false.
    Answer askYesNoCancel(const QString&, const QString&) override { return Answer::No; }
    Answer askYesNo(const QString&, const QString&) override { return Answer::No; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return rows; }
    std::optional<FileChoice> chooseFile(const FileRequest&) override { return FileChoice{{workbook}, 1}; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return std::nullopt; }
    bool askOkCancel(const QString&, const QString&) override { return false; }
    void showDocument(const QString&) override {}
};

// One row of the exchange table with every column filled the way users fill them.
void fillRow(Worksheet& sheet, int row)
{
    using namespace ExcelHeader;
    // A zero-based data index: row 2 gives n = 0.
    const int n = row - 1;
    const QStringList& headers = ExcelLayout::newHeaders();
    const auto text = [&](const QString& header, const QString& value) {
        // Columns are found by header name; the header's position plus one is its 1-based column.
        sheet.setValue({row, int(headers.indexOf(header)) + 1}, CellValue::text(value));
    };
    // Every column first gets filler text, cycling through 97 values; the named columns are then
    // overwritten below.
    for (int column = 1; column <= kColumns; ++column)
        sheet.setValue({row, column}, CellValue::text(QStringLiteral("значення %1").arg(n % 97)));
    sheet.setValue({row, 1}, CellValue::number(n));
    // Zero-padded to four digits: n = 7 gives "0007".
    text(ParcelNumber, QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')));
    text(CadastralNumber, QStringLiteral("5122786400:02:001:%1").arg(n % 10000, 4, 10, QLatin1Char('0')));
    sheet.setValue({row, int(headers.indexOf(Area)) + 1}, CellValue::number(0.1 + n % 50 / 100.0));
    text(ParcelAddress, QStringLiteral("с. Нове,вул. Шкільна,%1,2").arg(n % 300));
    text(FullName, QStringLiteral("Іваненко%1 Петро Семенович").arg(n));
    text(OwnerAddress, QStringLiteral("вул. Миру,%1,А,кв. 12").arg(n % 200));
    text(Passport, QStringLiteral("КЕ%1,804,1").arg(100000 + n));
    text(TaxNumber, QStringLiteral("%1").arg(1000000000 + n));
    // Rows where n is a multiple of ten get the second settlement, the rest the first.
    text(Settlement, n % 10 ? QStringLiteral("с. Маяки") : QStringLiteral("м. Одеса"));
    text(Basis, QStringLiteral("РС,__.__.____,15,,сесія"));
    text(TitleDocument, QStringLiteral("ДА,ЯЯ %1,5,77,03.03.2024").arg(n));
    sheet.setValue({row, int(headers.indexOf(Share)) + 1}, CellValue::number(0.5));
}

QString makeTable(const QTemporaryDir& folder, int rows)
{
    const auto book = Workbook::create(QStringLiteral("Лист1"));
    Worksheet& sheet = *book->activeSheet();
    for (int column = 1; column <= kColumns; ++column)
        sheet.setValue({1, column}, CellValue::text(ExcelLayout::newHeaders()[column - 1]));
    // Row 1 holds the headers, and data fills rows 2 through rows + 1.
    for (int row = 2; row <= rows + 1; ++row) fillRow(sheet, row);
    const QString path = folder.filePath(QStringLiteral("table%1.xlsx").arg(rows));
    book->save(path, nullptr);
    return path;
}

template <class Work>
double bestSeconds(int runs, Work work)
{
    // Unlike the DXF helper, the work returns nothing and the timing happens here.
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The floor: loading the same file and reading every cell of the table as text.
double floorSeconds(const QString& path, int rows)
{
    return bestSeconds(5, [&] {
        const auto book = Workbook::open(path, nullptr);
        qsizetype characters = 0;
        // Includes the header row, so it reads (rows + 1) × 35 cells; an empty cell counts as zero
        // characters.
        for (int row = 1; row <= rows + 1; ++row)
            for (int column = 1; column <= kColumns; ++column)
                characters += cellText(*book->activeSheet(), {row, column}).value_or(QString()).size();
        benchmark::DoNotOptimize(characters);
    });
}

// Read_Excel_new of every row into an empty project, the whole way (tree rebuilt included).
double readSeconds(const QString& path, int rows, TablePrompts& prompts)
{
    prompts.workbook = path;
    // For 10,000 rows this gives "2-10001", every data row.
    prompts.rows = QStringLiteral("2-%1").arg(rows + 1);
    return bestSeconds(5, [&] {
        // Each run starts from an empty project so imported documents don't pile up between runs.
        app().curProj = std::make_shared<mProj>(&app());
        LoadExcel excel;
        excel.Read_Excel_new();
        // A partial import would look fast, so any count other than the row count stops the
        // program.
        if (app().curProj->colDocuments.Count() != rows) std::abort();
        app().curProj.reset();
    });
}

}  // namespace

static void BM_ExcelRead(benchmark::State& state)
{
    // The fresh state is installed before the prompts are set, and the previous state returns
    // before the local prompts object is destroyed.
    auto previous = AppState::install(std::make_unique<AppState>());
    TablePrompts prompts;
    app().setPrompts(&prompts);
    QTemporaryDir folder;
    const QString small = makeTable(folder, 1000);
    const QString large = makeTable(folder, 10000);
    for (auto _ : state) {
        const double floor = floorSeconds(large, 10000);
        const double read = readSeconds(large, 10000, prompts);
        const double readSmall = readSeconds(small, 1000, prompts);
        state.counters["floor_s"] = floor;
        state.counters["read_s"] = read;
        state.counters["ratio_to_floor"] = read / floor;
        // For example, 8 s at 10,000 rows and 0.8 s at 1,000 gives 10.
        state.counters["ratio_10k_to_1k"] = read / readSmall;
    }
    AppState::install(std::move(previous));
}
BENCHMARK(BM_ExcelRead)->Unit(benchmark::kMillisecond)->Iterations(1);
