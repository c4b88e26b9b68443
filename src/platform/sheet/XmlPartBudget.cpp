#include "platform/sheet/XmlPartBudget.h"

#include <cstring>

namespace {

// A node of the parsed tree for each element and each run of text, a record for each
// attribute: pugixml's sizes on a 64-bit system.
constexpr qint64 kNodeBytes = 64;
constexpr qint64 kAttributeBytes = 40;
// An attribute copied into a value: its two texts on the heap and their entry in a list,
// with the list's slack.
constexpr qint64 kKeptAttributeBytes = 192;
// The part's bytes are held unpacked and copied by the parser; the texts decoded from them
// take two bytes a character.
constexpr qint64 kByteCopies = 4;

bool endsName(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>';
}

}  // namespace

XmlPartBudget::XmlPartBudget(QByteArray counted, const Limits& limits, std::vector<Kept> kept)
    : m_countedName(std::move(counted))
    , m_limits(limits)
    , m_kept(std::move(kept))
{
}

qint64 XmlPartBudget::memory() const
{
    return m_bytes * kByteCopies + m_nodes * kNodeBytes + m_attributes * kAttributeBytes + m_values +
           m_keptAttributes * kKeptAttributeBytes;
}

bool XmlPartBudget::take(const char* data, qsizetype size)
{
    if (m_passed != Passed::Nothing) return false;
    for (const char *at = data, *end = data + size; at < end;) at = step(at, end);
    m_bytes += size;
    if (m_count > m_limits.maxCounted)
        m_passed = Passed::Count;
    else if (memory() > m_limits.maxBytes)
        m_passed = Passed::Memory;
    return m_passed == Passed::Nothing;
}

// Reads on from `at` in the present state as far as the state lasts; returns where it
// stopped.
const char* XmlPartBudget::step(const char* at, const char* end)
{
    switch (m_state) {
    case State::Text: return text(at, end);
    case State::TagStart:
        if (*at == '/' || *at == '?' || *at == '!') {
            m_state = State::Markup;
            return at + 1;
        }
        ++m_nodes;
        m_nameLength = 0;
        m_keepingAttributes = false;
        m_state = State::Name;
        return at;
    case State::Name: return name(at, end);
    case State::Tag: return tag(at, end);
    case State::Quoted: return past(at, end, m_quote, State::Tag);
    case State::Markup: return past(at, end, '>', State::Text);
    }
    return end;
}

// Text up to the next tag: one node, however long, unless a tag follows at once.
const char* XmlPartBudget::text(const char* at, const char* end)
{
    const void* tag = std::memchr(at, '<', std::size_t(end - at));
    const char* stop = tag ? static_cast<const char*>(tag) : end;
    if (stop > at) ++m_nodes;  // a run split between two stretches counts twice, which errs high
    if (!tag) return end;
    m_state = State::TagStart;
    return stop + 1;
}

// An element's name; only its local name, after any prefix, is kept, as far as it can
// still be the counted one.
const char* XmlPartBudget::name(const char* at, const char* end)
{
    for (; at < end; ++at) {
        const char c = *at;
        if (endsName(c)) {
            nameRead();
            m_state = c == '>' ? State::Text : State::Tag;
            return at + 1;
        }
        if (c == ':')
            m_nameLength = 0;
        else if (m_nameLength >= 0 && m_nameLength < qsizetype(sizeof m_name))
            m_name[m_nameLength++] = c;
        else
            m_nameLength = -1;  // longer than any name counted
    }
    return end;
}

bool XmlPartBudget::named(const QByteArray& name) const
{
    return !name.isEmpty() && m_nameLength == name.size() && std::memcmp(m_name, name.constData(), std::size_t(m_nameLength)) == 0;
}

// An element's name is read: it may be counted, and its value and attributes kept.
void XmlPartBudget::nameRead()
{
    if (named(m_countedName)) ++m_count;
    for (const Kept& kept : m_kept) {
        if (!named(kept.name)) continue;
        m_values += kept.valueBytes;
        m_keepingAttributes = kept.attributes;
        return;
    }
}

// Inside a start tag: attributes until its end.
const char* XmlPartBudget::tag(const char* at, const char* end)
{
    for (; at < end; ++at) {
        const char c = *at;
        if (c == '=') {
            ++m_attributes;
            if (m_keepingAttributes) ++m_keptAttributes;
        } else if (c == '"' || c == '\'') {
            m_quote = c;
            m_state = State::Quoted;
            return at + 1;
        } else if (c == '>') {
            m_state = State::Text;
            return at + 1;
        }
    }
    return end;
}

// Past the next `closing`, into `next`.
const char* XmlPartBudget::past(const char* at, const char* end, char closing, State next)
{
    const void* found = std::memchr(at, closing, std::size_t(end - at));
    if (!found) return end;
    m_state = next;
    return static_cast<const char*>(found) + 1;
}
