#pragma once

#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

// One exchange file of the base as a record set holds it: its name, where the loader
// opens it, its id in the base and what the base searches and the plan draws. The two
// kinds (clsIn4Rec, clsXmlRec) read their own format; everything is read when the record
// is made, so a record never goes back to its file.
class BaseRecord {
public:
    // The texts the base searches a record by, as read (the base folds their case).
    struct SearchFields {
        QString owner;
        QString address;
        QString executor;
        QString firm;
        // Without colons and blanks, as the cadastral-number search compares it.
        QString cadastralNumber;
        QString fieldList;
    };

    virtual ~BaseRecord() = default;

    // "in4" or "xml".
    virtual QString NameObject() const = 0;
    // One field a line, CR LF between lines.
    virtual QString FieldList() const = 0;
    virtual SearchFields searchFields() const = 0;

    // The file name without its folder: the record's key in its set.
    QString ListName;
    // The path the loader opens.
    QString FilePath;
    // The record's id in the base as text; empty while it has none.
    QString lidendBase;

    // The parcel outlines in world coordinates (x the easting), and their common box
    // (null without outlines).
    const std::vector<QPolygonF>& outlines() const { return m_outlines; }
    const QRectF& box() const { return m_box; }
    // Whether an outline holds the world point.
    bool holds(const QPointF& point) const;

protected:
    void addOutline(QPolygonF outline);
    // "KOATUU:zone:quarter:parcel" from the quarter's codes and a parcel number, which
    // carries the quarter itself when it has seven characters; blanks left out.
    static QString cadastralNumber(const QString& koatuu, const QString& zone, const QString& quarter,
                                   const QString& parcel);

private:
    std::vector<QPolygonF> m_outlines;
    QRectF m_box;
};
