#pragma once

#include <QString>

#include "platform/drawing/CadPoint.h"
#include "platform/drawing/CadRef.h"

class CadDocument;
class CadEntity;
class CadText;

// The drawing primitives shared by the late-bound routines and their typed nanoCAD twins,
// which differ only in the document they draw in and the reference that keeps the entity.
// They catch nothing: a refused call goes to the caller. The reference takes the new entity
// only once it is made.
namespace CadPrimitives {

struct Target {
    CadRef<CadDocument>& document;
    CadRef<CadEntity>& entity;
};
// acadDoc and acadEnt.
Target lateBound();
// nanoDoc and nanoEnt.
Target typed();

void addCircle(const Target& target, const CadPoint& centre, double radius);
void addLine(const Target& target, const CadPoint& start, const CadPoint& end);
// Alignment 0 leaves the text at its insertion point; another value is the CAD's horizontal
// alignment, and the point becomes the alignment point.
void addText(const Target& target, const QString& text, const CadPoint& point, float height, qint16 alignment);
// A text in the style, fitted to the width limit as fitWidth does.
void alignFitText(const Target& target, const QString& text, const CadPoint& point, float height,
                  const QString& styleName, double widthLimit, qint16 alignment);
// From the width factor 1, narrows the text in steps of 0.02 of its factor while it is as
// wide as the limit or wider (0: no limit); a text that fits is left alone. The factor never
// goes below 0.02, where a text cannot get narrower. One not narrowed leaves with the factor
// 0.9999.
void fitWidth(CadText& text, double widthLimit);

}  // namespace CadPrimitives
