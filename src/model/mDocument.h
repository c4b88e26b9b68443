#pragma once

#include <QString>

#include "model/In4Record.h"
#include "model/KeyedList.h"
#include "model/ModelObject.h"

// A document (technical documentation, state act), created through its project's
// cDocuments; it has no project link.
class mDocument : public ModelObject {
public:
    qint32 o_Id = 6;
    // Key in the project's colDocuments.
    QString Doc_ID;
    // Executing organisation and executor of the technical documentation (IN4 TD parts 3, 4).
    QString TD_TipTechDok3_PidprVikon;
    QString TD_TipTechDok4_PIBVikonav;
    // Keys of the document's parcels and owners, each under itself, in the order of linking.
    KeyedList<QString> LinkPolygon;
    KeyedList<QString> LinkOwner;
    // The free values V1 to V10 of the parcel record.
    QString V1, V2, V3, V4, V5, V6, V7, V8, V9, V10;

    void setFL_L(const In4Record::PartList& parts);
    void setTD_L(const In4Record::PartList& parts);
    void setGA_L(const In4Record::PartList& parts);
};
