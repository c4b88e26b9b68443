#pragma once

#include <QString>
#include <memory>

#include "model/In4Record.h"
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
    // The owner is attached to a document; the document's key.
    bool Linked = false;
    QString LinkDoc;

    QString NM_PibVlasn;
    QString VP_PravVlasnDola;
    QString AU_AdressVlasn1_KodStrani, AU_AdressVlasn2_Index, AU_AdressVlasn3_Oblast, AU_AdressVlasn4_Raion,
        AU_AdressVlasn51_SeloNazva, AU_AdressVlasn61_PrNazva, AU_AdressVlasn7_NomBud, AU_AdressVlasn8_NomKorp,
        AU_AdressVlasn9_NomKv;
    QString KZ_KodVlasnF6Zem;
    QString EV_PilgiOpl1_Tip, EV_PilgiOpl2_DataReg, EV_PilgiOpl3_NomReg, EV_PilgiOpl4_Realiz, EV_PilgiOpl5_Procent,
        EV_PilgiOpl6_DataBegin, EV_PilgiOpl7_DataEnd;
    QString KF_INKfizOsobi;
    QString KU_INKUredOsobi;
    QString PP_Pasport1_KodStrani, PP_Pasport2_TipDoc, PP_Pasport3_SeriaNom;

    void setNM_L(const In4Record::PartList& parts);
    QString NM_L();
    void setVP_L(const In4Record::PartList& parts);
    QString VP_L();
    void setAU_L(const In4Record::PartList& parts);
    QString AU_L();
    void setKZ_L(const In4Record::PartList& parts);
    QString KZ_L();
    void setEV_L(const In4Record::PartList& parts);
    QString EV_L();
    void setKF_L(const In4Record::PartList& parts);
    QString KF_L();
    void setKU_L(const In4Record::PartList& parts);
    QString KU_L();
    void setPP_L(const In4Record::PartList& parts);
    QString PP_L();
    void setPZO_L(const In4Record::PartList& parts);

    // Rebuilds the person of the owner's XML element: natural person or legal entity.
    void CreateXMLUriOrFiz(bool naturalPerson);

    // The owning project (a back link), or null.
    mProj* linkProj() const { return m_linkProj.lock().get(); }
    void setLinkProj(const std::shared_ptr<mProj>& project);

    // Fills the owner's LegalModeInfo element with its children.
    void CreateXMLLegalModeInfo(XmlElem legalModeInfo);

private:
    std::weak_ptr<mProj> m_linkProj;
};
