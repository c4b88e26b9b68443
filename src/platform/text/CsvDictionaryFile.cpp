#include "platform/text/CsvDictionaryFile.h"

#include <QFile>
#include <algorithm>

#include "platform/text/Cp1251.h"

namespace {

constexpr int kSelectableColumns = 256;

void split(QStringView line, CsvDictionaryFile::Cells& cells)
{
    cells.clear();
    if (line.isEmpty()) return;
    for (qsizetype start = 0;;) {
        const qsizetype semicolon = line.indexOf(u';', start);
        if (semicolon < 0) {
            cells.append(line.mid(start));
            return;
        }
        cells.append(line.mid(start, semicolon - start));
        start = semicolon + 1;
    }
}

}  // namespace

bool CsvDictionaryFile::load(const QString& path)
{
    m_text.clear();
    m_header.clear();
    m_bodyStart = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    m_text = Cp1251::decode(file.readAll());
    if (m_text.isEmpty()) return false;
    Cells header;
    m_bodyStart = nextLine(0, header);
    for (const QStringView cell : header) m_header.append(cell.toString());
    return true;
}

int CsvDictionaryFile::column(QStringView name) const
{
    return std::max(lastPosition(name), 0);
}

bool CsvDictionaryFile::hasColumn(QStringView name) const
{
    return lastPosition(name) >= 0;
}

int CsvDictionaryFile::lastPosition(QStringView name) const
{
    const int compared = std::min<int>(static_cast<int>(m_header.size()), kSelectableColumns);
    for (int position = compared - 1; position >= 0; --position)
        if (m_header.at(position) == name) return position;
    return -1;
}

qsizetype CsvDictionaryFile::nextLine(qsizetype at, Cells& cells) const
{
    qsizetype end = m_text.indexOf(u'\n', at);
    const qsizetype next = end < 0 ? m_text.size() : end + 1;
    if (end < 0) end = m_text.size();
    if (end > at && m_text.at(end - 1) == u'\r') --end;
    split(QStringView(m_text).mid(at, end - at), cells);
    return next;
}
