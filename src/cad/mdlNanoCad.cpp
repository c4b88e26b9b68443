/*
 * Attaches the program to nanoCAD, brings its window forward and writes text into it through the
 * shared CAD primitives, all working on app()'s CAD state.
 */
#include "cad/mdlNanoCad.h"

#include "app/AppState.h"
#include "cad/CadPrimitives.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadAttach.h"
#include "platform/ui/WindowActivation.h"

namespace mdlNanoCad {

bool InitNanoCad()
{
    AppState& state = app();
    // With the setting off nothing is attached and the CAD state stays untouched.
    if (!state.settings.flagNanoCad) return false;
    return CadAttach::attach(CadAttach::Flavour::NanoCad, state.cadHost(), state.cad, state.waitWindow());
}

// The nanoCAD window is the program's own CAD, titled by its name.
void ActivateNanoCad()
{
    if (const auto nano = app().cad.nanoApp.lock()) app().windows().activate(nano->Name());
}

void AddCadText(const QString& text, const CadPoint& point, float height, qint16 alignment)
{
    CadPrimitives::addText(CadPrimitives::typed(), text, point, height, alignment);
}

}  // namespace mdlNanoCad
