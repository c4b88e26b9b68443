#pragma once

#include <QString>

#include "model/In4RecordStub.h"
#include "model/KeyedList.h"
#include "model/ModelObject.h"

// A document (technical documentation, state act), created through its project's
// cDocuments; it has no project link.
class mDocument : public ModelObject {
public:
    qint32 o_Id = 6;
    // Key in the project's colDocuments.
    QString Doc_ID;
    // Keys of the document's parcels and owners, in the order of linking.
    KeyedList<QString> LinkPolygon;
    KeyedList<QString> LinkOwner;
    // Free values of the parcel record, written only when not empty.
    QString V1, V2, V3, V4, V5, V6, V7, V8, V9, V10;
    QString TD_TipTechDok1_Tip;
    QString TD_TipTechDok2_Data;
    // Executing organisation and executor of the technical documentation (IN4 TD parts 3, 4).
    QString TD_TipTechDok3_PidprVikon;
    QString TD_TipTechDok4_PIBVikonav;

    void setTD_L(const In4Record::PartList& parts)
    {
        In4Record::setTrimmed(parts, 0, TD_TipTechDok1_Tip);
        In4Record::setText(parts, 1, TD_TipTechDok2_Data);
        In4Record::setText(parts, 2, TD_TipTechDok3_PidprVikon);
        In4Record::setText(parts, 3, TD_TipTechDok4_PIBVikonav);
    }
    QString TD_L() const
    {
        return In4Record::joinParts({TD_TipTechDok1_Tip, TD_TipTechDok2_Data,
                                     In4Record::escapeQuotes(TD_TipTechDok3_PidprVikon), TD_TipTechDok4_PIBVikonav});
    }
    SARTOL_IN4_TEXT_RECORD_STANDIN(GA)
    SARTOL_IN4_TEXT_RECORD_STANDIN(FL)
    SARTOL_IN4_TEXT_RECORD_STANDIN(PZ)
};
