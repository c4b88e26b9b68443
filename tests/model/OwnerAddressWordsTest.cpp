#include <gtest/gtest.h>

#include "model/mOwner.h"

namespace {

// A region and a district go to the exchange files as the file that gave them wrote
// them: a word is taken away for the member and put back only where it stood.
TEST(OwnerAddressWordsTest, ThePlaceIsWrittenAsItWasGiven)
{
    const struct {
        const char* region;
        const char* district;
        const char* regionMember;
        const char* districtMember;
    } cases[] = {
        {"Київська область", "Фастівський район", "Київська", "Фастівський"},
        {"Регіон 1", "Район 1", "Регіон 1", "Район 1"},
        {"Полтавська обл.", "Гадяцький р-н", "Полтавська обл.", "Гадяцький р-н"},
        {"Київська", "м. Біла Церква", "Київська", "м. Біла Церква"},
        {"", "", "", ""},
        {"Київська область|Регіон 1", "Район 1|-", "Київська область|Регіон 1", "Район 1|-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region);
        mOwner owner;
        owner.setOblastAsWritten(QString::fromUtf8(c.region));
        owner.setRaionAsWritten(QString::fromUtf8(c.district));
        EXPECT_EQ(owner.AU_AdressVlasn3_Oblast.toStdString(), c.regionMember);
        EXPECT_EQ(owner.AU_AdressVlasn4_Raion.toStdString(), c.districtMember);
        EXPECT_EQ(owner.oblastAsWritten().toStdString(), c.region);
        EXPECT_EQ(owner.raionAsWritten().toStdString(), c.district);
    }
}

// An owner the editors or an import fill names its places with their words, as before.
TEST(OwnerAddressWordsTest, AnOwnerMadeHereNamesThePlaceWithItsWord)
{
    mOwner owner;
    owner.AU_AdressVlasn3_Oblast = QStringLiteral("Київська");
    owner.AU_AdressVlasn4_Raion = QStringLiteral("Броварський");
    EXPECT_EQ(owner.oblastAsWritten(), QStringLiteral("Київська область"));
    EXPECT_EQ(owner.raionAsWritten(), QStringLiteral("Броварський район"));
}

}  // namespace
