/*
 * Splits catalogue file names at the first m, d, u and dot markers, builds names from the parts,
 * and makes names usable as file names.
 */
#include "formats/other/ZvkFileName.h"

namespace ZvkFileName {

namespace {

// The text between two 1-based positions, both excluded; empty when it would run backwards.
QString between(const QString& name, qsizetype after, qsizetype before)
{
    // Example: after 1 and before 4 gives length 2, the two characters between the markers.
    // Adjacent or reversed positions give empty text.
    const qsizetype length = before - after - 1;
    return length > 0 ? name.mid(after, length) : QString();
}

}  // namespace

Parts ParseZvkName(const QString& fileName)
{
    const QString lower = fileName.toLower();
    // Adding 1 turns indexOf's -1 for a missing letter into 0, so each position serves both as a
    // found flag and as a 1-based index.
    const qsizetype m = lower.indexOf(u'm') + 1;
    const qsizetype d = lower.indexOf(u'd') + 1;
    const qsizetype u = lower.indexOf(u'u') + 1;
    const qsizetype p = lower.indexOf(u'.') + 1;
    Parts parts;
    if (m && d)
        parts.massive = between(fileName, m, d);
    else if (m && u)
        parts.massive = between(fileName, m, u);
    else if (m)
        parts.massive = between(fileName, m, p);
    // Without a u the parcel runs to the dot. Without a dot as well, p is 0, the length comes out
    // negative and the parcel stays empty.
    if (d) parts.parcel = between(fileName, d, u ? u : p);
    if (u) parts.landUse = between(fileName, u, p);
    return parts;
}

QString MakeZvkName(const QString& massive, const QString& parcel, const QString& landUse)
{
    QString name = sourceName(massive.trimmed(), parcel.trimmed());
    const QString use = landUse.trimmed();
    if (!use.isEmpty()) name += u'u' + use;
    return name;
}

QString sourceName(const QString& massive, const QString& parcel)
{
    return massive.isEmpty() ? u'd' + parcel : u'm' + massive + u'd' + parcel;
}

QString safeFileName(const QString& name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    QString safe = name;
    for (QChar& c : safe)
        if (c.unicode() < 0x20 || forbidden.contains(c)) c = u'_';
    return safe;
}

}  // namespace ZvkFileName
