#include "model/cOwners.h"

#include "app/AppState.h"
#include "model/mProj.h"

void cOwners::added(mOwner& element)
{
    const std::shared_ptr<mProj>& project = app().curProj;
    element.setLinkProj(project);
    if (!project) return;
    element.LegalModeInfo = project->mDOMDocument.createElement(QStringLiteral("LegalModeInfo"));
    element.CreateXMLLegalModeInfo(element.LegalModeInfo);
}
