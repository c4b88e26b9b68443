#include "model/mSmejnik.h"

void mSmejnik::setLinkProj(const std::shared_ptr<mProj>& project)
{
    m_linkProj = project;
}

void mSmejnik::setNM_L(const In4Record::PartList& parts)
{
    NM_PibVlasn = parts.join(QStringLiteral(", "));
}
