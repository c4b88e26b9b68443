/*
 * Checks how values from a shapefile's table are turned into text and lists. The cases cover
 * LoadingShp's list, text and ANSI-list readers, ShpColumn's conversion of a stored value to text,
 * and the parcel column AS reading a decimal comma. Each table-driven test names its case on
 * failure.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include "formats/other/LoadingShp.h"
#include "formats/other/ShpColumn.h"

namespace {

struct ListCase {
    const char* what;
    QString value;
    QStringList parts;
};

TEST(FieldConversionTest, DbfListCutsTrailingBlanksSplitsAndEmptiesLoneHyphens)
{
    // A lone hyphen empties its part but two hyphens stay, and a value that is empty or all blanks
    // yields no parts at all, while empty parts between commas are kept.
    const ListCase cases[] = {
        {"three words padded", QStringLiteral("Іван Петрович Сидоренко      "), {"Іван Петрович Сидоренко"}},
        {"lone hyphen", "-", {""}},
        {"hyphen between letters", "a,-,b", {"a", "", "b"}},
        {"two hyphens stay", "--", {"--"}},
        {"blank after comma kept", "a, b", {"a", " b"}},
        {"empty value", "", {}},
        {"blanks only are no text", "     ", {}},
        {"zero characters dropped", QString::fromUtf16(u"ab\0c\0  ", 7), {"abc"}},
        {"empty parts kept", "a,,b,", {"a", "", "b", ""}},
        {"leading blanks kept", "  a", {"  a"}},
    };
    for (const ListCase& c : cases) EXPECT_EQ(LoadingShp::DbfList(c.value), c.parts) << c.what;
}

TEST(FieldConversionTest, DbfTextKeepsLeadingBlanksAndCommas)
{
    EXPECT_EQ(LoadingShp::DbfText("  Петренко, О.   "), "  Петренко, О.");
    EXPECT_EQ(LoadingShp::DbfText(QString(80, u' ')), "");
    // The explicit length keeps the zero characters inside the string; without it fromUtf16 would
    // stop at the first one.
    EXPECT_EQ(LoadingShp::DbfText(QString::fromUtf16(u"1\0 2  ", 6)), "1 2");
}

TEST(FieldConversionTest, DbfAnsiListDropsZerosButKeepsBlanks)
{
    EXPECT_EQ(LoadingShp::DbfAnsiList(QString::fromUtf16(u"К\0иїв ,-,x  ", 12)), QStringList({"Київ ", "", "x  "}));
    EXPECT_EQ(LoadingShp::DbfAnsiList(""), QStringList());
}

struct ValueCase {
    const char* what;
    QVariant value;
    QString text;
};

TEST(FieldConversionTest, ValuesAreTakenAsText)
{
    const ValueCase cases[] = {
        {"text as stored", QStringLiteral("  12.50"), "  12.50"},
        {"integer", QVariant(qint32(-7)), "-7"},
        {"real", QVariant(0.125), "0.125"},
        {"no value", QVariant(), ""},
    };
    for (const ValueCase& c : cases) EXPECT_EQ(ShpColumn::text(c.value), c.text) << c.what;
}

TEST(FieldConversionTest, NumberColumnsReadADecimalComma)
{
    // Only the column named AS is checked, so if parcelFields holds no such column the loop
    // asserts nothing.
    for (const ShpColumn& column : ShpColumn::parcelFields()) {
        if (column.name != u"AS") continue;
        EXPECT_EQ(column.parts("0,1234  "), QStringList({"0.1234"}));
        EXPECT_EQ(column.parts("0.1234"), QStringList({"0.1234"}));
    }
}

}  // namespace
