/*
 * Tests mdlServiceFunc::ReadNumber, which turns a QVariant from an input field into a double.
 * Under a default locale that writes decimals with a comma, both comma and dot are accepted, and
 * text after a number is ignored. Letters give 0. Huge values and an empty variant also give 0,
 * but with a warning prompt.
 */
#include <QLocale>
#include <gtest/gtest.h>

#include "app/ServiceReadNumber.h"
#include "support/FreshApp.h"

namespace {

class ReadNumberTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        // The default locale is saved here and restored in TearDown so the change does not leak
        // into later tests.
        previous = QLocale();
        QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));  // "," separates decimals
    }
    void TearDown() override
    {
        QLocale::setDefault(previous);
        FreshApp::TearDown();
    }
    QLocale previous;
};

TEST_F(ReadNumberTest, ReadsTypedValues)
{
    // -3e21 is accepted here while 2e21 is refused in the next test, so the size limit shown
    // applies only to positive values.
    const struct {
        QVariant value;
        double number;
    } cases[] = {{QString("5412345,12"), 5412345.12}, {QString("5412345.12"), 5412345.12},
                 {QString(" 12.5 м"), 12.5},          {QString("абв"), 0},
                 {QString("-3e21"), -3e21},            {7.25, 7.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_DOUBLE_EQ(mdlServiceFunc::ReadNumber(c.value), c.number);
    }
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(ReadNumberTest, HugeValuesAndValuesWithoutTextWarn)
{
    // A too-large value warns even with trailing text after it, while an empty variant gets a
    // different input-error message; all three share one title.
    EXPECT_EQ(mdlServiceFunc::ReadNumber(QString("2e21")), 0);
    EXPECT_EQ(mdlServiceFunc::ReadNumber(QString("2e21x")), 0);
    EXPECT_EQ(mdlServiceFunc::ReadNumber(QVariant()), 0);
    EXPECT_EQ(prompts.texts(), QStringList({"Очень большое значение, повторите ввод",
                                            "Очень большое значение, повторите ввод", "Ошибка ввода, повторите ввод"}));
    EXPECT_EQ(prompts.shown()[0].title, "Внимание");
}

}  // namespace
