/*
 * Checks the three ZvkFileName functions against tables of cases: ParseZvkName splitting a
 * catalogue file name into massive, parcel and land-use parts, MakeZvkName building such a name
 * from those parts, and safeFileName rewriting characters that could lead a name out of its
 * folder. Each table row runs under SCOPED_TRACE with its name, so a failed expectation reports
 * the row it came from.
 */
#include <gtest/gtest.h>

#include "formats/other/ZvkFileName.h"

namespace {

TEST(ZvkFileNameTest, ParseZvkNameCutsMassiveParcelAndLandUse)
{
    struct Case {
        const char* name;
        const char* massive;
        const char* parcel;
        const char* landUse;
    };
    // As the rows show, the massive runs from the first "m" to the next "d" or "u", the parcel
    // from the first "d" to a "u" or the first dot, and the land use from the "u" to the first
    // dot; a "d" that comes after the "u" is not a separator, as "u1d2.zvk" gives the land use
    // "1d2".
    const Case cases[] = {
        {"m12d5.zvk", "12", "5", ""},
        {"m12d5u3.zvk", "12", "5", "3"},
        {"M3D14.ZVK", "3", "14", ""},  // either case; the parts as written
        {"d7.zvk", "", "7", ""},
        {"d7u1.zvk", "", "7", "1"},
        {"plan.zvk", "", "", ""},
        {"field.zvk", "", "", ""},  // "d" right before the dot
        {"m5u2.zvk", "5", "", "2"},
        {"m5.zvk", "5", "", ""},
        {"dom12.zvk", "", "om12", ""},  // the first "d" comes before the first "m"
        {"m1d2u1 (01.01).zvk", "1", "2", "1 (01"},  // the land use ends at the first dot
        {"m1d2", "1", "", ""},  // no dot: the parts that end at it stay empty
        {"m 3 d5.zvk", " 3 ", "5", ""},  // not trimmed
        {"u1d2.zvk", "", "", "1d2"},  // the letters in another order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ZvkFileName::Parts parts = ZvkFileName::ParseZvkName(QString::fromUtf8(c.name));
        EXPECT_EQ(parts.massive, QString::fromUtf8(c.massive));
        EXPECT_EQ(parts.parcel, QString::fromUtf8(c.parcel));
        EXPECT_EQ(parts.landUse, QString::fromUtf8(c.landUse));
    }
}

TEST(ZvkFileNameTest, MakeZvkNameBuildsTheNamesTheParseReads)
{
    struct Case {
        const char* massive;
        const char* parcel;
        const char* landUse;
        const char* name;
    };
    // Each part is trimmed (" 3 " becomes "3"). The "m" appears only with a non-empty massive and
    // the "u" only with a land use, but the "d" is always written, so three empty parts give "d".
    // No extension is added.
    const Case cases[] = {
        {"12", "5", "", "m12d5"},
        {"12", "5", "1 (001.01)", "m12d5u1 (001.01)"},
        {"", "0001", "", "d0001"},
        {" 3 ", "14", "", "m3d14"},
        {"  ", " 7 ", " 2 ", "d7u2"},
        {"", "", "", "d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = ZvkFileName::MakeZvkName(QString::fromUtf8(c.massive), QString::fromUtf8(c.parcel),
                                                      QString::fromUtf8(c.landUse));
        EXPECT_EQ(name, QString::fromUtf8(c.name));
    }
    // The name "m12d5u3" with ".zvk" parses back to its three parts; joining them with "|" checks
    // all three in one expectation.
    const ZvkFileName::Parts back = ZvkFileName::ParseZvkName(ZvkFileName::MakeZvkName("12", "5", "3") + ".zvk");
    EXPECT_EQ(back.massive + "|" + back.parcel + "|" + back.landUse, QStringLiteral("12|5|3"));
}

TEST(ZvkFileNameTest, SafeFileNameKeepsAFileInItsFolder)
{
    // Slashes and backslashes become "_" while ".." stays, so no path separator remains to climb
    // out of the folder.
    EXPECT_EQ(ZvkFileName::safeFileName(QStringLiteral("m../..d\\x/y")), QStringLiteral("m.._..d_x_y"));
    EXPECT_EQ(ZvkFileName::safeFileName(QStringLiteral("d1:2*3?4\"5<6>7|8\t9")), QStringLiteral("d1_2_3_4_5_6_7_8_9"));
    // Spaces, parentheses, dots and non-ASCII characters pass unchanged.
    EXPECT_EQ(ZvkFileName::safeFileName(QStringLiteral("m12d5u1 (001.01) №2")), QStringLiteral("m12d5u1 (001.01) №2"));
}

}  // namespace
