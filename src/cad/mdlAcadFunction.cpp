/*
 * Thin wrappers that call CadPrimitives with values from app().cad and app().settings. The plain
 * routines pass lateBound() and the Nano ones pass typed(); the helpers do the drawing.
 */
#include "cad/mdlAcadFunction.h"

#include "app/AppState.h"
#include "cad/CadPrimitives.h"
#include "platform/drawing/CadDocument.h"
#include "platform/ui/WindowActivation.h"

namespace mdlAcadFunction {

void ActivateAcad()
{
    WindowActivation& windows = app().windows();
    // The window titled cadAppName is activated second, after "AutoDesk Map".
    windows.activate(QStringLiteral("AutoDesk Map"));
    windows.activate(app().cad.cadAppName);
}

void SetDefaultLinetype()
{
    const CadRef<CadDocument>& drawing = app().cad.acadDoc;
    // The linetype that Add returns is made active directly.
    drawing->setActiveLinetype(drawing->Linetypes().Add(QStringLiteral("Default")));
}

void AddPointCircle(const CadPoint& centre)
{
    // RadiusA is read on each call, so a changed setting applies from the next circle.
    CadPrimitives::addCircle(CadPrimitives::lateBound(), centre, app().settings.RadiusA);
}

void AddPointCircleNano(const CadPoint& centre)
{
    CadPrimitives::addCircle(CadPrimitives::typed(), centre, app().settings.RadiusA);
}

void AddCircleR(const CadPoint& centre, float radius)
{
    // The float radius is widened to double for the helper.
    CadPrimitives::addCircle(CadPrimitives::lateBound(), centre, double(radius));
}

void AddTextAcad(const QString& text, const CadPoint& point, float height, qint16 alignment)
{
    CadPrimitives::addText(CadPrimitives::lateBound(), text, point, height, alignment);
}

void AlignFitText(const QString& text, const CadPoint& point, float height, const QString& styleName,
                  double widthLimit, qint16 alignment)
{
    CadPrimitives::alignFitText(CadPrimitives::lateBound(), text, point, height, styleName, widthLimit, alignment);
}

void AlignFitTextNano(const QString& text, const CadPoint& point, float height, const QString& styleName,
                      double widthLimit, qint16 alignment)
{
    CadPrimitives::alignFitText(CadPrimitives::typed(), text, point, height, styleName, widthLimit, alignment);
}

void AddLineAcad(const CadPoint& start, const CadPoint& end)
{
    CadPrimitives::addLine(CadPrimitives::lateBound(), start, end);
}

void AddLineNano(const CadPoint& start, const CadPoint& end)
{
    CadPrimitives::addLine(CadPrimitives::typed(), start, end);
}

}  // namespace mdlAcadFunction
