#include "office/LoadExcel.h"

#include "app/AppState.h"
#include "app/Init.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "office/ExcelCells.h"
#include "office/ExcelLayout.h"
#include "office/ExcelRow.h"
#include "office/ExcelRowRange.h"
#include "office/ExcelRowReader.h"
#include "office/ParcelNumberIndex.h"
#include "platform/EventLoopYield.h"
#include "platform/sheet/CellAddress.h"
#include "platform/ui/Prompts.h"
#include "tree/EditRefresh.h"

namespace {

using ExcelHeader::ParcelNumber;
using ExcelHeader::RowNumber;

constexpr int kMostCountedRows = 5000;

class WaitPointer {
public:
    WaitPointer() { show(true); }
    ~WaitPointer() { show(false); }

private:
    static void show(bool waiting)
    {
        if (app().hooks.waitPointer) app().hooks.waitPointer(waiting);
    }
};

}  // namespace

LoadExcel::LoadExcel() = default;
LoadExcel::~LoadExcel() = default;

// --- Commands ---------------------------------------------------------------------------------

void LoadExcel::Read_Excel_new()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project || !startRowsCommand()) return;
    finish(eachChosenRow(*project, [&project](const ExcelRow& row, ParcelNumberIndex& parcels) {
        return readRow(row, *project, parcels);
    }));
}

void LoadExcel::Read_Excel_new_DiapSuj()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project || !startRowsCommand()) return;
    finish(eachChosenRow(*project, [&project](const ExcelRow& row, ParcelNumberIndex& parcels) {
        return updateRow(row, *project, parcels);
    }));
}

// --- Shared steps -----------------------------------------------------------------------------

bool LoadExcel::ConnectExcel(ExcelApp::Access access)
{
    const ExcelApp::Attached attached = ExcelApp::attach(access);
    xlApp = attached.app;
    xlSheet = xlApp ? xlApp->activeSheet() : nullptr;
    if (xlSheet) return true;
    if (attached.cancelled || xlApp) app().prompts().message(QStringLiteral("Excel не найден"), Init::AppTitle());
    DisconnectExcel();
    return false;
}

void LoadExcel::DisconnectExcel()
{
    xlApp.reset();
    xlSheet = nullptr;
}

void LoadExcel::InitColNames()
{
    ColNames.clear();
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
    RowCount = 0;
    const ExcelCells cells(xlSheet);
    const QString column = HeaderCol.column(ParcelNumber);
    for (int row = 2;; ++row) {
        const std::optional<QString> text = cells.text(column, row);
        if (!text || text->trimmed() == QLatin1StringView("-u")) return;
        if (++RowCount > kMostCountedRows) return;
    }
}

void LoadExcel::Define_NumU_new()
{
    Define_NumU_new(RowCount);
}

void LoadExcel::Define_NumU_new(int openEnd)
{
    const std::optional<QString> answer =
        app().prompts().input(QStringLiteral("Укажите номер строки или интервал:"), QStringLiteral("Сартол"), QString());
    RowList = ExcelRowRange::parse(answer.value_or(QString()), openEnd);
}

// --- Rows -------------------------------------------------------------------------------------

// Attaches the workbook, maps the headers and asks for the rows. The readers set no row
// count before the dialog: an open range ends at the sheet's last row that holds a value.
bool LoadExcel::startRowsCommand()
{
    if (!ConnectExcel()) return false;
    Define_Col_new();
    Define_NumU_new(ExcelCells(xlSheet).lastRowWithValue());
    return true;
}

LoadExcel::RowsOutcome LoadExcel::eachChosenRow(mProj& project, const RowFunction& step) const
{
    const ExcelCells cells(xlSheet);
    ParcelNumberIndex parcels(project.colPolygons);
    const WaitPointer waiting;
    EventLoopYield repaint;  // windows repaint; user input waits, so the project stays the one filled
    RowsOutcome outcome;
    for (const qint16 row : RowList) {
        repaint();
        const RowOutcome done = step(ExcelRow(cells, HeaderCol, row), parcels);
        if (done.step == RowStep::Stop) {
            outcome.stopReason = done.stopReason;
            break;
        }
        outcome.applied += done.step == RowStep::Read;
    }
    return outcome;
}

// Read: the row is read; Stop: an empty "номер пп" cell, or no such column; Skipped: the
// cell holds an error value.
LoadExcel::RowStep LoadExcel::rowStart(const ExcelRow& row)
{
    if (!row.has(RowNumber)) return RowStep::Stop;
    const std::optional<QString> number = row.text(RowNumber);
    if (!number) return RowStep::Skipped;
    return number->trimmed().isEmpty() ? RowStep::Stop : RowStep::Read;
}

LoadExcel::RowOutcome LoadExcel::readRow(const ExcelRow& row, mProj& project, ParcelNumberIndex& parcels)
{
    if (const RowStep start = rowStart(row); start != RowStep::Read) return {start, {}};
    if (row.has(ParcelNumber) && !row.text(ParcelNumber)) return {RowStep::Skipped, {}};
    const auto document = project.colDocuments.Add();
    const auto owner = project.colOwners.Add();
    const auto parcel = rowParcel(row, project, parcels);
    parcel->mVisible = true;
    parcel->mFilling = Init::GetFillPolygons();
    document->LinkOwner.Add(owner->Vl_ID, owner->Vl_ID);
    document->LinkPolygon.Add(parcel->Pol_ID, parcel->Pol_ID);
    owner->LinkDoc = document->Doc_ID;
    parcel->LinkDoc = document->Doc_ID;
    ExcelRowReader::apply(row, {&project, document.get(), parcel.get(), owner.get()}, parcels);
    return {RowStep::Read, {}};
}

// The first parcel with the row's number, now linked; a new one when there is none.
std::shared_ptr<mPolygon> LoadExcel::rowParcel(const ExcelRow& row, mProj& project, ParcelNumberIndex& parcels)
{
    if (row.has(ParcelNumber)) {
        if (const auto found = parcels.first(row.text(ParcelNumber).value_or(QString()).trimmed())) {
            found->Linked = true;
            return found;
        }
    }
    const auto parcel = project.colPolygons.Add();
    parcels.added(*parcel);
    return parcel;
}

LoadExcel::RowOutcome LoadExcel::updateRow(const ExcelRow& row, mProj& project, ParcelNumberIndex& parcels)
{
    if (const RowStep start = rowStart(row); start != RowStep::Read) return {start, {}};
    if (!row.has(ParcelNumber))
        return {RowStep::Stop, QStringLiteral("Строка %1: на листе нет столбца «%2», участок строки не найти.\n"
                                              "Обновление остановлено на этой строке.")
                                   .arg(row.number())
                                   .arg(ParcelNumber)};
    const std::optional<QString> number = row.text(ParcelNumber);
    if (!number) return {RowStep::Skipped, {}};
    const auto parcel = parcels.first(number->trimmed());
    if (!parcel)
        return {RowStep::Stop, QStringLiteral("Строка %1: участка с номером «%2» в проекте нет.\n"
                                              "Обновление остановлено на этой строке.")
                                   .arg(row.number())
                                   .arg(number->trimmed())};
    parcel->Linked = true;
    const auto document = project.colDocuments.Item(parcel->LinkDoc);
    const auto owner = document ? project.colOwners.Item(document->LinkOwner.keyAt(1)) : nullptr;
    ExcelRowReader::apply(row, {&project, document.get(), parcel.get(), owner.get()}, parcels);
    return {RowStep::Read, {}};
}

// The windows are refreshed also when no row was applied or a row stopped the command;
// the user learns where it stopped.
void LoadExcel::finish(const RowsOutcome& outcome)
{
    const unsigned parts = EditRefresh::Tree | EditRefresh::Parcels | EditRefresh::Owners | EditRefresh::PlanZoomAll;
    if (outcome.applied > 0)
        EditRefresh::changed(parts);
    else
        EditRefresh::refresh(parts);
    if (!outcome.stopReason.isEmpty())
        app().prompts().message(outcome.stopReason + QStringLiteral("\nСтрок применено до неё: %1.").arg(outcome.applied),
                                Init::AppTitle(), Prompts::Icon::Warning);
}

LoadExcel& mIOfile::LoadExcel() const
{
    if (!m_loadExcel) m_loadExcel = std::make_shared<class LoadExcel>();
    return *m_loadExcel;
}
