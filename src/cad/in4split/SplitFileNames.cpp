/*
 * Names the split's files. baseName picks a name by the first rule that gives one and then scrubs
 * characters that cannot stand in a file name. freePath tries the plain name, then numbered
 * suffixes, until AtomicFile::nameTaken finds the name free. Every candidate is cut to the
 * folder's byte limit, leaving room for its ending. m_lastSuffix remembers the last suffix given
 * for each name, keyed by the uncut name.
 */
#include "cad/in4split/SplitFileNames.h"

#include <QFileInfo>

#include "model/mPolygon.h"
#include "model/mProj.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FileNameLimit.h"

namespace {

// A parcel number of this length ends in the parcel's own four-digit number.
constexpr qsizetype kFullParcelNumber = 7;

const QString kExtension = QStringLiteral(".in4");

QString cadastralName(const mProj& project, const mPolygon& parcel)
{
    const QString koatuu = project.DS_KodKOATU.trimmed();
    const QString zone = project.SD_ZonaCadastr.trimmed();
    const QString quarter = project.BC_KvartalCadastr.trimmed();
    const QString number = parcel.SC_NomUch.trimmed();
    // Needs all three project parts and a parcel number of exactly seven characters.
    if (koatuu.isEmpty() || zone.isEmpty() || quarter.isEmpty() || number.size() != kFullParcelNumber) return {};
    // For example, the parts "A", "01", "002" and the number "1230045" join as "A010020045".
    return koatuu + zone + quarter + number.right(4);
}

QString addressName(const mPolygon& parcel)
{
    const QString street = parcel.AD_AdressUch4_PrNazva.trimmed();
    const QString building = parcel.AD_AdressUch5_NomBud.trimmed();
    if (street.isEmpty() || building.isEmpty()) return {};
    // For example, "Street" and "12" give "Street діл_12".
    return street + QStringLiteral(" діл_") + building;
}

// The replacements the address and owner rules make.
QString withoutDotsAndQuotes(QString name)
{
    // Only the address and owner rules pass through here; the cadastral name goes straight to
    // safeFileName.
    return name.replace(u'.', u'_').replace(u'/', u'_').remove(u'"');
}

bool standsInFileName(QChar c)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    // Characters below 0x20, DEL and the listed ones are replaced; everything else, non-ASCII
    // included, is kept.
    return c.unicode() >= 0x20 && c.unicode() != 0x7f && !forbidden.contains(c);
}

QString safeFileName(QString name)
{
    for (QChar& c : name)
        if (!standsInFileName(c)) c = u'_';
    return name;
}

}  // namespace

QString SplitFileNames::baseName(const mProj& project, const mPolygon& parcel, const QString& ownerName)
{
    QString name = cadastralName(project, parcel);
    if (name.isEmpty()) {
        name = addressName(parcel);
        if (name.isEmpty()) name = ownerName.trimmed();
        name = withoutDotsAndQuotes(name);
    }
    return safeFileName(name);
}

// The byte limit is taken once, for this folder.
SplitFileNames::SplitFileNames(const QString& folder) : m_folder(folder), m_nameBytes(FileNameLimit::bytesIn(folder)) {}

QString SplitFileNames::freePath(const QString& name)
{
    // The plain name is tried first, without looking at m_lastSuffix.
    if (const QString whole = fitted(name, kExtension); !isTaken(whole)) return m_folder.filePath(whole);
    // Starts after the last suffix handed out: once name_1 has been given, the next try is name_2,
    // and taken names are passed over.
    for (int suffix = m_lastSuffix.value(name) + 1;; ++suffix) {
        const QString fileName = fitted(name, u'_' + QString::number(suffix) + kExtension);
        if (isTaken(fileName)) continue;
        m_lastSuffix.insert(name, suffix);
        return m_folder.filePath(fileName);
    }
}

QString SplitFileNames::fitted(const QString& name, const QString& ending) const
{
    // The ending is never cut; with a limit of 255 bytes and "_12.in4" (7 bytes), the name keeps
    // at most 248 bytes.
    return FileNameLimit::cut(name, m_nameBytes - FileNameLimit::bytesOf(ending)) + ending;
}

// A link counts as taken whether or not it leads anywhere: the split never writes through one.
bool SplitFileNames::isTaken(const QString& fileName) const
{
    return AtomicFile::nameTaken(m_folder.filePath(fileName));
}
