#include "formats/in4/In4NumberTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/VbNumber.h"

namespace {

std::string formatted(double value, const QString& mask)
{
    return VbNumber::Format(value, mask).toStdString();
}

// Remembered or not, a text is the one the mask gives the value: a value met again, one that
// takes another's slot, one too long for a slot, and the same values in another mask.
TEST(In4NumberTextsTest, ATextIsTheMasksWhetherRememberedOrNot)
{
    In4NumberTexts texts;
    std::vector<double> values = {0.0, -0.0, 5461980.0, -232980.125, 0.005, 1e30, -1e30, 12.345};
    for (int i = 0; i < 20000; ++i) values.push_back(5461980.0 + i * 0.01);
    for (const QString& mask : {QStringLiteral("0.00"), QStringLiteral("0.000"), QStringLiteral("0.00")}) {
        texts.useMask(mask);
        for (int round = 0; round < 2; ++round)
            for (const double value : values) ASSERT_EQ(std::string(texts.of(value)), formatted(value, mask)) << value;
    }
}

}  // namespace
