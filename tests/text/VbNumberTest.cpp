/*
 * Tests VbNumber's readers and writers against tables and against the standard library. Val reads
 * the leading number of a text with a point only, skipping spaces and taking E or D as the
 * exponent marker. Format and FormatLocale write a value by a mask of 0, # and point: the first
 * keeps a point even under a comma locale, and the second uses the locale's separator. CInt and
 * CLng round halves to even, and GeneralNumber writes fifteen significant digits. FormattedValue
 * must equal Format's text read back by Val, and a fixture swaps the default locale to show that
 * the file forms ignore it.
 */
#include <QLocale>
#include <gtest/gtest.h>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/text/VbNumber.h"

namespace {

struct ValCase {
    const char* text;
    double expected;
};

class ValTest : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsTheLeadingNumber)
{
    EXPECT_DOUBLE_EQ(VbNumber::Val(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

// Spaces anywhere inside the number are dropped. A comma, a second point, a doubled sign or a
// dangling exponent ends the read at what came before. D works like E, so "2d2" is 2×10² = 200 and
// "+2D+1" is 20, and an exponent too large to fit ("1e400") gives 0.
INSTANTIATE_TEST_SUITE_P(Table, ValTest,
                         ::testing::Values(ValCase{"12.5", 12.5}, ValCase{"  -3.25  ", -3.25},
                                           ValCase{" 1 2 3.4 5", 123.45}, ValCase{"+7", 7},
                                           ValCase{".5", 0.5}, ValCase{"5.", 5}, ValCase{"1.2.3", 1.2},
                                           ValCase{"12,5", 12}, ValCase{"45abc", 45},
                                           ValCase{"5412345.12м", 5412345.12}, ValCase{"1.5E3", 1500},
                                           ValCase{"2d2", 200}, ValCase{"2e-1x", 0.2}, ValCase{"3e", 3},
                                           ValCase{"3e+", 3}, ValCase{"", 0}, ValCase{"   ", 0},
                                           ValCase{"abc", 0}, ValCase{"-", 0}, ValCase{".", 0},
                                           ValCase{"--5", 0}, ValCase{"1e400", 0}, ValCase{"\t8\n", 8},
                                           ValCase{"-.5", -0.5}, ValCase{"+2D+1", 20}, ValCase{"7.e1", 70}));

// Plain decimals of every length up to and past fifteen digits, with the point
// anywhere, are read to the very double the standard reader gives.
TEST(ValExactTest, PlainDecimalsGiveTheCorrectlyRoundedDouble)
{
    // The fixed seed makes every run use the same 200000 texts.
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        std::string text = random() % 4 == 0 ? "-" : "";
        // Texts have 1 to 17 digits, past the fifteen a double holds reliably, so long inputs test
        // correct rounding.
        const int digits = 1 + static_cast<int>(random() % 17);
        // point ranges over 0..digits+1. Point 0 gives a leading ".", as in ".123", while digits
        // or digits+1 never equals d, so those texts have no point at all.
        const int point = static_cast<int>(random() % (digits + 2));
        for (int d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        double expected = 0;
        // std::from_chars in its default format gives the correctly rounded double and accepts the
        // leading minus and leading point these texts may have.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const double actual = VbNumber::Val(QString::fromStdString(text));
        // Bytes are compared rather than values, so the sign of zero must match too: "-0" has to
        // give -0.0.
        ASSERT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0) << text;
    }
}

struct FormatCase {
    double value;
    const char* mask;
    const char* expected;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, WritesTheMaskWithAPoint)
{
    EXPECT_EQ(VbNumber::Format(GetParam().value, QString::fromLatin1(GetParam().mask)),
              QString::fromLatin1(GetParam().expected));
}

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. 1.005 and 2.675 are stored
// slightly below their halves, yet must give 1.01 and 2.68, following the decimal as written.
// -0.001 loses its minus sign in "0.00". A # before the point drops a zero integer part, and a #
// after it drops a trailing zero.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatTest,
    ::testing::Values(FormatCase{1234.5678, "0.00", "1234.57"}, FormatCase{0.5, "0.00", "0.50"},
                      FormatCase{0.125, "0.00", "0.13"}, FormatCase{1.005, "0.00", "1.01"},
                      FormatCase{2.675, "0.00", "2.68"}, FormatCase{-2.675, "0.00", "-2.68"},
                      FormatCase{0.00005, "0.0000", "0.0001"}, FormatCase{12.34564, "0.0000", "12.3456"},
                      FormatCase{5412345.1234, "0.000", "5412345.123"}, FormatCase{2.5, "0", "3"},
                      FormatCase{3.5, "0", "4"}, FormatCase{-2.5, "0", "-3"}, FormatCase{9.999, "0.00", "10.00"},
                      FormatCase{99.5, "0", "100"}, FormatCase{-0.001, "0.00", "0.00"},
                      FormatCase{0, "0.000", "0.000"}, FormatCase{7, "00000", "00007"},
                      FormatCase{123456, "00000", "123456"}, FormatCase{0.4, "#0.00", "0.40"},
                      FormatCase{0.4, "#.00", ".40"}, FormatCase{1.5, "0.0#", "1.5"},
                      FormatCase{1.25, "0.0#", "1.25"}, FormatCase{1e20, "0.00", "100000000000000000000.00"},
                      FormatCase{1e-20, "0.00", "0.00"}));

// With the Russian locale a comma replaces the point and no thousands separators are inserted, as
// "1234567,89" shows.
TEST(FormatLocaleTest, UsesTheLocaleSeparatorWithoutGrouping)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    EXPECT_EQ(VbNumber::FormatLocale(1234567.891, "0.00", russian), QStringLiteral("1234567,89"));
    EXPECT_EQ(VbNumber::FormatLocale(-0.5, "0.0000", russian), QStringLiteral("-0,5000"));
    EXPECT_EQ(VbNumber::FormatLocale(1234.5, "0.00", QLocale::c()), QStringLiteral("1234.50"));
}

// An empty mask gives the general form, which switches to an exponent of at least two digits for
// 0.00001 ("1E-05").
TEST(FormatLocaleTest, EmptyMaskGivesTheGeneralFormInTheLocale)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    EXPECT_EQ(VbNumber::FormatLocale(12, "", russian), QStringLiteral("12"));
    EXPECT_EQ(VbNumber::FormatLocale(-1.25, "", russian), QStringLiteral("-1,25"));
    EXPECT_EQ(VbNumber::FormatLocale(0.00001, "", russian), QStringLiteral("1E-05"));
    EXPECT_EQ(VbNumber::FormatLocale(1.5, "", QLocale::c()), QStringLiteral("1.5"));
}

struct CIntCase {
    double value;
    qint64 expected;
};

class CIntTest : public ::testing::TestWithParam<CIntCase> {};

TEST_P(CIntTest, RoundsHalvesToEven)
{
    EXPECT_EQ(VbNumber::CInt(GetParam().value), GetParam().expected);
}

// Besides halves to even, -7.6 gives -8, values beyond the range clamp to the qint64 limits, and
// NaN gives 0.
INSTANTIATE_TEST_SUITE_P(Table, CIntTest,
                         ::testing::Values(CIntCase{0.5, 0}, CIntCase{1.5, 2}, CIntCase{2.5, 2}, CIntCase{3.5, 4},
                                           CIntCase{-0.5, 0}, CIntCase{-1.5, -2}, CIntCase{-2.5, -2},
                                           CIntCase{2.4999, 2}, CIntCase{2.5001, 3}, CIntCase{-7.6, -8},
                                           CIntCase{1e30, std::numeric_limits<qint64>::max()},
                                           CIntCase{-1e30, std::numeric_limits<qint64>::min()},
                                           CIntCase{std::numeric_limits<double>::quiet_NaN(), 0}));

// The 32-bit form rounds the same way and gives nothing where the result does not fit.
TEST(CLngTest, RoundsHalvesToEvenWithinThirtyTwoBits)
{
    EXPECT_EQ(VbNumber::CLng(2.5), 2);
    EXPECT_EQ(VbNumber::CLng(-3.5), -4);
    EXPECT_EQ(VbNumber::CLng(2147483647.4), 2147483647);
    // -2147483648.0 is exactly the qint32 minimum and stays in range.
    EXPECT_EQ(VbNumber::CLng(-2147483648.0), std::numeric_limits<qint32>::min());
    // 2147483647.5 rounds to the even 2147483648, one past the qint32 maximum, so the result is
    // empty.
    EXPECT_FALSE(VbNumber::CLng(2147483647.5));
    EXPECT_FALSE(VbNumber::CLng(-1e12));
    EXPECT_FALSE(VbNumber::CLng(std::numeric_limits<double>::quiet_NaN()));
}

struct GeneralCase {
    double value;
    const char* expected;
};

class GeneralNumberTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralNumberTest, WritesFifteenSignificantDigits)
{
    EXPECT_EQ(VbNumber::GeneralNumber(GetParam().value), QString::fromLatin1(GetParam().expected));
}

// -0.0 is written without its sign. 0.1 + 0.2, stored as 0.30000000000000004, gives "0.3" at
// fifteen digits. 1e15 needs sixteen integer digits and switches to the exponent form, while
// 123456789012345 with fifteen does not.
INSTANTIATE_TEST_SUITE_P(Table, GeneralNumberTest,
                         ::testing::Values(GeneralCase{0, "0"}, GeneralCase{-0.0, "0"}, GeneralCase{12.5, "12.5"},
                                           GeneralCase{-3, "-3"}, GeneralCase{0.1 + 0.2, "0.3"},
                                           GeneralCase{5412345.12, "5412345.12"}, GeneralCase{1.0 / 3, "0.333333333333333"},
                                           GeneralCase{123456789012345.0, "123456789012345"},
                                           GeneralCase{1e15, "1E+15"}, GeneralCase{0.0001, "0.0001"},
                                           GeneralCase{0.00001, "1E-05"}, GeneralCase{-1.5e-7, "-1.5E-07"}));

// Against printf's own "%.15G", over values of every size: short decimals as files and
// typed fields hold them, and arbitrary doubles that need all 17 digits.
TEST(GeneralNumberExactTest, AgreesWithPrintf)
{
    // The fixed seed keeps the values the same on every run, and decimal exponents are drawn from
    // -30..30.
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 200000; ++i) {
        double value = 0;
        // Even rounds parse a mantissa below 10^11 with a random decimal exponent, like the short
        // values of files. Odd rounds reinterpret 64 random bits as a double, skipping infinities
        // and NaNs, so any magnitude is tried.
        if (i % 2 == 0) {
            const std::string text = std::to_string(static_cast<long long>(random() % 100000000000LL)) + "e"
                                     + std::to_string(exponent(random));
            std::from_chars(text.data(), text.data() + text.size(), value);
        } else {
            const quint64 bits = random();
            std::memcpy(&value, &bits, sizeof value);
            if (!std::isfinite(value)) continue;
        }
        if (random() % 3 == 0) value = -value;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.15G", value);
        // The zero case stands for printf's "-0", since GeneralNumber writes negative zero as "0".
        ASSERT_EQ(VbNumber::GeneralNumber(value), QString::fromLatin1(value == 0 ? "0" : expected)) << expected;
    }
}

// The rounded value is the value Format shows, read back, also when the same values
// come again with other masks.
TEST(FormattedValueTest, IsTheFormattedTextReadBack)
{
    // 3000 coordinates within ±6e6 are fixed once, so each mask sees the same values.
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> coordinate(-6e6, 6e6);
    std::vector<double> values(3000);
    for (double& value : values) value = coordinate(random);
    // "0.00" comes again at the end, so the same values run through it a second time after the
    // other masks.
    for (const char* mask : {"0.00", "0.000", "0", "#0.0#", "0.00"}) {
        for (const double value : values) {
            const QString text = VbNumber::Format(value, QString::fromLatin1(mask));
            ASSERT_EQ(VbNumber::FormattedValue(value, QString::fromLatin1(mask)), VbNumber::Val(text)) << mask << ' ' << value;
        }
    }
}

// Files must not change with the user's locale: run the writers and the reader under one
// whose decimal separator is ",".
class CommaLocaleTest : public ::testing::Test {
protected:
    // SetUp switches to Ukrainian, whose decimal separator is a comma. TearDown restores m_saved,
    // which QLocale's default constructor filled from the default locale before the switch, so
    // later tests see the original.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine)); }
    void TearDown() override { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

TEST_F(CommaLocaleTest, FileFormsKeepThePoint)
{
    // Guards the premise: without a comma separator the checks below would prove nothing.
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(VbNumber::Format(1234.5678, "0.00"), QStringLiteral("1234.57"));
    EXPECT_EQ(VbNumber::Format(0.25, "0.0000"), QStringLiteral("0.2500"));
    EXPECT_EQ(VbNumber::GeneralNumber(5412345.12), QStringLiteral("5412345.12"));
    EXPECT_DOUBLE_EQ(VbNumber::Val("12.75"), 12.75);
    // A comma still ends the number under this locale, so "12,75" reads as 12.
    EXPECT_DOUBLE_EQ(VbNumber::Val("12,75"), 12);
}

TEST_F(CommaLocaleTest, DisplayFormFollowsTheDefaultLocale)
{
    // Given no locale, FormatLocale takes QLocale's default and so writes a comma here.
    EXPECT_EQ(VbNumber::FormatLocale(1234.5678, "0.00"), QStringLiteral("1234,57"));
}

}  // namespace
