/*
 * Checks two readers of numbers in clsTextUtil. TextToNumber gives a number only when the whole
 * trimmed text is one, taking either a point or a comma as the decimal separator, and nothing
 * otherwise. LeadingNumber reads whatever number starts the text and gives zero when none does.
 */
#include <gtest/gtest.h>

#include "platform/text/clsTextUtil.h"

namespace {

struct NumberCase {
    const char16_t* text;
    std::optional<double> number;
};

TEST(TextToNumber, EitherSeparatorAndNothingForWhatIsNoNumber)
{
    // Grouping, mixed separators, spaces inside the number, an exponent too large for a double and
    // full-width digits all give nothing, while spaces around the number are trimmed.
    const NumberCase cases[] = {
        {u"12", 12},          {u" 12,5 ", 12.5},      {u"12.5", 12.5},   {u"-0,25", -0.25},
        {u"+3", 3},           {u",5", 0.5},           {u"5.", 5},        {u"1,5E3", 1500},
        {u"1e-2", 0.01},      {u"007", 7},            {u"", std::nullopt}, {u"   ", std::nullopt},
        {u"12 кв", std::nullopt}, {u"1/2", std::nullopt}, {u"1.234,5", std::nullopt}, {u"1 000", std::nullopt},
        {u"inf", std::nullopt}, {u"nan", std::nullopt}, {u"-", std::nullopt}, {u"1e999", std::nullopt},
        {u"１２", std::nullopt},  // full-width digits are no number of the tables
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(clsTextUtil().TextToNumber(QString::fromUtf16(c.text)), c.number) << QString::fromUtf16(c.text).toStdString();
}

struct LeadingCase {
    const char16_t* text;
    double number;
};

// Values of files: whatever follows the number, or no number at all, must not stop a read.
TEST(TextToNumber, LeadingNumberReadsTheStartOfAFileValueAndZeroForNone)
{
    // Spaces inside are skipped, so " 1 2.5" gives 12.5, and in "1.234,5" the comma after the
    // point ends the number at 1.234.
    const LeadingCase cases[] = {
        {u"0.0125", 0.0125}, {u"100,5", 100.5}, {u" 1 2.5", 12.5}, {u"-3.5E2", -350},
        {u"03", 3},          {u"12 кв", 12},    {u"5.5m", 5.5},     {u"", 0},
        {u"abc", 0},         {u"1.234,5", 1.234},
    };
    for (const LeadingCase& c : cases)
        EXPECT_DOUBLE_EQ(clsTextUtil().LeadingNumber(QString::fromUtf16(c.text)), c.number)
            << QString::fromUtf16(c.text).toStdString();
}

}  // namespace
