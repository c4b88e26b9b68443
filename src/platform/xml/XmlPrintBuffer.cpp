/*
 * Builds indented tags in its own string and hands them to the pugixml writer in pieces of at
 * least 64 KiB. Each element starts with startLine, which flushes first, so a piece always ends at
 * a line end. Whatever remains is written only when the buffer is destroyed.
 */
#include "platform/xml/XmlPrintBuffer.h"

#include <charconv>

namespace {

constexpr std::size_t kFlushAt = 1 << 16;
constexpr std::string_view kTabs = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";

}  // namespace

XmlPrintBuffer::XmlPrintBuffer(pugi::xml_writer& out) : m_out(out)
{
    // The flush is checked only at the start of a line, so one line can run past the threshold;
    // the extra 4096 bytes absorb a typical overshoot without reallocating.
    m_buffer.reserve(kFlushAt + 4096);
}

XmlPrintBuffer::~XmlPrintBuffer()
{
    if (!m_buffer.empty()) m_out.write(m_buffer.data(), m_buffer.size());
}

void XmlPrintBuffer::open(unsigned depth, std::string_view name)
{
    startLine(depth);
    putTag("<", name, '>');
}

void XmlPrintBuffer::close(unsigned depth, std::string_view name)
{
    startLine(depth);
    putTag("</", name, '>');
}

void XmlPrintBuffer::empty(unsigned depth, std::string_view name)
{
    startLine(depth);
    // Prints as "<name />", with a space before the slash.
    putTag("<", name, ' ');
    put("/>");
}

void XmlPrintBuffer::leaf(unsigned depth, std::string_view name, std::string_view printed)
{
    if (printed.empty()) {
        empty(depth, name);
        return;
    }
    startLine(depth);
    putTag("<", name, '>');
    put(printed);
    putTag("</", name, '>');
}

void XmlPrintBuffer::leaf(unsigned depth, std::string_view name, qint64 number)
{
    char digits[24];
    // A qint64 has at most 19 digits plus a sign, so it fits in 24 characters.
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    leaf(depth, name, std::string_view(digits, std::size_t(end - digits)));
}

void XmlPrintBuffer::startLine(unsigned depth)
{
    flushWhenFull();
    m_buffer += '\n';
    // Deep nesting is written in runs of 16 tabs; depth 20 gives one run of 16, then 4.
    for (; depth > kTabs.size(); depth -= unsigned(kTabs.size())) put(kTabs);
    put(kTabs.substr(0, depth));
}

void XmlPrintBuffer::putTag(std::string_view opening, std::string_view name, char last)
{
    put(opening);
    put(name);
    m_buffer += last;
}

void XmlPrintBuffer::flushWhenFull()
{
    if (m_buffer.size() < kFlushAt) return;
    m_out.write(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
}
