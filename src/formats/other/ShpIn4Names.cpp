#include "formats/other/ShpIn4Names.h"

#include "model/mProj.h"

QString ShpIn4Names::stemOf(const mProj& project, const mPolygon& parcel)
{
    const QStringView number = parcel.SC_NomUch;
    QString stem;
    stem.reserve(project.DS_KodKOATU.size() + project.SD_ZonaCadastr.size() + 7);
    for (const QChar c : project.DS_KodKOATU)
        if (c != u' ') stem += c;
    // An empty zone field of a dBase table is its blanks; they do not belong in a name.
    stem += QStringView(project.SD_ZonaCadastr).trimmed();
    stem += number.left(3);
    stem += number.right(4);
    // The values come from the table: a separator in them would write outside the folder.
    for (QChar& c : stem)
        if (c == u'/' || c == u'\\') c = u'_';
    return stem;
}

QString ShpIn4Names::take(const QString& recordStem, int record)
{
    const bool unfit = recordStem.isEmpty() || recordStem.startsWith(u'.');
    const QString stem = unfit ? m_shapeStem + u'_' + QString::number(record) : recordStem;
    m_lastByRecordNumber = unfit;
    if (unfit) m_byRecordNumber << stem;
    QString name = stem;
    while (m_taken.contains(name)) name += u'_' + QString::number(record);
    m_lastRenamed = name != stem;
    if (m_lastRenamed) m_renamed << stem + QStringLiteral(" → ") + name;
    m_taken.insert(name);
    return name;
}

void ShpIn4Names::notWritten()
{
    if (m_lastRenamed) m_renamed.removeLast();
    if (m_lastByRecordNumber) m_byRecordNumber.removeLast();
    m_lastRenamed = m_lastByRecordNumber = false;
}
