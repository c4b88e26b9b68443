#pragma once

#include <QString>
#include <vector>

#include "formats/other/gnss/GNSSSetup.h"
#include "formats/other/gnss/GNSSVector.h"

// One Survey with its equipment (the first child of its first Equipment) and only its own
// setups and vectors.
struct GNSSSurvey {
    QString headerName;
    QString equipmentId;
    QString manufacturer;
    QString model;
    QString serialNumber;
    std::vector<GNSSSetup> setups;
    std::vector<GNSSVector> vectors;
};
