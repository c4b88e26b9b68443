/*
 * Checks OdtCellName's column letters and name parsing. Columns count A to Z, then a to z, then
 * two letters. A name built from a column and a row parses back to the same pair, and malformed
 * names parse to no value.
 */
#include <gtest/gtest.h>

#include "platform/wordproc/OdtCellName.h"

namespace {

TEST(OdtCellNameTest, LettersCountCapitalsThenSmallLettersThenPairs)
{
    // For example, column 26 gives "a" and 52 gives "AA". Every case is also built into a name
    // with row 11 and parsed back.
    const std::pair<int, const char*> cases[] = {{0, "A"}, {8, "I"}, {25, "Z"}, {26, "a"}, {51, "z"}, {52, "AA"}, {53, "AB"}};
    for (const auto& [cell, letters] : cases) {
        EXPECT_EQ(OdtCellName::letters(cell).toStdString(), letters);
        const auto parsed = OdtCellName::parse(OdtCellName::name(cell, 11));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->cell, cell);
        EXPECT_EQ(parsed->row, 11);
    }
}

TEST(OdtCellNameTest, RefusesWhatIsNoCellName)
{
    for (const char* name : {"", "A", "12", "A0", "A-1", "A1B", "Ж1", "A 1"})
        EXPECT_FALSE(OdtCellName::parse(QString::fromUtf8(name)).has_value()) << name;
}

}  // namespace
