#include <QMap>
#include <gtest/gtest.h>

#include "formats/in4/CoOwnerSplit.h"
#include "formats/in4/In4LineError.h"

namespace {

using Member = CoOwnerSplit::Member;

// The value each co-owner ends with for one member (the last assignment wins).
QMap<int, QString> finalValues(const CoOwnerSplit::Plan& plan, Member member, int part = 0)
{
    QMap<int, QString> values;
    for (const auto& a : plan.assignments)
        if (a.member == member && a.part == part) values[a.coOwner] = a.value;
    return values;
}

QList<int> receivers(const CoOwnerSplit::Plan& plan, Member member)
{
    QList<int> list;
    for (const auto& a : plan.assignments)
        if (a.member == member) list << a.coOwner;
    return list;
}

TEST(CoOwnerSplit, SharesNamesSharesAndAddressPartsByPosition)
{
    CoOwnerSplit::Texts texts;
    texts.names = "Іванов І.І.|Петренко П.П.";
    texts.shares = "1/2|1/2";
    // A file that put the words after the whole joined part leaves "- область" for an
    // empty region; each co-owner's region and district keep the words their file gave.
    texts.address = "804|-,-|-,Київська область|- область,Броварський|- район,м. Бровари|-,"
                    "Шевченка|-,1|-,-|-,2|-";
    const auto plan = CoOwnerSplit::plan(texts);
    EXPECT_EQ(plan.coOwnerCount, 2);
    EXPECT_EQ(finalValues(plan, Member::Name), (QMap<int, QString>{{0, "Іванов І.І."}, {1, "Петренко П.П."}}));
    EXPECT_EQ(finalValues(plan, Member::Share), (QMap<int, QString>{{0, "1/2"}, {1, "1/2"}}));
    EXPECT_EQ(finalValues(plan, Member::Address, 0), (QMap<int, QString>{{0, "804"}, {1, ""}}));
    EXPECT_EQ(finalValues(plan, Member::Address, 2), (QMap<int, QString>{{0, "Київська область"}, {1, ""}}));
    EXPECT_EQ(finalValues(plan, Member::Address, 3), (QMap<int, QString>{{0, "Броварський"}, {1, ""}}));
    EXPECT_EQ(finalValues(plan, Member::Address, 8), (QMap<int, QString>{{0, "2"}, {1, ""}}));
}

TEST(CoOwnerSplit, TaxNumbersMakeNaturalPersonsWithTheRecordsCategory)
{
    CoOwnerSplit::Texts texts;
    texts.names = "А|Б|В";
    texts.taxNumbers = "1234567890|-|0987654321";
    texts.category = "100";
    const auto plan = CoOwnerSplit::plan(texts);
    EXPECT_EQ(finalValues(plan, Member::TaxNumber), (QMap<int, QString>{{0, "1234567890"}, {1, ""}, {2, "0987654321"}}));
    EXPECT_EQ(finalValues(plan, Member::Category), (QMap<int, QString>{{0, "100"}, {1, "100"}, {2, "100"}}));
    EXPECT_EQ(receivers(plan, Member::Category), (QList<int>{0, 1, 2, 2}));
}

TEST(CoOwnerSplit, WithoutTaxNumbersOnlyTheLastHandledGetsTheCategory)
{
    CoOwnerSplit::Texts texts;
    texts.names = "ТОВ \\\"Поле\\\"|Петренко";
    texts.legalCodes = "12345678|87654321";
    texts.category = "200";
    const auto plan = CoOwnerSplit::plan(texts);
    EXPECT_EQ(finalValues(plan, Member::Name), (QMap<int, QString>{{0, "ТОВ \"Поле\""}, {1, "Петренко"}}));
    EXPECT_EQ(finalValues(plan, Member::LegalCode), (QMap<int, QString>{{0, "12345678"}, {1, "87654321"}}));
    EXPECT_EQ(receivers(plan, Member::Category), QList<int>{1});
}

TEST(CoOwnerSplit, CategoryDashGivesEmptyAndNamesAreNotCleaned)
{
    CoOwnerSplit::Texts texts;
    texts.names = "-|";
    texts.taxNumbers = "1|2";
    texts.category = "-";
    const auto plan = CoOwnerSplit::plan(texts);
    EXPECT_EQ(finalValues(plan, Member::Name), (QMap<int, QString>{{0, "-"}, {1, ""}}));
    EXPECT_EQ(finalValues(plan, Member::Category), (QMap<int, QString>{{0, ""}, {1, ""}}));
}

// Files write "| " between co-owners: the blank belongs to no value.
TEST(CoOwnerSplit, ABlankAfterTheBarIsNoPartOfTheValue)
{
    CoOwnerSplit::Texts texts;
    texts.names = "Петренко Валентин Сергійович| Василенко Любов Іванівна";
    texts.shares = "35%| 65%";
    texts.taxNumbers = "1234567890| 2345678901";
    texts.passport = "804| 804,ПВ| ПВ,СН 123456| СК 654321";
    const auto plan = CoOwnerSplit::plan(texts);
    EXPECT_EQ(finalValues(plan, Member::Name),
              (QMap<int, QString>{{0, "Петренко Валентин Сергійович"}, {1, "Василенко Любов Іванівна"}}));
    EXPECT_EQ(finalValues(plan, Member::Share), (QMap<int, QString>{{0, "35%"}, {1, "65%"}}));
    EXPECT_EQ(finalValues(plan, Member::TaxNumber), (QMap<int, QString>{{0, "1234567890"}, {1, "2345678901"}}));
    EXPECT_EQ(finalValues(plan, Member::Passport, 2), (QMap<int, QString>{{0, "СН 123456"}, {1, "СК 654321"}}));
}

TEST(CoOwnerSplit, FieldsWithoutTheirPartCountStayJoined)
{
    CoOwnerSplit::Texts texts;
    texts.names = "А|Б";
    texts.address = "1|2,3|4";             // two parts, not nine
    texts.privilege = "a|b,-,-,-,-,-,-,x";  // eight parts, not seven
    texts.passport = "";
    const auto plan = CoOwnerSplit::plan(texts);
    EXPECT_TRUE(receivers(plan, Member::Address).isEmpty());
    EXPECT_TRUE(receivers(plan, Member::Privilege).isEmpty());
    EXPECT_TRUE(receivers(plan, Member::Passport).isEmpty());
}

TEST(CoOwnerSplit, PassportAndPrivilegePartsAreShared)
{
    CoOwnerSplit::Texts texts;
    texts.names = "А|Б";
    texts.passport = "804|804,1|-,АА123|-";
    texts.privilege = "1|-,-,-,-,-,-,01.01.2020|-";
    const auto plan = CoOwnerSplit::plan(texts);
    EXPECT_EQ(finalValues(plan, Member::Passport, 2), (QMap<int, QString>{{0, "АА123"}, {1, ""}}));
    EXPECT_EQ(finalValues(plan, Member::Privilege, 0), (QMap<int, QString>{{0, "1"}, {1, ""}}));
    EXPECT_EQ(finalValues(plan, Member::Privilege, 6), (QMap<int, QString>{{0, "01.01.2020"}, {1, ""}}));
}

TEST(CoOwnerSplit, MoreValuesThanNamesCannotBeShared)
{
    CoOwnerSplit::Texts texts;
    texts.names = "А|Б";
    texts.shares = "1/3|1/3|1/3";
    EXPECT_THROW(CoOwnerSplit::plan(texts), In4LineError);
}

}  // namespace
