#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

#include "formats/in4/In4EmptyForms.h"
#include "formats/in4/In4Line.h"

// Collects the lines of an IN4 file in the form the format fixes (every line ended by
// CR LF, the last one too) and gives them as Windows-1251 bytes without a byte-order
// mark. Record lines take care of the quoting form and of the empty forms; the values
// themselves arrive escaped by the records that give them.
class AtomicFile;

class In4TextSink {
public:
    void line(const QString& text);

    // "## organisation # dd.mm.yyyy #", double quotes of the organisation escaped.
    void executorLine(const QString& organisation, const QDate& date);
    // "#### dd.mm.yyyy ##Файл создан программой <Сартол x.y.z>#".
    void creatorLine(const QDate& date, const QString& versionText);

    // The record's line for the value, or its empty form when the value is empty.
    void record(const In4EmptyForms::Record& record, const QString& value);
    // CODE="value", whatever the value.
    void quoted(QLatin1StringView code, const QString& value);
    // CODE=value, whatever the value.
    void number(QLatin1StringView code, const QString& value);

    // One point line of a contour: position (from 1), pool key, then X, Y, MX and MY, or
    // for a point with a height X, Y, H, MX, MY and MH; every number in the coordinate
    // mask ("0.00", "0.000") with "."; every line of a contour but its last ends with ",".
    void point(int position, const In4Line::Point& point, const QString& mask, bool last);

    const QString& text() const { return m_text; }
    QByteArray bytes() const;

    // Writes the bytes through the write helper: an old file is replaced only by a
    // complete new one, and a link at the target is refused. Empty on success, else the
    // reason with the file name.
    QString saveTo(const QString& path) const;
    // The same through a writer the caller has set up (with a backup, say).
    QString saveTo(AtomicFile& file) const;

private:
    void recordLine(QLatin1StringView code, const QString& value, QStringView quote);
    // Contours share their vertices and a quarter's coordinates recur: each distinct value
    // is formatted once per mask.
    const QString& formatted(double value, const QString& mask);

    QString m_text;
    QHash<double, QString> m_formatted;
    QString m_formattedMask;
};
