#include "formats/xml/XmlFileStream.h"

#include "platform/io/AtomicFile.h"

namespace {

// Large writes keep the calls into the file few; the printer hands over small pieces.
constexpr qsizetype kBufferSize = 1 << 20;

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

}  // namespace

void XmlFileStream::write(const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    qsizetype end = qsizetype(size);
    while (end > 0 && isLineEnd(bytes[end - 1])) --end;
    if (end == 0) {
        m_lineEnds.append(bytes, qsizetype(size));
        return;
    }
    pass(m_lineEnds.constData(), m_lineEnds.size());
    m_lineEnds.clear();
    pass(bytes, end);
    m_lineEnds.append(bytes + end, qsizetype(size) - end);
}

bool XmlFileStream::finish()
{
    m_lineEnds.clear();
    pass("\r\n", 2);
    flush();
    return m_ok;
}

void XmlFileStream::pass(const char* data, qsizetype size)
{
    if (m_buffer.capacity() < kBufferSize) m_buffer.reserve(kBufferSize);
    if (m_buffer.size() + size > kBufferSize) flush();
    if (size >= kBufferSize) {
        m_ok = m_ok && m_file.write(data, size);
        return;
    }
    m_buffer.append(data, size);
}

void XmlFileStream::flush()
{
    if (!m_buffer.isEmpty()) m_ok = m_ok && m_file.write(m_buffer.constData(), m_buffer.size());
    m_buffer.resize(0);
}
