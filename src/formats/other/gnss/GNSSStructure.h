#pragma once

#include <QString>
#include <vector>

#include "formats/other/gnss/GNSSCgPoint.h"
#include "formats/other/gnss/GNSSProperty.h"
#include "formats/other/gnss/GNSSSurvey.h"

// What one reading of a GNSS receiver's LandXML export keeps. Every value is the text the
// file holds, in the units its Units element names: nothing is converted here, so the
// report writes what the receiver wrote. A missing element or attribute leaves its text
// empty and its list empty. Nothing of it enters a project.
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
