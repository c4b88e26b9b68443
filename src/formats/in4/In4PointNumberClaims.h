#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class cPoints;
class mPoint;

// Which points of a pool keep the number an exchange file gave them in an IN4 text, and
// which go back to their keys. Every point claims one number, its own or its key
// (In4PointNumberRule). A number two points claim, as a reader compares numbers (as the
// point line carries them, without regard to case or the blanks around them), goes
// to none of those that claimed it as their own: each claims its key instead, which may be
// the number another point claims, and so on. Each number is carried and looked up once
// (a key once more where its point goes back), so the time is in proportion to the points.
// What a save touches first costs it dear, so the table of the numbers claimed holds for
// each only its hash and the claim made first, whose number is carried again only to tell
// two numbers of one hash apart. Without a point of a number of its own nothing is looked
// up.
class In4PointNumberClaims {
public:
    explicit In4PointNumberClaims(const cPoints& pool);

    // By the points' places in the pool: whether the point goes back to its key, and
    // whether its line carries the number it is written under otherwise than it is.
    bool underKey(std::size_t place) const { return m_underKey[place]; }
    std::size_t underKeyCount() const { return m_underKeyCount; }
    bool changed(std::size_t place) const { return m_changed[place]; }

private:
    // A claim: the point's place in the pool plus one, the number it claims (kKey: its key)
    // and, in the table, whether a second claim was made of the same number.
    static constexpr std::uint32_t kKey = 1u << 30;
    static constexpr std::uint32_t kCrowded = 1u << 31;
    static constexpr std::uint32_t kPlace = kKey - 1;
    // An empty slot holds no claim.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t claim = 0;
    };

    const mPoint& pointAt(std::size_t place) const;
    // The claim's number as its line carries it; noting what the rule changed in it.
    QString carried(std::uint32_t claim, bool note);
    QString compared(std::uint32_t claim, bool note);
    void claim(std::uint32_t claim);
    // The slot of the number: the one of its first claim, or the empty one it takes.
    Slot& slotOf(const QString& number, std::uint32_t hash);
    void grow();
    // The point of an own claim goes back to its key, once.
    void goBack(std::uint32_t claim);

    const cPoints& m_pool;
    std::vector<Slot> m_slots;
    std::size_t m_used = 0;
    std::vector<bool> m_underKey;
    std::size_t m_underKeyCount = 0;
    std::vector<bool> m_changed;
    // The points gone back whose keys are still to be claimed.
    std::vector<std::uint32_t> m_goingBack;
};
