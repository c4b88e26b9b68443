#pragma once

#include <QString>

#include "platform/drawing/CadPoint.h"

// The CAD toolkit's late-bound routines (on acadDoc, keeping acadEnt) and their typed
// nanoCAD twins (on nanoDoc, keeping nanoEnt). None catches an error: a refused call goes to
// the caller.
namespace mdlAcadFunction {

// Brings the CAD window to the front: "AutoDesk Map", then the window titled cadAppName.
// Never fails.
void ActivateAcad();
// Adds the linetype "Default" (an existing one is taken) and makes it the active linetype.
void SetDefaultLinetype();

// A circle of the radius RadiusA (the setting) around the point.
void AddPointCircle(const CadPoint& centre);
void AddPointCircleNano(const CadPoint& centre);
void AddCircleR(const CadPoint& centre, float radius);
// A text of the height at the point; alignment 0 leaves it at its insertion point, 1 centres
// and 2 right-aligns it on the point.
void AddTextAcad(const QString& text, const CadPoint& point, float height, qint16 alignment);
// A text in the style, aligned as AddTextAcad does and narrowed in steps of 0.02 of its width
// factor until narrower than the width limit (0: no limit); a text not narrowed gets the
// factor 0.9999. The factor never goes below 0.02.
void AlignFitText(const QString& text, const CadPoint& point, float height, const QString& styleName,
                  double widthLimit, qint16 alignment);
void AlignFitTextNano(const QString& text, const CadPoint& point, float height, const QString& styleName,
                      double widthLimit, qint16 alignment);
void AddLineAcad(const CadPoint& start, const CadPoint& end);
void AddLineNano(const CadPoint& start, const CadPoint& end);

}  // namespace mdlAcadFunction
