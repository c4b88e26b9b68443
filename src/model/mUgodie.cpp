#include "model/mUgodie.h"

void mUgodie::setLinkProj(const std::shared_ptr<mProj>& project)
{
    m_linkProj = project;
}

void mUgodie::setCI_L(const In4Record::PartList& parts)
{
    In4Record::setInt16(parts, 0, CI_IdUg);
}

void mUgodie::setLC_L(const In4Record::PartList& parts)
{
    In4Record::setTrimmed(parts, 0, LC_NomBudKv);
}

void mUgodie::setCN_L(const In4Record::PartList&) {}
void mUgodie::setLM_L(const In4Record::PartList&) {}
void mUgodie::setLS_L(const In4Record::PartList&) {}
void mUgodie::setLE_L(const In4Record::PartList&) {}
void mUgodie::setSL_L(const In4Record::PartList&) {}
void mUgodie::setMO_L(const In4Record::PartList&) {}
void mUgodie::setAL_L(const In4Record::PartList&) {}
void mUgodie::setPL_L(const In4Record::PartList&) {}
void mUgodie::setML_L(const In4Record::PartList&) {}

bool mUgodie::bLandParcelInfo()
{
    if (StrOpis.isEmpty()) StrOpis = QStringLiteral("Угодье");
    return true;
}
