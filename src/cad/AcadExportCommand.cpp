/*
 * Attaches to AutoCAD or nanoCAD through CadStart and exports every open project into the attached
 * drawing, or tells the user that neither CAD was found.
 */
#include "cad/AcadExportCommand.h"

#include "cad/AcadExport.h"
#include "cad/CadStart.h"

namespace AcadExportCommand {

void mnuAcadexp_Click()
{
    if (CadStart::attachAny())
        mdlAcad::AcadExport();
    else
        CadStart::tellNotFound();
}

}  // namespace AcadExportCommand
