/*
 * Holds the drawing primitives shared by the late-bound and the typed nanoCAD routines. A Target
 * binds references to one document field and one entity field of app().cad. Each add routine makes
 * its entity in that document's model space, stores it in the target's entity reference and then
 * calls Update. Texts may first be aligned, and a fitted text has its width factor reset to 1 and
 * then narrowed until it is below the width limit.
 */
#include "cad/CadPrimitives.h"

#include "app/AppState.h"
#include "platform/drawing/CadCircle.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadLine.h"
#include "platform/drawing/CadText.h"

namespace CadPrimitives {

namespace {

// Each narrowing pass takes this much off the width factor: 1.0, 0.98, 0.96 and so on.
constexpr double Step = 0.02;
// Below this a text cannot get narrower; the loop would otherwise run on for ever.
constexpr double FloorFactor = 0.02;
// A fitted text that needed no narrowing gets this factor instead of exactly 1.
constexpr double Unnarrowed = 0.9999;

// Measures the text's extent along x, from its bounding box as the CAD reports it.
double widthOf(const CadText& text)
{
    CadPoint lowerLeft, upperRight;
    text.GetBoundingBox(lowerLeft, upperRight);
    return upperRight.x - lowerLeft.x;
}

void align(CadText& text, const CadPoint& point, qint16 alignment)
{
    // With alignment 0 the text keeps its insertion point, and no alignment point is set.
    if (alignment == 0) return;
    text.setHorizontalAlignment(alignment);
    text.setTextAlignmentPoint(point);
}

void narrow(CadText& text, double widthLimit)
{
    double width = widthOf(text);
    // A limit of 0 means no limit, and a text already within the limit keeps its factor.
    if (widthLimit == 0 || width <= widthLimit) return;
    // The loop runs until the text is narrower than the limit, so a text exactly as wide as the
    // limit is narrowed too. The 1e-9 tolerance lets the factor still reach 0.02 when repeated
    // subtraction leaves it a hair below. Example: width 150 against a limit of 140 steps the
    // factor down from 1.0 and remeasures after each step.
    while (width >= widthLimit && text.ScaleFactor() - Step >= FloorFactor - 1e-9) {
        text.setScaleFactor(text.ScaleFactor() - Step);
        width = widthOf(text);
    }
}

}  // namespace

Target lateBound()
{
    return {app().cad.acadDoc, app().cad.acadEnt};
}

Target typed()
{
    return {app().cad.nanoDoc, app().cad.nanoEnt};
}

void addCircle(const Target& target, const CadPoint& centre, double radius)
{
    const CadRef<CadCircle> circle = target.document->ModelSpace().AddCircle(centre, radius);
    // The entity reference takes the new circle before Update, so it still holds the circle if
    // Update throws.
    target.entity = circle;
    circle->Update();
}

void addLine(const Target& target, const CadPoint& start, const CadPoint& end)
{
    const CadRef<CadLine> line = target.document->ModelSpace().AddLine(start, end);
    target.entity = line;
    line->Update();
}

void addText(const Target& target, const QString& text, const CadPoint& point, float height, qint16 alignment)
{
    const CadRef<CadText> added = target.document->ModelSpace().AddText(text, point, double(height));
    target.entity = added;
    // The text is aligned before Update so that the CAD recomputes its position once with the new
    // alignment.
    align(*added, point, alignment);
    added->Update();
}

void alignFitText(const Target& target, const QString& text, const CadPoint& point, float height,
                  const QString& styleName, double widthLimit, qint16 alignment)
{
    const CadRef<CadText> added = target.document->ModelSpace().AddText(text, point, double(height));
    target.entity = added;
    // The style is set before alignment and fitting so that the width is measured in the final
    // style.
    added->setStyleName(styleName);
    align(*added, point, alignment);
    fitWidth(*added, widthLimit);
    added->Update();
}

void fitWidth(CadText& text, double widthLimit)
{
    // Starting from 1 means a factor left over from an earlier fit does not carry into this one.
    text.setScaleFactor(1.0);
    narrow(text, widthLimit);
    // The exact comparison holds only when narrow took no step at all.
    if (text.ScaleFactor() == 1.0) text.setScaleFactor(Unnarrowed);
}

}  // namespace CadPrimitives
