/*
 * Caches number texts in a table without probing. A value's bits pick exactly one slot by
 * multiplicative hashing, and a different value landing there overwrites that slot. useMask must
 * come before of. Growth discards every text held.
 */
#include "formats/in4/In4NumberTexts.h"

#include <algorithm>
#include <cstring>

#include "platform/text/VbNumber.h"

namespace {

// At most 2^13 = 8192 slots, starting from 2^7 = 128.
constexpr int kMostLog2 = 13;
constexpr int kFirstLog2 = 7;
// Spreads the bits of a value (whose low bits are mostly zero) over the top bits.
constexpr quint64 kBitsMixer = 0x9E3779B97F4A7C15ull;

}  // namespace

void In4NumberTexts::useMask(const QString& mask)
{
    if (!m_slots.empty() && mask == m_mask) return;
    startAfresh(kFirstLog2);
    m_mask = mask;
}

void In4NumberTexts::startAfresh(int log2)
{
    m_log2 = log2;
    m_slots.assign(std::size_t(1) << log2, Slot{});
    m_taken = 0;
}

std::string_view In4NumberTexts::of(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Once more than half is taken, log2 goes 7, 10, 13.
    if (2 * m_taken > m_slots.size() && m_log2 < kMostLog2) startAfresh(std::min(m_log2 + 3, kMostLog2));
    // The top log2 bits of the product give the index: with log2 7 the shift is 57, giving 0 to
    // 127.
    Slot& slot = m_slots[(bits * kBitsMixer) >> (64 - m_log2)];
    // Length zero marks an empty slot, so a value of 0.0, whose bits are 0, is never mistaken for
    // a hit.
    if (slot.length == 0 || slot.bits != bits) {
        const QString text = VbNumber::Format(value, m_mask);
        // Texts over 23 characters are not cached.
        if (text.size() > qsizetype(sizeof slot.text)) {
            m_tooLong = text.toLatin1();
            return {m_tooLong.constData(), std::size_t(m_tooLong.size())};
        }
        if (slot.length == 0) ++m_taken;
        slot.bits = bits;
        slot.length = quint8(text.size());
        std::transform(text.cbegin(), text.cend(), slot.text, [](QChar c) { return char(c.unicode()); });
    }
    return {slot.text, slot.length};
}
