#include <gtest/gtest.h>

#include "model/In4Record.h"
#include "model/ModelError.h"
#include "platform/xml/XmlOps.h"

namespace {

using namespace In4Record;

TEST(In4RecordTest, MissingPartsLeaveTheirMembers)
{
    QString first = QStringLiteral("old1");
    QString second = QStringLiteral("old2");
    const PartList parts{QStringLiteral("  new  ")};
    setText(parts, 0, first);
    setText(parts, 1, second);
    EXPECT_EQ(first, "  new  ");
    EXPECT_EQ(second, "old2");
    setTrimmed(parts, 0, first);
    EXPECT_EQ(first, "new");
    setTrimmed(PartList{QString()}, 0, first);
    EXPECT_EQ(first, "");
}

TEST(In4RecordTest, NumberPartsAreReadWhateverTheLocale)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {{"12.5", 12.5}, {"1 2.5", 12.5}, {"12,5", 12}, {"abc", 0}, {"", 0}, {" -3.25", -3.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double member = 99;
        setNumber(PartList{QString::fromUtf8(c.text)}, 0, member);
        EXPECT_DOUBLE_EQ(member, c.value);
    }
    double untouched = 7;
    setNumber(PartList{}, 0, untouched);
    EXPECT_EQ(untouched, 7);
}

TEST(In4RecordTest, SixteenBitPartsRoundHalvesToEvenAndRefuseWhatDoesNotFit)
{
    const struct {
        const char* text;
        qint16 value;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {"-32768", -32768}, {"32767", 32767}, {"x", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        qint16 member = 11;
        setInt16(PartList{QString::fromUtf8(c.text)}, 0, member);
        EXPECT_EQ(member, c.value);
    }
    qint16 member = 11;
    try {
        setInt16(PartList{QStringLiteral("40000")}, 0, member);
        FAIL() << "40000 does not fit";
    } catch (const ModelError& error) {
        EXPECT_EQ(error.kind(), ModelError::Kind::InvalidValue);
        EXPECT_TRUE(error.message().contains("40000"));
    }
    EXPECT_EQ(member, 11);
}

TEST(In4RecordTest, JoinedPartsShowEmptyPartsAsDash)
{
    const struct {
        QStringList parts;
        const char* text;
    } cases[] = {
        {{"", "", ""}, ""},
        {{"", "b", ""}, "-,b,-"},
        {{"3", ""}, "3,-"},
        {{"a, b", "c"}, "a\u201A b,c"},
        {{"one"}, "one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(joinParts(c.parts), QString::fromUtf8(c.text));
    }
}

TEST(In4RecordTest, QuotesAreEscapedInTheValueOnly)
{
    const QString name = QStringLiteral("вул. \"Нова\"");
    EXPECT_EQ(textRecord(name), "вул. \\\"Нова\\\"");
    EXPECT_EQ(unescapeQuotes(textRecord(name)), name);
}

TEST(In4RecordTest, NumbersUseAPointAndFixedDecimals)
{
    EXPECT_EQ(area(0), "0.0000");
    EXPECT_EQ(area(12.5), "12.5000");
    EXPECT_EQ(area(12.3), "12.3000");
    EXPECT_EQ(length(10), "10.00");
    EXPECT_EQ(length(12.346), "12.35");
    EXPECT_EQ(length(0.5), "0.50");
    // An area error keeps the decimals a file gave it.
    EXPECT_EQ(areaError(0), "0.00");
    EXPECT_EQ(areaError(0.5), "0.50");
    EXPECT_EQ(areaError(0.0025), "0.0025");
    EXPECT_EQ(areaError(0.001), "0.001");
}

TEST(In4RecordTest, DatesAreNormalisedInPlace)
{
    const struct {
        const char* member;
        const char* result;
    } cases[] = {
        {"01032004", "01.03.2004"},
        {"01.03.2004", "01.03.2004"},
        {"1.3.2004", "01.03.2004"},
        {"1.12.2004", "01.12.2004"},
        {"5.3.04", "05.03.04"},
        {"010304", "01.03.04"},
        {"0103", "01.03."},
        {"01.03.", "01.03."},
        {"12", "12"},
        {"", ""},
        {"б/н", "б/н"},
        {"2004 р.", "2004 р."},
        {"1032004", "1032004"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        QString member = QString::fromUtf8(c.member);
        EXPECT_EQ(normalizeDate(member), QString::fromUtf8(c.result));
        EXPECT_EQ(member, QString::fromUtf8(c.result));
        EXPECT_EQ(normalizeDate(member), QString::fromUtf8(c.result)) << "a second call changes nothing";
    }
}

TEST(In4RecordTest, FixedLengthDatesAreRebuiltOnlyAtThatLength)
{
    const struct {
        const char* member;
        int digits;
        const char* result;
    } cases[] = {
        {"01022003", 8, "01.02.2003"},
        {"1.2.2003", 8, "01.02.2003"},
        {"01.02.03", 8, "010203"},
        {"010203", 6, "01.02.03"},
        {"01.02.2003", 6, "01022003"},
        {"12", 6, "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        QString member = QString::fromUtf8(c.member);
        EXPECT_EQ(normalizeDateOfLength(member, c.digits), QString::fromUtf8(c.result));
        EXPECT_EQ(member, QString::fromUtf8(c.result));
    }
}

TEST(In4RecordTest, XmlWriteThroughStaysInsideTheObjectsElement)
{
    XmlDoc document;
    XmlElem mine = document.createElement(QStringLiteral("ParcelInfo"));
    XmlElem theirs = document.createElement(QStringLiteral("ParcelInfo"));
    for (XmlElem info : {mine, theirs}) {
        XmlElem metric = info.append_child("ParcelMetricInfo");
        metric.append_child("ParcelID");
    }
    writeXml(mine, QStringLiteral("//ParcelMetricInfo/ParcelID"), QStringLiteral("0047"));
    EXPECT_EQ(XmlOps::text(XmlOps::selectSingle(mine, QStringLiteral("//ParcelID"))), "0047");
    EXPECT_EQ(XmlOps::text(XmlOps::selectSingle(theirs, QStringLiteral("//ParcelID"))), "");

    // A missing element, a missing info element and a broken path are all skipped.
    EXPECT_NO_THROW(writeXml(mine, QStringLiteral("//Nowhere"), QStringLiteral("x")));
    EXPECT_NO_THROW(writeXml(XmlElem(), QStringLiteral("//ParcelID"), QStringLiteral("x")));
    EXPECT_NO_THROW(writeXml(mine, QStringLiteral("//[["), QStringLiteral("x")));
    EXPECT_EQ(XmlOps::text(XmlOps::selectSingle(mine, QStringLiteral("//ParcelID"))), "0047");
}

}  // namespace
