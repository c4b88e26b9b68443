#include "model/mOwner.h"

void mOwner::setLinkProj(const std::shared_ptr<mProj>& project)
{
    m_linkProj = project;
}

void mOwner::CreateXMLLegalModeInfo(XmlElem /*legalModeInfo*/)
{
}
