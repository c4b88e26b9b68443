#include <gtest/gtest.h>

#include "platform/text/NamedItems.h"

namespace {

QStringList numbered(int count)
{
    QStringList items;
    for (int k = 1; k <= count; ++k) items << QStringLiteral("D_%1").arg(k, 5, 10, QLatin1Char('0'));
    return items;
}

// A message about thousands of objects names the first ten and counts the rest, so that
// its box fits the screen.
TEST(NamedItemsTest, NamesTheFirstTenAndCountsTheRest)
{
    struct Case {
        int count;
        const char* expected;
    };
    const Case cases[] = {
        {0, ""},
        {1, "D_00001"},
        {10, "D_00001, D_00002, D_00003, D_00004, D_00005, D_00006, D_00007, D_00008, D_00009, D_00010"},
        {5000, "D_00001, D_00002, D_00003, D_00004, D_00005, D_00006, D_00007, D_00008, D_00009, D_00010 и ещё 4990"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamedItems::listed(numbered(c.count)), QString::fromUtf8(c.expected)) << c.count;
}

}  // namespace
