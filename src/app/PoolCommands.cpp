/*
 * Runs pool commands on a copy of the current-project pointer, which keeps the project alive for
 * the whole call.
 */
#include "app/PoolCommands.h"

#include "app/AppState.h"
#include "app/ProjectViews.h"
#include "geometry/mdlCompensation.h"
#include "model/mProj.h"

namespace PoolCommands {

void KorrAll()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return;
    {
        const ProjectViews::WaitPointer wait;
        mdlCompensation::KorrAll(project.get());
    }
    app().flagModify = true;
    project->setIPrModify(true);
}

void Garbage()
{
    if (const std::shared_ptr<mProj> project = app().curProj) project->colPoints.Garbej();
}

}  // namespace PoolCommands
