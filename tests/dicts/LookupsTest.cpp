/*
 * Tests the model's dictionary lookups, which answer only after LoadDictionaries reads a program
 * folder's CSV and XML files into the app's ModelContext. LookupsTest writes small dictionaries of
 * its own, while ShippedLookupsTest points the program folder at the dictionaries installed beside
 * the test binary and checks them whole. The lookups map KOATUU codes to region, district,
 * settlement and council names by their leading digits, map passport types and grounds both ways,
 * and map document keys to titles. Start-up reaches the loading through a hook that
 * DictionariesBinder installs.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <optional>
#include <tuple>

#include "DictionaryFolder.h"
#include "editors/gui/DictionariesBinder.h"
#include "model/mdlPreobr.h"
#include "office/CaseForms.h"
#include "platform/text/CsvDictionaryFile.h"

namespace {

using namespace mdlPreobr;

class LookupsTest : public DictionaryFolder {
protected:
    void writeAll()
    {
        // The files below hold repeats on purpose: TipPasport.csv a blank row, a one-cell row and
        // a repeated description; PidstNad.csv a repeated code and a repeated description.
        csv("Regions.csv", {"Name;REG_CODE", "Київська;32", "Вінницька;05"});
        csv("Raions2.csv", {"Name;TER_CODE_Koatu", "Макарівський;32227", "м. Біла Церква;32101"});
        csv("KOATU2.csv", {"Opis;Kod_koat", "Мотижинська/с.Мотижин;32227843"});
        csv("TipPasport.csv", {"Opis;Kod_tippasp;Note", "Паспорт громадянина України;1;x", "", "Посвідка;3;x",
                               "Паспорт громадянина України;9;x", "короткий"});
        csv("PidstNad.csv", {"Opis;Kod_pidstav", "Рішення сільської ради;11", "Інше;11", "Рішення селищної ради;12",
                             "Рішення сільської ради;07"});
        xml("DocumentListDictionary.xml",
            "<XmlDictionary><Items><XmlDictionaryItem><Title>Пояснювальна записка</Title><Key>001</Key>"
            "</XmlDictionaryItem><XmlDictionaryItem><Title>Технічне завдання</Title><Key>002</Key></XmlDictionaryItem>"
            "</Items></XmlDictionary>");
    }
};

TEST_F(LookupsTest, LoadedDictionariesAnswerByTheLeadingCharactersOfACode)
{
    writeAll();
    LoadDictionaries(app());
    const ModelContext& c = app();
    // The region, the district and the settlement are looked up by the first 2, 5 and 8
    // characters: 3222784301 gives 32, 32227 and 32227843.
    EXPECT_EQ(GetRegionName(c, "3222784301"), "Київська");
    EXPECT_EQ(GetRaionName(c, "3222784301"), "Макарівський");
    EXPECT_EQ(GetKoatuName(c, "3222784301"), "Мотижинська/с.Мотижин");
    EXPECT_EQ(GetRaionName(c, "32"), "") << "a short code is looked up whole";
    EXPECT_EQ(GetRegionName(c, "3"), "");
    EXPECT_EQ(GetDocumentTitle(c, "002"), "Технічне завдання");
    EXPECT_EQ(GetDocumentTitle(c, "003"), "");
}

TEST_F(LookupsTest, PassportTypesGoBothWaysAndIgnoreLetterCase)
{
    writeAll();
    LoadDictionaries(app());
    const ModelContext& c = app();
    // Code to name is exact, while name to code ignores letter case and gives the first row's
    // code, 1 rather than 9.
    EXPECT_EQ(GetTipPasportName(c, "1"), "Паспорт громадянина України");
    EXPECT_EQ(GetTipPasportName(c, "7"), "");
    EXPECT_EQ(GetTipPasportName(c, "3"), "Посвідка") << "a lookup after a miss works; blank and short rows are passed";
    EXPECT_EQ(GetTipPasportKod(c, "ПАСПОРТ громадянина україни"), "1") << "the first row of a description wins";
    EXPECT_EQ(GetTipPasportKod(c, "Паспорт"), "");
}

TEST_F(LookupsTest, TheFirstRowOfACodeWinsAndDescriptionsLeadBackToTheFirstCode)
{
    writeAll();
    LoadDictionaries(app());
    // For code 11 the first row wins over "Інше"; the description that also stands on 07 leads
    // back to 11, its first row's code.
    EXPECT_EQ(GetPidstavaName(app(), "11"), "Рішення сільської ради");
    EXPECT_EQ(GetPidstavaKod(app(), "Рішення сільської ради"), "11");
    EXPECT_EQ(GetPidstavaKod(app(), "рішення сільської ради"), "") << "descriptions are compared exactly";
    EXPECT_EQ(GetPidstavaKod(app(), ""), "");
}

TEST_F(LookupsTest, MissingFilesLeaveTheirLookupsEmptyAndTheOthersLoad)
{
    // Only the district file exists here, so regions and document titles stay empty while
    // districts load.
    csv("Raions2.csv", {"Name;TER_CODE_Koatu", "Макарівський;32227"});
    LoadDictionaries(app());
    EXPECT_EQ(GetRegionName(app(), "3222784301"), "");
    EXPECT_EQ(GetRaionName(app(), "3222784301"), "Макарівський");
    EXPECT_TRUE(app().documentTitles.isEmpty());
}

TEST_F(LookupsTest, NothingIsFoundBeforeLoading)
{
    writeAll();
    // Without LoadDictionaries the files on disk are not consulted at all.
    EXPECT_EQ(GetRegionName(app(), "3222784301"), "");
    EXPECT_EQ(GetTipPasportKod(app(), "Посвідка"), "");
}

TEST_F(LookupsTest, TheStartLoadsThemThroughItsHookUnlessOneIsSet)
{
    writeAll();
    // The first install sets the loader as the hook; the second leaves a hook already set in
    // place, as the recording lambda shows.
    DictionariesBinder::install();
    ASSERT_TRUE(app().hooks.loadDictionaries);
    app().hooks.loadDictionaries();
    EXPECT_EQ(GetRegionName(app(), "32"), "Київська");

    bool recorded = false;
    app().hooks.loadDictionaries = [&recorded] { recorded = true; };
    DictionariesBinder::install();
    app().hooks.loadDictionaries();
    EXPECT_TRUE(recorded);
}

// The council of a code: the settlement's; the district's or the city's where the code
// stops at it or names a district of a city; the region's likewise; none for a unit the
// dictionaries do not know.
TEST_F(LookupsTest, TheCouncilOfACodeIsItsSettlementsOrTheUnitAboveThatHasOne)
{
    // Each file gains a Rada column, where an empty cell means the unit has no council of its own.
    csv("Regions.csv", {"Name;REG_CODE;Rada", "Київська;32;Київська обласна", "м.Київ;80;Київська міська",
                        "Автономна Республіка Крим;01;"});
    csv("Raions2.csv", {"Name;TER_CODE_Koatu;Rada", "Макарівський;32227;Макарівська районна",
                        "м. Біла Церква;32101;Білоцерківська міська", "Голосіївський;80361;", "м. Сімферополь;01101;"});
    csv("KOATU2.csv", {"Opis;Kod_koat;Rada", "Мотижинська/с.Мотижин;32227843;Мотижинська сільська",
                       "Залізничний;32101363;"});
    LoadDictionaries(app());
    // codeLength is the length of the prefix whose council answered. 3222784301 finds its
    // settlement (8). 3222700000 stops at its district (5). Залізничний has no council, so
    // 3210136300 falls to its city district 32101 (5). Голосіївський has none, so 8036100000 falls
    // to region 80 (2). An unknown settlement or district such as 3222799900, and the Crimean
    // 0110136300 absent from KOATU2.csv, give no council rather than the council of a unit above.
    const struct {
        const char* koatuu;
        const char* council;
        int codeLength;
    } cases[] = {
        {"3222784301", "Мотижинська сільська", 8}, {"3222700000", "Макарівська районна", 5},
        {"3210136300", "Білоцерківська міська", 5}, {"3210100000", "Білоцерківська міська", 5},
        {"8036100000", "Київська міська", 2},      {"8000000000", "Київська міська", 2},
        {"3200000000", "Київська обласна", 2},     {"3222799900", "", 0},
        {"3299900000", "", 0},                     {"0110136300", "", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        const CouncilOfCode council = GetCouncil(app(), QString::fromLatin1(c.koatuu));
        EXPECT_EQ(council.name, QString::fromUtf8(c.council)) << c.koatuu;
        EXPECT_EQ(council.codeLength, c.codeLength) << c.koatuu;
    }
}

TEST_F(LookupsTest, DictionariesWithoutCouncilsGiveNone)
{
    writeAll();
    LoadDictionaries(app());
    // Files without a Rada column leave councilNames empty, yet the names themselves still load.
    EXPECT_TRUE(app().councilNames.isEmpty());
    EXPECT_EQ(GetCouncil(app(), "3222784301").name, "");
    EXPECT_EQ(GetKoatuName(app(), "3222784301"), "Мотижинська/с.Мотижин");
}

TEST(DocKindLetter, GivesTheLetterOfTheFirstFourKinds)
{
    const struct {
        const char* kind;
        const char* letter;
    } cases[] = {{"01", "З"}, {"02", "Д"}, {"03", "Д"}, {"04", "Д"}, {"05", ""}, {"", ""}, {"1", ""}, {" 01", ""}};
    // Only the exact kinds 01 to 04 have a letter; a one-digit kind or a leading blank gives none.
    for (const auto& c : cases) EXPECT_EQ(DocKindLetter(c.kind), QString::fromUtf8(c.letter)) << c.kind;
}

// The dictionaries shipped beside the program answer the lookups the model and the card use.
class ShippedLookupsTest : public FreshApp {};

TEST_F(ShippedLookupsTest, AnswerByCodeAndBack)
{
    // The shipped Base folder is read from the test binary's own directory.
    app().programFolder = QCoreApplication::applicationDirPath();
    LoadDictionaries(app());
    const ModelContext& c = app();
    EXPECT_EQ(GetRegionName(c, "3222784301"), "Київська");
    EXPECT_EQ(GetRaionName(c, "3222784301"), "Макарівський");
    EXPECT_EQ(GetRaionName(c, "3210300000"), "м. Біла Церква");
    EXPECT_EQ(GetKoatuName(c, "3222780200"), "Андріївська/с.Андріївка");
    EXPECT_EQ(GetTipPasportName(c, "ПВ"), "Паспорт громадянина України");
    EXPECT_EQ(GetTipPasportKod(c, "Паспорт громадянина України"), "ПВ");
    EXPECT_EQ(GetPidstavaName(c, "РС"), "Рішення сесії місцевої Ради");
    EXPECT_EQ(GetPidstavaKod(c, "Рішення сесії місцевої Ради"), "РС");
    EXPECT_EQ(GetDocumentTitle(c, "001"), "Пояснювальна записка");
}

// Every unit of the shipped KOATUU dictionaries has a council whose decisions the
// documents can name in the genitive, but the autonomous republic: a settlement's own, or
// for a district of a city the city's, for a district of Kyiv or Sevastopol the city's.
TEST_F(ShippedLookupsTest, EveryUnitOfTheListHasACouncilInTheGenitive)
{
    app().programFolder = QCoreApplication::applicationDirPath();
    LoadDictionaries(app());
    int units = 0;
    // Each file's code is padded to ten digits (8+2, 5+5 and 2+8), so every unit is asked for at
    // its own level.
    for (const auto& [file, codeColumn, zeros] : {std::tuple("KOATU2.csv", "Kod_koat", "00"),
                                                  std::tuple("Raions2.csv", "TER_CODE_Koatu", "00000"),
                                                  std::tuple("Regions.csv", "REG_CODE", "00000000")}) {
        CsvDictionaryFile dictionary;
        ASSERT_TRUE(dictionary.load(QCoreApplication::applicationDirPath() + "/Base/" + file));
        const int code = dictionary.column(QString::fromLatin1(codeColumn));
        dictionary.forEachRow([&](const CsvDictionaryFile::Cells& cells) {
            const QString koatuu = cells[code].toString() + QString::fromLatin1(zeros);
            // Returning true keeps forEachRow going; the region row 0100000000 is skipped, and its
            // empty council is checked at the end.
            if (koatuu.startsWith(u"01") && koatuu.mid(2) == "00000000") return true;
            ++units;
            const QString council = GetCouncil(app(), koatuu).name;
            // static builds the pattern once for all calls of the lambda; every council must end
            // in one of the five kinds.
            static const QRegularExpression kind(QStringLiteral(" (сільська|селищна|міська|районна|обласна)$"));
            EXPECT_TRUE(kind.match(council).hasMatch()) << koatuu.toStdString() << " " << council.toStdString();
            // SovetRod gives the genitive as an optional; an empty one, or a form not ending in
            // "ої", fails.
            const std::optional<QString> genitive = mdlRegCard::SovetRod(council);
            EXPECT_TRUE(genitive && genitive->endsWith(u"ої")) << koatuu.toStdString();
            return true;
        });
    }
    // The expected number of rows visited across the three files, with the skipped region row left
    // out.
    EXPECT_EQ(units, 11530 + 691 + 26);
    const ModelContext& c = app();
    // These two codes share a district yet get a city and a village council, so a settlement's own
    // council comes first.
    EXPECT_EQ(GetCouncil(c, "7420310100").name, "Бахмацька міська");
    EXPECT_EQ(GetCouncil(c, "7420380500").name, "Бахмацька сільська");
    EXPECT_EQ(GetCouncil(c, "4610136800").name, "Львівська міська");
    EXPECT_EQ(GetCouncil(c, "8036100000").name, "Київська міська");
    EXPECT_EQ(GetCouncil(c, "0110165300").name, "Аерофлотська селищна");
    EXPECT_EQ(GetCouncil(c, "7410700000").name, "Прилуцька міська");
    EXPECT_EQ(GetCouncil(c, "3210300000").name, "Білоцерківська міська");
    EXPECT_EQ(GetCouncil(c, "1211000000").name, "Криворізька міська");
    EXPECT_EQ(GetCouncil(c, "0100000000").name, "");
}

// Towns and settlements whose council the KOATUU does not name are named by rule: names of
// two words, names in -е, -є and -о, names with an apostrophe, the endings -ів, -івці and
// -ани, and the names no rule fits, as their councils call themselves.
TEST_F(ShippedLookupsTest, CouncilsMadeByRuleAreUkrainianAdjectives)
{
    app().programFolder = QCoreApplication::applicationDirPath();
    LoadDictionaries(app());
    // These places have no council named in the KOATUU, so GetCouncil derives one from the place
    // name. Checking that name first ties each council to the text it was built from.
    const struct {
        const char* koatuu;
        const char* place;
        const char* council;
    } cases[] = {
        {"1420911000", "Часів Яр", "Часовоярська міська"},
        {"0121610400", "Старий Крим", "Старокримська міська"},
        {"1413566200", "Велике Оріхове", "Великооріхівська селищна"},
        {"4624555300", "Верхнє Синьовидне", "Верхньосиньовидненська селищна"},
        {"4423810800", "Золоте", "Золотівська міська"},
        {"2320910400", "Дніпрорудне", "Дніпрорудненська міська"},
        {"3221055900", "Немішаєве", "Немішаївська селищна"},
        {"2121255600", "Королево", "Королівська селищна"},
        {"2120455400", "Батьово", "Батівська селищна"},
        {"2122755500", "Чинадійово", "Чинадіївська селищна"},
        {"6325110700", "Мерефа", "Мереф'янська міська"},
        {"6321255400", "Ков'яги", "Ков'язька селищна"},
        {"1413569800", "П'ятипілля", "П'ятипільська селищна"},
        {"0722155300", "Голоби", "Голобська селищна"},
        {"1820855300", "Гришківці", "Гришковецька селищна"},
        {"6122655300", "Залізці", "Залозецька селищна"},
        {"7322555400", "Лужани", "Лужанська селищна"},
    };
    for (const auto& c : cases) {
        const QString koatuu = QString::fromLatin1(c.koatuu);
        EXPECT_EQ(GetKoatuName(app(), koatuu), QString::fromUtf8(c.place)) << c.koatuu;
        EXPECT_EQ(GetCouncil(app(), koatuu).name, QString::fromUtf8(c.council)) << c.place;
    }
}

}  // namespace
