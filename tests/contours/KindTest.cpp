/*
 * Checks how a land use settles its kind. The kind tests read StrOpis and which lease, sublease,
 * restriction and servitude records hold text, and they rewrite StrOpis to the kind they settle
 * on. The table sets the starting kind and the filled records on a fresh land use, calls the
 * land-parcel test, and then checks both its answer and the kind it leaves.
 */
#include <gtest/gtest.h>

#include "model/mUgodie.h"

namespace {

// Which records of a land use hold text.
struct Filled {
    // Each flag fills one record in fill(); any text counts, even a blank.
    bool ls = false;
    bool lm = false;
    bool le = false;
    bool sl = false;
};

void fill(mUgodie& landUse, Filled filled)
{
    if (filled.ls) landUse.LS_ObmPravVlas6_Ink = "1";
    if (filled.lm) landUse.LM_PravObmKor7_Stoim = " ";  // blanks count as text
    if (filled.le) landUse.LE_Or13_OplDR = "1";
    if (filled.sl) landUse.SL_SubOr10_OplDR = "1";
}

TEST(KindTest, LandParcelTestSettlesTheKind)
{
    // The tests run in turn and each one that finds its records rewrites the kind, so lease plus
    // sublease ends as Суборенда. An unknown kind with nothing filled falls back to Угодье.
    const struct {
        const char* label;
        QString kind;
        Filled filled;
        bool landParcel;
        QString finalKind;
    } rows[] = {
        {"undecided, nothing filled", "", {}, true, "Угодье"},
        {"undecided, servitude only", "", {.lm = true}, false, "Ограничение"},
        {"undecided, restriction only", "", {.ls = true}, false, "Ограничение"},
        {"undecided, lease only", "", {.le = true}, false, "Оренда"},
        {"undecided, lease and sublease: the last test wins", "", {.le = true, .sl = true}, false, "Суборенда"},
        {"undecided, everything", "", {true, true, true, true}, false, "Суборенда"},
        {"land use with lease fields stays a land use", "Угодье", {.le = true}, true, "Угодье"},
        {"restriction without fields stays", "Ограничение", {}, false, "Ограничение"},
        {"lease without fields stays", "Оренда", {}, false, "Оренда"},
        {"lease with restriction fields becomes a restriction", "Оренда", {.ls = true}, false, "Ограничение"},
        {"unknown kind without fields becomes a land use", "інше", {}, true, "Угодье"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        mUgodie landUse;
        landUse.StrOpis = row.kind;
        fill(landUse, row.filled);
        // The call must come before the kind is checked, since the kind is what it rewrites.
        EXPECT_EQ(landUse.bLandParcelInfo(), row.landParcel);
        EXPECT_EQ(landUse.StrOpis, row.finalKind);
    }
}

TEST(KindTest, EachTestHoldsForItsKindOrItsRecords)
{
    // A restriction kind answers yes for a restriction without any records filled; the lease and
    // sublease tests answer no and leave the kind as it was.
    mUgodie restriction;
    restriction.StrOpis = "Ограничение";
    EXPECT_TRUE(restriction.bRestrictionInfo());
    EXPECT_FALSE(restriction.bLeaseInfo());
    EXPECT_FALSE(restriction.bSubleaseInfo());
    EXPECT_EQ(restriction.StrOpis, "Ограничение");

    mUgodie landUse;
    landUse.StrOpis = "Угодье";
    // One filled sublease record is enough to turn an Угодье into a sublease, but only when the
    // sublease test runs; the lease test before it leaves the kind alone.
    landUse.SL_SubOr1_PIB = "Петренко";
    EXPECT_FALSE(landUse.bLeaseInfo());
    EXPECT_EQ(landUse.StrOpis, "Угодье");
    EXPECT_TRUE(landUse.bSubleaseInfo());
    EXPECT_EQ(landUse.StrOpis, "Суборенда");
}

}  // namespace
