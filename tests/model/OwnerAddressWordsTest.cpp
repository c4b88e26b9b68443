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
        {"Сумська область.", "Роменський район.", "Сумська область.", "Роменський район."},
        {"Сумська обл", "Роменський р–н", "Сумська обл", "Роменський р–н"},
        {"Сумська область", "Роменський р.", "Сумська", "Роменський р."},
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

// An owner the editors or an import fill names its places with their words, as before,
// but a place the user typed with its kind already ("обл.", "р-н", a city) takes no
// second word.
TEST(OwnerAddressWordsTest, AnOwnerMadeHereNamesThePlaceWithItsWordOnce)
{
    const struct {
        const char* region;
        const char* district;
        const char* writtenRegion;
        const char* writtenDistrict;
    } cases[] = {
        {"Київська", "Броварський", "Київська область", "Броварський район"},
        {"Сумська обл.", "Роменський р-н", "Сумська обл.", "Роменський р-н"},
        {"Сумська область.", "Роменський р–н", "Сумська область.", "Роменський р–н"},
        {"Сумська обл", "Роменський р.", "Сумська обл", "Роменський р."},
        {"м. Київ", "м.Бровари", "м. Київ", "м.Бровари"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region);
        mOwner owner;
        owner.AU_AdressVlasn3_Oblast = QString::fromUtf8(c.region);
        owner.AU_AdressVlasn4_Raion = QString::fromUtf8(c.district);
        EXPECT_EQ(owner.oblastAsWritten().toStdString(), c.writtenRegion);
        EXPECT_EQ(owner.raionAsWritten().toStdString(), c.writtenDistrict);
    }
}

}  // namespace
