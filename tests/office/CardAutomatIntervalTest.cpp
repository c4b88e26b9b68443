#include <gtest/gtest.h>

#include "office/CardAutomatInterval.h"

namespace {

TEST(CardAutomatInterval, TypedIntervalsGiveTheDocumentPositions)
{
    using Positions = std::vector<int>;
    struct Case {
        const char16_t* typed;
        int documents;
        Positions positions;
    };
    const Case cases[] = {
        {u"1, 3-5, 10-", 12, {1, 3, 4, 5, 10, 11, 12}},
        {u"5,2", 12, {5, 2}},
        {u"4-2", 12, {}},
        {u"2-2", 12, {2}},
        {u"2-", 3, {2, 3}},
        {u"7", 12, {7}},
        {u"3,3", 12, {3, 3}},
        // Positions beyond the documents go on to the card filler, which stops there.
        {u"11-14", 12, {11, 12, 13, 14}},
        {u"0", 12, {0}},
        {u"5-", 3, {}},
        // Pieces that are no numbers, empty or with two dashes add nothing.
        {u"два", 12, {}},
        {u"1,x,3", 12, {1, 3}},
        {u"-3", 12, {}},
        {u"2-x", 12, {}},
        {u"1-2-3", 12, {}},
        {u"1,,2,", 12, {1, 2}},
        {u"2.5", 12, {}},
        // Parts beyond 16 bits add nothing rather than a cut range.
        {u"40000", 12, {}},
        {u"1-40000,2", 12, {2}},
    };
    for (const Case& c : cases) {
        const auto positions = CardAutomatInterval::positions(QString::fromUtf16(c.typed), c.documents);
        ASSERT_TRUE(positions.has_value()) << QString::fromUtf16(c.typed).toStdString();
        EXPECT_EQ(*positions, c.positions) << QString::fromUtf16(c.typed).toStdString();
    }
}

TEST(CardAutomatInterval, ABlankIntervalPrintsNothing)
{
    for (const QString& typed : {QString(), QStringLiteral("   "), QStringLiteral("\t ")})
        EXPECT_EQ(CardAutomatInterval::positions(typed, 12), std::nullopt);
}

}  // namespace
