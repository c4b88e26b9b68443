#pragma once

#include <QString>

#include "platform/drawing/CadPoint.h"

// Attaching nanoCAD and its typed routines.
namespace mdlNanoCad {

// With the setting flagNanoCad on, asks the CAD for a new empty drawing and attaches to it as
// nanoCAD (the CAD references filled, "SelS" made, flagNanoReady set); false when the setting
// is off (nothing shown, nothing changed) or the CAD cannot make a drawing (no message).
bool InitNanoCad();
// Brings the attached nanoCAD's window to the front; never fails.
void ActivateNanoCad();
// AddTextAcad's twin on nanoDoc, keeping nanoEnt.
void AddCadText(const QString& text, const CadPoint& point, float height, qint16 alignment);

}  // namespace mdlNanoCad
