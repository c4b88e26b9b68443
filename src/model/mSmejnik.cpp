#include "model/mSmejnik.h"

void mSmejnik::setLinkProj(const std::shared_ptr<mProj>& project)
{
    m_linkProj = project;
}
