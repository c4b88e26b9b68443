/*
 * Decides which points of a pool keep their own number and which go back to their keys. It does
 * this with an open-addressing hash table of compared numbers. The constructor claims every
 * point's number in pool order. A second claim of a number sends both claimants back, and their
 * keys are claimed afterwards. carried() records in m_changed whether the rule altered the number
 * a point last claimed.
 */
#include "formats/in4/In4PointNumberClaims.h"

#include <QHash>
#include <algorithm>
#include <bit>

#include "formats/in4/In4PointNumberRule.h"
#include "model/In4Record.h"
#include "model/cPoints.h"

namespace {

// Slots for this many points: about two thirds filled before any point goes back.
std::size_t slotsFor(std::size_t points)
{
    // Slot counts are kept a power of two so a hash can be masked into them: 10 points give 16
    // slots, and 100 points give bit_ceil(150) = 256.
    return std::bit_ceil(std::max<std::size_t>(16, points + points / 2));
}

}  // namespace

In4PointNumberClaims::In4PointNumberClaims(const cPoints& pool)
    : m_pool(pool)
    , m_underKey(std::size_t(pool.Count()))
    , m_changed(std::size_t(pool.Count()))
{
    const auto claimOf = [this](std::uint32_t place) {
        // The place is stored plus one so that a zero claim means an empty slot; a point with no
        // number of its own claims its key.
        return (place + 1) | (In4PointNumberRule::hasOwnNumber(pointAt(place)) ? 0 : kKey);
    };
    const auto count = std::uint32_t(pool.Count());
    // With no own numbers, no clash can arise, so only m_changed is filled.
    if (std::none_of(pool.begin(), pool.end(), [](const auto& point) { return In4PointNumberRule::hasOwnNumber(*point); })) {
        for (std::uint32_t place = 0; place < count; ++place) carried(claimOf(place), true);
        return;
    }
    m_slots.resize(slotsFor(count));
    for (std::uint32_t place = 0; place < count; ++place) claim(claimOf(place));
    // Keys are claimed after all own numbers, so a key equal to an earlier own number still crowds
    // that number out.
    while (!m_goingBack.empty()) {
        const std::uint32_t place = m_goingBack.back();
        m_goingBack.pop_back();
        claim((place + 1) | kKey);
    }
}

const mPoint& In4PointNumberClaims::pointAt(std::size_t place) const
{
    return *m_pool.begin()[std::ptrdiff_t(place)];
}

QString In4PointNumberClaims::carried(std::uint32_t claim, bool note)
{
    const std::size_t place = (claim & kPlace) - 1;
    const mPoint& point = pointAt(place);
    const QString& number = (claim & kKey) ? In4PointNumberRule::keyOf(point) : point.xml_NM;
    In4Record::Alteration made;
    QString written = In4PointNumberRule::carried(number, &made);
    if (note) m_changed[place] = made.changes != 0;
    return written;
}

QString In4PointNumberClaims::compared(std::uint32_t claim, bool note)
{
    return carried(claim, note).trimmed().toCaseFolded();
}

void In4PointNumberClaims::claim(std::uint32_t claim)
{
    // The table stays at most three quarters full, so the probe in slotOf() always meets an empty
    // slot; with 16 slots, the 13th claim doubles the table.
    if ((m_used + 1) * 4 > m_slots.size() * 3) grow();
    const QString number = compared(claim, true);
    const auto hash = std::uint32_t(qHash(number, 0));
    Slot& slot = slotOf(number, hash);
    if (slot.claim == 0) {
        slot = {hash, claim};
        ++m_used;
        return;
    }
    // Suppose A claims "5" as its own and B's key is "5". The slot is marked crowded and A goes
    // back, while goBack() ignores B's key claim. A later claim of a crowded number sends only
    // itself back.
    if (!(slot.claim & kCrowded)) {
        slot.claim |= kCrowded;
        goBack(slot.claim);
    }
    goBack(claim);
}

In4PointNumberClaims::Slot& In4PointNumberClaims::slotOf(const QString& number, std::uint32_t hash)
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = m_slots[at];
        // note is false here, so probing leaves m_changed of the stored claim's point as it was.
        if (slot.claim == 0 || (slot.hash == hash && compared(slot.claim, false) == number)) return slot;
    }
}

// The slots keep their hashes, so the numbers need not be carried again.
void In4PointNumberClaims::grow()
{
    std::vector<Slot> larger(m_slots.size() * 2);
    const std::size_t mask = larger.size() - 1;
    for (const Slot& slot : m_slots) {
        if (slot.claim == 0) continue;
        std::size_t at = slot.hash & mask;
        while (larger[at].claim != 0) at = (at + 1) & mask;
        larger[at] = slot;
    }
    m_slots.swap(larger);
}

void In4PointNumberClaims::goBack(std::uint32_t claim)
{
    const std::size_t place = (claim & kPlace) - 1;
    if ((claim & kKey) || m_underKey[place]) return;
    m_underKey[place] = true;
    ++m_underKeyCount;
    m_goingBack.push_back(std::uint32_t(place));
}
