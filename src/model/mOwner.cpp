#include "model/mOwner.h"

void mOwner::setLinkProj(const std::shared_ptr<mProj>& project)
{
    m_linkProj = project;
}

void mOwner::CreateXMLLegalModeInfo(XmlElem /*legalModeInfo*/)
{
}

void mOwner::setNM_L(const In4Record::PartList& parts)
{
    In4Record::setText(parts, 0, NM_PibVlasn);
}

QString mOwner::NM_L()
{
    return In4Record::escapeQuotes(NM_PibVlasn);
}

void mOwner::setVP_L(const In4Record::PartList& parts)
{
    In4Record::setText(parts, 0, VP_PravVlasnDola);
}

QString mOwner::VP_L()
{
    return VP_PravVlasnDola;
}

void mOwner::setAU_L(const In4Record::PartList& parts)
{
    QString* members[] = {&AU_AdressVlasn1_KodStrani, &AU_AdressVlasn2_Index, &AU_AdressVlasn3_Oblast,
                          &AU_AdressVlasn4_Raion, &AU_AdressVlasn51_SeloNazva, &AU_AdressVlasn61_PrNazva,
                          &AU_AdressVlasn7_NomBud, &AU_AdressVlasn8_NomKorp, &AU_AdressVlasn9_NomKv};
    for (int i = 0; i < 9; ++i) In4Record::setText(parts, i, *members[i]);
}

QString mOwner::AU_L()
{
    return In4Record::joinParts({AU_AdressVlasn1_KodStrani, AU_AdressVlasn2_Index, AU_AdressVlasn3_Oblast,
                                 AU_AdressVlasn4_Raion, AU_AdressVlasn51_SeloNazva, AU_AdressVlasn61_PrNazva,
                                 AU_AdressVlasn7_NomBud, AU_AdressVlasn8_NomKorp, AU_AdressVlasn9_NomKv});
}

void mOwner::setKZ_L(const In4Record::PartList& parts)
{
    In4Record::setText(parts, 0, KZ_KodVlasnF6Zem);
}

QString mOwner::KZ_L()
{
    return KZ_KodVlasnF6Zem;
}

void mOwner::setEV_L(const In4Record::PartList&) {}

QString mOwner::EV_L()
{
    return In4Record::joinParts({EV_PilgiOpl1_Tip, EV_PilgiOpl2_DataReg, EV_PilgiOpl3_NomReg, EV_PilgiOpl4_Realiz,
                                 EV_PilgiOpl5_Procent, EV_PilgiOpl6_DataBegin, EV_PilgiOpl7_DataEnd});
}

void mOwner::setKF_L(const In4Record::PartList& parts)
{
    In4Record::setText(parts, 0, KF_INKfizOsobi);
}

QString mOwner::KF_L()
{
    return KF_INKfizOsobi;
}

void mOwner::setKU_L(const In4Record::PartList& parts)
{
    In4Record::setText(parts, 0, KU_INKUredOsobi);
}

QString mOwner::KU_L()
{
    return KU_INKUredOsobi;
}

void mOwner::setPP_L(const In4Record::PartList& parts)
{
    In4Record::setText(parts, 0, PP_Pasport1_KodStrani);
    In4Record::setText(parts, 1, PP_Pasport2_TipDoc);
    In4Record::setText(parts, 2, PP_Pasport3_SeriaNom);
}

QString mOwner::PP_L()
{
    return In4Record::joinParts({PP_Pasport1_KodStrani, PP_Pasport2_TipDoc, PP_Pasport3_SeriaNom});
}

void mOwner::setPZO_L(const In4Record::PartList&) {}

void mOwner::CreateXMLUriOrFiz(bool /*naturalPerson*/) {}
