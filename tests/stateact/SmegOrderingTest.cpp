#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "cad/stateact/SmegOrdering.h"
#include "support/FreshApp.h"

namespace {

using mdlGAkt::LiteraNum;
using mdlGAkt::ReorderByIndex;
using mdlGAkt::SortIndex;

struct SortCase {
    std::vector<int> values;
    std::vector<int> sorted;
    std::vector<int> perm;
};

TEST(SortIndexTest, SortsAndLeavesTheFormerPositions)
{
    const std::vector<SortCase> cases = {
        {{7, 2, 5}, {2, 5, 7}, {2, 3, 1}},
        // Among equal smallest values the entry being filled keeps its own.
        {{3, 3, 1}, {1, 3, 3}, {3, 2, 1}},
        {{4, 4, 4}, {4, 4, 4}, {1, 2, 3}},
        {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
        {{9998, 1}, {1, 9998}, {2, 1}},
        {{5}, {5}, {1}},
        {{}, {}, {}},
    };
    for (const SortCase& c : cases) {
        std::vector<int> values = c.values, perm = {42};
        SortIndex(values, perm);
        EXPECT_EQ(values, c.sorted);
        EXPECT_EQ(perm, c.perm);
    }
}

TEST(ReorderByIndexTest, FollowsTheStartsSorted)
{
    std::vector<int> starts = {7, 2, 5}, neighbours = {4, 9, 3}, perm;
    SortIndex(starts, perm);
    ReorderByIndex(neighbours, perm);
    EXPECT_EQ(neighbours, (std::vector<int>{9, 3, 4}));

    std::vector<QString> texts = {QStringLiteral("a"), QStringLiteral("b")};
    ReorderByIndex(texts, std::vector<int>{2, 2});
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("b"), QStringLiteral("b")}));
}

TEST(ReorderByIndexTest, APositionOutsideTheListFails)
{
    std::vector<int> list = {1, 2};
    EXPECT_THROW(ReorderByIndex(list, std::vector<int>{3, 1}), std::out_of_range);
    EXPECT_THROW(ReorderByIndex(list, std::vector<int>{1}), std::out_of_range);
}

class LiteraNumTest : public FreshApp {};

TEST_F(LiteraNumTest, GivesThePositionInTheAlphabetOrZero)
{
    const std::vector<std::pair<QString, int>> cases = {
        {QStringLiteral("А"), 1},  {QStringLiteral(" Б  "), 2}, {QStringLiteral("Є"), 7}, {QStringLiteral("Ї"), 12},
        {QStringLiteral("Щ"), 28}, {QStringLiteral("Я"), 30},   {QStringLiteral("Ґ"), 0}, {QStringLiteral("Й"), 0},
        {QStringLiteral("а"), 0},  {QStringLiteral("A"), 0},    {QStringLiteral(""), 0},  {QStringLiteral("АБ"), 0},
    };
    for (const auto& [letter, position] : cases) EXPECT_EQ(LiteraNum(letter), position) << letter.toStdString();
}

}  // namespace
