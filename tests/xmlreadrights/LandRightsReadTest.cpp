/*
 * Opens landrights.xml before each test and checks the six entries read into colUgodies, in order:
 * two land uses, two restrictions, a lease and a sublease. The tests check each entry's link to
 * the parcel and that each keeps the file's own block detached from the document. They also check
 * each kind's fields and contours, and the child elements each kind gains or orders.
 */
#include <gtest/gtest.h>

#include "LandRightsFixture.h"
#include "model/mPolygon.h"
#include "model/mUgodie.h"

namespace {

class LandRightsReadTest : public LandRightsFixture {
protected:
    void SetUp() override
    {
        LandRightsFixture::SetUp();
        project = openFixture(QStringLiteral("landrights.xml"));
        ASSERT_TRUE(project);
        // The count is asserted so that landUse(1) to landUse(6) are always there.
        ASSERT_EQ(project->colUgodies.Count(), 6);
    }

    mUgodie& landUse(int position) const { return *project->colUgodies.Item(position); }
    // The expected list of point keys, built from C strings.
    static QStringList keys(std::initializer_list<const char*> uidps)
    {
        QStringList list;
        for (const char* uidp : uidps) list << QLatin1String(uidp);
        return list;
    }

    std::shared_ptr<mProj> project;
};

TEST_F(LandRightsReadTest, EveryBlockBecomesALandUseOfTheParcelInKindOrder)
{
    const mPolygon& parcel = *project->colPolygons.Item(1);
    const QStringList kinds{mUgodie::kLandUse, mUgodie::kLandUse, mUgodie::kRestriction,
                            mUgodie::kRestriction, mUgodie::kLease, mUgodie::kSublease};
    // For each position, the getter of its block, called on the land use below; positions 3 and 4
    // both read RestrictionInfo.
    XmlElem (mUgodie::*const infos[])() = {&mUgodie::LandParcelInfo, &mUgodie::LandParcelInfo, &mUgodie::RestrictionInfo,
                                           &mUgodie::RestrictionInfo, &mUgodie::LeaseInfo, &mUgodie::SubleaseInfo};
    const char* const names[] = {"LandParcelInfo", "LandParcelInfo", "RestrictionInfo",
                                 "RestrictionInfo", "LeaseInfo", "SubleaseInfo"};
    ASSERT_EQ(parcel.ColUgodie.Count(), 6);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        mUgodie& use = landUse(i);
        EXPECT_EQ(use.StrOpis, kinds.at(i - 1));
        EXPECT_TRUE(use.Linked);
        EXPECT_TRUE(use.mVisible);
        EXPECT_EQ(use.LinkPol, parcel.Pol_ID);
        // The parcel lists the IDs of its land uses in the same order.
        EXPECT_EQ(parcel.ColUgodie.Item(i), use.Ug_ID);
        const XmlElem info = (use.*infos[i - 1])();
        EXPECT_EQ(XmlOps::name(info), QLatin1String(names[i - 1]));
        EXPECT_FALSE(XmlOps::isAttached(info));
        // Only the fourth block, the restriction with a time term, may lack an Externals element.
        EXPECT_TRUE(find(info, "//Externals") || i == 4) << "the file's block, not an empty one";
    }
    // After reading, these blocks are no longer in the project's document; only their land uses
    // hold them.
    EXPECT_FALSE(find(project->mDOMDocument.root(), "//LandParcelInfo"));
    EXPECT_FALSE(find(project->mDOMDocument.root(), "//LeaseInfo"));
}

TEST_F(LandRightsReadTest, LandUseFields)
{
    mUgodie& first = landUse(1);
    EXPECT_EQ(first.CI_IdUg, 1);
    EXPECT_EQ(first.LC_NomBudKv, QStringLiteral("1")) << "an empty number takes the position";
    EXPECT_EQ(first.CN_KodUgKVZU, QStringLiteral("001.01"));
    EXPECT_EQ(first.CN_KodUgF6Zem, QStringLiteral("001.01")) << "the IN4 record carries the code of either kind";
    EXPECT_DOUBLE_EQ(first.AL_PlosadUg, 0.24) << "a decimal comma reads like a point";
    EXPECT_DOUBLE_EQ(first.PL_PerimetrUg, 199.5) << "the block's perimeter replaces the polyline's length";
    EXPECT_EQ(first.UNIDPol, 21);
    EXPECT_EQ(first.ColMetric, keys({"1", "11", "10", "9", "1"}));
    ASSERT_EQ(first.ColVn.Count(), 1);
    // The outer contour and the hole are read separately. The hole's Vn_ID is "c" followed by its
    // own number.
    const mVnutrKontur& hole = *first.ColVn.Item(1);
    EXPECT_EQ(hole.ColMetric, keys({"5", "6", "7", "5"}));
    EXPECT_EQ(hole.Vn_ID, QStringLiteral("c%1").arg(hole.UNIDPol));
    EXPECT_EQ(hole.colorZ, 65280u);
    EXPECT_DOUBLE_EQ(hole.vnSquareFull, 0.005);

    mUgodie& second = landUse(2);
    EXPECT_EQ(second.CI_IdUg, 2);
    EXPECT_EQ(second.LC_NomBudKv, QStringLiteral("7"));
    EXPECT_EQ(second.CN_KodUgF6Zem, QStringLiteral("01.01"));
    EXPECT_EQ(second.CN_KodUgKVZU, QString());
    EXPECT_DOUBLE_EQ(second.AL_PlosadUg, 0.25) << "an area that is no number is measured";
    EXPECT_DOUBLE_EQ(second.PL_PerimetrUg, 200);
}

TEST_F(LandRightsReadTest, RestrictionWithPermanentTermGainsTheMissingParts)
{
    mUgodie& restriction = landUse(3);
    EXPECT_EQ(restriction.LS_ObmPravVlas2_PidstVst, QStringLiteral("З"));
    EXPECT_EQ(restriction.LS_ObmPravVlas4_DataReg, QStringLiteral("05042019"));
    EXPECT_EQ(restriction.LS_ObmPravVlas3_Termin, QStringLiteral("true")) << "the permanent term's text";
    EXPECT_EQ(restriction.UNIDPol, 23);
    EXPECT_DOUBLE_EQ(restriction.AL_PlosadUg, 0.25) << "restrictions take their area from the contour";
    const XmlElem info = restriction.RestrictionInfo();
    // The expected child lists show the parts the reader adds. They are the entitlement's type,
    // name and date, a Time with start, expiry and duration beside Permanent, and
    // RegistrationNumber as the last child.
    EXPECT_EQ(childNames(find(info, "RestrictionEntitlement")), QStringList({"DocumentType", "DocumentName", "DocumentDate"}));
    EXPECT_EQ(childNames(find(info, "RestrictionTerm")), QStringList({"Permanent", "Time"}));
    EXPECT_EQ(childNames(find(info, "RestrictionTerm/Time")), QStringList({"StartDate", "ExpirationDate", "Duration"}));
    EXPECT_EQ(childNames(info).last(), QStringLiteral("RegistrationNumber"));
}

TEST_F(LandRightsReadTest, RestrictionWithTimeReadsItsDuration)
{
    mUgodie& restriction = landUse(4);
    EXPECT_EQ(restriction.LS_ObmPravVlas3_Termin, QStringLiteral("10 років"));
    EXPECT_EQ(restriction.LS_ObmPravVlas5_RegNomDoc, QStringLiteral("R-2"));
    EXPECT_EQ(restriction.LS_ObmPravVlas2_PidstVst, QString());
    // Here the file has Time, so the added Permanent comes after it, the reverse of the previous
    // test.
    EXPECT_EQ(childNames(find(restriction.RestrictionInfo(), "RestrictionTerm")), QStringList({"Time", "Permanent"}));
    EXPECT_EQ(childNames(restriction.RestrictionInfo()),
              QStringList({"RestrictionTerm", "RegistrationNumber", "RestrictionEntitlement", "RegistrationDate"}));
    EXPECT_EQ(childNames(find(restriction.RestrictionInfo(), "RestrictionEntitlement")),
              QStringList({"DocumentType", "DocumentName", "DocumentDate"}));
    EXPECT_TRUE(restriction.ColMetric.isEmpty());
    EXPECT_GT(restriction.UNIDPol, 0) << "a block without lines still gets its own number";
}

TEST_F(LandRightsReadTest, LeaseOfAnEntityJoinedFromSegments)
{
    mUgodie& lease = landUse(5);
    EXPECT_DOUBLE_EQ(lease.AL_PlosadUg, 0.25);
    EXPECT_EQ(lease.LE_Or9_PlosIzm, QStringLiteral("0,2500")) << "the agreement's area as text";
    EXPECT_EQ(lease.LE_Or1_PIB, QStringLiteral("ТОВ Оренда")) << "a blank person beside the entity changes nothing";
    EXPECT_EQ(lease.LE_Or2_Ink, QString());
    EXPECT_EQ(lease.LE_Or4_DataDoc, QStringLiteral("01022018"));
    EXPECT_EQ(lease.LE_Or5_NomDoc, QStringLiteral("N 15"));
    EXPECT_EQ(lease.LE_Or6_DataReg, QStringLiteral("04032018"));
    EXPECT_EQ(lease.LE_Or7_RegNomD, QStringLiteral("4455"));
    EXPECT_EQ(lease.LE_Or10_OplDen, QString());
    EXPECT_EQ(lease.ColMetric, keys({"1", "11", "10", "9", "1"}));
    // Joined from segments, the lease draws its own number rather than a line's ULID.
    EXPECT_NE(lease.UNIDPol, 41);
    EXPECT_DOUBLE_EQ(lease.PL_PerimetrUg, 200);
    const XmlElem info = lease.LeaseInfo();
    // The expected child lists of the entity, the agreement, its rent and its term after reading.
    EXPECT_EQ(childNames(find(info, "//Leasee/LegalEntity")), QStringList({"Name", "EDRPOU", "Address"}));
    EXPECT_EQ(childNames(find(info, "LeaseAgreement")),
              QStringList({"Leasees", "Area", "Rent", "RegistrationNumber", "RegistrationDate", "LeaseTerm"}));
    EXPECT_EQ(childNames(find(info, "//Rent")), QStringList({"MoneyRent", "OtherRent"}));
    EXPECT_EQ(childNames(find(info, "//LeaseTerm")), QStringList({"StartDate", "ExpirationDate", "LeaseDuration"}));
}

TEST_F(LandRightsReadTest, SubleaseOfAPerson)
{
    mUgodie& sublease = landUse(6);
    EXPECT_DOUBLE_EQ(sublease.AL_PlosadUg, 0.1);
    EXPECT_EQ(sublease.SL_SubOr6_PlosIzm, QStringLiteral("0.1"));
    EXPECT_EQ(sublease.SL_SubOr1_PIB, QStringLiteral("Коваль Петро ")) << "an empty middle name leaves its blank";
    EXPECT_EQ(sublease.SL_SubOr2_Ink, QString());
    EXPECT_EQ(sublease.SL_SubOr3_DataReg, QStringLiteral("06052020"));
    EXPECT_EQ(sublease.SL_SubOr4_RegNomD, QStringLiteral("S-9"));
    EXPECT_EQ(sublease.SL_SubOr7_OplDen, QStringLiteral("1200"));
    // The sublease runs along the same polyline, 21, as the first land use.
    EXPECT_EQ(sublease.UNIDPol, 21);
    EXPECT_EQ(childNames(find(sublease.SubleaseInfo(), "//NaturalPerson")),
              QStringList({"FullName", "TaxNumber", "Passport"}));
    EXPECT_EQ(sublease.LE_Or1_PIB, QString()) << "a sublease fills no lease field";
}

}  // namespace
