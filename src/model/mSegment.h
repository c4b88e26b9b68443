#pragma once

#include <QString>

class mProj;
class mPoint;

// One directed boundary edge between two points of a project's pool, written as a
// two-point polyline when the metric is saved edge by edge. The edge A-B and the edge
// B-A are two segments.
class mSegment {
public:
    // The project whose point pool the keys refer to (a back link).
    mProj* linkProj = nullptr;
    // ULID of the segment as decimal text.
    QString UIDLName_Numb;
    // Pool keys (p_Id) of the first and the second point.
    QString FP_sb;
    QString TP_sb;
    // Running numbers (xml_ID) of the two points in the point list the segment was cut in.
    QString FP_xml;
    QString TP_xml;
    // Length in metres with two decimals ("." separator).
    QString Length_s;

    // The directed key "FP_sb-TP_sb".
    QString Name_s() const { return keyOf(FP_sb, TP_sb); }
    static QString keyOf(const QString& fromKey, const QString& toKey) { return fromKey + QLatin1Char('-') + toKey; }

    // Sets Length_s from the points' rounded coordinates; "0.00" when either point is
    // missing from the pool.
    void calculateDline();

    // Distance between two points on their coordinates rounded by the setting okrCoord.
    static double roundedDistance(const mPoint& from, const mPoint& to);
};
