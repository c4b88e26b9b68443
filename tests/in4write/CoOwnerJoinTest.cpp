#include <gtest/gtest.h>

#include "formats/in4/CoOwnerJoin.h"

namespace {

using Owner = CoOwnerJoin::Owner;
using Owners = std::vector<std::optional<Owner>>;

Owner person(const QString& name, const QString& share)
{
    Owner owner;
    owner.name = name;
    owner.share = share;
    return owner;
}

TEST(CoOwnerJoinTest, JoinsWholeValuesAndEveryPartInOwnerOrder)
{
    Owner first = person(QStringLiteral("Іванов \"Старший\""), QStringLiteral("1/2"));
    first.address = {QStringLiteral("804"), QStringLiteral("07400"), QStringLiteral("Київська"), QStringLiteral("м. Бровари"),
                     QString(), QStringLiteral("Шевченка"), QStringLiteral("5"), QString(), QStringLiteral("12")};
    first.privilege[0] = QStringLiteral("1");
    first.passport = {QStringLiteral("804"), QStringLiteral("паспорт"), QStringLiteral("СН 123456")};
    first.category = QStringLiteral("K1");
    Owner second = person(QStringLiteral("Петрова"), QStringLiteral("1/2"));
    second.address[2] = QStringLiteral("Київська область");
    second.address[3] = QStringLiteral("Броварський");
    second.category = QStringLiteral("K2");

    const CoOwnerJoin::Joined joined = CoOwnerJoin::join(Owners{first, second});
    EXPECT_EQ(joined.NM, QStringLiteral("Іванов \\\"Старший\\\"|Петрова"));
    EXPECT_EQ(joined.VP, QStringLiteral("1/2|1/2"));
    // The region and the district go as each owner writes them: no word is added.
    EXPECT_EQ(joined.AU, QStringLiteral("804|-,07400|-,Київська|Київська область,м. Бровари|Броварський,"
                                        "-|-,Шевченка|-,5|-,-|-,12|-"));
    EXPECT_EQ(joined.EV, QStringLiteral("1|-,-|-,-|-,-|-,-|-,-|-,-|-"));
    EXPECT_EQ(joined.PP, QStringLiteral("804|-,паспорт|-,СН 123456|-"));
    EXPECT_EQ(joined.KZ, QStringLiteral("K2"));
    EXPECT_EQ(joined.KF, QString());
    EXPECT_EQ(joined.KU, QString());
}

struct IdCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> ids;  // tax number, entity code per owner
    const char* kf;
    const char* ku;
};

class CoOwnerIdTest : public ::testing::TestWithParam<IdCase> {};

// Each code stays at its owner's place, "-" for an owner without one, so the reader gives
// every co-owner its own tax number and entity code.
TEST_P(CoOwnerIdTest, KeepsEveryCodeAtItsOwnersPlace)
{
    Owners owners;
    for (const auto& [tax, code] : GetParam().ids) {
        Owner owner;
        owner.taxNumber = QString::fromUtf8(tax);
        owner.entityCode = QString::fromUtf8(code);
        owners.push_back(owner);
    }
    const CoOwnerJoin::Joined joined = CoOwnerJoin::join(owners);
    EXPECT_EQ(joined.KF, QString::fromUtf8(GetParam().kf));
    EXPECT_EQ(joined.KU, QString::fromUtf8(GetParam().ku));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CoOwnerIdTest,
    ::testing::Values(IdCase{"PersonThenEntity", {{"T1", ""}, {"", "E2"}}, "T1|-", "-|E2"},
                      IdCase{"NoneThenPerson", {{"", ""}, {"T2", ""}}, "-|T2", ""},
                      IdCase{"PersonNonePerson", {{"T1", ""}, {"", ""}, {"T3", ""}}, "T1|-|T3", ""},
                      IdCase{"TwoEntities", {{"", "E1"}, {"", "E2"}}, "", "E1|E2"},
                      IdCase{"BothOnOneOwner", {{"T1", "E1"}, {"", "E2"}}, "T1|-", "E1|E2"},
                      IdCase{"Nobody", {{"", ""}, {"", ""}}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoOwnerJoinTest, CategoryIsTheLastOwnersOne)
{
    Owner k1, none, k3;
    k1.category = QStringLiteral("K1");
    k3.category = QStringLiteral("K3");
    EXPECT_EQ(CoOwnerJoin::join(Owners{k1, none, k3}).KZ, QStringLiteral("K3"));
    EXPECT_EQ(CoOwnerJoin::join(Owners{k1, k3, none}).KZ, QStringLiteral("-"));
}

TEST(CoOwnerJoinTest, AMissingOwnerAddsNothingButTheFirstPositionStaysOpen)
{
    const Owner a = person(QStringLiteral("A"), QString());
    const Owner b = person(QStringLiteral("B"), QString());
    EXPECT_EQ(CoOwnerJoin::join(Owners{std::nullopt, a, b}).NM, QStringLiteral("|A|B"));
    EXPECT_EQ(CoOwnerJoin::join(Owners{a, std::nullopt, b}).NM, QStringLiteral("A|B"));
}

TEST(CoOwnerJoinTest, BasisIsTheFirstOneAnOwnerHolds)
{
    Owner none, first, second;
    first.basis = QStringLiteral("РС,12.05.2001,XIII сесії,-");
    second.basis = QStringLiteral("5,-,12,-");
    EXPECT_EQ(CoOwnerJoin::join(Owners{none, first, second}).PZ, first.basis);
    EXPECT_EQ(CoOwnerJoin::join(Owners{std::nullopt, second, first}).PZ, second.basis);
    EXPECT_EQ(CoOwnerJoin::join(Owners{none, none}).PZ, QString()) << "the record then writes its empty form";
}

}  // namespace
