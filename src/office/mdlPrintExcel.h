#pragma once

class mPolygon;

// The coordinate catalogue and the land-use list in Excel: the commands, which attach the
// workbook standing for the running Excel (asked for once per command), write into its
// active sheet, then save the workbook and show it. The attached workbook and sheet stay
// until the next attach.
namespace mdlPrintExcel {

// Asks for the workbook (a new one for a name that does not exist) and takes its active
// sheet. False when there is none (the user cancelled, or has been told "Excel не найден"
// or why the file cannot be read); the previous attachment stays.
bool ConnectExcel();

// One catalogue block of the contour app().colKatalog on the attached sheet, at the row
// app().numStrokExcel (katRow), which then moves past the block. The user is told, and
// nothing is written, when no contour is chosen or the block would pass the catalogue's
// last row 32767; katRow stays as well when the workbook cannot be saved.
void MakeKatalog();

// The report manager's "Формировать" on "Каталог координат": ConnectExcel, then
// MakeKatalog. False when no Excel answered. Without a chosen contour the user is told so
// before any workbook is asked for.
bool KatalogCommand();

// The land-use list (UgodListRows) of the current project's first parcel; nothing without
// a project or a parcel.
void VedUgod();
// The same for the parcel of the current project; after ConnectExcel, and saved only when
// something was written.
void UgodList(const mPolygon& parcel);

}  // namespace mdlPrintExcel
