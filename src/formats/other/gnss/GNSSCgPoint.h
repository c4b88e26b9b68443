#pragma once

#include <QString>

// One child of CgPoints. coord1 to coord3 are the element's text cut at single blanks, kept
// only when that gives exactly three pieces.
struct GNSSCgPoint {
    QString name;
    QString oID;
    QString role;
    QString latitude;
    QString longitude;
    QString ellipsoidHeight;
    QString timeStamp;
    QString coord1;
    QString coord2;
    QString coord3;
};
