/*
 * Reads the receiver's plain-text point list into `points` and tracks the largest RMS.
 * `ReadTXT_GNSS` decodes the whole file from the Windows code page and `lines` cuts it into lines.
 * `columns` then cuts each line and `point` turns those columns into one point. `maxRMS` is raised
 * as each point is added, so it always matches the points read so far.
 */
#include "formats/other/gnss/GNSSPointList.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "platform/text/Cp1251.h"
#include "platform/text/VbNumber.h"
#include "platform/text/clsTextUtil.h"

namespace {

GNSSTxtPoint point(const QStringList& columns)
{
    GNSSTxtPoint made;
    // The first column is the name, and columns 1 to 6 fill the six numbers in order. A column
    // that is not there leaves its number 0: "P1 10 20" gives coord1 10, coord2 20 and the rest 0.
    if (!columns.isEmpty()) made.txtName = columns.first().trimmed();
    double* numbers[] = {&made.txtCoord1, &made.txtCoord2, &made.txtCoord3,
                         &made.txtRMS,    &made.txtValue5, &made.txtValue6};
    const clsTextUtil util;
    for (qsizetype j = 1; j <= 6 && j < columns.size(); ++j)
        *numbers[j - 1] = util.LeadingNumber(columns.at(j).trimmed());
    return made;
}

double roundedRms(double rms)
{
    // Rounds through a "0.000" text and back, so "0.01249" and "0.0123" both count as 0.012 in the
    // comparison.
    return VbNumber::Val(VbNumber::Format(rms, QStringLiteral("0.000")));
}

}  // namespace

QStringList GNSSPointList::lines(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList pieces = text.split(lineEnd);
    // `split` gives at least one piece, so `last()` always exists. A text ending in a line end
    // leaves an empty last piece, which is no line.
    if (pieces.last().isEmpty()) pieces.removeLast();
    return pieces;
}

QStringList GNSSPointList::columns(const QString& line)
{
    const QChar separator = line.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(' ');
    QStringList pieces = line.split(separator);
    for (QString& piece : pieces) piece = piece.trimmed();
    // The last piece is taken out before the empty pieces are removed, so an empty last piece
    // survives as a column.
    const QString last = pieces.takeLast();
    pieces.removeAll(QString());
    return (pieces.join(QLatin1Char(' ')) + QLatin1Char(' ') + last).split(QLatin1Char(' '));
}

GNSSPointList::Outcome GNSSPointList::ReadTXT_GNSS(const QString& path)
{
    points.clear();
    QFile file(path);
    flagTXT = false;
    if (!file.exists()) return Outcome::Missing;
    if (!file.open(QIODevice::ReadOnly)) return Outcome::Unreadable;
    flagTXT = true;
    // `maxRMS` is reset only once the file is open, so a missing or unreadable file leaves the
    // previous value.
    maxRMS = 0;
    for (const QString& line : lines(Cp1251::decode(file.readAll()))) {
        points.push_back(point(columns(line)));
        maxRMS = std::max(maxRMS, roundedRms(points.back().txtRMS));
    }
    return Outcome::Read;
}
