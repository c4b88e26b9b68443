#pragma once

#include <QString>
#include <QStringList>
#include <memory>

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

    // The owning project (a back link), or null.
    mProj* linkProj() const { return m_linkProj.lock().get(); }
    void setLinkProj(const std::shared_ptr<mProj>& project);

private:
    std::weak_ptr<mProj> m_linkProj;
};
