#include <gtest/gtest.h>

#include <QCoreApplication>

#include "DictionaryFolder.h"
#include "editors/gui/DictionariesBinder.h"
#include "model/mdlPreobr.h"

namespace {

using namespace mdlPreobr;

class LookupsTest : public DictionaryFolder {
protected:
    void writeAll()
    {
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
    EXPECT_EQ(GetPidstavaName(app(), "11"), "Рішення сільської ради");
    EXPECT_EQ(GetPidstavaKod(app(), "Рішення сільської ради"), "11");
    EXPECT_EQ(GetPidstavaKod(app(), "рішення сільської ради"), "") << "descriptions are compared exactly";
    EXPECT_EQ(GetPidstavaKod(app(), ""), "");
}

TEST_F(LookupsTest, MissingFilesLeaveTheirLookupsEmptyAndTheOthersLoad)
{
    csv("Raions2.csv", {"Name;TER_CODE_Koatu", "Макарівський;32227"});
    LoadDictionaries(app());
    EXPECT_EQ(GetRegionName(app(), "3222784301"), "");
    EXPECT_EQ(GetRaionName(app(), "3222784301"), "Макарівський");
    EXPECT_TRUE(app().documentTitles.isEmpty());
}

TEST_F(LookupsTest, NothingIsFoundBeforeLoading)
{
    writeAll();
    EXPECT_EQ(GetRegionName(app(), "3222784301"), "");
    EXPECT_EQ(GetTipPasportKod(app(), "Посвідка"), "");
}

TEST_F(LookupsTest, TheStartLoadsThemThroughItsHookUnlessOneIsSet)
{
    writeAll();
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

TEST(DocKindLetter, GivesTheLetterOfTheFirstFourKinds)
{
    const struct {
        const char* kind;
        const char* letter;
    } cases[] = {{"01", "З"}, {"02", "Д"}, {"03", "Д"}, {"04", "Д"}, {"05", ""}, {"", ""}, {"1", ""}, {" 01", ""}};
    for (const auto& c : cases) EXPECT_EQ(DocKindLetter(c.kind), QString::fromUtf8(c.letter)) << c.kind;
}

// The dictionaries shipped beside the program answer the lookups the model and the card use.
class ShippedLookupsTest : public FreshApp {};

TEST_F(ShippedLookupsTest, AnswerByCodeAndBack)
{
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

}  // namespace
