/*
 * End-to-end tests for the land-use editor. The fixture opens the complete exchange file, and
 * editEachKind types values into the Ugodie editor's controls for one land use of each kind. The
 * project is then saved and read again, once as XML and once as IN4, and the values are checked on
 * the reopened project. open shows a land use by clicking its node, named finds an editor control
 * by object name, and ofKind picks the first land use whose StrOpis equals a kind. editEachKind
 * relies on each open bringing that land use into the editor before its boxes are typed into.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "PanelEndToEndFixture.h"
#include "editors/SemXml.h"
#include "model/mUgodie.h"
#include "platform/ui/gui/MaskEdBox.h"
#include "platform/ui/gui/jTComboD.h"

namespace {

// The complete exchange file holds one land use of each kind: each is edited, the project
// saved as XML and as IN4, and both files read again.
class UgodieEndToEndTest : public PanelEndToEndFixture {
protected:
    // Uses EXPECT rather than ASSERT because gtest's fatal assertions only compile in functions
    // returning void. The control's name is streamed into the failure message so the missing
    // control is identified.
    template <class Control>
    Control* named(const char* name)
    {
        auto* found = control<Control>(AttributePanel::Editor::Ugodie, QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void type(const char* box, const char* text) { named<QLineEdit>(box)->setText(QString::fromUtf8(text)); }

    // Scans colUgodies linearly and returns the first land use whose description matches, or
    // nullptr when the project has none of that kind.
    static std::shared_ptr<mUgodie> ofKind(const mProj& project, const QString& kind)
    {
        for (const auto& each : project.colUgodies)
            if (each->StrOpis == kind) return each;
        return nullptr;
    }
    void open(const QString& kind)
    {
        const auto shown = ofKind(*app().curProj, kind);
        // In a helper, a failed ASSERT only returns from open, not from the calling test, so the
        // following type calls still run.
        ASSERT_TRUE(shown) << kind.toStdString();
        click(shown->Ug_ID);
    }

    // Each open is followed by the boxes of that kind. Values are chosen to be recognisable after
    // the round trip, e.g. "12" for the building-quarter number.
    void editEachKind()
    {
        open(mUgodie::kLandUse);
        type("LCTDomKvart", "12");
        type("txtMO(1)", "12345678");
        type("MO2DRegDataU", "01.02.2010");
        type("txtMO(3)", "M-1");
        type("txtMO(4)", "1000.5");
        open(mUgodie::kRestriction);
        type("LM5TRegNomU", "L-5");
        type("LS3TObmTermU", "7");
        type("txtRestrDuration", "7");
        type("mskRestrStartDate", "03.04.2014");
        // Selecting the second beneficiary option makes the beneficiary a legal entity, which the
        // XML test checks at the Beneficiary/LegalEntity path.
        named<QRadioButton>("optBenef(1)")->setChecked(true);
        type("txtBenef(0)", "ТОВ Вигодонабувач");
        type("txtBenef(1)", "12345678");
        type("txtBenef(4)", "5");
        named<QCheckBox>("chkPaid")->setChecked(true);
        type("txtMoneyPayment", "300");
        open(mUgodie::kLease);
        named<QRadioButton>("optLeasee(0)")->setChecked(true);
        type("LE1TOrPIBU", "Коваль Петро Іванович");
        type("LE2TOrINKpipleU", "1234567890");
        type("LE10TOrOplGRNU", "2000");
        type("txtLease(11)", "СН");
        type("txtLease(12)", "654321");
        type("mskLease(14)", "07.08.2005");
        named<jTComboD>("jTCDLease(10)")->setText(QStringLiteral("Паспорт громадянина України"));
        type("txtLease(13)", "РВ");
        type("mskLease(15)", "05.06.2011");
        type("txtLease(17)", "15 років");
        open(mUgodie::kSublease);
        type("SL4TSbOrRegNomU", "99");
        type("txtSubLease(17)", "P6Y");
        type("mskSubLease(16)", "05.06.2018");
        // Opening the first kind again moves off the sublease, so every kind is left for another
        // node before saving.
        open(mUgodie::kLandUse);
    }
};

TEST_F(UgodieEndToEndTest, EveryKindEditedIsSavedValidAndReadBack)
{
    const QString file = openComplete();
    ASSERT_TRUE(app().curProj);
    editEachKind();
    const auto reopened = saveValidAndReopen(file);
    ASSERT_TRUE(reopened);

    const auto landUse = ofKind(*reopened, mUgodie::kLandUse);
    EXPECT_EQ(landUse->LC_NomBudKv, QStringLiteral("12"));
    const auto restriction = ofKind(*reopened, mUgodie::kRestriction);
    const XmlElem restrictionInfo = restriction->RestrictionInfo();
    const auto at = [](XmlElem block, const char* path) { return SemXml::text(block, QLatin1String(path)).value_or("<none>"); };
    EXPECT_EQ(at(restrictionInfo, "Time/Duration"), QStringLiteral("7"));
    // The date typed as 03.04.2014 (day.month.year) is expected in the XML as the ISO form
    // 2014-04-03.
    EXPECT_EQ(at(restrictionInfo, "Time/StartDate"), QStringLiteral("2014-04-03"));
    EXPECT_EQ(at(restrictionInfo, "Beneficiary/LegalEntity/Name"), QStringLiteral("ТОВ Вигодонабувач"));
    EXPECT_EQ(at(restrictionInfo, "Beneficiary/LegalEntity/Address/Building"), QStringLiteral("5"));
    // The beneficiary must be written only as a legal entity, with no natural-person block left
    // beside it.
    EXPECT_FALSE(SemXml::find(restrictionInfo, QStringLiteral("Beneficiary/NaturalPerson")));
    EXPECT_EQ(at(restrictionInfo, "Payment/Paid/MoneyPayment"), QStringLiteral("300"));

    const auto lease = ofKind(*reopened, mUgodie::kLease);
    const XmlElem leaseInfo = lease->LeaseInfo();
    EXPECT_EQ(lease->LE_Or10_OplDen, QStringLiteral("2000"));
    // The full name typed as "Коваль Петро Іванович" is expected to yield "Коваль" as the last
    // name.
    EXPECT_EQ(at(leaseInfo, "Leasee/NaturalPerson/FullName/LastName"), QStringLiteral("Коваль"));
    EXPECT_EQ(at(leaseInfo, "Leasee/NaturalPerson/TaxNumber"), QStringLiteral("1234567890"));
    EXPECT_EQ(at(leaseInfo, "Passport/PassportNumber"), QStringLiteral("654321"));
    // Choosing the first leasee option makes the leasee a natural person, so no legal-entity block
    // may appear.
    EXPECT_FALSE(SemXml::find(leaseInfo, QStringLiteral("Leasee/LegalEntity")));
    EXPECT_EQ(at(leaseInfo, "LeaseTerm/StartDate"), QStringLiteral("2011-06-05"));
    EXPECT_EQ(at(leaseInfo, "LeaseTerm/LeaseDuration"), QStringLiteral("15 років"));
    EXPECT_EQ(at(leaseInfo, "Rent/MoneyRent"), QStringLiteral("2000"));

    const auto sublease = ofKind(*reopened, mUgodie::kSublease);
    const XmlElem subleaseInfo = sublease->SubleaseInfo();
    EXPECT_EQ(sublease->SL_SubOr4_RegNomD, QStringLiteral("99"));
    EXPECT_EQ(at(subleaseInfo, "SubleaseTerm/SubleaseDuration"), QStringLiteral("P6Y"));
    // The date typed as 05.06.2018 becomes the expiration date 2018-06-05.
    EXPECT_EQ(at(subleaseInfo, "SubleaseTerm/ExpirationDate"), QStringLiteral("2018-06-05"));
}

TEST_F(UgodieEndToEndTest, EveryKindEditedIsSavedAsIn4AndReadBack)
{
    openComplete();
    ASSERT_TRUE(app().curProj);
    editEachKind();
    const QString in4 = path(QStringLiteral("Квартал.in4"));
    // Clearing the prompts drops earlier answers, so the save dialog receives the IN4 path.
    prompts.clear();
    prompts.answerFile(in4, 2);
    commands.SaveAs();
    ASSERT_TRUE(QFile::exists(in4));
    prompts.answerFile(in4);
    commands.Open();
    const auto reopened = app().curProj;
    ASSERT_TRUE(reopened);
    // Confirms that the reopened project is the IN4 file rather than the XML opened earlier.
    ASSERT_EQ(reopened->iFullFileName(), in4);

    const auto landUse = ofKind(*reopened, mUgodie::kLandUse);
    ASSERT_TRUE(landUse);
    EXPECT_EQ(landUse->LC_NomBudKv, QStringLiteral("12"));
    EXPECT_EQ(landUse->MO_Zastava1_InkBank, QStringLiteral("12345678"));
    // IN4 keeps the date as typed, 01.02.2010, unlike the ISO form the XML test expects.
    EXPECT_EQ(landUse->MO_Zastava2_DataReg, QStringLiteral("01.02.2010"));
    EXPECT_EQ(landUse->MO_Zastava3_RegNom, QStringLiteral("M-1"));
    EXPECT_EQ(landUse->MO_Zastava4_SummaZast, QStringLiteral("1000.5"));
    const auto restriction = ofKind(*reopened, mUgodie::kRestriction);
    ASSERT_TRUE(restriction);
    EXPECT_EQ(restriction->LM_PravObmKor5_regNomD, QStringLiteral("L-5"));
    EXPECT_EQ(restriction->LS_ObmPravVlas3_Termin, QStringLiteral("7"));
    const auto lease = ofKind(*reopened, mUgodie::kLease);
    ASSERT_TRUE(lease);
    EXPECT_EQ(lease->LE_Or1_PIB, QStringLiteral("Коваль Петро Іванович"));
    EXPECT_EQ(lease->LE_Or2_Ink, QStringLiteral("1234567890"));
    EXPECT_EQ(lease->LE_Or10_OplDen, QStringLiteral("2000"));
    const auto sublease = ofKind(*reopened, mUgodie::kSublease);
    ASSERT_TRUE(sublease);
    EXPECT_EQ(sublease->SL_SubOr4_RegNomD, QStringLiteral("99"));
}

}  // namespace
