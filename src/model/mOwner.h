#pragma once

#include <QString>
#include <memory>

#include "model/In4RecordStub.h"
#include "model/ModelObject.h"
#include "platform/xml/XmlDoc.h"

class mProj;

// An owner or land user, created through its project's cOwners.
class mOwner : public ModelObject {
public:
    // Key in the project's colOwners.
    QString Vl_ID;
    // The owner's LegalModeInfo element, made by cOwners.Add in the current project's document.
    XmlElem LegalModeInfo;
    QString NM_PibVlasn;
    QString VP_PravVlasnDola;
    QString AU_AdressVlasn1_KodStrani, AU_AdressVlasn2_Index, AU_AdressVlasn3_Oblast, AU_AdressVlasn4_Raion, AU_AdressVlasn51_SeloNazva, AU_AdressVlasn61_PrNazva, AU_AdressVlasn7_NomBud, AU_AdressVlasn8_NomKorp, AU_AdressVlasn9_NomKv;
    QString KZ_KodVlasnF6Zem;
    QString EV_PilgiOpl1_Tip, EV_PilgiOpl2_DataReg, EV_PilgiOpl3_NomReg, EV_PilgiOpl4_Realiz, EV_PilgiOpl5_Procent, EV_PilgiOpl6_DataBegin, EV_PilgiOpl7_DataEnd;
    QString KF_INKfizOsobi;
    QString KU_INKUredOsobi;
    QString PP_Pasport1_KodStrani, PP_Pasport2_TipDoc, PP_Pasport3_SeriaNom;
    void setNM_L(const In4Record::PartList& parts) { In4Record::setText(parts, 0, NM_PibVlasn); }
    QString NM_L() const { return In4Record::escapeQuotes(NM_PibVlasn); }
    void setVP_L(const In4Record::PartList& parts) { In4Record::setText(parts, 0, VP_PravVlasnDola); }
    QString VP_L() const { return VP_PravVlasnDola; }
    void setAU_L(const In4Record::PartList& parts) { In4Record::setText(parts, 0, AU_AdressVlasn1_KodStrani); In4Record::setText(parts, 1, AU_AdressVlasn2_Index); In4Record::setText(parts, 2, AU_AdressVlasn3_Oblast); In4Record::setText(parts, 3, AU_AdressVlasn4_Raion); In4Record::setText(parts, 4, AU_AdressVlasn51_SeloNazva); In4Record::setText(parts, 5, AU_AdressVlasn61_PrNazva); In4Record::setText(parts, 6, AU_AdressVlasn7_NomBud); In4Record::setText(parts, 7, AU_AdressVlasn8_NomKorp); In4Record::setText(parts, 8, AU_AdressVlasn9_NomKv); }
    QString AU_L() const { return In4Record::joinParts({AU_AdressVlasn1_KodStrani, AU_AdressVlasn2_Index, AU_AdressVlasn3_Oblast, AU_AdressVlasn4_Raion, AU_AdressVlasn51_SeloNazva, AU_AdressVlasn61_PrNazva, AU_AdressVlasn7_NomBud, AU_AdressVlasn8_NomKorp, AU_AdressVlasn9_NomKv}); }
    void setKZ_L(const In4Record::PartList& parts) { In4Record::setText(parts, 0, KZ_KodVlasnF6Zem); }
    QString KZ_L() const { return KZ_KodVlasnF6Zem; }
    void setEV_L(const In4Record::PartList& parts) { In4Record::setText(parts, 0, EV_PilgiOpl1_Tip); In4Record::setText(parts, 1, EV_PilgiOpl2_DataReg); In4Record::setText(parts, 2, EV_PilgiOpl3_NomReg); In4Record::setText(parts, 3, EV_PilgiOpl4_Realiz); In4Record::setText(parts, 4, EV_PilgiOpl5_Procent); In4Record::setText(parts, 5, EV_PilgiOpl6_DataBegin); In4Record::setText(parts, 6, EV_PilgiOpl7_DataEnd); }
    QString EV_L() const { return In4Record::joinParts({EV_PilgiOpl1_Tip, EV_PilgiOpl2_DataReg, EV_PilgiOpl3_NomReg, EV_PilgiOpl4_Realiz, EV_PilgiOpl5_Procent, EV_PilgiOpl6_DataBegin, EV_PilgiOpl7_DataEnd}); }
    void setKF_L(const In4Record::PartList& parts) { In4Record::setText(parts, 0, KF_INKfizOsobi); }
    QString KF_L() const { return KF_INKfizOsobi; }
    void setKU_L(const In4Record::PartList& parts) { In4Record::setText(parts, 0, KU_INKUredOsobi); }
    QString KU_L() const { return KU_INKUredOsobi; }
    void setPP_L(const In4Record::PartList& parts) { In4Record::setText(parts, 0, PP_Pasport1_KodStrani); In4Record::setText(parts, 1, PP_Pasport2_TipDoc); In4Record::setText(parts, 2, PP_Pasport3_SeriaNom); }
    QString PP_L() const { return In4Record::joinParts({PP_Pasport1_KodStrani, PP_Pasport2_TipDoc, PP_Pasport3_SeriaNom}); }
    SARTOL_IN4_TEXT_RECORD_STANDIN(PZO)

    // The owning project (a back link), or null.
    mProj* linkProj() const { return m_linkProj.lock().get(); }
    void setLinkProj(const std::shared_ptr<mProj>& project);

    // Fills the owner's LegalModeInfo element with its children.
    void CreateXMLLegalModeInfo(XmlElem legalModeInfo);

private:
    std::weak_ptr<mProj> m_linkProj;
};
