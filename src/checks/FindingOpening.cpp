#include "checks/FindingOpening.h"

#include <QCoreApplication>
#include <QStringList>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "checks/CheckStore.h"
#include "model/mProj.h"
#include "tree/AttributePanel.h"
#include "tree/mTreManipulate.h"

namespace FindingOpening {

namespace {

// The findings' own project, made current when another is: the key names an object of that
// project only. False when it is no longer open.
bool showFindingsProject()
{
    const std::shared_ptr<mProj> project = checkStore().project();
    if (!project) return false;
    if (project == app().curProj) return true;
    if (!app().colProjs || !app().colProjs->contains(*project)) return false;
    app().colProjs->ActivProj(project);
    return project == app().curProj;
}

}  // namespace

void open(const QString& msgKey)
{
    const QStringList parts = msgKey.split(QLatin1Char(';'));
    if (parts.size() != 4 || !showFindingsProject()) return;
    mTreManipulate& tree = treMan();
    if (!tree.nodes().find(parts[0])) return;
    tree.NodeClickSem(parts[0]);
    QCoreApplication::processEvents();
    if (!app().flagSemVisible) return;
    if (AttributePanel* panel = tree.attributePanel()) panel->GoToSemField(parts[1].toInt(), parts[3]);
}

}  // namespace FindingOpening
