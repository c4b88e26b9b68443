#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "model/In4RecordStub.h"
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
    // Keys of the parcel's land uses, in the order they are written.
    KeyedList<QString> ColUgodie;

    SARTOL_IN4_TEXT_RECORD_STANDIN(SC)
    SARTOL_IN4_TEXT_RECORD_STANDIN(AD)
    SARTOL_IN4_TEXT_RECORD_STANDIN(TX)
    SARTOL_IN4_TEXT_RECORD_STANDIN(PF)
    SARTOL_IN4_TEXT_RECORD_STANDIN(CM)
    SARTOL_IN4_TEXT_RECORD_STANDIN(TM)
    SARTOL_IN4_TEXT_RECORD_STANDIN(PV)
    SARTOL_IN4_TEXT_RECORD_STANDIN(CV)
    SARTOL_IN4_TEXT_RECORD_STANDIN(LM)
    SARTOL_IN4_TEXT_RECORD_STANDIN(LS)
    SARTOL_IN4_TEXT_RECORD_STANDIN(LE)
    SARTOL_IN4_TEXT_RECORD_STANDIN(SL)
    SARTOL_IN4_TEXT_RECORD_STANDIN(MO)
    SARTOL_IN4_TEXT_RECORD_STANDIN(MP)
    SARTOL_IN4_NUMBER_RECORD_STANDIN(AS, area)
    SARTOL_IN4_NUMBER_RECORD_STANDIN(PS, length)
    SARTOL_IN4_NUMBER_RECORD_STANDIN(MS, length)

    // The owning project (a back link), or null.
    mProj* linkProj() const { return m_linkProj.lock().get(); }
    void setLinkProj(const std::shared_ptr<mProj>& project);

private:
    std::weak_ptr<mProj> m_linkProj;
};
