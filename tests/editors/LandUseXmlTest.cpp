#include <gtest/gtest.h>

#include "app/XmlOpening.h"
#include "editors/LandUseXml.h"
#include "editors/PaymentFields.h"
#include "editors/RestrictionFields.h"
#include "editors/SemXml.h"
#include "editors/TenancyFields.h"
#include "formats/xml/LoadingXML.h"
#include "model/mUgodie.h"
#include "platform/xml/XmlOps.h"
#include "support/ModelFixture.h"

namespace {

// Land uses made in a project (their blocks the model's skeletons) and land uses read
// from an exchange file whose blocks lack terms, payments and beneficiaries.
class LandUseXmlTest : public ModelFixture {
protected:
    std::shared_ptr<mUgodie> add(const QString& kind)
    {
        auto landUse = project->colUgodies.Add();
        landUse->StrOpis = kind;
        return landUse;
    }

    // The land uses of the land-rights file: two land uses, two restrictions, a lease, a sublease.
    std::shared_ptr<mUgodie> fromFile(int position)
    {
        LoadingXML loader;
        XmlOpening reader{loader};
        opened = reader.OpenXml(QStringLiteral(SARTOL_TEST_DATA "/xmlreadrights/landrights.xml"));
        EXPECT_TRUE(opened);
        return opened ? opened->colUgodies.Item(position) : nullptr;
    }

    static QString at(XmlElem block, const char* path) { return SemXml::text(block, QLatin1String(path)).value_or("<none>"); }
    static bool has(XmlElem block, const char* path) { return bool(SemXml::find(block, QLatin1String(path))); }
    static QStringList children(XmlElem element)
    {
        QStringList names;
        for (XmlElem child = element.first_child(); child; child = child.next_sibling()) names << XmlOps::name(child);
        return names;
    }

    std::shared_ptr<mProj> opened;
};

// --- Restriction ---------------------------------------------------------------------------

TEST_F(LandUseXmlTest, ASkeletonReadsAsALegalEntityAndIsWrittenAsOneWithTheAddress)
{
    auto restriction = add(mUgodie::kRestriction);
    ASSERT_TRUE(restriction->RestrictionInfo());
    RestrictionValues values;
    RestrictionFields::read(*restriction, values);
    ASSERT_TRUE(values.legalEntity);
    EXPECT_TRUE(*values.legalEntity);

    values.beneficiary.name = QStringLiteral("  ТОВ Сервіс ");
    values.beneficiary.code = QStringLiteral(" 12345678 ");
    values.beneficiary.address.region = QStringLiteral("Київська");
    values.beneficiary.address.district = QStringLiteral("м. Бровари");
    values.beneficiary.address.settlement = QStringLiteral("Гатне");
    RestrictionFields::write(*restriction, values);

    const XmlElem beneficiary = SemXml::find(restriction->RestrictionInfo(), QStringLiteral("Beneficiary"));
    EXPECT_EQ(children(beneficiary), QStringList{QStringLiteral("LegalEntity")});
    EXPECT_EQ(at(beneficiary, "LegalEntity/Name"), QStringLiteral("ТОВ Сервіс"));
    EXPECT_EQ(at(beneficiary, "LegalEntity/EDRPOU"), QStringLiteral("12345678"));
    EXPECT_EQ(at(beneficiary, "Address/Region"), QStringLiteral("Київська область"));
    EXPECT_EQ(at(beneficiary, "Address/District"), QStringLiteral("м. Бровари")) << "a city takes no district's word";
    EXPECT_EQ(at(beneficiary, "Address/Settlement"), QStringLiteral("Гатне"));
}

TEST_F(LandUseXmlTest, APersonChosenIsBuiltAnewWithTheNameCutAtSingleBlanks)
{
    const struct {
        const char* typed;
        const char* last;
        const char* first;
        const char* middle;
    } cases[] = {
        {"Коваль Петро Іванович Старший", "Коваль", "Петро", "Іванович Старший"},
        {"Коваль", "Коваль", "", ""},
        {"Коваль  Петро", "Коваль", "", "Петро"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto restriction = add(mUgodie::kRestriction);
        RestrictionValues values;
        RestrictionFields::read(*restriction, values);
        values.legalEntity = false;
        values.beneficiary.name = QString::fromUtf8(c.typed);
        values.beneficiary.code = QStringLiteral(" 1234567890 ");
        values.beneficiary.address.zip = QStringLiteral("08130");
        values.beneficiary.passport.issuedDate = QStringLiteral("01.02.2010");
        RestrictionFields::write(*restriction, values);
        const XmlElem beneficiary = SemXml::find(restriction->RestrictionInfo(), QStringLiteral("Beneficiary"));
        EXPECT_EQ(children(beneficiary), QStringList{QStringLiteral("NaturalPerson")});
        EXPECT_EQ(at(beneficiary, "FullName/LastName"), QString::fromUtf8(c.last));
        EXPECT_EQ(at(beneficiary, "FullName/FirstName"), QString::fromUtf8(c.first));
        EXPECT_EQ(at(beneficiary, "FullName/MiddleName"), QString::fromUtf8(c.middle));
        EXPECT_EQ(at(beneficiary, "TaxNumber"), QStringLiteral("1234567890"));
        EXPECT_EQ(at(beneficiary, "PassportIssuedDate"), QStringLiteral("2010-02-01"));
        EXPECT_EQ(at(beneficiary, "Address/ZIP"), QStringLiteral("08130"));
    }
}

// No control shows AdditionalInfo: writing the chosen branch must not lose it.
TEST_F(LandUseXmlTest, ARebuiltPersonOrEntityKeepsItsAdditionalInfo)
{
    auto restriction = add(mUgodie::kRestriction);
    const XmlElem info = restriction->RestrictionInfo();
    SemXml::put(SemXml::find(info, QStringLiteral("Beneficiary/LegalEntity")), QStringLiteral("AdditionalInfo"), QStringLiteral("примітка"));
    RestrictionValues values;
    RestrictionFields::read(*restriction, values);
    RestrictionFields::write(*restriction, values);
    EXPECT_EQ(at(info, "Beneficiary/LegalEntity/AdditionalInfoBlock/AdditionalInfo"), QStringLiteral("примітка"));

    auto lease = add(mUgodie::kLease);
    const XmlElem leaseInfo = lease->LeaseInfo();
    SemXml::put(SemXml::find(leaseInfo, QStringLiteral("Leasee/NaturalPerson")), QStringLiteral("AdditionalInfo"), QStringLiteral("нотатка"));
    TenancyValues tenancy;
    tenancy.legalEntity = false;
    TenancyFields::write(*lease, Tenancy::Lease, tenancy);
    EXPECT_EQ(at(leaseInfo, "Leasee/NaturalPerson/AdditionalInfoBlock/AdditionalInfo"), QStringLiteral("нотатка"));
    EXPECT_FALSE(has(leaseInfo, "Passport")) << "an empty passport would break the schema";
}

TEST_F(LandUseXmlTest, APermanentTermEmptiesTheEndTheDurationAndTheIn4TermAndReadsBackSo)
{
    auto restriction = add(mUgodie::kRestriction);
    restriction->LS_ObmPravVlas3_Termin = QStringLiteral("5");
    RestrictionValues values;
    values.permanent = true;
    values.startDate = QStringLiteral("01.02.2010");
    values.expirationDate = QStringLiteral("01.02.2015");
    values.duration = QStringLiteral("5");
    values.in4Term = QStringLiteral("5");
    RestrictionFields::write(*restriction, values);
    const XmlElem info = restriction->RestrictionInfo();
    EXPECT_EQ(at(info, "RestrictionTerm/Permanent"), QStringLiteral("true"));
    EXPECT_EQ(at(info, "Time/StartDate"), QStringLiteral("2010-02-01"));
    EXPECT_EQ(at(info, "Time/ExpirationDate"), QString());
    EXPECT_EQ(at(info, "Time/Duration"), QString());
    EXPECT_EQ(restriction->LS_ObmPravVlas3_Termin, QString());

    RestrictionValues read;
    read.in4Term = QStringLiteral("stale");
    RestrictionFields::read(*restriction, read);
    EXPECT_TRUE(read.permanent);
    EXPECT_EQ(read.startDate, QStringLiteral("01022010"));
    EXPECT_EQ(read.in4Term, QString());
    EXPECT_EQ(read.duration, QString());
}

TEST_F(LandUseXmlTest, ALimitedTermTakesTheDurationBoxOverTheIn4Term)
{
    const struct {
        const char* stored;
        const char* in4Term;
        const char* duration;
        const char* written;
    } cases[] = {
        {"3", "7", "10", "10"},
        {"3", "7", "", "7"},
        {"3", "", "", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        auto restriction = add(mUgodie::kRestriction);
        const XmlElem info = restriction->RestrictionInfo();
        SemXml::put(info, QStringLiteral("Time/Duration"), QLatin1String(c.stored));
        SemXml::put(info, QStringLiteral("RestrictionTerm/Permanent"), QStringLiteral("false"));
        RestrictionValues values;
        values.in4Term = QLatin1String(c.in4Term);
        values.duration = QLatin1String(c.duration);
        RestrictionFields::write(*restriction, values);
        EXPECT_EQ(at(info, "Time/Duration"), QLatin1String(c.written));
        EXPECT_EQ(at(info, "RestrictionTerm/Permanent"), QString());
    }
}

// A restriction read from IN4 has its term only in LS part 3 until the model copies it.
TEST_F(LandUseXmlTest, AnEmptyDurationShowsTheIn4TermInBothBoxesSoTheNextWriteKeepsIt)
{
    auto restriction = add(mUgodie::kRestriction);
    ASSERT_TRUE(restriction->RestrictionInfo());
    RestrictionValues values;
    values.in4Term = QStringLiteral("25");
    RestrictionFields::read(*restriction, values);
    EXPECT_FALSE(values.permanent);
    EXPECT_EQ(values.in4Term, QStringLiteral("25"));
    EXPECT_EQ(values.duration, QStringLiteral("25"));
    RestrictionFields::write(*restriction, values);
    EXPECT_EQ(at(restriction->RestrictionInfo(), "Time/Duration"), QStringLiteral("25"));
}

TEST_F(LandUseXmlTest, TheRestrictionNameFollowsTheChosenCode)
{
    EXPECT_EQ(RestrictionFields::titleOf(QStringLiteral("01.01"), QStringLiteral("01.01 Охоронна зона ")), QStringLiteral("Охоронна зона"));
    EXPECT_EQ(RestrictionFields::titleOf(QString(), QString()), std::nullopt);
    EXPECT_EQ(RestrictionFields::titleOf(QStringLiteral("99"), QStringLiteral("99")), std::nullopt) << "a code the list lacks";

    auto restriction = add(mUgodie::kRestriction);
    const XmlElem info = restriction->RestrictionInfo();
    SemXml::put(info, QStringLiteral("RestrictionName"), QStringLiteral("стара назва"));
    RestrictionValues values;
    RestrictionFields::write(*restriction, values);
    EXPECT_EQ(at(info, "RestrictionCode"), QString());
    EXPECT_EQ(at(info, "RestrictionName"), QStringLiteral("стара назва"));
}

TEST_F(LandUseXmlTest, ARestrictionFromAFileReadsItsTermAndGetsItsBeneficiaryBeforeThePayment)
{
    auto permanent = fromFile(3);
    ASSERT_TRUE(permanent);
    RestrictionValues first;
    first.in4Term = QStringLiteral("IN4");
    RestrictionFields::read(*permanent, first);
    EXPECT_EQ(first.code, QStringLiteral("01.01"));
    EXPECT_EQ(first.name, QStringLiteral("Охоронна зона"));
    EXPECT_EQ(first.documentName, QStringLiteral("Закон"));
    EXPECT_TRUE(first.permanent);
    EXPECT_FALSE(first.legalEntity);

    auto limited = opened->colUgodies.Item(4);
    RestrictionValues second;
    RestrictionFields::read(*limited, second);
    EXPECT_FALSE(second.permanent);
    EXPECT_EQ(second.startDate, QStringLiteral("01012020"));
    EXPECT_EQ(second.duration, QStringLiteral("10 років"));

    second.legalEntity = true;
    second.beneficiary.name = QStringLiteral("ТОВ Сервіс");
    RestrictionFields::write(*limited, second);
    PaymentFields::write(*limited, PaymentValues{});
    const XmlElem info = limited->RestrictionInfo();
    const QStringList names = children(info);
    ASSERT_GE(names.size(), 2);
    EXPECT_EQ(names.mid(names.size() - 2), (QStringList{QStringLiteral("Beneficiaries"), QStringLiteral("Payment")}));
    EXPECT_EQ(at(info, "Beneficiaries/Beneficiary/LegalEntity/Name"), QStringLiteral("ТОВ Сервіс"));
    EXPECT_EQ(at(info, "Payment/Free"), QStringLiteral("true"));
}

// --- Payment -------------------------------------------------------------------------------

TEST_F(LandUseXmlTest, PaymentTurnsBetweenFreeAndPaidInPlace)
{
    auto landUse = add(mUgodie::kLandUse);
    const XmlElem info = landUse->RestrictionInfo();
    PaymentValues values;
    PaymentFields::read(*landUse, values);
    EXPECT_FALSE(values.paid) << "the skeleton's payment is free";
    EXPECT_FALSE(values.amountsEnabled);

    values = {true, false, QStringLiteral(" 100 "), QStringLiteral(" зерно ")};
    PaymentFields::write(*landUse, values);
    EXPECT_FALSE(has(info, "Payment/Free"));
    EXPECT_EQ(at(info, "Payment/Paid/MoneyPayment"), QStringLiteral("100"));
    EXPECT_EQ(at(info, "Payment/Paid/OtherPayment"), QStringLiteral("зерно"));
    PaymentValues read;
    PaymentFields::read(*landUse, read);
    EXPECT_TRUE(read.paid);
    EXPECT_TRUE(read.amountsEnabled);
    EXPECT_EQ(read.money, QStringLiteral("100"));

    PaymentFields::write(*landUse, PaymentValues{});
    EXPECT_EQ(at(info, "Payment/Free"), QStringLiteral("true"));
    EXPECT_TRUE(has(info, "Payment/Paid"));
    EXPECT_FALSE(has(info, "Payment/Paid/MoneyPayment"));
    EXPECT_FALSE(has(info, "Payment/Paid/OtherPayment"));
}

TEST_F(LandUseXmlTest, APaymentWithoutFreeReadsAsPaidWithWhatAmountsItHas)
{
    auto landUse = add(mUgodie::kLease);
    const XmlElem info = landUse->RestrictionInfo();
    SemXml::remove(info, QStringLiteral("Payment/Free"));
    PaymentValues values{false, false, QStringLiteral("old"), QStringLiteral("old")};
    PaymentFields::read(*landUse, values);
    EXPECT_TRUE(values.paid);
    EXPECT_TRUE(values.amountsEnabled);
    EXPECT_EQ(values.money, QString());
    EXPECT_EQ(values.other, QString());
}

// --- Lease and sublease ------------------------------------------------------------------------

TEST_F(LandUseXmlTest, ALeaseSkeletonReadsAsAnEntityAndAPersonWrittenReplacesBoth)
{
    auto lease = add(mUgodie::kLease);
    lease->LE_Or10_OplDen = QStringLiteral("1500");
    ASSERT_TRUE(lease->LeaseInfo());
    TenancyValues values;
    TenancyFields::read(*lease, Tenancy::Lease, values);
    ASSERT_TRUE(values.legalEntity);
    EXPECT_TRUE(*values.legalEntity);

    values.legalEntity = false;
    values.tenant.name = QStringLiteral(" Коваль Петро Іванович ");
    values.tenant.code = QStringLiteral("1234567890 ");
    values.tenant.passport = {QStringLiteral("804"), QStringLiteral("Паспорт"), QStringLiteral("СН"), QStringLiteral("123456"),
                              QStringLiteral("01.02.2010"), QStringLiteral("РВ")};
    values.tenant.address.region = QStringLiteral("Київська");
    values.tenant.address.district = QStringLiteral("Броварський");
    values.startDate = QStringLiteral("03.04.2010");
    values.expirationDate = QString();
    values.duration = QStringLiteral("10 років");
    values.executivePower = QStringLiteral("Рада");
    values.approvalDocument = QStringLiteral("1");
    values.moneyRent = lease->LE_Or10_OplDen;
    TenancyFields::write(*lease, Tenancy::Lease, values);

    const XmlElem info = lease->LeaseInfo();
    EXPECT_EQ(children(SemXml::find(info, QStringLiteral("Leasee"))), QStringList{QStringLiteral("NaturalPerson")});
    EXPECT_EQ(at(info, "NaturalPerson/FullName/LastName"), QStringLiteral("Коваль"));
    EXPECT_EQ(at(info, "NaturalPerson/FullName/MiddleName"), QStringLiteral("Іванович"));
    EXPECT_EQ(at(info, "NaturalPerson/TaxNumber"), QStringLiteral("1234567890"));
    EXPECT_EQ(at(info, "NaturalPerson/Citizenship"), QStringLiteral("804"));
    EXPECT_EQ(at(info, "PassportIssuedDate"), QStringLiteral("2010-02-01"));
    EXPECT_EQ(at(info, "Address/Region"), QStringLiteral("Київська область"));
    EXPECT_EQ(at(info, "Address/District"), QStringLiteral("Броварський район"));
    EXPECT_EQ(at(info, "LeaseTerm/StartDate"), QStringLiteral("2010-04-03"));
    EXPECT_EQ(at(info, "LeaseTerm/ExpirationDate"), QString());
    EXPECT_EQ(at(info, "LeaseTerm/LeaseDuration"), QStringLiteral("10 років"));
    EXPECT_EQ(at(info, "Rent/MoneyRent"), QStringLiteral("1500"));
    EXPECT_EQ(at(info, "ExecutivePowerDecision/ExecutivePower"), QStringLiteral("Рада"));
    EXPECT_EQ(at(info, "ExecutivePowerDecision/ApprovalDocument"), QStringLiteral("1"));
}

TEST_F(LandUseXmlTest, WithNoChoiceBothBranchesStayAndTheFirstAddressIsWritten)
{
    auto sublease = add(mUgodie::kSublease);
    TenancyValues values;
    values.tenant.address.settlement = QStringLiteral("Гатне");
    TenancyFields::write(*sublease, Tenancy::Sublease, values);
    const XmlElem subleasee = SemXml::find(sublease->SubleaseInfo(), QStringLiteral("Subleasee"));
    EXPECT_EQ(children(subleasee), (QStringList{QStringLiteral("NaturalPerson"), QStringLiteral("LegalEntity")}));
    EXPECT_EQ(at(subleasee, "NaturalPerson/Address/Settlement"), QStringLiteral("Гатне"));
    EXPECT_EQ(at(subleasee, "LegalEntity/Address/Settlement"), QString());
}

TEST_F(LandUseXmlTest, AMissingTermIsMadeRightAfterTheAreaAndAMissingRentIsNot)
{
    const std::tuple<QString, Tenancy, const char*> cases[] = {{mUgodie::kLease, Tenancy::Lease, "LeaseTerm"},
                                                               {mUgodie::kSublease, Tenancy::Sublease, "SubleaseTerm"}};
    for (const auto& [kindText, kind, term] : cases) {
        SCOPED_TRACE(term);
        auto tenancy = add(kindText);
        tenancy->LE_Or10_OplDen = QStringLiteral("1500");
        const XmlElem info = kind == Tenancy::Lease ? tenancy->LeaseInfo() : tenancy->SubleaseInfo();
        SemXml::remove(info, QLatin1String(term));
        SemXml::remove(info, QStringLiteral("Rent"));
        TenancyValues values;
        values.startDate = QStringLiteral("01.02.2010");
        values.duration = QStringLiteral("5");
        TenancyFields::write(*tenancy, kind, values);
        const XmlElem made = SemXml::find(info, QStringLiteral("Area")).next_sibling();
        ASSERT_EQ(XmlOps::name(made), QLatin1String(term));
        EXPECT_EQ(children(made).mid(0, 2), (QStringList{QStringLiteral("StartDate"), QStringLiteral("ExpirationDate")}));
        EXPECT_EQ(at(made, "StartDate"), QStringLiteral("2010-02-01"));
        EXPECT_EQ(XmlOps::text(made.last_child()), QStringLiteral("5"));
        EXPECT_FALSE(has(info, "Rent"));
    }
}

TEST_F(LandUseXmlTest, TenanciesFromAFileReadTheirChoiceAndPassport)
{
    auto lease = fromFile(5);
    ASSERT_TRUE(lease);
    TenancyValues leaseValues;
    TenancyFields::read(*lease, Tenancy::Lease, leaseValues);
    EXPECT_EQ(leaseValues.legalEntity, true);
    EXPECT_EQ(leaseValues.tenant.address.country, QStringLiteral("804"));
    EXPECT_EQ(leaseValues.tenant.name, QString()) << "the name is the IN4 page's";

    auto sublease = opened->colUgodies.Item(6);
    TenancyValues subleaseValues;
    subleaseValues.legalEntity = true;
    TenancyFields::read(*sublease, Tenancy::Sublease, subleaseValues);
    EXPECT_EQ(subleaseValues.legalEntity, false);
    EXPECT_EQ(subleaseValues.tenant.passport.number, QStringLiteral("1"));
}

TEST_F(LandUseXmlTest, WithoutALeaseeNoPersonIsMadeButTheRestIsWritten)
{
    auto lease = add(mUgodie::kLease);
    const XmlElem info = lease->LeaseInfo();
    SemXml::remove(info, QStringLiteral("Leasees"));
    TenancyValues values;
    values.legalEntity = true;
    values.tenant.name = QStringLiteral("ТОВ");
    values.executivePower = QStringLiteral("Рада");
    TenancyFields::write(*lease, Tenancy::Lease, values);
    EXPECT_FALSE(has(info, "LegalEntity"));
    EXPECT_FALSE(has(info, "NaturalPerson"));
    EXPECT_EQ(at(info, "ExecutivePower"), QStringLiteral("Рада"));
}

// A region or district the user types is stored with its word once: a name that says its
// kind already (the word, "обл.", "р-н", a city) takes none.
TEST_F(LandUseXmlTest, RegionAndDistrictOfATenantAreStoredWithTheirWordOnce)
{
    const struct {
        const char* region;
        const char* district;
        const char* storedRegion;
        const char* storedDistrict;
    } cases[] = {
        {"Київська", "Броварський", "Київська область", "Броварський район"},
        {" Київська область ", "м. Бровари", "Київська область", "м. Бровари"},
        {"Сумська обл.", "Роменський р-н", "Сумська обл.", "Роменський р-н"},
        {"  ", "  ", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region);
        auto lease = add(mUgodie::kLease);
        TenancyValues values;
        TenancyFields::read(*lease, Tenancy::Lease, values);
        values.tenant.address.region = QString::fromUtf8(c.region);
        values.tenant.address.district = QString::fromUtf8(c.district);
        TenancyFields::write(*lease, Tenancy::Lease, values);
        EXPECT_EQ(at(lease->LeaseInfo(), "Address/Region"), QString::fromUtf8(c.storedRegion));
        EXPECT_EQ(at(lease->LeaseInfo(), "Address/District"), QString::fromUtf8(c.storedDistrict));
    }
}

}  // namespace
