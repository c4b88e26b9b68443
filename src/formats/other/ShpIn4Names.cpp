#include "formats/other/ShpIn4Names.h"

#include "model/mProj.h"

QString ShpIn4Names::stemOf(const mProj& project, const mPolygon& parcel)
{
    const QString& number = parcel.SC_NomUch;
    // An empty zone field of a dBase table is its blanks; they do not belong in a name.
    QString stem = QString(project.DS_KodKOATU).remove(u' ') + project.SD_ZonaCadastr.trimmed() + number.left(3) +
                   number.right(4);
    // The values come from the table: a separator in them would write outside the folder.
    return stem.replace(u'/', u'_').replace(u'\\', u'_');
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
