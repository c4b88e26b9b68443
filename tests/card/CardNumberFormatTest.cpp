/*
 * Checks mdlRegCard::FormatNum, which writes a text or a number by a digit pattern using the
 * default locale's decimal separator. Each text case runs under a locale with "," and then under
 * one with ".", so one table row holds both expected results. A text that is not a plain number
 * gives no value under either locale.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <optional>

#include "office/CardNumberFormat.h"

namespace {

struct FormatCase {
    const char* value;
    const char* pattern;
    // The result under each locale; none means FormatNum gives no value.
    std::optional<const char*> comma;
    std::optional<const char*> point;
};

// The same texts under a locale with "," and one with "." as the decimal separator.
class CardNumberFormatTest : public ::testing::Test {
protected:
    // m_saved takes the default locale when the fixture is made, so every locale change a test
    // makes ends with it.
    void TearDown() override { QLocale::setDefault(m_saved); }

    static std::optional<QString> text(std::optional<const char*> expected)
    {
        return expected ? std::optional<QString>(QString::fromUtf8(*expected)) : std::nullopt;
    }

private:
    QLocale m_saved;
};

TEST_F(CardNumberFormatTest, TextsAreReadWithEitherSeparatorAndWrittenInTheLocale)
{
    // Both separators are read as the decimal point and outer spaces are dropped. The pattern
    // "0.0" rounds 2.25 up to 2,3, and an empty pattern writes only the digits the value has. A
    // unit after the number, or a grouped thousands part, makes the text fail.
    const FormatCase cases[] = {
        {"1.5", "0.0000", "1,5000", "1.5000"},
        {"1,5", "0.0000", "1,5000", "1.5000"},
        {" 2.25 ", "0.0", "2,3", "2.3"},
        {"12", "", "12", "12"},
        {"0.125", "", "0,125", "0.125"},
        {"-3,5", "", "-3,5", "-3.5"},
        {"abc", "0.0000", std::nullopt, std::nullopt},
        {"", "0.0000", std::nullopt, std::nullopt},
        {"12 га", "0.0000", std::nullopt, std::nullopt},
        {"1.234,5", "0.0000", std::nullopt, std::nullopt},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.value);
        QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
        EXPECT_EQ(mdlRegCard::FormatNum(QString::fromUtf8(c.value), QString::fromUtf8(c.pattern)), text(c.comma));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(mdlRegCard::FormatNum(QString::fromUtf8(c.value), QString::fromUtf8(c.pattern)), text(c.point));
    }
}

TEST_F(CardNumberFormatTest, NumbersAreWrittenInTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    EXPECT_EQ(mdlRegCard::FormatNum(1.23456, QStringLiteral("0.0000")), QStringLiteral("1,2346"));
    // No group separator is written, even for seven integer digits.
    EXPECT_EQ(mdlRegCard::FormatNum(1234567.5, QString()), QStringLiteral("1234567,5"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(mdlRegCard::FormatNum(1234567.5, QStringLiteral("0.00")), QStringLiteral("1234567.50"));
}

}  // namespace
