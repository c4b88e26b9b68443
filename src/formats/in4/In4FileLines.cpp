#include "formats/in4/In4FileLines.h"

#include "formats/in4/In4LineSplitter.h"
#include "platform/text/Cp1251.h"

In4FileLines::In4FileLines(QByteArrayView bytes)
    : m_bytes(bytes.data(), size_t(bytes.size()))
    , m_ended(bytes.isEmpty())
{
    // CR and LF are the same single bytes in Windows-1251, so the bytes tell the line end.
    const bool crLf = m_bytes.find("\r\n") != std::string_view::npos;
    const bool cr = !crLf && m_bytes.find('\r') != std::string_view::npos;
    m_byteLineEnd = crLf ? "\r\n" : cr ? "\r" : "\n";
    m_lineEnd = crLf ? u"\r\n" : cr ? u"\r" : u"\n";
}

qsizetype In4FileLines::count() const
{
    if (m_bytes.empty()) return 0;
    qsizetype lines = 1;
    for (size_t at = m_bytes.find(m_byteLineEnd); at != std::string_view::npos;
         at = m_bytes.find(m_byteLineEnd, at + m_byteLineEnd.size()))
        ++lines;
    return lines;
}

bool In4FileLines::nextBlock()
{
    if (m_ended) return false;
    // The block runs to the first line end past its nominal size, or to the file's end.
    const size_t from = m_blockStart + size_t(kBlockBytes);
    const size_t cut = from < m_bytes.size() ? m_bytes.find(m_byteLineEnd, from) : std::string_view::npos;
    m_ended = cut == std::string_view::npos;
    const size_t end = m_ended ? m_bytes.size() : cut + m_byteLineEnd.size();
    const std::string_view block = m_bytes.substr(m_blockStart, end - m_blockStart);
    m_blockText = Cp1251::decode(QByteArrayView(block.data(), qsizetype(block.size())));
    m_blockLines.clear();
    // Each byte is one character of the text, so the line ends are where the bytes have
    // them, and a search of the bytes finds them quicker; were it ever otherwise, the text
    // itself is cut.
    if (m_blockText.size() == qsizetype(block.size()))
        cutWhereTheBytesEnd(block);
    else
        In4LineSplitter::appendLines(m_blockText, m_lineEnd, m_ended, m_blockLines);
    m_blockStart = end;
    return true;
}

void In4FileLines::cutWhereTheBytesEnd(std::string_view block)
{
    const QStringView text(m_blockText);
    size_t start = 0;
    for (size_t at = block.find(m_byteLineEnd); at != std::string_view::npos; at = block.find(m_byteLineEnd, start)) {
        m_blockLines.append(text.sliced(qsizetype(start), qsizetype(at - start)));
        start = at + m_byteLineEnd.size();
    }
    if (m_ended) m_blockLines.append(text.sliced(qsizetype(start)));
}
