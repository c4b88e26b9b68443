#pragma once

#include <QString>

#include "platform/ui/ProgressReport.h"

class ModelContext;

// What a load of an XML exchange file takes from the program, read once before it starts.
struct XmlReadOptions {
    // New parcels and land uses are drawn filled.
    bool fillPolygons = false;
    // The file follows order 1051: the quarter's own outline blocks are dropped.
    bool flag1051 = false;
    // The mask a parcel's area is rounded by.
    QString okrSquare = QStringLiteral("0.0000");
    // Given to the project the reader makes; null leaves it the defaults.
    ModelContext* context = nullptr;
    // Told after each stage of the reading (points, contours, land uses, owners, ...).
    ProgressReport progress;
};
