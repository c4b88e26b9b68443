#pragma once

#include <QString>
#include <vector>

#include "formats/other/gnss/GNSSProperty.h"

// One GPSSetup (a station occupied). The position is the setup's first child element; the
// target point, the quality figures and the features are searched below it.
struct GNSSSetup {
    QString id;
    QString GPSReceiverDetailsID;
    QString antennaHeight;
    QString stationName;
    QString pntRef;
    QString wgsLatitude;
    QString wgsLongitude;
    QString wgsHeight;
    QString targetName;
    QString targetPntRef;
    QString targetCoord1;
    QString targetCoord2;
    QString targetCoord3;
    QString covarianceXX;
    QString covarianceXY;
    QString covarianceXZ;
    QString covarianceYY;
    QString covarianceYZ;
    QString covarianceZZ;
    QString RMS;
    std::vector<GNSSProperty> gpsQuality;
    std::vector<GNSSProperty> satelliteInfo;
};
