#include <gtest/gtest.h>

#include "platform/sheet/XmlPartBudget.h"

namespace {

constexpr XmlPartBudget::Limits kWide{1'000'000, qint64(1) << 40};

// The part fed in stretches of `stretch` bytes; the counted cells.
qint64 cellsIn(const QByteArray& part, qsizetype stretch)
{
    XmlPartBudget budget("c", kWide);
    for (qsizetype at = 0; at < part.size(); at += stretch)
        EXPECT_TRUE(budget.take(part.constData() + at, std::min(stretch, part.size() - at)));
    return budget.counted();
}

// Cells are counted by their local name whatever their prefix, and only elements are: not
// end tags, declarations, comments, other elements whose names begin with "c", nor a "<c"
// inside an attribute's value. A stretch may end anywhere.
TEST(XmlPartBudget, CountsTheElementsNamedWhereverTheStretchesEnd)
{
    const QByteArray part = R"(<?xml version="1.0"?><!-- <c> --><worksheet><cols><col min="1"/></cols>)"
                            R"(<sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><x:c r="B1" f='a>b&lt;c'/>)"
                            R"(<c>)"
                            "\n"
                            R"(</c><cc/><c
/></row></sheetData></worksheet>)";
    for (qsizetype stretch : {qsizetype(1), qsizetype(2), qsizetype(7), part.size()})
        EXPECT_EQ(cellsIn(part, stretch), 4) << stretch;
}

// The tally is refused as soon as a limit is passed and stays refused.
TEST(XmlPartBudget, RefusesOnceALimitIsPassed)
{
    XmlPartBudget count("c", {2, qint64(1) << 40});
    EXPECT_TRUE(count.take("<c/><c/>", 8));
    EXPECT_FALSE(count.take("<c/>", 4));
    EXPECT_EQ(count.passed(), XmlPartBudget::Passed::Count);
    EXPECT_FALSE(count.take("", 0));

    XmlPartBudget memory("c", {1'000'000, 4096});
    const QByteArray cells = QByteArray("<c/>").repeated(100);
    EXPECT_FALSE(memory.take(cells.constData(), cells.size()));
    EXPECT_EQ(memory.passed(), XmlPartBudget::Passed::Memory);
    EXPECT_GT(memory.memory(), 4096);
}

}  // namespace
