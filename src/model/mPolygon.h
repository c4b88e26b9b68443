#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "model/In4Record.h"
#include "model/KeyedList.h"
#include "model/ModelObject.h"
#include "model/mVnutrKontur.h"
#include "platform/xml/XmlDoc.h"

class mProj;

// A land parcel of a project, created through its project's cPolygons.
class mPolygon : public ModelObject {
public:
    qint32 o_Id = 1;
    // The parcel's ParcelInfo element in the project's XML document (detached).
    XmlElem ParcelInfo;
    // Key in the project's colPolygons.
    QString Pol_ID;
    // The boundary: point keys into the project's pool, in contour order.
    QStringList ColMetric;
    // The inner contours, each under its Vn_ID.
    KeyedList<std::shared_ptr<mVnutrKontur>> ColVn;
    // The contour changed since its box was last computed.
    bool flagMod = false;
    // Settlement of the parcel's address (IN4 AD part 1).
    QString AD_AdressUch2_NasNaz;
    // The parcel belongs to a document; its document's key.
    bool Linked = false;
    QString LinkDoc;
    // Vertices shown on the plan; the contour is filled when drawn.
    bool mVisible = false;
    bool mFilling = false;
    // Keys of the parcel's land uses, each under itself.
    KeyedList<QString> ColUgodie;
    QString SC_NomUch;       // SC: the parcel's cadastral number
    double AS_PlosadUch = 0; // AS: area

    void setSC_L(const In4Record::PartList& parts);
    void setAD_L(const In4Record::PartList& parts);
    void setTX_L(const In4Record::PartList& parts);
    void setPF_L(const In4Record::PartList& parts);
    void setCM_L(const In4Record::PartList& parts);
    void setTM_L(const In4Record::PartList& parts);
    void setPV_L(const In4Record::PartList& parts);
    void setCV_L(const In4Record::PartList& parts);
    void setLM_L(const In4Record::PartList& parts);
    void setLS_L(const In4Record::PartList& parts);
    void setLE_L(const In4Record::PartList& parts);
    void setSL_L(const In4Record::PartList& parts);
    void setMO_L(const In4Record::PartList& parts);
    void setMP_L(const In4Record::PartList& parts);
    void setAS_L(const In4Record::PartList& parts);
    void setPS_L(const In4Record::PartList& parts);
    void setMS_L(const In4Record::PartList& parts);

    // The owning project (a back link), or null.
    mProj* linkProj() const { return m_linkProj.lock().get(); }
    void setLinkProj(const std::shared_ptr<mProj>& project);

private:
    std::weak_ptr<mProj> m_linkProj;
};
