#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "model/In4Record.h"
#include "model/ModelObject.h"

class mProj;

// An adjacent parcel: a stretch of boundary shared with a neighbouring holding,
// created through its project's cSmejnik.
class mSmejnik : public ModelObject {
public:
    // Key in the project's colSmejnik.
    QString Smj_ID;
    // The adjacency line: point keys into the project's pool, in order.
    QStringList ColMetric;
    qint32 o_Id = 3;
    QString NM_PibVlasn;  // NM: the adjacent owner

    void setNM_L(const In4Record::PartList& parts);

    // The owning project (a back link), or null.
    mProj* linkProj() const { return m_linkProj.lock().get(); }
    void setLinkProj(const std::shared_ptr<mProj>& project);

private:
    std::weak_ptr<mProj> m_linkProj;
};
