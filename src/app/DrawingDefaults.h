#pragma once

#include <QString>

// What the CAD drawings and the state act sheet take as given.
struct DrawingDefaults {
    // -1 draws point circles and shortens contour lines by their radius; any other value neither.
    double cadPointCircles = -1.0;
    bool cadAreaLabels = true;
    bool cadLayers = true;
    // Place the plan from the minimum corner of its extents (else from the reference vertex).
    bool cadExtentsOrigin = true;
    QString cadStyleAct = QStringLiteral("Печатный");
    QString cadStyleMeasure = QStringLiteral("Печатный");
    QString cadStyleArea = QStringLiteral("Печатный");
    QString adjFirstLetter = QStringLiteral("А");  // Cyrillic
};
