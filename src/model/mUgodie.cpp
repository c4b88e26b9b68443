#include "model/mUgodie.h"

void mUgodie::setLinkProj(const std::shared_ptr<mProj>& project)
{
    m_linkProj = project;
}
