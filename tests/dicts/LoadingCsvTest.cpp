/*
 * Drives the CSV readers of LoadingCSV against files written into the test's own program folder,
 * and records each reader's additions through RecordingList. Each test writes a small Windows-1251
 * file, calls one reader with the names of the text and code columns and a mode, then compares the
 * recorded pairs of shown text and stored code. The cases pin down several rules: the indentation
 * of hierarchical mode, how header names are matched, where reading stops, the prefix filter, the
 * two-code reader, and that readers append rather than replace.
 */
#include <gtest/gtest.h>

#include "DictionaryFolder.h"
#include "editors/LoadingCSV.h"
#include "formats/mIOfile.h"

namespace {

// The mode that turns on code prefixes and indentation; passing 1 leaves the text flat, as the
// trimming test checks.
constexpr qint16 On = LoadingCSV::kHierarchical;

class LoadingCsvTest : public DictionaryFolder {
protected:
    // One row "code;text" under the header "Opis;Kod", read in hierarchical mode.
    QString shownFor(const QString& code, bool spaced = false)
    {
        // Rewrites One.csv on every call, so each case reads a single data row. spaced picks
        // LoadCsvListSpaced instead of LoadCsvList.
        csv("One.csv", {"Opis;Kod", "Ріллі;" + code});
        RecordingList list;
        if (spaced)
            loader.LoadCsvListSpaced("One.csv", list, "Opis", "Kod", On);
        else
            loader.LoadCsvList("One.csv", list, "Opis", "Kod", On);
        return list.items.empty() ? QStringLiteral("<none>") : list.items.front().first;
    }

    // gtest builds the fixture anew for each TEST_F, so every test gets its own loader.
    LoadingCSV loader;
};

// One indentation case: the code in the row, the blanks expected before the shown text, that text,
// and which reader to use.
struct RuleCase {
    const char* code;
    int blanks;
    const char* shown;  // after the blanks
    bool spaced;
};

TEST_F(LoadingCsvTest, HierarchicalTextsIndentByTheDottedRule)
{
    // The rule, traced: four blanks per dot, with a trailing dot not counted, and none once the
    // code has more than four dots in all. "01.02.03" has two dots and gets 8; "1.2.3.4." counts
    // three and gets 12; "1.2.3.4.5." has five and gets 0. The plain reader adds ". " after the
    // code unless the code already ends in a dot ("1." shows "1. Ріллі"). The spaced reader adds a
    // single blank, and letters in the code ("B.02.01") are indented alike.
    const RuleCase cases[] = {
        {"01", 0, "01. Ріллі", false},
        {"01.02", 4, "01.02. Ріллі", false},
        {"01.02.03", 8, "01.02.03. Ріллі", false},
        {"1.2.3.4", 12, "1.2.3.4. Ріллі", false},
        {"1.2.3.4.5", 16, "1.2.3.4.5. Ріллі", false},  // four dots give sixteen blanks
        {"1.2.3.4.5.6", 0, "1.2.3.4.5.6. Ріллі", false},
        {"1.", 0, "1. Ріллі", false},
        {"1.2.", 4, "1.2. Ріллі", false},
        {"1.2.3.4.", 12, "1.2.3.4. Ріллі", false},
        {"1.2.3.4.5.", 0, "1.2.3.4.5. Ріллі", false},
        {"01.02", 4, "01.02 Ріллі", true},
        {"1.2.", 4, "1.2. Ріллі", true},
        {"B.02.01", 8, "B.02.01 Ріллі", true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.code);
        // QString(n, u' ') builds the expected blanks, so a case with 0 expects the text to begin
        // with the code itself.
        EXPECT_EQ(shownFor(c.code, c.spaced), QString(c.blanks, u' ') + QString::fromUtf8(c.shown));
    }
}

TEST_F(LoadingCsvTest, CellsAreTrimmedAndTheCodeIsNeverInAFlatText)
{
    // Blanks around both the text cell and the code cell are meant to disappear.
    csv("Flat.csv", {"Opis;Kod", "  Ріллі ; 01.02 ", "Сіножаті;03"});
    RecordingList flat;
    RecordingList indented;
    loader.LoadCsvList("Flat.csv", flat, "Opis", "Kod", 0);
    loader.LoadCsvList("Flat.csv", indented, "Opis", "Kod", 1);  // only -1 is on
    EXPECT_EQ(flat.shown(), QStringList({"Ріллі", "Сіножаті"}));
    EXPECT_EQ(flat.codes(), QStringList({"01.02", "03"}));
    // Comparing whole pairs shows that mode 1 gives exactly the flat output: no code in the text,
    // no indentation.
    EXPECT_EQ(indented.items, flat.items);
}

// A header line, one data row, and the text and code the reader should take from them.
struct HeaderCase {
    const char* name;
    const char* header;
    const char* row;
    const char* shown;
    const char* code;
};

TEST_F(LoadingCsvTest, ColumnsAreFoundByTheirExactNames)
{
    // A name that no header cell equals falls back to column 0. In MissingCodeTakesTheFirstColumn,
    // "Code" is not "Kod", so both values come from Opis. " Opis" with its blank does not match,
    // so column 0 gives "5" as the text. With Opis twice, the later column is used.
    const HeaderCase cases[] = {
        {"OrderIsFree", "Zayve;Kod;Opis", "x;5;Пасовища", "Пасовища", "5"},
        {"MissingTextTakesTheFirstColumn", "Nazva;Kod", "Пасовища;5", "Пасовища", "5"},
        {"MissingCodeTakesTheFirstColumn", "Opis;Code", "Пасовища;5", "Пасовища", "Пасовища"},
        {"BlankBeforeTheNameDoesNotMatch", "Kod; Opis", "5;Пасовища", "5", "5"},
        {"LetterCaseCounts", "opis;Kod", "Пасовища;5", "Пасовища", "5"},
        {"TheLastMatchWins", "Opis;Kod;Opis", "перший;5;другий", "другий", "5"},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        csv("Header.csv", {c.header, c.row});
        RecordingList list;
        loader.LoadCsvList("Header.csv", list, "Opis", "Kod", 0);
        // An ASSERT failure ends the whole test and skips later cases, but it keeps front() from
        // reading an empty list.
        ASSERT_EQ(list.items.size(), 1u);
        EXPECT_EQ(list.items.front().first, QString::fromUtf8(c.shown));
        EXPECT_EQ(list.items.front().second, QString::fromUtf8(c.code));
    }
}

struct FileCase {
    const char* name;
    QByteArray bytes;
    QStringList codes;
};

TEST_F(LoadingCsvTest, ReadingStopsAtTheFirstRowWithoutTheSelectedColumns)
{
    // Reading stops at the first row missing a selected cell. A blank line or a one-cell row in
    // the middle ends the list though rows follow, while a trailing blank line or a missing final
    // line end changes nothing. Bare LF ends lines as CR LF does. A row whose cells exist but are
    // empty still counts, giving "1" and "".
    const FileCase cases[] = {
        {"TrailingEmptyLine", "Opis;Kod\r\na;1\r\nb;2\r\n\r\n", {"1", "2"}},
        {"NoLineEndAtTheEnd", "Opis;Kod\r\na;1\r\nb;2", {"1", "2"}},
        {"BareLineFeeds", "Opis;Kod\na;1\nb;2\n", {"1", "2"}},
        {"BlankLineInTheMiddle", "Opis;Kod\r\na;1\r\n\r\nb;2\r\n", {"1"}},
        {"ShortRow", "Opis;Kod\r\na;1\r\nb\r\nc;3\r\n", {"1"}},
        {"EmptyCellsCount", "Opis;Kod\r\n;1\r\nb;\r\n", {"1", ""}},
        {"HeaderOnly", "Opis;Kod\r\n", {}},
        {"Empty", "", {}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // csvBytes writes exactly these bytes, bypassing the CR LF joining of csv, so line ends
        // are as each case gives them.
        csvBytes("Rows.csv", c.bytes);
        RecordingList list;
        loader.LoadCsvList("Rows.csv", list, "Opis", "Kod", 0);
        EXPECT_EQ(list.codes(), c.codes);
    }
}

TEST_F(LoadingCsvTest, MissingFilesAddNothing)
{
    RecordingList list;
    // Each of the three reader kinds is given a missing file; the list must stay empty after all
    // of them.
    loader.LoadCsvList("Absent.csv", list, "Opis", "Kod", On);
    loader.ZapolnSprPoz_Filtr("Absent.csv", list, "Opis", "Kod", "32", 0);
    loader.LoadXmlList("Absent.xml", list, "Title", "Key", On);
    EXPECT_TRUE(list.items.empty());
}

TEST_F(LoadingCsvTest, TextIsReadAsWindows1251)
{
    // The bytes are written raw rather than through Cp1251::encode, so the reader's own decoding
    // is checked and not a round trip through one helper.
    csvBytes("Cp.csv", QByteArray("Opis;Kod\r\n\xB2\xE2\xE0\xED\xEE-\xD4\xF0\xE0\xED\xEA\xB3\xE2\xF1\xFC\xEA\xE0;26\r\n"));
    RecordingList list;
    loader.LoadCsvList("Cp.csv", list, "Opis", "Kod", 0);
    EXPECT_EQ(list.shown(), QStringList({"Івано-Франківська"}));
}

TEST_F(LoadingCsvTest, FilterKeepsTheCodesThatBeginWithThePrefix)
{
    csv("Raions2.csv", {"Name;TER_CODE_Koatu", "Київ;32", "Білоцерківський;32201", "Бориспільський;32204",
                        "Вінницький;05206", "Черкаський;33101"});
    // A code is kept when its leading characters equal the trimmed prefix, and an empty prefix
    // keeps every row. For " 32", the first three characters are compared with "32": the code "32"
    // matches, while "32201" gives "322" and is dropped.
    const struct {
        const char* prefix;
        QStringList codes;
    } cases[] = {
        {"32", {"32", "32201", "32204"}},
        {"", {"32", "32201", "32204", "05206", "33101"}},
        {"322", {"32201", "32204"}},
        {" 32", {"32"}},  // three characters of the code against the trimmed prefix
        {"4", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        RecordingList list;
        loader.ZapolnSprPoz_Filtr("Raions2.csv", list, "Name", "TER_CODE_Koatu", c.prefix, 0);
        EXPECT_EQ(list.codes(), c.codes);
    }
    RecordingList indented;
    // With a filter, hierarchical mode still prefixes the code, but the dotless KOATUU codes get
    // no blanks by the dotted rule.
    loader.ZapolnSprPoz_Filtr("Raions2.csv", indented, "Name", "TER_CODE_Koatu", "32", On);
    EXPECT_EQ(indented.shown(), QStringList({"32. Київ", "32201. Білоцерківський", "32204. Бориспільський"}));
}

TEST_F(LoadingCsvTest, TwoCodesShowOneCodeAndStoreTheOther)
{
    csv("UsersF6zem.csv", {"Opis;Shifr_str;Nom_str", "Громадяни;200;2", "Фермери;210;2.1"});
    RecordingList two;
    // Nom_str gives the prefix and the indent ("2.1" has one dot, so four blanks), while Shifr_str
    // is what gets stored as the code.
    loader.LoadCsvListTwoCodes("UsersF6zem.csv", two, "Opis", "Shifr_str", "Nom_str", On);
    EXPECT_EQ(two.shown(), QStringList({"2. Громадяни", "    2.1. Фермери"}));
    EXPECT_EQ(two.codes(), QStringList({"200", "210"}));

    RecordingList same;
    RecordingList plain;
    // Naming one column as both codes makes the two-code reader behave exactly like LoadCsvList.
    loader.LoadCsvListTwoCodes("UsersF6zem.csv", same, "Opis", "Nom_str", "Nom_str", On);
    loader.LoadCsvList("UsersF6zem.csv", plain, "Opis", "Nom_str", On);
    EXPECT_EQ(same.items, plain.items);
}

TEST_F(LoadingCsvTest, ReadersAppendToWhatTheListHolds)
{
    csv("Obmeg.csv", {"Opis;Kod_tipObmeg", "Охоронна зона;01", "Зона санітарної охорони;02"});
    RecordingList list;
    loader.LoadCsvList("Obmeg.csv", list, "Opis", "Kod_tipObmeg", On);
    loader.LoadCsvList("Obmeg.csv", list, "Opis", "Kod_tipObmeg", On);
    // Each call appends after what the list holds, so reading twice repeats every entry; replacing
    // the entries needs an empty list.
    EXPECT_EQ(list.codes(), QStringList({"01", "02", "01", "02"}));
}

TEST_F(LoadingCsvTest, TheProgramReachesOneLoaderThroughItsReaderHolder)
{
    // Two calls on a fresh holder return the same address, so all callers of LoadingCSV() share
    // one loader object.
    app().ioFiles = std::make_unique<mIOfile>();
    EXPECT_EQ(&app().ioFiles->LoadingCSV(), &app().ioFiles->LoadingCSV());
}

}  // namespace
