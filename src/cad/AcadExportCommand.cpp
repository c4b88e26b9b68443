#include "cad/AcadExportCommand.h"

#include "app/AppState.h"
#include "app/Init.h"
#include "app/InitShell.h"
#include "cad/AcadExport.h"
#include "cad/mdlNanoCad.h"
#include "platform/ui/Prompts.h"

namespace AcadExportCommand {

void mnuAcadexp_Click()
{
    if (Init::StartAutoCad() || mdlNanoCad::InitNanoCad()) {
        mdlAcad::AcadExport();
        return;
    }
    app().prompts().message(QStringLiteral("AutoCad или nanoCad не найден"), Init::AppTitle());
}

}  // namespace AcadExportCommand
