#pragma once

#include <QString>
#include <QtGlobal>

// The user's options that shape the exchange model and its files: rounding, the XML
// variants, the executor a new document starts with. Named after their stored keys and
// started with the value used when a key is not stored. The program's Settings extend
// them, so there is one copy, which the settings store reads and writes.
struct ModelSettings {
    // The software named in a saved XML file: this program or the version below.
    bool PO_Sartol = true;
    QString numVer_GIS = QStringLiteral("6.1.8.7");
    // Masks areas and coordinates are rounded by ("0.0000", "0.00", ...).
    QString okrSquare = QStringLiteral("0.0000");
    QString okrCoord = QStringLiteral("0.00");
    // Net areas subtract the rounded areas of the inner contours.
    bool prznSqokr = true;
    // Owners beyond this number are not joined into one IN4 record.
    qint16 maxSumj = 3;
    // Sensitivity (metres) of the test for points lying on a side.
    double Chuvstvit = 3.0;
    // A land use's LandCode is its KVZU code rather than its form-6 code.
    bool flagUgKVZU = false;
    // The XML file follows order 1051 (KOATUU-based location blocks).
    bool flag1051 = false;
    // The zone block of a saved XML file also carries "KOATUU", which the published schema
    // does not know there; for receivers that still ask for it.
    bool xmlKoatuu = false;
    // The XML metric is saved side by side (segments) rather than contour by contour.
    bool prznOtr = false;
    // The executing organisation and executor a new document starts with.
    QString NazvOrganiz;
    QString Ispoln;
};
