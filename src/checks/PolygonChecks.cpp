/*
 * Runs the parcel's IN4 checks only once the check window is loaded. The frame is bound to
 * ErrFlags, ErrObj and Pol_ID, and blankRows is handed four rows, each holding an error number, an
 * mPolygon member, a message and a status, together with &SC_NomUch.
 */
#include "checks/CheckStore.h"
#include "checks/In4CheckFrame.h"
#include "model/mPolygon.h"

namespace {

using ParcelRow = In4CheckFrame::Row<mPolygon>;

const ParcelRow kRows[] = {
    {2, &mPolygon::AD_AdressUch2_NasNaz, "Отсутствует назва м.ради", 1},
    {13, &mPolygon::PV_UmovaStrokNad1_Rejim, "Отсутствует умови та строк надання", 3},
    {15, &mPolygon::CV_CelevoeIsp, "Отсутствует целевое использование", 1},
    {56, &mPolygon::MP_SposViznKoordUzlov, "Отсутствует способ визначення координат", 3},
};

}  // namespace

void mPolygon::SemantikTest()
{
    if (!CheckStore::windowLoaded()) return;
    In4CheckFrame frame(ErrFlags, ErrObj, Pol_ID, QStringLiteral("Участок"));
    frame.blankRows<mPolygon>(*this, kRows, &SC_NomUch);
}
