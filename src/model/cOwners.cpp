#include "model/cOwners.h"

#include "model/mProj.h"

void cOwners::added(mOwner& element)
{
    const std::shared_ptr<mProj> project = mProj::sharedOf(linkProj);
    element.setLinkProj(project);
    if (!project) return;
    element.LegalModeInfo = project->mDOMDocument.createElement(QStringLiteral("LegalModeInfo"));
    element.CreateXMLLegalModeInfo(element.LegalModeInfo);
}
