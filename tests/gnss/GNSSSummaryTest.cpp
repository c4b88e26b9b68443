#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "GnssFixtures.h"
#include "formats/other/gnss/GNSSSummary.h"

namespace {

TEST(GNSSSummary, LinesOfAFullReading)
{
    GNSSReceiverData data = GnssFixtures::read("job.xml");
    const QStringList expected{
        QStringLiteral("Чтение файла:"),
        GnssFixtures::path("job.xml"),
        QStringLiteral("Дата создания: 15 березня 2019 р., время: 10:20:30"),
        QStringLiteral("Всего найдено точек в блоке короткой информации: 3"),
        QStringLiteral("Всего найдено точек в блоках описания: 3"),
        QStringLiteral("Всего найдено точек в текстовом файле: 4"),
    };
    EXPECT_EQ(GNSSSummary::PreLoadInfo(data, true), expected);
    EXPECT_TRUE(data.flagRotation);
}

TEST(GNSSSummary, LinesWithoutTheirValuesAreLeftOut)
{
    GNSSReceiverData bare = GnssFixtures::read("bare.xml");
    EXPECT_EQ(GNSSSummary::PreLoadInfo(bare, true),
              (QStringList{QStringLiteral("Чтение файла:"), GnssFixtures::path("bare.xml"),
                           QStringLiteral("Всего найдено точек в блоках описания: 0"),
                           QStringLiteral("Информация о параметрах пересчета СК не найдена")}));
    EXPECT_FALSE(bare.flagRotation);
    // Month 13: no date line.
    GNSSReceiverData month13 = GnssFixtures::read("bom1251.xml");
    const QStringList lines = GNSSSummary::PreLoadInfo(month13, true);
    EXPECT_EQ(lines.at(2), u"Всего найдено точек в блоке короткой информации: 1");
}

TEST(GNSSSummary, AFailedReadGivesTwoLines)
{
    GNSSReceiverData data;
    data.fileNameXML = QStringLiteral("/d/job.xml");
    EXPECT_EQ(GNSSSummary::PreLoadInfo(data, false), (QStringList{QStringLiteral("Ошибка чтения файла:"), QStringLiteral("/d/job.xml")}));
}

TEST(GNSSSummary, RotationIsANonZeroRotationBeforeTheLastProperty)
{
    using Props = std::vector<GNSSProperty>;
    const auto p = [](const char* label, const char* value) {
        return GNSSProperty{QString::fromLatin1(label), QString::fromLatin1(value)};
    };
    const struct {
        const char* name;
        Props properties;
        bool rotation;
    } cases[] = {
        {"non-zero Z after a zero X", {p("rotationX", "0"), p("rotationZ", "0.2"), p("scale", "1")}, true},
        {"only the last is non-zero", {p("rotationX", "0"), p("rotationY", "0"), p("rotationZ", "0.2")}, false},
        {"a list of one", {p("rotationY", "0.5")}, false},
        {"comma separator", {p("rotationY", "0,5"), p("scale", "1")}, true},
        {"no label first", {p("", "x"), p("rotationY", "0.5"), p("scale", "1")}, false},
        {"shifts only", {p("shiftdX", "25"), p("shiftdY", "10"), p("scale", "1")}, false},
        {"none", {}, false},
    };
    for (const auto& c : cases) {
        GNSSReceiverData data;
        data.structGNSS.datumTransformation = c.properties;
        GNSSSummary::PreLoadInfo(data, true);
        EXPECT_EQ(data.flagRotation, c.rotation) << c.name;
    }
}

TEST(GNSSSummary, DateLineFromTheAuthorsTimeStamp)
{
    const struct {
        const char* stamp;
        const char16_t* line;  // empty: no date line
    } cases[] = {
        {"2019-03-15T10:20:30", u"Дата создания: 15 березня 2019 р., время: 10:20:30"},
        {"2020-12-01T08:00:00", u"Дата создания: 01 грудня 2020 р., время: 08:00:00"},
        {"2019-13-15T10:20:30", u""},
        {"", u""},
    };
    for (const auto& c : cases) {
        GNSSReceiverData data;
        data.structGNSS.authorTimeStamp = QString::fromLatin1(c.stamp);
        const QStringList lines = GNSSSummary::PreLoadInfo(data, true);
        const QString expected = QString::fromUtf16(c.line);
        EXPECT_EQ(lines.at(2).startsWith(u"Дата"), !expected.isEmpty()) << c.stamp;
        if (!expected.isEmpty()) {
            EXPECT_EQ(lines.at(2), expected);
        }
    }
}

}  // namespace
