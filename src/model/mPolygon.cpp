#include "model/mPolygon.h"

void mPolygon::setLinkProj(const std::shared_ptr<mProj>& project)
{
    m_linkProj = project;
}
