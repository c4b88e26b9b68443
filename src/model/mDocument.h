#pragma once

#include <QString>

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
};
