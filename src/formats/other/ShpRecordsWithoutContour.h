#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// The records (numbered from 1) of one shapefile reading that got no contour, each with
// why, so that one notice names them all.
class ShpRecordsWithoutContour {
public:
    enum class Reason {
        Unreadable,        // the record of the ".shp" could not be read
        NullShape,
        Points,            // a point or multipoint
        Lines,
        OtherKind,         // a multipatch or a type of no known form
        NoShape,           // the ".shp" ends before the record
        NoShapeFile,       // there is no ".shp" beside the table
        ShapeFileUnread,   // the ".shp" could not be read at all
        NoVertices,        // a polygon of no points
        NotFinite,         // a coordinate no finite number, or none kept to a hundredth
        NoArea,            // fewer than three points, or all of them on one line, as read or as held
        NoAreaInDegrees,   // the same, every coordinate where longitude and latitude can lie
        LooksLikeDegrees,  // coordinates that can only be longitudes and latitudes
        SelfIntersecting,  // a ring that crosses itself, at a vertex too, or turns back over itself
        RingsCross,        // rings of the record that cross or cover one another
    };
    // What became of the records' objects, which leads the notice.
    enum class Fate { LoadedWithoutContour, NotLoaded, WrittenWithoutContour };

    explicit ShpRecordsWithoutContour(Fate fate = Fate::LoadedWithoutContour) : m_fate(fate) {}

    void add(Reason reason, int record);
    // Every record other holds, with its reason.
    void add(const ShpRecordsWithoutContour& other);
    bool empty() const { return m_records.empty(); }
    // The records told for that reason, in the order they were added.
    std::vector<int> records(Reason reason) const;

    // "Записи загружены без контура (file): 2, 5 — пустая фигура; 7–9 — нет фигуры в
    // файле SHP." with file when given; "" when no record is held.
    QString notice(const QString& file = QString()) const;

    // Record numbers in rising order listed so, runs of three or more as "7–9".
    static QString listedRecords(const std::vector<int>& records);

private:
    Fate m_fate;
    std::map<Reason, std::vector<int>> m_records;
};
