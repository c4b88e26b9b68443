#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A coordinate-catalogue file (".zvk"): one contour as a list of named points, in the
// text format described in docs/zvk-format.md (Windows-1251, CR LF, a signature line with
// the format version, the title, the comment, the point count, then one "name TAB X TAB Y"
// line per point). X pairs with mPoint::X_Full (easting), Y with mPoint::Y_Full.
//
// The component holds the values of the last file read or set. Writing: set the lists,
// the title, the comment and the count, then SaveFile. Reading: OpenFile, then the lists;
// entry i of the three lists is point i in contour order. A file written by SaveFile reads
// back with the same names and bit-identical coordinates in the same order.
class clsZvkFile {
public:
    // Empty error on success; otherwise the reason, naming the file (and the line).
    struct Result {
        QString error;
        bool ok() const { return error.isEmpty(); }
    };

    qsizetype PointCount() const { return m_count; }
    void setPointCount(qsizetype count) { m_count = count; }
    const QStringList& PointNames() const { return m_names; }
    void setPointNames(QStringList names) { m_names = std::move(names); }
    const QList<double>& X() const { return m_x; }
    void setX(QList<double> x) { m_x = std::move(x); }
    const QList<double>& Y() const { return m_y; }
    void setY(QList<double> y) { m_y = std::move(y); }
    const QString& Comment() const { return m_comment; }
    void setComment(QString comment) { m_comment = std::move(comment); }
    const QString& Title() const { return m_title; }
    void setTitle(QString title) { m_title = std::move(title); }

    // Writes the values to path through the write helper: an existing file is replaced
    // only once the new one is complete, and a link at path is refused. Refused, with
    // nothing written, when the count differs from a list's length, a coordinate is not a
    // finite number, a name holds a TAB or a line break, the title or the comment a line
    // break, or a text has no Windows-1251 form. A folder export of thousands of files
    // passes syncToDisk false: a sync per file (about 10 ms here) made it crawl.
    Result SaveFile(const QString& path, bool syncToDisk = true) const;
    // Reads path. On failure every value is empty.
    Result OpenFile(const QString& path);

private:
    // Why the values cannot be written so that they read back the same; empty when they can.
    QString refusal() const;
    QString fileText() const;
    void clear();

    qsizetype m_count = 0;
    QStringList m_names;
    QList<double> m_x;
    QList<double> m_y;
    QString m_comment;
    QString m_title;
};
