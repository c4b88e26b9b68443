#pragma once

#include <QString>

// One GPSVector (a baseline); name, pntRef and the coordinates are those of its first child.
struct GNSSVector {
    QString setupID_A;
    QString setupID_B;
    QString dX;
    QString dY;
    QString dZ;
    QString name;
    QString pntRef;
    QString coord1;
    QString coord2;
    QString coord3;
};
