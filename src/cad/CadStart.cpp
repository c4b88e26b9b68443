/*
 * Tries AutoCAD and then nanoCAD for commands that draw in a CAD, and shows the shared message
 * when neither could be attached.
 */
#include "cad/CadStart.h"

#include "app/AppState.h"
#include "app/Init.h"
#include "app/InitShell.h"
#include "cad/mdlNanoCad.h"
#include "platform/ui/Prompts.h"

namespace CadStart {

bool attachAny()
{
    // Because || short-circuits, InitNanoCad runs only when StartAutoCad returns false.
    return Init::StartAutoCad() || mdlNanoCad::InitNanoCad();
}

void tellNotFound()
{
    app().prompts().message(QStringLiteral("AutoCad или nanoCad не найден"), Init::AppTitle());
}

}  // namespace CadStart
