#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "model/In4RecordStub.h"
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
    qint16 CI_IdUg = 0;   // identifier of the land use
    QString LC_NomBudKv;  // number of the land use

    void setCI_L(const In4Record::PartList& parts) { In4Record::setInt16(parts, 0, CI_IdUg); }
    qint16 CI_L() const { return CI_IdUg; }
    void setLC_L(const In4Record::PartList& parts) { In4Record::setTrimmed(parts, 0, LC_NomBudKv); }
    QString LC_L() const { return LC_NomBudKv; }
    SARTOL_IN4_TEXT_RECORD_STANDIN(CN)
    SARTOL_IN4_TEXT_RECORD_STANDIN(LM)
    SARTOL_IN4_TEXT_RECORD_STANDIN(LS)
    SARTOL_IN4_TEXT_RECORD_STANDIN(LE)
    SARTOL_IN4_TEXT_RECORD_STANDIN(SL)
    SARTOL_IN4_TEXT_RECORD_STANDIN(MO)
    SARTOL_IN4_NUMBER_RECORD_STANDIN(AL, area)
    SARTOL_IN4_NUMBER_RECORD_STANDIN(PL, length)
    SARTOL_IN4_NUMBER_RECORD_STANDIN(ML, length)

    // The owning project (a back link), or null.
    mProj* linkProj() const { return m_linkProj.lock().get(); }
    void setLinkProj(const std::shared_ptr<mProj>& project);

private:
    std::weak_ptr<mProj> m_linkProj;
};
