#include <QStringDecoder>
#include <gtest/gtest.h>

#include "platform/text/Cp1251.h"

namespace {

TEST(Cp1251Test, MapsCyrillicBothWays)
{
    // Letters outside the contiguous А..я block are where a wrong code page shows first.
    const QString text = QStringLiteral("Сартол Ёё Її Єє Ґґ № 12.5");
    const QByteArray bytes = Cp1251::encode(text);
    ASSERT_EQ(bytes.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xD1);  // С
    EXPECT_EQ(static_cast<unsigned char>(bytes[7]), 0xA8);  // Ё
    EXPECT_EQ(static_cast<unsigned char>(bytes[10]), 0xAF); // Ї
    EXPECT_EQ(static_cast<unsigned char>(bytes[16]), 0xA5); // Ґ
    EXPECT_EQ(static_cast<unsigned char>(bytes[19]), 0xB9); // №
    EXPECT_EQ(Cp1251::decode(bytes), text);
}

TEST(Cp1251Test, EveryAssignedByteSurvivesARoundTrip)
{
    QByteArray assigned;
    for (int b = 1; b < 256; ++b)
        if (b != 0x98) assigned.push_back(static_cast<char>(b));  // 0x98 is the one unassigned byte
    const QString text = Cp1251::decode(assigned);
    EXPECT_EQ(text.size(), assigned.size());
    EXPECT_EQ(Cp1251::encode(text), assigned);
}

TEST(Cp1251Test, DecodesEveryByteAsTheSystemConverter)
{
    QByteArray every;
    for (int b = 0; b < 256; ++b) every.push_back(static_cast<char>(b));
    QStringDecoder converter("windows-1251");
    ASSERT_TRUE(converter.isValid());
    const QString expected = converter.decode(every);
    const QString text = Cp1251::decode(every);
    ASSERT_EQ(text.size(), 256);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(text.at(b), expected.at(b)) << "byte " << b;
    EXPECT_TRUE(Cp1251::decode(QByteArray()).isEmpty());
}

}  // namespace
