#include <gtest/gtest.h>

#include <vector>

#include "card/CardFixture.h"
#include "office/CardAreaSums.h"
#include "office/RegCardState.h"

namespace {

struct LandUse {
    const char* code;
    double area;
};

struct FixedGroupsCase {
    const char* name;
    std::vector<LandUse> landUses;
    mdlRegCard::AreaSums expected;
};

class CardAreaSumsTest : public CardFixture {
protected:
    void addLandUses(const std::vector<LandUse>& landUses)
    {
        for (const LandUse& landUse : landUses) addLandUse(QString::fromUtf8(landUse.code), landUse.area);
    }
    static void expectSums(const mdlRegCard::AreaSums& sums, const mdlRegCard::AreaSums& expected)
    {
        for (std::size_t group = 0; group < sums.size(); ++group)
            EXPECT_DOUBLE_EQ(sums[group], expected[group]) << "group " << group + 1;
    }
};

TEST_F(CardAreaSumsTest, FixedGroupsGoByTheCodeAsStored)
{
    const FixedGroupsCase cases[] = {
        {"5 and 05 in group 2", {{"5", 1}, {"05", 2}}, {3, 3, 0, 0, 0}},
        {"a leading blank is another code", {{" 05", 4}}, {0, 0, 0, 0, 4}},
        {"no code is another code", {{"", 0.5}}, {0, 0, 0, 0, 0.5}},
        {"groups 3 and 4, group 5 outside the total",
         {{"07", 1}, {"8", 2}, {"10", 4}, {"12", 8}, {"13", 16}, {"01", 32}},
         {31, 0, 7, 24, 32}},
    };
    for (const FixedGroupsCase& c : cases) {
        SCOPED_TRACE(c.name);
        parcel->ColUgodie.Clear();
        addLandUses(c.landUses);
        mdlRegCard::AreaSums sums{9, 9, 9, 9, 9};
        mdlRegCard::CardUgodSum(sums);
        expectSums(sums, c.expected);
    }
}

// The card groups a land use as the land-use editor titles it and the quarter's summary
// counts it: the land-code classifier's codes too, whether an IN4 file stores them as the
// code or an XML file as the KVZU code alone.
TEST_F(CardAreaSumsTest, FixedGroupsKnowTheClassifiersCodes)
{
    addLandUses({{"001.01", 1}, {"002.03", 2}, {"002.02", 4}, {"006.04", 8}, {"001.01 ", 16}});
    const auto fromXml = [this](const char* kvzu, double area) {
        addLandUse(QString(), area)->CN_KodUgKVZU = QString::fromUtf8(kvzu);
    };
    fromXml("001.01", 32);
    fromXml("002.03", 64);
    fromXml("002.02", 128);
    fromXml("003.01", 256);
    mdlRegCard::AreaSums sums{};
    mdlRegCard::CardUgodSum(sums);
    expectSums(sums, {231, 33, 66, 132, 280});
}

TEST_F(CardAreaSumsTest, AKeyWithoutALandUseIsPassedOver)
{
    addLandUse("05", 1);
    addMissingLandUseKey();
    const auto last = addLandUse("12", 2);
    mdlRegCard::AreaSums sums{};
    mdlRegCard::CardUgodSum(sums);
    expectSums(sums, {3, 1, 0, 2, 0});
    EXPECT_EQ(regCard().cardUgodie, last);

    app().settings.DefUgod[0] = QStringLiteral("05,12:Усі");
    mdlRegCard::TemplUgodSum(sums);
    expectSums(sums, {3, 0, 0, 0, 0});
}

TEST_F(CardAreaSumsTest, NoCurrentProjectGivesZeros)
{
    addLandUse("05", 1);
    app().curProj.reset();
    mdlRegCard::AreaSums sums{9, 9, 9, 9, 9};
    mdlRegCard::CardUgodSum(sums);
    expectSums(sums, {0, 0, 0, 0, 0});
    sums = {9, 9, 9, 9, 9};
    mdlRegCard::TemplUgodSum(sums);
    expectSums(sums, {0, 0, 0, 0, 0});
}

TEST_F(CardAreaSumsTest, ConfiguredGroupsCountEveryListedCode)
{
    app().settings.DefUgod = {QStringLiteral("01, 02:Рілля і перелоги"), QStringLiteral("01,01:Рілля двічі"),
                              QStringLiteral("   "), QStringLiteral("05"), QStringLiteral("07:Забудовані, 08")};
    addLandUses({{"01", 1}, {"02", 2}, {" 01", 4}, {"05", 8}, {"07", 16}, {"08", 32}});
    mdlRegCard::AreaSums sums{9, 9, 9, 9, 9};
    mdlRegCard::TemplUgodSum(sums);
    // " 01" is not "01"; group 3 is blank; only the codes before ":" count.
    expectSums(sums, {3, 2, 0, 8, 16});
}

}  // namespace

// A 1.3293 ha parcel of one land use with a lease, a sublease and a restriction over it: only
// the land use is summed, in the card's groups as in the template's.
TEST_F(CardAreaSumsTest, LeasesSubleasesAndRestrictionsAreNoLandUses)
{
    addLandUse("01", 1.3293)->StrOpis = mUgodie::kLandUse;
    addLandUse("", 1.3293)->StrOpis = mUgodie::kLease;
    addLandUse("", 1.0)->StrOpis = mUgodie::kSublease;
    addLandUse("", 0.3293)->StrOpis = mUgodie::kRestriction;
    addLandUse("05", 0.5);  // a kind not yet decided counts as a land use
    mdlRegCard::AreaSums sums{};
    mdlRegCard::CardUgodSum(sums);
    expectSums(sums, {0.5, 0.5, 0, 0, 1.3293});

    app().settings.DefUgod[0] = QStringLiteral("01,:Рілля та інше");
    mdlRegCard::TemplUgodSum(sums);
    expectSums(sums, {1.3293, 0, 0, 0, 0});
}
