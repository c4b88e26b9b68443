#include "formats/in4/In4FileLines.h"

#include <QIODevice>
#include <algorithm>

#include "formats/in4/In4ReadError.h"
#include "platform/text/Cp1251.h"

namespace {

std::string_view viewOf(const QByteArray& bytes, qsizetype from = 0)
{
    return std::string_view(bytes.constData() + from, size_t(bytes.size() - from));
}

void rewind(QIODevice& file)
{
    if (!file.seek(0)) throw In4ReadError();
}

}  // namespace

In4FileLines::In4FileLines(QIODevice& file, std::string_view marker) : m_file(file)
{
    rewind(m_file);
    survey(marker);
    rewind(m_file);
    m_buffer.clear();
}

// One pass over the bytes, a block at a time: the line end is CR LF when the file holds
// one anywhere, else CR when it holds one, else LF.
void In4FileLines::survey(std::string_view marker)
{
    // The buffer keeps the last bytes of the block before, so that a CR LF or the marker
    // across two blocks is found.
    const qsizetype kept = qsizetype(std::max<size_t>(marker.size(), 2) - 1);
    qsizetype crLfs = 0;
    qsizetype crs = 0;
    qsizetype lfs = 0;
    qsizetype total = 0;
    for (qsizetype keptNow = 0; readMore(); keptNow = m_buffer.size()) {
        const std::string_view bytes = viewOf(m_buffer);
        const std::string_view read = bytes.substr(size_t(keptNow));
        total += qsizetype(read.size());
        crs += std::count(read.begin(), read.end(), '\r');
        for (size_t at = bytes.find('\n', size_t(keptNow)); at != std::string_view::npos; at = bytes.find('\n', at + 1)) {
            ++lfs;
            if (at > 0 && bytes[at - 1] == '\r') ++crLfs;
        }
        m_holdsMarker = m_holdsMarker || (!marker.empty() && bytes.find(marker) != std::string_view::npos);
        m_buffer.remove(0, std::max<qsizetype>(m_buffer.size() - kept, 0));
    }
    m_lineEnd = crLfs > 0 ? "\r\n" : crs > 0 ? "\r" : "\n";
    m_count = total == 0 ? 0 : 1 + (crLfs > 0 ? crLfs : crs > 0 ? crs : lfs);
    m_ended = total == 0;
}

bool In4FileLines::readMore()
{
    const qsizetype before = m_buffer.size();
    m_buffer.resize(before + kBlockBytes);
    const qint64 read = m_file.read(m_buffer.data() + before, kBlockBytes);
    if (read < 0) throw In4ReadError();
    m_buffer.resize(before + qsizetype(read));
    return read > 0;
}

bool In4FileLines::nextBlock()
{
    if (m_ended) return false;
    // The block runs to the last line end read, or to the file's end; a line longer than
    // a block is read on until its end.
    size_t end = std::string_view::npos;
    while (end == std::string_view::npos) {
        if (!readMore()) {
            m_ended = true;
            break;
        }
        const size_t last = viewOf(m_buffer).rfind(m_lineEnd);
        if (last != std::string_view::npos) end = last + m_lineEnd.size();
    }
    const std::string_view block = viewOf(m_buffer).substr(0, m_ended ? m_buffer.size() : end);
    Cp1251::decodeInto(QByteArrayView(block.data(), qsizetype(block.size())), m_blockText);
    m_blockLines.clear();
    cutLines(block);
    m_buffer.remove(0, qsizetype(block.size()));
    return true;
}

// Each byte is one character of the text, so the line ends are where the bytes have them,
// and a search of the bytes finds them quicker.
void In4FileLines::cutLines(std::string_view block)
{
    const QStringView text(m_blockText);
    size_t start = 0;
    for (size_t at = block.find(m_lineEnd); at != std::string_view::npos; at = block.find(m_lineEnd, start)) {
        m_blockLines.append(text.sliced(qsizetype(start), qsizetype(at - start)));
        start = at + m_lineEnd.size();
    }
    if (m_ended) m_blockLines.append(text.sliced(qsizetype(start)));
}
