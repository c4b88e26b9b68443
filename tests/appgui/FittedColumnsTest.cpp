#include <gtest/gtest.h>

#include "platform/ui/gui/FittedColumns.h"

namespace {

using Widths = std::vector<int>;

TEST(FittedColumnsTest, ColumnsLayOutToTheWidthTheViewHas)
{
    const Widths designed = {50, 70, 90, 100, 100};
    const Widths least = {40, 60, 60, 80, 120};  // the last needs more than designed: it wants 120
    const struct {
        int available;
        Widths expected;
    } cases[] = {
        {500, {50, 70, 90, 100, 120}},  // room for what each column wants
        {430, {50, 70, 90, 100, 120}},
        {395, {45, 65, 75, 90, 120}},   // 35 beyond the least shared as each lacks (10, 10, 30, 20, 0)
        {360, {40, 60, 60, 80, 120}},   // the least widths exactly
        {200, {40, 60, 60, 80, 120}},   // less: still the least widths, and the view scrolls
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.available);
        EXPECT_EQ(FittedColumns::widths(designed, least, c.available), c.expected);
    }
}

}  // namespace
