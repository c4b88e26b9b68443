#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "model/In4Record.h"
#include "model/KeyedList.h"
#include "model/ModelObject.h"
#include "model/mVnutrKontur.h"

class mProj;

// A land use, lease, sublease or restriction inside a parcel, created through its
// project's cUgodies.
class mUgodie : public ModelObject {
public:
    // Key in the project's colUgodies.
    QString Ug_ID;
    qint32 o_Id = 2;
    // The contour: point keys into the project's pool, in contour order.
    QStringList ColMetric;
    // The inner contours, each under its Vn_ID.
    KeyedList<std::shared_ptr<mVnutrKontur>> ColVn;
    // The land use belongs to a parcel; the parcel's key.
    bool Linked = false;
    QString LinkPol;
    // The kind: "Угодье", "Ограничение", "Оренда", "Суборенда", or empty until tested.
    QString StrOpis;
    bool mVisible = false;
    bool mFilling = false;
    qint16 CI_IdUg = 0;   // CI: identifier of the land use
    QString LC_NomBudKv;  // LC: number of the land use

    void setCI_L(const In4Record::PartList& parts);
    qint16 CI_L() const { return CI_IdUg; }
    void setLC_L(const In4Record::PartList& parts);
    void setCN_L(const In4Record::PartList& parts);
    void setLM_L(const In4Record::PartList& parts);
    void setLS_L(const In4Record::PartList& parts);
    void setLE_L(const In4Record::PartList& parts);
    void setSL_L(const In4Record::PartList& parts);
    void setMO_L(const In4Record::PartList& parts);
    void setAL_L(const In4Record::PartList& parts);
    void setPL_L(const In4Record::PartList& parts);
    void setML_L(const In4Record::PartList& parts);
    // The kind test; sets StrOpis.
    bool bLandParcelInfo();

    // The owning project (a back link), or null.
    mProj* linkProj() const { return m_linkProj.lock().get(); }
    void setLinkProj(const std::shared_ptr<mProj>& project);

private:
    std::weak_ptr<mProj> m_linkProj;
};
