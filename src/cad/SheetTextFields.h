#pragma once

#include "platform/drawing/CadPoint.h"

// The small routines the state act rewrites a sheet template's texts with. The text ones
// work on the template text the state act made current: the late-bound form on acadEnt, the
// form ending in Nano on nanoEnt. They read the owner's parcel data of the sheet state
// (ownerDocs, docKadNom, ...). None catches an error but ShowProgress and GetDirection: a
// refused call, or a slot the lists do not hold, goes to the caller.
namespace mdlAcadPlanADD {

// Empties the surname, first name and patronymic of the declined owner name.
void ClearFio();
// "Выполнено 38%" into the wait window's second line for the text `current` of texts 0 to
// `total`; the per cent is 100 less the share left, rounded halves to even. Never fails: a
// total of 0 leaves the line as it was.
void ShowProgress(int total, int current);

// Cadastral-number slot k (1 to 5) on the "Текст" layer: the bare number for a single
// parcel (and kadNomFileName, in the late-bound form only), "№k number" for several. A slot
// the owner has no parcel for, or one whose number is blank, goes to the layer "Шаблон"
// with its text unchanged.
void SetKadNom(int slot);
void SetKadNomNano(int slot);

// Narrows the text to the width limit (CadPrimitives::fitWidth); FitText then shows it,
// FitTextBox leaves that to the caller.
void FitText(double widthLimit);
void FitTextNano(double widthLimit);
void FitTextBox(double widthLimit);
void FitTextBoxNano(double widthLimit);

// Makes the layer "Текст" and the text style "Рукописный" current (each made when
// missing) and keeps them in the sheet state.
void InitTextLayer();
void InitTextLayerNano();

// The direction the user shows from the base point, radians from 0 up to 2π whatever was
// typed; −1 when the question fails or is cancelled.
double GetDirection(const CadPoint& basePoint);
double GetDirectionNano(const CadPoint& basePoint);

}  // namespace mdlAcadPlanADD
