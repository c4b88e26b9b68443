/*
 * Checks the card's month names and the three CSV dictionaries the registration card looks codes
 * up in. Each fixture test gets its own program folder whose Base subfolder holds PravDok.csv,
 * UKFVZ.csv and UKCVZ.csv in CP1251. LoadCardSpr reads all three into the card state and sets
 * flagCardSpr only when every file loads. SprOpis returns the description of the first row whose
 * code matches exactly, or an empty string. The cases cover column order, blank lines, exact
 * matching, a missing file, a short row, a header alone, a long file and the dictionaries
 * installed beside the executable.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/AppState.h"
#include "office/CardDictionaries.h"
#include "office/RegCardState.h"
#include "platform/text/Cp1251.h"
#include "platform/text/UkrainianMonths.h"
#include "support/FreshApp.h"

namespace {

TEST(CardMonths, GenitiveNamesOfTheTwelveMonths)
{
    const std::pair<int, const char*> cases[] = {{1, "січня"}, {2, "лютого"}, {3, "березня"}, {5, "травня"},
                                                 {8, "серпня"}, {11, "листопада"}, {12, "грудня"},
                                                 {0, ""},       {13, ""}};
    // Months 1 to 12 give the genitive name; 0 and 13 are out of range and give an empty string.
    for (const auto& [month, name] : cases) EXPECT_EQ(UkrainianMonths::genitive(month), QString::fromUtf8(name)) << month;
}

// Card dictionaries written into a program folder of the test's own.
class CardDictionariesTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        ASSERT_TRUE(QDir(programFolder.path()).mkpath(QStringLiteral("Base")));
        // Pointing the program folder here makes LoadCardSpr read the files written below.
        app().programFolder = programFolder.path();
        // Every test starts with one-row versions of all three files, so a test that rewrites one
        // still has the other two.
        write("PravDok.csv", "Opis;Kod_pravdok\r\nДержавний акт;4\r\n");
        write("UKFVZ.csv", "Opis;Kod_formvlas\r\nПриватна власність;100\r\n");
        write("UKCVZ.csv", "Opis;Prizn_f\r\nДля садівництва;01.05\r\n");
    }

    void write(const char* name, const QString& text)
    {
        QFile file(QDir(programFolder.path()).filePath(QStringLiteral("Base/") + QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Truncate lets a test replace a file that SetUp already wrote.
        file.write(Cp1251::encode(text));
    }

    static mdlRegCard::State& card() { return regCard(); }

    QTemporaryDir programFolder;
};

TEST_F(CardDictionariesTest, InitMonthFillsTheNamesAndAgainChangesNothing)
{
    // A second call leaves the twelve names unchanged; index 0 is January.
    mdlRegCard::InitMonth();
    mdlRegCard::InitMonth();
    EXPECT_EQ(card().monthRod[0], QStringLiteral("січня"));
    EXPECT_EQ(card().monthRod[2], QStringLiteral("березня"));
    EXPECT_EQ(card().monthRod[11], QStringLiteral("грудня"));
}

TEST_F(CardDictionariesTest, ColumnsAreFoundByTheirHeaderInAnyOrder)
{
    // Columns are found by header name, so extra columns and swapped order still load, and a row
    // whose first column is empty still counts.
    write("PravDok.csv", "Note;Kod_pravdok;Opis\r\nприм.;4;Державний акт\r\n;7;Інший акт\r\n");
    write("UKCVZ.csv", "Prizn_f;Extra;Opis\r\n01.05;;Для садівництва\r\n");
    ASSERT_TRUE(mdlRegCard::LoadCardSpr());
    EXPECT_TRUE(card().flagCardSpr);
    EXPECT_EQ(mdlRegCard::SprOpis("4", card().sprPravDok), QStringLiteral("Державний акт"));
    EXPECT_EQ(mdlRegCard::SprOpis("7", card().sprPravDok), QStringLiteral("Інший акт"));
    EXPECT_EQ(mdlRegCard::SprOpis("100", card().sprUKFVZ), QStringLiteral("Приватна власність"));
    EXPECT_EQ(mdlRegCard::SprOpis("01.05", card().sprUKCVZ), QStringLiteral("Для садівництва"));
}

TEST_F(CardDictionariesTest, BlankLinesAnywhereAreSkipped)
{
    // Empty lines, a line of blanks and a line holding only the separator are skipped, leaving two
    // rows.
    write("UKFVZ.csv", "Opis;Kod_formvlas\r\n\r\nПриватна власність;100\r\n   \r\n;\r\nДержавна власність;300\r\n\r\n\r\n");
    ASSERT_TRUE(mdlRegCard::LoadCardSpr());
    ASSERT_EQ(card().sprUKFVZ.entries().size(), 2u);
    EXPECT_EQ(mdlRegCard::SprOpis("300", card().sprUKFVZ), QStringLiteral("Державна власність"));
}

TEST_F(CardDictionariesTest, LookupComparesCodesExactlyAndTakesTheFirst)
{
    // No trimming or case folding: " 1" does not match "1", А and а differ, and of two rows with
    // code 2 the first wins; an empty code finds nothing.
    write("PravDok.csv", "Opis;Kod_pravdok\r\nвеликі;А\r\nмалі;а\r\nз пробілом; 1\r\nперший;2\r\nдругий;2\r\n");
    ASSERT_TRUE(mdlRegCard::LoadCardSpr());
    const std::pair<const char*, const char*> cases[] = {
        {"А", "великі"}, {"а", "малі"}, {" 1", "з пробілом"}, {"1", ""}, {"2", "перший"}, {"9", ""}, {"", ""}};
    for (const auto& [code, description] : cases)
        EXPECT_EQ(mdlRegCard::SprOpis(QString::fromUtf8(code), card().sprPravDok), QString::fromUtf8(description))
            << code;
}

TEST_F(CardDictionariesTest, AMissingFileFailsAndTheNextCallLoadsAgain)
{
    // With one file gone the load fails and the flag stays clear. Writing the file back lets the
    // next call succeed, and the reload replaces the tables rather than appending to them.
    ASSERT_TRUE(QFile::remove(QDir(programFolder.path()).filePath(QStringLiteral("Base/UKCVZ.csv"))));
    EXPECT_FALSE(mdlRegCard::LoadCardSpr());
    EXPECT_FALSE(card().flagCardSpr);

    write("UKCVZ.csv", "Opis;Prizn_f\r\nДля садівництва;01.05\r\n");
    EXPECT_TRUE(mdlRegCard::LoadCardSpr());
    EXPECT_TRUE(card().flagCardSpr);
    EXPECT_EQ(card().sprPravDok.entries().size(), 1u) << "a second load does not add to the first";
}

TEST_F(CardDictionariesTest, ARowWithoutTheColumnsFails)
{
    // A row with only one field lacks the code column, so the whole load fails.
    write("UKFVZ.csv", "Opis;Kod_formvlas\r\nПриватна власність;100\r\nбез коду\r\n");
    EXPECT_FALSE(mdlRegCard::LoadCardSpr());
    EXPECT_FALSE(card().flagCardSpr);
}

TEST_F(CardDictionariesTest, AHeaderWithoutRowsGivesAnEmptyTable)
{
    write("UKFVZ.csv", "Opis;Kod_formvlas\r\n");
    ASSERT_TRUE(mdlRegCard::LoadCardSpr());
    EXPECT_TRUE(card().sprUKFVZ.entries().empty());
    EXPECT_EQ(mdlRegCard::SprOpis("100", card().sprUKFVZ), QString());
}

TEST_F(CardDictionariesTest, ADictionaryOfAnyLengthLoads)
{
    QString text = QStringLiteral("Opis;Prizn_f\r\n");
    // All 40000 rows load and the last one is found.
    for (int row = 1; row <= 40000; ++row) text += QStringLiteral("Рядок %1;%1\r\n").arg(row);
    write("UKCVZ.csv", text);
    ASSERT_TRUE(mdlRegCard::LoadCardSpr());
    EXPECT_EQ(card().sprUKCVZ.entries().size(), 40000u);
    EXPECT_EQ(mdlRegCard::SprOpis("40000", card().sprUKCVZ), QStringLiteral("Рядок 40000"));
}

TEST_F(CardDictionariesTest, TheShippedDictionariesLoad)
{
    // Reads the dictionaries installed beside the test executable instead of the ones written in
    // SetUp.
    app().programFolder = QCoreApplication::applicationDirPath();
    ASSERT_TRUE(mdlRegCard::LoadCardSpr());
    EXPECT_EQ(mdlRegCard::SprOpis("В", card().sprPravDok),
              QStringLiteral("Державний акт на право власності на земельну ділянку"));
    EXPECT_EQ(mdlRegCard::SprOpis("300", card().sprUKFVZ), QStringLiteral("Державна власність"));
    EXPECT_EQ(mdlRegCard::SprOpis("01.05", card().sprUKCVZ), QStringLiteral("Для індивідуального садівництва"));
}

}  // namespace
