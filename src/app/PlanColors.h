#pragma once

#include <QColor>

// The plan's colours. Nothing changes them after the start except useCurrent, into which
// the plan's redraw copies the set of the land-use kind it is about to draw.
struct PlanColors {
    struct LandUseSet {
        QColor pen{0, 255, 0};
        QColor selFill{100, 160, 100};
        QColor fill{0, 0, 0};  // the background colour
        QColor text{255, 255, 0};
    };

    QColor back{0, 0, 0};
    QColor parcelPen{255, 255, 255};
    QColor parcelSelFill{70, 130, 180};
    QColor parcelFill{0, 0, 0};  // the background colour
    QColor parcelText{255, 255, 0};
    QColor parcelHatch{0, 0, 255};
    QColor landUseHatch{0, 0, 255};
    LandUseSet landUse;
    LandUseSet restriction;
    LandUseSet lease;
    LandUseSet useCurrent;
    // Given in turn to the adjacent parcels, the first again after the third.
    QColor adjacent[3] = {{255, 0, 0}, {255, 0, 255}, {255, 255, 0}};
    QColor pointPen{0, 255, 255};
    QColor pointMarkedFill{255, 0, 0};
    QColor pointFill{0, 0, 190};
    QColor pointText{255, 255, 0};
    QColor quarterPen{255, 0, 255};

    // The colour of the n-th adjacent parcel drawn, counted from 0.
    const QColor& adjacentColor(int n) const { return adjacent[n % 3]; }
};
