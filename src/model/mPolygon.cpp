#include "model/mPolygon.h"

void mPolygon::setLinkProj(const std::shared_ptr<mProj>& project)
{
    m_linkProj = project;
}

void mPolygon::setSC_L(const In4Record::PartList& parts)
{
    In4Record::setText(parts, 0, SC_NomUch);
}

void mPolygon::setAS_L(const In4Record::PartList& parts)
{
    In4Record::setNumber(parts, 0, AS_PlosadUch);
}

void mPolygon::setAD_L(const In4Record::PartList&) {}
void mPolygon::setTX_L(const In4Record::PartList&) {}
void mPolygon::setPF_L(const In4Record::PartList&) {}
void mPolygon::setCM_L(const In4Record::PartList&) {}
void mPolygon::setTM_L(const In4Record::PartList&) {}
void mPolygon::setPV_L(const In4Record::PartList&) {}
void mPolygon::setCV_L(const In4Record::PartList&) {}
void mPolygon::setLM_L(const In4Record::PartList&) {}
void mPolygon::setLS_L(const In4Record::PartList&) {}
void mPolygon::setLE_L(const In4Record::PartList&) {}
void mPolygon::setSL_L(const In4Record::PartList&) {}
void mPolygon::setMO_L(const In4Record::PartList&) {}
void mPolygon::setMP_L(const In4Record::PartList&) {}
void mPolygon::setPS_L(const In4Record::PartList&) {}
void mPolygon::setMS_L(const In4Record::PartList&) {}
