/*
 * These commands attach the active sheet of a workbook through ExcelApp and keep it in an
 * application-state slot. They write a coordinate catalogue block or a land-use list into that
 * sheet, then save and show the workbook. ConnectExcel replaces the kept attachment only on
 * success, so MakeKatalog and UgodList use the sheet attached last. The catalogue's next row,
 * numStrokExcel, moves only after the workbook was saved.
 */
#include "office/mdlPrintExcel.h"

#include "app/AppState.h"
#include "app/Init.h"
#include "geometry/mdlRaschet.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "office/ExcelApp.h"
#include "office/KatalogBlock.h"
#include "office/KatalogToExcel.h"
#include "office/UgodListRows.h"
#include "platform/ui/Prompts.h"

namespace mdlPrintExcel {
namespace {

void warn(const QString& text)
{
    app().prompts().message(text, Init::AppTitle(), Prompts::Icon::Warning);
}

bool contourChosen()
{
    // A contour counts as chosen only when colKatalog is set and holds at least one key.
    if (app().colKatalog && !app().colKatalog->isEmpty()) return true;
    warn(QStringLiteral("Контур для каталога не выбран.\nВыберите его кнопкой \"Excel\" в редакторе метрики."));
    return false;
}

void refuseLongBlock()
{
    const AppState& state = app();
    warn(QStringLiteral("Каталог из %1 точек, начатый в строке %2, не помещается до строки %3.\n"
                        "Укажите меньший номер строки: ничего не записано.")
             .arg(state.katalog.katKol)
             .arg(state.numStrokExcel == 0 ? 1 : state.numStrokExcel)
             .arg(KatalogBlock::kLastRow));
}

// The workbook the catalogue and the land-use list attached last and its active sheet
// (excelApp and excelSheet); kept while the application state lives.
ExcelApp::AttachedSheet& attachedExcel()
{
    // Created empty on first use; later calls return that same object.
    return app().feature<ExcelApp::AttachedSheet>([] { return std::make_shared<ExcelApp::AttachedSheet>(); });
}

}  // namespace

bool ConnectExcel()
{
    ExcelApp::AttachedSheet attached = ExcelApp::attachSheet(ExcelApp::Access::Write);
    // On failure the previous attachment stays in the slot.
    if (!attached.sheet) return false;
    attachedExcel() = std::move(attached);
    return true;
}

void MakeKatalog()
{
    AppState& state = app();
    const ExcelApp::AttachedSheet& excel = attachedExcel();
    // With no sheet attached this returns without a warning. The contour check runs first and
    // warns on its own.
    if (!contourChosen() || !excel.sheet) return;
    const QStringList contour = *state.colKatalog;
    // The catalogue is computed before writing. refuseLongBlock also reads its katKol for the
    // message.
    state.katalog = mdlRaschet::RaschetKatalog(state.curProj.get(), contour);
    const std::optional<int> next = KatalogToExcel(*excel.sheet, contour);
    // No next row means the block would not fit. The user is told, and numStrokExcel stays.
    if (!next) return refuseLongBlock();
    // The row moves only once the block is in the file.
    if (excel.app->saveAndShow()) state.numStrokExcel = qint16(*next);
}

bool KatalogCommand()
{
    // Returns true even though nothing was done, so the missing contour is reported without asking
    // for a workbook.
    if (!contourChosen()) return true;
    if (!ConnectExcel()) return false;
    MakeKatalog();
    return true;
}

void VedUgod()
{
    const mProj* project = app().curProj.get();
    // Item(1) is the first parcel. Without a project or a parcel, nothing happens.
    if (const auto parcel = project ? project->colPolygons.Item(1) : nullptr) UgodList(*parcel);
}

void UgodList(const mPolygon& parcel)
{
    const mProj* project = app().curProj.get();
    if (!project || !ConnectExcel()) return;
    const ExcelApp::AttachedSheet& excel = attachedExcel();
    // The workbook is saved and shown only when at least one row was written.
    if (UgodListRows(*excel.sheet, parcel, *project) > 0) excel.app->saveAndShow();
}

}  // namespace mdlPrintExcel
