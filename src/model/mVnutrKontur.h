#pragma once

#include <QString>
#include <QStringList>

#include "model/ModelObject.h"

// An inner contour (hole) of a parcel or of a land use, held in its owner's ColVn.
class mVnutrKontur : public ModelObject {
public:
    // Key in the owner's ColVn.
    QString Vn_ID;
    qint32 o_Id = 7;
    // The closed contour: point keys into the project's pool, in order.
    QStringList ColMetric;
};
