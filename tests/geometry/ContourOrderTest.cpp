/*
 * Tests the ContourOrder helpers on point-key lists and coordinates. They cover rotating a ring to
 * start at a 1-based row, inserting at a row, telling orientation, and formatting an angle as
 * degrees, minutes and seconds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/ContourOrder.h"

namespace {

TEST(ContourOrderTest, MakeFirstStartsTheRingAtTheRowAndClosesItForXml)
{
    struct Case {
        QStringList contour;
        int row;
        bool closeRing;
        QStringList expected;
    };
    // Rows count from 1. A closed input drops its closing copy on rotation, and closeRing appends
    // a copy of the new first key: {A,B,C,D,A} at row 3 gives C,D,A,B, then a final C when
    // closing. Row 1 without closing leaves the list as it was, and an open {A,B,C} at row 2 gives
    // B,C,A,B.
    const std::vector<Case> cases = {
        {{"A", "B", "C", "D", "A"}, 3, false, {"C", "D", "A", "B"}},
        {{"A", "B", "C", "D", "A"}, 3, true, {"C", "D", "A", "B", "C"}},
        {{"A", "B", "C", "D", "A"}, 1, false, {"A", "B", "C", "D", "A"}},
        {{"A", "B", "C"}, 2, true, {"B", "C", "A", "B"}},
        {{}, 1, true, {}},
    };
    for (const Case& c : cases) {
        QStringList contour = c.contour;
        const QStringList* same = &contour;
        ContourOrder::makeFirst(contour, c.row, c.closeRing);
        EXPECT_EQ(contour, c.expected) << c.contour.join(',').toStdString() << " row " << c.row;
        // makeFirst edits the caller's list in place rather than replacing it.
        EXPECT_EQ(&contour, same);
    }
}

TEST(ContourOrderTest, InsertAtPutsTheKeyOnTheRowOrAppendsIt)
{
    QStringList contour{"A", "B", "C", "D"};
    // Row 2 puts N before the second key. Row 0, and any row past the end of the list (such as 3
    // on an empty list), appends instead.
    ContourOrder::insertAt(contour, 2, "N");
    EXPECT_EQ(contour, (QStringList{"A", "N", "B", "C", "D"}));
    ContourOrder::insertAt(contour, 0, "Z");
    EXPECT_EQ(contour.last(), "Z");
    QStringList empty;
    ContourOrder::insertAt(empty, 3, "N");
    EXPECT_EQ(empty, QStringList{"N"});
}

TEST(ContourOrderTest, OrientationIgnoresClosingCopies)
{
    const std::vector<double> east{0, 0, 10, 10};
    const std::vector<double> north{0, 10, 10, 0};
    const std::vector<double> eastClosed{0, 0, 10, 10, 0, 0};
    const std::vector<double> northClosed{0, 10, 10, 0, 0, 0};
    // Taken as (east, north), the square goes (0,0), (0,10), (10,10), (10,0), which is clockwise.
    // A repeated closing vertex does not change the answer.
    EXPECT_EQ(ContourOrder::runsClockwise(east, north), true);
    EXPECT_EQ(ContourOrder::runsClockwise(eastClosed, northClosed), true);
    const std::vector<double> reversedEast{10, 10, 0, 0, 10};
    const std::vector<double> reversedNorth{0, 10, 10, 0, 0};
    EXPECT_EQ(ContourOrder::runsClockwise(reversedEast, reversedNorth), false);
    // Every vertex on one spot: nothing can be told.
    const std::vector<double> spot{5, 5, 5};
    // With no area to go by, the result is an empty optional rather than true or false.
    EXPECT_EQ(ContourOrder::runsClockwise(spot, spot), std::nullopt);
}

TEST(ContourOrderTest, AngleTextShowsDegreesMinutesAndSeconds)
{
    // The fraction of a minute becomes seconds with two decimals: 5.12' gives 05' and 0.12×60 =
    // 07.20". Likewise 59.99' gives 59' 59.40". Degrees are not padded.
    EXPECT_EQ(ContourOrder::angleText(123, 5.12), QStringLiteral("123° 05' 07.20\""));
    EXPECT_EQ(ContourOrder::angleText(0, 0), QStringLiteral("0° 00' 00.00\""));
    EXPECT_EQ(ContourOrder::angleText(359, 59.99), QStringLiteral("359° 59' 59.40\""));
}

}  // namespace
