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
        {"Сумська область.", "Сумська область.", "Сумська область. район"},
        {"Сумська Обл.", "Сумська Обл.", "Сумська Обл. район"},
        {"Роменський р-н", "Роменський р-н область", "Роменський р-н"},
        {"Роменський р–н", "Роменський р–н область", "Роменський р–н"},
        {"Роменський р.", "Роменський р. область", "Роменський р."},
        {"Роменський район.", "Роменський район. область", "Роменський район."},
        {"Сумська область", "Сумська область", "Сумська область район"},
        {"Роменський район", "Роменський район область", "Роменський район"},
        {"Районний", "Районний область", "Районний район"},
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
        // Whatever parts the words, and a comma parting places: the word goes after the
        // place that takes it, and nothing else changes.
        {"Сумська\u00A0обл.", "Сумська\u00A0обл.", "Сумська\u00A0обл. район"},
        {"\u00A0Роменський\u202Fр-н\u2009", "Роменський\u202Fр-н область", "Роменський\u202Fр-н"},
        {"Сумська\tобласть", "Сумська\tобласть", "Сумська\tобласть район"},
        {"м.\u00A0Бровари", "м.\u00A0Бровари", "м.\u00A0Бровари"},
        {"Сумська,", "Сумська область,", "Сумська район,"},
        {"Сумська обл.,Роменський", "Сумська обл.,Роменський", "Сумська обл.,Роменський район"},
        {"Сумська, Роменський р-н", "Сумська область, Роменський р-н", "Сумська, Роменський р-н"},
        {"Роменський р-н, Сумська", "Роменський р-н, Сумська область", "Роменський р-н, Сумська"},
        {"Роменський р-н, Недригайлівський р-н", "Роменський р-н, Недригайлівський р-н",
         "Роменський р-н, Недригайлівський р-н"},
        {"Сумська\u201AРоменський р-н", "Сумська область\u201AРоменський р-н", "Сумська\u201AРоменський р-н"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(PlaceWords::withWord(name, PlaceWords::Region).toStdString(), c.asRegion);
        EXPECT_EQ(PlaceWords::withWord(name, PlaceWords::District).toStdString(), c.asDistrict);
    }
}

// A document prints the word once, after the name, in its own form (the card's "обл."),
// whatever spelling the name held; an abbreviation stays where the document writes the
// word in full, and a stray period after a full word goes.
TEST(PlaceWordsTest, ADocumentPrintsTheWordOnceInItsOwnForm)
{
    const struct {
        const char* name;
        const char* word;
        const char* inFull;
        const char* onTheCard;  // the region's word abbreviated
    } cases[] = {
        {"Сумська", "область", "Сумська область", "Сумська обл."},
        {" Сумська область ", "область", "Сумська область", "Сумська обл."},
        {"Сумська область.", "область", "Сумська область", "Сумська обл."},
        {"Сумська  обл", "область", "Сумська обл", "Сумська обл."},
        {"Сумська обл.", "область", "Сумська обл.", "Сумська обл."},
        {"область Сумська", "область", "Сумська область", "Сумська обл."},
        {"м. Київ", "область", "м. Київ", "м. Київ"},
        {"Севастополь", "область", "Севастополь", "Севастополь"},
        {"АР Крим", "область", "АР Крим", "АР Крим"},
        {"Роменський район.", "район", "Роменський район", "Роменський район"},
        {"Роменський р–н", "район", "Роменський р–н", "Роменський р–н"},
        {"Роменський р.", "район", "Роменський р.", "Роменський р."},
        {" м.Бровари ", "район", "м.Бровари", "м.Бровари"},
        {"  ", "район", "", ""},
        // Each place of several once, in its own words, whatever parts them; a blank one
        // (a comma at the end, two commas) is none.
        {"Сумська\u00A0обл.", "область", "Сумська обл.", "Сумська обл."},
        {"Сумська\u202Fобласть\u2009", "область", "Сумська область", "Сумська обл."},
        {"Сумська обл.,", "область", "Сумська обл.", "Сумська обл."},
        {"Сумська обл.\u201A", "область", "Сумська обл.", "Сумська обл."},
        {"Сумська,, ", "область", "Сумська область", "Сумська обл."},
        {"Сумська обл., Роменський р-н", "область", "Сумська обл.|Роменський р-н", "Сумська обл.|Роменський р-н"},
        {"Сумська область,Роменський район", "область", "Сумська область|Роменський район",
         "Сумська обл.|Роменський район"},
        {"Сумська, Роменський р-н", "область", "Сумська область|Роменський р-н", "Сумська обл.|Роменський р-н"},
        {"Сумська обл., Роменський", "район", "Сумська обл.|Роменський район", "Сумська обл.|Роменський район"},
        {"м. Київ, Голосіївський", "район", "м. Київ|Голосіївський", "м. Київ|Голосіївський"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        const QString word = QString::fromUtf8(c.word);
        const QString cardWord = word == PlaceWords::Region ? QStringLiteral("обл.") : word;
        EXPECT_EQ(PlaceWords::printed(name, word, word).join(u'|').toStdString(), c.inFull);
        EXPECT_EQ(PlaceWords::printed(name, word, cardWord).join(u'|').toStdString(), c.onTheCard);
    }
}

// The editors and the exchange records take the word away only where it goes back as it
// stood, so what a file wrote is written again as it was.
TEST(PlaceWordsTest, TheWordIsTakenAwayOnlyWhereItGoesBackAsItStood)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Сумська область", "Сумська"},
        {" Роменський район ", "Роменський"},
        {"Сумська область.", "Сумська область."},
        {"Сумська обл.", "Сумська обл."},
        {"Роменський р–н", "Роменський р–н"},
        {"область Сумська", "область Сумська"},
        {"м. Київ", "м. Київ"},
        {"область", "область"},
        {"", ""},
        {"Сумська\u00A0область", "Сумська\u00A0область"},
        {"Сумська область,", "Сумська,"},
        {"Роменський район ,", "Роменський ,"},
        {"Сумська область, Роменський р-н", "Сумська, Роменський р-н"},
        {"Сумська обл., Роменський район", "Сумська обл., Роменський"},
        {"Сумська обл., Роменський р-н", "Сумська обл., Роменський р-н"},
    };
    for (const auto& [name, shown] : cases) {
        const QString given = QString::fromUtf8(name);
        const QString word = given.contains(PlaceWords::District) ? PlaceWords::District : PlaceWords::Region;
        EXPECT_EQ(PlaceWords::withoutWord(given, word).toStdString(), shown) << name;
    }
}

TEST(PlaceWordsTest, TheCityAPlaceNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"м. Київ", "київ"},        {"м.Київ", "київ"},           {" м  Київ ", "київ"},   {"місто Київ", "київ"},
        {"Київ", "київ"},           {"м. Біла Церква", "біла церква"}, {"Севастополь", "севастополь"},
        {"Київська", ""},           {"Мала Виска", ""},           {"с. Орлине", ""},       {"", ""},
    };
    for (const auto& [place, city] : cases)
        EXPECT_EQ(PlaceWords::cityNamed(QString::fromUtf8(place)).toStdString(), city) << place;
}

// Two texts name one place however each spells it, and two places however alike.
TEST(PlaceWordsTest, OnePlaceHoweverSpelt)
{
    const struct {
        const char* one;
        const char* other;
        bool same;
    } cases[] = {
        {"Роменський р-н", "роменський\u00A0район.", true},
        {"Сумська обл", "Сумська\tобласть", true},
        {"м. Київ", "Київ", true},
        {"м.Біла Церква", "Біла  Церква", true},
        {"с. Засулля", "С.\u202FЗасулля", true},
        {"Сумська область", "Сумська район", false},
        {"Київська", "м. Київ", false},
        {"с. Київ", "м. Київ", false},
        {"Роменський р-н", "Роменський", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceWords::identity(QString::fromUtf8(c.one)) == PlaceWords::identity(QString::fromUtf8(c.other)),
                  c.same)
            << c.one << " / " << c.other;
}

}  // namespace
