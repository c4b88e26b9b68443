#pragma once

#include <QString>
#include <QStringList>
#include <memory>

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

    // The owning project (a back link), or null.
    mProj* linkProj() const { return m_linkProj.lock().get(); }
    void setLinkProj(const std::shared_ptr<mProj>& project);

private:
    std::weak_ptr<mProj> m_linkProj;
};
