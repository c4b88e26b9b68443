/*
 * Exchanges the current project's documents, owners and parcels with a worksheet table. Each
 * command attaches a workbook with ConnectExcel and maps header labels to column letters with
 * Define_Col or Define_Col_new. The row readers then walk the rows chosen in the dialog through
 * eachChosenRow with readRow or updateRow, and finish refreshes the windows. The writers put one
 * row per document through writeDocumentRows with a row writer, and finishWrite saves the
 * workbook. The members xlApp, xlSheet, HeaderCol, RowCount and RowList carry state between these
 * steps, so the header map must exist before any row is read or written, and RowList must be
 * filled before eachChosenRow runs.
 */
#include "office/LoadExcel.h"

#include <algorithm>
#include <limits>

#include "app/AppState.h"
#include "app/Init.h"
#include "app/ProjectViews.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "office/ExcelCells.h"
#include "office/ExcelLayout.h"
#include "office/ExcelRow.h"
#include "office/ExcelRowCells.h"
#include "office/ExcelRowRange.h"
#include "office/ExcelRowReader.h"
#include "office/ExcelRowWriter.h"
#include "office/OldLayoutOwners.h"
#include "office/ParcelNumberIndex.h"
#include "platform/EventLoopYield.h"
#include "platform/sheet/CellAddress.h"
#include "platform/sheet/Worksheet.h"
#include "platform/ui/Prompts.h"
#include "tree/EditRefresh.h"
#include "tree/ProjectEdit.h"

namespace {

using ExcelHeader::ParcelNumber;
using ExcelHeader::RowNumber;

using ProjectViews::WaitPointer;

// Define_NumStr checks this cap after incrementing, so its count stops at 5001 rather than 5000.
constexpr int kMostCountedRows = 5000;
// 32767, the largest row number a qint16 holds; documentCount and writeDocumentRows keep every row
// at or below it.
constexpr int kLastRow = std::numeric_limits<qint16>::max();
// Row 1 holds the header labels, so data starts one row below.
constexpr int kFirstDataRow = 2;

}  // namespace

LoadExcel::LoadExcel() = default;
LoadExcel::~LoadExcel() = default;

// --- Commands ---------------------------------------------------------------------------------

void LoadExcel::Read_Excel_new()
{
    const std::shared_ptr<mProj> project = app().curProj;
    // Without a project the command ends before the file prompt; if the file prompt fails, no row
    // dialog is shown.
    if (!project || !startRowsCommand()) return;
    // eachChosenRow counts the rows readRow applies and stops at the first Stop; finish then
    // refreshes and reports any stop reason.
    finish(eachChosenRow(*project, [&project](const ExcelRow& row, ParcelNumberIndex& parcels) {
        return readRow(row, *project, parcels);
    }));
}

void LoadExcel::Read_Excel_new_DiapSuj()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project || !startRowsCommand()) return;
    finish(eachChosenRow(*project, [&project](const ExcelRow& row, ParcelNumberIndex& parcels) {
        // updateRow only overwrites parcels that already exist and never adds objects.
        return updateRow(row, *project, parcels);
    }));
}

void LoadExcel::Write_Excel_new()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project || !ConnectExcel(ExcelApp::Access::Write)) return;
    // RowCount becomes the open end of the range dialog below, so with 40 documents an answer of
    // "5-" ends at 40.
    RowCount = documentCount(project.get());
    Define_NumU_new();
    // A cancelled or empty answer ends the command here, before the header search, and the sheet
    // is neither saved nor shown.
    if (RowList.empty()) return;
    // Only the first chosen row is used: writing always covers RowCount documents from there. For
    // example, "1-3" gives row 2, because the header row is never overwritten, and "10" gives row
    // 10.
    const int firstRow = std::max<int>(RowList.front(), kFirstDataRow);
    Define_Col_new();
    finishWrite(writeDocumentRows(*project, firstRow, ExcelRowWriter::write));
}

void LoadExcel::MakeTable_new()
{
    makeTable(ExcelBlankTable::Layout::New);
}

void LoadExcel::MakeTable()
{
    makeTable(ExcelBlankTable::Layout::Old);
}

void LoadExcel::ReadExcel()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project || !ConnectExcel()) return;
    // The header map must come first, because the count reads the column mapped to the parcel
    // number.
    Define_Col();
    Define_NumStr();
    // readOldRows returns RowCount as it stands, so added is the counted row count.
    const int added = readOldRows(*project);
    // A sheet without the table brings no owner, and so nothing to link.
    const bool linked = added > 0 && ProjectEdit::linkDefaults(*project);
    // Unlike the row commands, this one drops the workbook, so sheet() is null afterwards.
    DisconnectExcel();
    // The added rows count as applied, so any row or any link marks the project changed, and there
    // is no stop reason to show.
    finish({added, {}, linked});
}

// Without a project the blank table is laid out all the same.
void LoadExcel::Write_Excel()
{
    if (!ConnectExcel(ExcelApp::Access::Write)) return;
    // The table is laid out before the project is checked.
    layOutUnlessTable(ExcelBlankTable::Layout::Old);
    Define_Col();
    const std::shared_ptr<mProj> project = app().curProj;
    // A missing project gives a count of 0.
    RowCount = documentCount(project.get());
    // The old layout always starts at row 2 and ignores RowList; without a project only the
    // laid-out table is saved.
    finishWrite(project ? writeDocumentRows(*project, kFirstDataRow, OldLayoutOwners::write) : WriteOutcome{});
}

// --- Shared steps -----------------------------------------------------------------------------

bool LoadExcel::ConnectExcel(ExcelApp::Access access)
{
    // Every call replaces both members with what attachSheet returned; the result depends only on
    // the sheet.
    const ExcelApp::AttachedSheet attached = ExcelApp::attachSheet(access);
    xlApp = attached.app;
    xlSheet = attached.sheet;
    return xlSheet != nullptr;
}

void LoadExcel::DisconnectExcel()
{
    xlApp.reset();
    xlSheet = nullptr;
}

void LoadExcel::InitColNames()
{
    ColNames.clear();
    // There are 26 one-letter names and 26 names "A"–"Z" prefixed by "A", which gives "A" to "AZ";
    // the header searches receive only these letters.
    for (int column = 1; column <= 52; ++column) ColNames << CellAddress::columnName(column);
}

void LoadExcel::Define_Col()
{
    InitColNames();
    HeaderCol.search(ExcelCells(xlSheet), ColNames, ExcelLayout::oldHeaders());
}

void LoadExcel::Define_Col_new()
{
    InitColNames();
    HeaderCol.search(ExcelCells(xlSheet), ColNames, ExcelLayout::newHeaders());
}

void LoadExcel::Define_NumStr()
{
    // Resetting first lets a sheet with no data rows give 0.
    RowCount = 0;
    const ExcelCells cells(xlSheet);
    const QString column = HeaderCol.column(ParcelNumber);
    const int lastRow = cells.lastRowWithValue();
    for (int row = kFirstDataRow; row <= lastRow; ++row) {
        const std::optional<QString> text = cells.text(column, row);
        // Both a cell that cannot be read and the "-u" mark end the count. For example, with data
        // in rows 2–6 and "-u" in row 7, RowCount is 5.
        if (!text || text->trimmed() == QLatin1StringView("-u")) return;
        // The increment comes before the comparison, so a sheet with 6000 data rows leaves
        // RowCount at 5001.
        if (++RowCount > kMostCountedRows) return;
    }
}

void LoadExcel::Define_NumU_new()
{
    // Write_Excel_new sets RowCount to the document count before this runs.
    Define_NumU_new(RowCount);
}

void LoadExcel::Define_NumU_new(int openEnd)
{
    const std::optional<QString> answer =
        app().prompts().input(QStringLiteral("Укажите номер строки или интервал:"), QStringLiteral("Сартол"), QString());
    // The list is replaced on every call, so rows chosen for an earlier command never carry over.
    RowList = ExcelRowRange::parse(answer.value_or(QString()), openEnd);
}

// --- Rows -------------------------------------------------------------------------------------

// Attaches the workbook, maps the headers and asks for the rows. The readers set no row
// count before the dialog: an open range ends at the sheet's last row that holds a value.
bool LoadExcel::startRowsCommand()
{
    if (!ConnectExcel()) return false;
    Define_Col_new();
    // For example, "3-" on a sheet whose last filled row is 120 asks for rows 3 to 120; the
    // reading still stops earlier at an empty "номер пп" cell.
    Define_NumU_new(ExcelCells(xlSheet).lastRowWithValue());
    return true;
}

LoadExcel::RowsOutcome LoadExcel::eachChosenRow(mProj& project, const RowFunction& step) const
{
    const ExcelCells cells(xlSheet);
    // The index is built once per command; readRow reports each new parcel to it, so later rows in
    // the same run find that parcel.
    ParcelNumberIndex parcels(project.colPolygons);
    const WaitPointer waiting;
    EventLoopYield repaint;  // windows repaint; user input waits, so the project stays the one filled
    RowsOutcome outcome;
    // Rows are visited in the order RowList holds them.
    for (const qint16 row : RowList) {
        repaint();
        const RowOutcome done = step(ExcelRow(cells, HeaderCol, row), parcels);
        // Rows applied before the stop stay in the project; nothing is undone.
        if (done.step == RowStep::Stop) {
            outcome.stopReason = done.stopReason;
            break;
        }
        // A Read row adds 1, and a Skipped row adds nothing.
        outcome.applied += done.step == RowStep::Read;
    }
    return outcome;
}

// Read: the row is read; Stop: an empty "номер пп" cell, or no such column; Skipped: the
// cell holds an error value.
LoadExcel::RowStep LoadExcel::rowStart(const ExcelRow& row)
{
    // Without the column, the first row stops the command, so nothing is read.
    if (!row.has(RowNumber)) return RowStep::Stop;
    const std::optional<QString> number = row.text(RowNumber);
    if (!number) return RowStep::Skipped;
    return number->trimmed().isEmpty() ? RowStep::Stop : RowStep::Read;
}

LoadExcel::RowOutcome LoadExcel::readRow(const ExcelRow& row, mProj& project, ParcelNumberIndex& parcels)
{
    if (const RowStep start = rowStart(row); start != RowStep::Read) return {start, {}};
    // An error value in the parcel-number cell skips the row before any object is added, so no
    // empty document or owner is left. A missing column instead leads to a new parcel.
    if (row.has(ParcelNumber) && !row.text(ParcelNumber)) return {RowStep::Skipped, {}};
    // The document and the owner are always new; the parcel may be an existing one.
    const auto document = project.colDocuments.Add();
    const auto owner = project.colOwners.Add();
    const auto parcel = rowParcel(row, project, parcels);
    parcel->mVisible = true;
    parcel->mFilling = Init::GetFillPolygons();
    // The document lists its owner and parcel keyed by their IDs, and each points back through
    // LinkDoc. A found parcel's LinkDoc is overwritten and now names this row's document.
    document->LinkOwner.Add(owner->Vl_ID, owner->Vl_ID);
    document->LinkPolygon.Add(parcel->Pol_ID, parcel->Pol_ID);
    owner->LinkDoc = document->Doc_ID;
    parcel->LinkDoc = document->Doc_ID;
    // The cells are applied only after the links exist, and the index goes along so the reader can
    // keep it current.
    ExcelRowReader::apply(row, {&project, document.get(), parcel.get(), owner.get()}, parcels);
    return {RowStep::Read, {}};
}

// The first parcel with the row's number, now linked; a new one when there is none.
std::shared_ptr<mPolygon> LoadExcel::rowParcel(const ExcelRow& row, mProj& project, ParcelNumberIndex& parcels)
{
    if (row.has(ParcelNumber)) {
        if (const auto found = parcels.first(row.text(ParcelNumber).value_or(QString()).trimmed())) {
            // A found parcel is marked as taken up by the table.
            found->Linked = true;
            return found;
        }
    }
    const auto parcel = project.colPolygons.Add();
    // The new parcel sits at the end of the collection, where added expects it.
    parcels.added(*parcel);
    return parcel;
}

LoadExcel::RowOutcome LoadExcel::updateRow(const ExcelRow& row, mProj& project, ParcelNumberIndex& parcels)
{
    if (const RowStep start = rowStart(row); start != RowStep::Read) return {start, {}};
    // Unlike readRow, the update cannot find its target without this column, so it stops instead
    // of adding a parcel.
    if (!row.has(ParcelNumber))
        return {RowStep::Stop, QStringLiteral("Строка %1: на листе нет столбца «%2», участок строки не найти.\n"
                                              "Обновление остановлено на этой строке.")
                                   .arg(row.number())
                                   .arg(ParcelNumber)};
    const std::optional<QString> number = row.text(ParcelNumber);
    if (!number) return {RowStep::Skipped, {}};
    // Only the first parcel with the number is updated; later parcels with the same number are
    // left as they are.
    const auto parcel = parcels.first(number->trimmed());
    if (!parcel)
        return {RowStep::Stop, QStringLiteral("Строка %1: участка с номером «%2» в проекте нет.\n"
                                              "Обновление остановлено на этой строке.")
                                   .arg(row.number())
                                   .arg(number->trimmed())};
    parcel->Linked = true;
    const auto document = project.colDocuments.Item(parcel->LinkDoc);
    // keyAt(1) is the document's first owner. When the parcel's LinkDoc names no document, the
    // reader receives a null document and a null owner.
    const auto owner = document ? project.colOwners.Item(document->LinkOwner.keyAt(1)) : nullptr;
    ExcelRowReader::apply(row, {&project, document.get(), parcel.get(), owner.get()}, parcels);
    return {RowStep::Read, {}};
}

// The windows are refreshed also when no row was applied or a row stopped the command;
// the user learns where it stopped.
void LoadExcel::finish(const RowsOutcome& outcome)
{
    const unsigned parts = EditRefresh::Tree | EditRefresh::Parcels | EditRefresh::Owners | EditRefresh::PlanZoomAll;
    // changed marks the project modified, while refresh only redraws; at least one applied row or
    // one link is needed for changed.
    if (outcome.applied > 0 || outcome.linked)
        EditRefresh::changed(parts);
    else
        EditRefresh::refresh(parts);
    if (!outcome.stopReason.isEmpty())
        app().prompts().message(outcome.stopReason + QStringLiteral("\nСтрок применено до неё: %1.").arg(outcome.applied),
                                Init::AppTitle(), Prompts::Icon::Warning);
}

// The old layout's rows 2 to RowCount + 1, each a new owner (also a row of empty cells).
int LoadExcel::readOldRows(mProj& project)
{
    const ExcelCells cells(xlSheet);
    const WaitPointer waiting;
    EventLoopYield repaint;
    // For example, RowCount 5 reads rows 2 to 6.
    for (int row = kFirstDataRow; row < kFirstDataRow + RowCount; ++row) {
        repaint();
        // Each row adds an owner before its cells are read, whatever they hold.
        OldLayoutOwners::read(ExcelRow(cells, HeaderCol, row), *project.colOwners.Add());
    }
    return RowCount;
}

// --- Writing ----------------------------------------------------------------------------------

qint16 LoadExcel::documentCount(const mProj* project)
{
    // For example, 40000 documents give 32767, and a null project gives 0.
    return qint16(std::min(project ? project->colDocuments.Count() : 0, kLastRow));
}

void LoadExcel::makeTable(ExcelBlankTable::Layout layout)
{
    if (!ConnectExcel(ExcelApp::Access::Write)) return;
    layOutUnlessTable(layout);
    // The empty outcome shows no message; the workbook is saved and shown only when layOut changed
    // the sheet.
    finishWrite({});
}

// A sheet that holds "номер пп" in row 1 already has a table.
void LoadExcel::layOutUnlessTable(ExcelBlankTable::Layout layout)
{
    Define_Col();
    // The check always uses the old-layout map, even when the new layout is requested.
    if (!HeaderCol.has(RowNumber)) ExcelBlankTable::layOut(*xlSheet, layout);
}

// The documents 1 to RowCount, each at the row after the one before.
LoadExcel::WriteOutcome LoadExcel::writeDocumentRows(const mProj& project, int firstRow, const RowWriter& write)
{
    const WaitPointer waiting;
    WriteOutcome outcome;
    for (int position = 1; position <= RowCount; ++position) {
        // Both writers take RowCount from documentCount, so the position never passes the document
        // count; positions are 1-based.
        const mDocument& document = *project.colDocuments.Item(position);
        // For example, firstRow 2 and position 3 give row 4.
        const int row = firstRow + position - 1;
        // Only a late first row reaches this: firstRow 30000 stops at position 2769, whose row
        // would be 32768.
        if (row > kLastRow) {
            outcome.stopReason = QStringLiteral("документу %1 досталась бы строка %2, а строк в таблице не больше %3")
                                     .arg(document.Doc_ID).arg(row).arg(kLastRow);
            break;
        }
        ExcelRowCells cells(*xlSheet, HeaderCol, row);
        // An empty text means the row was written; any reason stops the loop, and the rows before
        // it stay.
        outcome.stopReason = write(cells, project, document);
        if (!outcome.stopReason.isEmpty()) break;
        ++outcome.written;
    }
    return outcome;
}

// The user learns where the writing stopped; what was written is saved and shown.
void LoadExcel::finishWrite(const WriteOutcome& outcome)
{
    if (!outcome.stopReason.isEmpty())
        app().prompts().message(QStringLiteral("Запись в Excel остановлена: %1.\nСтрок записано до этого: %2.")
                                    .arg(outcome.stopReason).arg(outcome.written),
                                Init::AppTitle(), Prompts::Icon::Warning);
    // Partial writes are saved too; nothing is saved when no sheet is attached or the sheet is
    // unchanged.
    if (xlSheet && xlSheet->changed()) xlApp->saveAndShow();
}

LoadExcel& mIOfile::LoadExcel() const
{
    // The object is created on the first call and then kept. The class keyword is needed because
    // this member function's name hides the class name.
    if (!m_loadExcel) m_loadExcel = std::make_shared<class LoadExcel>();
    return *m_loadExcel;
}
