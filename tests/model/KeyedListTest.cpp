#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "model/KeyedList.h"

namespace {

using Reference = std::vector<std::pair<QString, int>>;

int referencePosition(const Reference& reference, const QString& key)
{
    const auto found = std::find_if(reference.begin(), reference.end(), [&](const auto& entry) { return entry.first == key; });
    return found == reference.end() ? 0 : static_cast<int>(found - reference.begin()) + 1;
}

// Key number k of a run: plain names, or the numbered keys a collection makes ("_7")
// beside look-alikes with leading zeros ("_07", "_007") that share their number.
QString keyOf(int k, bool numbered)
{
    if (!numbered) return QStringLiteral("k%1").arg(k);
    return QStringLiteral("_") + QString(k % 3, QLatin1Char('0')) + QString::number(k / 3);
}

// Every key of the reference, and some it does not hold, are found where the reference
// has them.
void expectSame(const KeyedList<int>& list, const Reference& reference, int keyRange, bool numbered = false)
{
    ASSERT_EQ(list.Count(), static_cast<int>(reference.size()));
    for (int k = 0; k < keyRange; ++k) {
        const QString key = keyOf(k, numbered);
        const int position = referencePosition(reference, key);
        ASSERT_EQ(list.indexOf(key), position) << key.toStdString();
        if (position) {
            ASSERT_EQ(list.Item(key), reference[position - 1].second);
        }
    }
    for (int position = 1; position <= list.Count(); ++position)
        ASSERT_EQ(list.keyAt(position), reference[position - 1].first);
}

}  // namespace

// Random appends, inserts, removals (the last one too) and moves on lists that grow past the length from
// which they keep an index and shrink below it again, checked against a plain vector
// after every change; with plain keys and with numbered ones and their look-alikes.
TEST(KeyedListTest, IndexFollowsEveryChangeOfTheList)
{
    for (const auto& [keyRange, numbered] : {std::pair{12, false}, {40, false}, {400, false}, {40, true}, {400, true}}) {
        SCOPED_TRACE(numbered ? "numbered keys" : "plain keys");
        std::mt19937 random(static_cast<unsigned>(keyRange));
        KeyedList<int> list;
        Reference reference;
        for (int step = 0; step < 3000; ++step) {
            const QString key = keyOf(static_cast<int>(random() % keyRange), numbered);
            const int size = list.Count();
            switch (random() % 7) {
            case 0:
            case 1: {
                const bool added = list.TryAdd(key, step);
                ASSERT_EQ(added, referencePosition(reference, key) == 0);
                if (added) reference.emplace_back(key, step);
                break;
            }
            case 2: {
                const int position = 1 + static_cast<int>(random() % (size + 1));
                if (referencePosition(reference, key) != 0) {
                    EXPECT_THROW(list.Insert(position, key, step), ModelError);
                    break;
                }
                list.Insert(position, key, step);
                reference.insert(reference.begin() + position - 1, {key, step});
                break;
            }
            case 3: {
                const int position = 1 + static_cast<int>(random() % (size + 1));
                ASSERT_EQ(list.Remove(position), position <= size);
                if (position <= size) reference.erase(reference.begin() + position - 1);
                break;
            }
            case 4: {
                // The last one, as an undone append takes it away.
                ASSERT_EQ(list.Remove(size), size > 0);
                if (size > 0) reference.pop_back();
                break;
            }
            case 5: {
                const int position = referencePosition(reference, key);
                ASSERT_EQ(list.Remove(key), position != 0);
                if (position) reference.erase(reference.begin() + position - 1);
                break;
            }
            default: {
                if (size < 2) break;
                const int from = 1 + static_cast<int>(random() % size);
                const int to = 1 + static_cast<int>(random() % size);
                list.Move(from, to);
                const auto moved = reference[from - 1];
                reference.erase(reference.begin() + from - 1);
                reference.insert(reference.begin() + to - 1, moved);
                break;
            }
            }
            expectSame(list, reference, keyRange + 3, numbered);
            if (HasFatalFailure()) return;
        }
        list.Clear();
        EXPECT_EQ(list.indexOf(QStringLiteral("k1")), 0);
    }
}

// Taking the last element away keeps the others findable, from a long list down to an
// empty one.
TEST(KeyedListTest, ListEmptiedFromItsEndKeepsTheRestFindable)
{
    KeyedList<int> list;
    Reference reference;
    for (int k = 0; k < 700; ++k) {
        list.Add(QStringLiteral("k%1").arg(k), k);
        reference.emplace_back(QStringLiteral("k%1").arg(k), k);
    }
    while (!reference.empty()) {
        ASSERT_TRUE(list.Remove(list.Count()));
        reference.pop_back();
        expectSame(list, reference, 703);
        if (HasFatalFailure()) return;
    }
}
