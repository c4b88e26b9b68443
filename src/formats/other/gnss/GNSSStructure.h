#pragma once

#include <QString>
#include <vector>

// What one reading of a GNSS receiver's LandXML export keeps. Every value is the text the
// file holds, in the units its Units element names: nothing is converted here, so the
// report writes what the receiver wrote. A missing element or attribute leaves its text
// empty and its list empty. Nothing of it enters a project.

// One child of a Feature (as a rule a Property).
struct GNSSProperty {
    QString label;
    QString value;
};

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

// The survey record (structGNSS).
struct GNSSStructure {
    // Unit names of the first Units, kept only when its first child is Metric.
    QString linearUnit;
    QString areaUnit;
    QString volumeUnit;
    QString angularUnit;
    QString latLongAngularUnit;
    QString temperatureUnit;
    QString pressureUnit;
    // The first CoordinateSystem (csName is its name) and its three features.
    QString csName;
    QString horizontalDatum;
    QString verticalDatum;
    QString ellipsoidName;
    QString projectedCoordinateSystemName;
    QString fileLocation;
    std::vector<GNSSProperty> datumTransformation;
    std::vector<GNSSProperty> projection;
    std::vector<GNSSProperty> ellipsoid;
    // The first Application, and its first child (the author).
    QString appName;
    QString appManufacturer;
    QString appVersion;
    QString appManufacturerURL;
    QString authorCompany;
    QString authorCompanyURL;
    QString authorTimeStamp;  // yyyy-mm-ddThh:mm:ss
    std::vector<GNSSCgPoint> cgPoints;
    std::vector<GNSSSurvey> surveys;  // every Survey of the document, in order
};
