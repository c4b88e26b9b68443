/*
 * Runs the IN4 field checks of a document: seven fields, each of which is a status 1 finding when
 * blank, filed under the document's key and the kind word "Документ".
 */
#include "checks/CheckStore.h"
#include "checks/In4CheckFrame.h"
#include "model/mDocument.h"

namespace {

using Row = In4CheckFrame::Row<mDocument>;

// Error numbers 1, 5 and 7 have no row, so their flags stay as the frame cleared them; ErrFlags
// needs at least ten entries.
const Row kRows[] = {
    {2, &mDocument::PZ_PidstNad1_Kod, "Отсутствует тип правоустанавливающего документа", 1},
    {3, &mDocument::PZ_PidstNad2_Data, "Отсутствует дата правоустанавливающего документа", 1},
    {4, &mDocument::PZ_PidstNad3_NomRih, "Отсутствует номер правоустанавливающего документа", 1},
    {6, &mDocument::TD_TipTechDok1_Tip, "Отсутствует тип докуменации", 1},
    {8, &mDocument::TD_TipTechDok3_PidprVikon, "Отсутствует название предприятия", 1},
    {9, &mDocument::TD_TipTechDok4_PIBVikonav, "Отсутствует ФИО исполнителя", 1},
    {10, &mDocument::GA_DocumNaPravo1_Vid, "Отсутствует тип ГА", 1},
};

}  // namespace

void mDocument::SemantikTest()
{
    if (!CheckStore::windowLoaded()) return;
    // The frame's destructor, at the end of this scope, sets ErrObj from the flags the rows leave.
    In4CheckFrame frame(ErrFlags, ErrObj, Doc_ID, QStringLiteral("Документ"));
    frame.blankRows<mDocument>(*this, kRows);
}
