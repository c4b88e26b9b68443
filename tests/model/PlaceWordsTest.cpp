#include <gtest/gtest.h>

#include "model/PlaceWords.h"

namespace {

// Only an oblast and a district take their kind's word, and once: a name that says its
// kind, a city, Kyiv and Sevastopol by their names and the autonomous republic take none.
TEST(PlaceWordsTest, OnlyAnOblastAndADistrictTakeTheirWordOnce)
{
    const struct {
        const char* name;
        const char* asRegion;
        const char* asDistrict;
    } cases[] = {
        {"Сумська", "Сумська область", "Сумська район"},
        {" Роменський ", "Роменський область", "Роменський район"},
        {"Сумська обл.", "Сумська обл.", "Сумська обл. район"},
        {"Сумська обл", "Сумська обл", "Сумська обл район"},
        {"Роменський р-н", "Роменський р-н область", "Роменський р-н"},
        {"Сумська область", "Сумська область", "Сумська область район"},
        {"Роменський район", "Роменський район область", "Роменський район"},
        {"Київська", "Київська область", "Київська район"},
        {"Києво-Святошинський", "Києво-Святошинський область", "Києво-Святошинський район"},
        {"м. Київ", "м. Київ", "м. Київ"},
        {"м.Київ", "м.Київ", "м.Київ"},
        {"Київ", "Київ", "Київ"},
        {"місто Київ", "місто Київ", "місто Київ"},
        {"м. Севастополь", "м. Севастополь", "м. Севастополь"},
        {"м.Севастополь", "м.Севастополь", "м.Севастополь"},
        {"Севастополь", "Севастополь", "Севастополь"},
        {"Автономна Республіка Крим", "Автономна Республіка Крим", "Автономна Республіка Крим"},
        {"АР Крим", "АР Крим", "АР Крим"},
        {"АРК", "АРК", "АРК"},
        {"м Бровари", "м Бровари", "м Бровари"},
        {"м.Бровари", "м.Бровари", "м.Бровари"},
        {"", "", ""},
        {"  ", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(PlaceWords::withWord(name, PlaceWords::Region).toStdString(), c.asRegion);
        EXPECT_EQ(PlaceWords::withWord(name, PlaceWords::District).toStdString(), c.asDistrict);
    }
}

// A printed text keeps the name as stored and may write the word its own way.
TEST(PlaceWordsTest, APrintedNameKeepsItsBlanksAndTakesTheWrittenForm)
{
    using PlaceWords::asGivenWithWord;
    EXPECT_EQ(asGivenWithWord(QStringLiteral("Сумська"), PlaceWords::Region, QStringLiteral("обл.")),
              QStringLiteral("Сумська обл."));
    EXPECT_EQ(asGivenWithWord(QStringLiteral("Сумська область"), PlaceWords::Region, QStringLiteral("обл.")),
              QStringLiteral("Сумська область"));
    EXPECT_EQ(asGivenWithWord(QStringLiteral(" м. Бровари"), PlaceWords::District, PlaceWords::District),
              QStringLiteral(" м. Бровари"));
    EXPECT_EQ(asGivenWithWord(QStringLiteral("Роменський "), PlaceWords::District, PlaceWords::District),
              QStringLiteral("Роменський  район"));
    EXPECT_EQ(asGivenWithWord(QStringLiteral(" "), PlaceWords::District, PlaceWords::District), QStringLiteral(" "));
}

}  // namespace
