#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/sheet/Workbook.h"

// Workbooks whose sheet parts are far larger than whoever makes them wants to hold, packed as
// they are made (StreamedZip): the hostile workbooks the sheet reader is tried with, by its
// tests for what it reads or refuses and by its benchmark for what that costs.
namespace LargeWorkbooks {

// A row of four numbers.
extern const QByteArray kFourNumbers;
// The opening tag of a worksheet part.
extern const QByteArray kWorksheetHead;

// A sheet part: its head, a unit repeated, its tail.
struct LargeSheet {
    QByteArray head;
    QByteArray unit;
    qint64 repeat = 0;
    QByteArray tail;
};

// `rows` rows, after a row 1 that holds `first` in A1.
LargeSheet rowsOf(const QByteArray& row, qint64 rows, int first = 1);
// `count` column spans before a sheet of one cell.
LargeSheet columnSpans(const QByteArray& col, qint64 count);

// A workbook of the sheets, the second one active when there are several. False when the
// file cannot be written.
bool write(const QString& path, const std::vector<LargeSheet>& sheets);
// A workbook of `sheets` worksheets. Sheet n holds n in A1 and below it `rows` rows (of four
// numbers unless another row is given).
bool writeRows(const QString& path, int sheets, qint64 rows, const QByteArray& row = kFourNumbers);

// The attributes of an element, named a0, a1, ... each with a value of one digit.
QByteArray attributes(int count);
// A row of `cells` numbers from the last column to the first.
QByteArray backwardsRow(int cells);

// A hostile workbook: its sheets, the limits it is opened with, and what opening it gives.
struct Hostile {
    const char* name;
    std::vector<LargeSheet> sheets;
    WorkbookLimits limits;
    // Words of the refusal; null when the workbook is read.
    const char* refusal = nullptr;
    // The most the packed file may take to be the small file it stands for; 0 when any.
    qint64 mostFileBytes = 0;
};

// Parts that together state more than may be unpacked: five sheets of about 22 MB each, where
// 64 MB may be unpacked. Refused from their headers.
Hostile statedBeyondTheLimit();
// Workbooks of a few hundred kilobytes whose sheet unfolds to millions of cells: refused by
// the count of its cells, or by the memory they would take.
std::vector<Hostile> millionsOfCells();
// A few kilobytes stating a hundred thousand spans over the sheet's whole width, and half a
// megabyte of rows with a hundred attributes each: the spans are read, the attributes refused
// by the memory they would take.
std::vector<Hostile> spansAndAttributes();
// A sheet of each kind of content, read with no bound on the memory.
std::vector<Hostile> everyKindOfContent();

}  // namespace LargeWorkbooks
