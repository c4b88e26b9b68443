#include "formats/in4/In4FileLines.h"

#include "formats/in4/In4LineSplitter.h"
#include "platform/text/Cp1251.h"

namespace {

// Large enough to make the decoder's start-up cost nothing, small enough to stay in the
// cache and to be served again by the allocator from the block before.
constexpr size_t kBlockBytes = 32 * 1024;

}  // namespace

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
    const size_t from = m_blockStart + kBlockBytes;
    const size_t cut = from < m_bytes.size() ? m_bytes.find(m_byteLineEnd, from) : std::string_view::npos;
    m_ended = cut == std::string_view::npos;
    const size_t end = m_ended ? m_bytes.size() : cut + m_byteLineEnd.size();
    m_blockText = Cp1251::decode(QByteArrayView(m_bytes.data() + m_blockStart, qsizetype(end - m_blockStart)));
    m_blockLines.clear();
    In4LineSplitter::appendLines(m_blockText, m_lineEnd, m_ended, m_blockLines);
    m_blockStart = end;
    return true;
}
