/*
 * Runs the IN4 semantic tests of a document, an owner, a parcel, a land use and an adjacent
 * parcel, and reads what they report. Each SemantikTest run sends findings to checkStore and sets
 * the object's ErrObj and ErrFlags. take() returns the findings as
 * "key;number;status;kind|name|text" and empties the store, so the next run starts fresh. The
 * fixture counts the findings window as loaded. The last test shows that without that flag the
 * checks report nothing and leave every flag as it was.
 */
#include <gtest/gtest.h>

#include "CheckFixture.h"
#include "checks/CheckStore.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"

namespace {

class In4ChecksTest : public CheckFixture {
protected:
    // An owner of the key V_… with every checked field filled.
    std::shared_ptr<mOwner> completeOwner()
    {
        // Each call adds a new owner with a fresh V_ key, so the cases below do not share an
        // object.
        auto owner = project->colOwners.Add();
        owner->NM_PibVlasn = QStringLiteral("Іванов");
        owner->AU_AdressVlasn1_KodStrani = QStringLiteral("804");
        owner->AU_AdressVlasn3_Oblast = QStringLiteral("Київська");
        owner->AU_AdressVlasn4_Raion = QStringLiteral("Броварський");
        owner->AU_AdressVlasn51_SeloNazva = QStringLiteral("с. Красилівка");
        owner->KZ_KodVlasnF6Zem = QStringLiteral("100");
        owner->PP_Pasport1_KodStrani = QStringLiteral("804");
        owner->PP_Pasport2_TipDoc = QStringLiteral("1");
        owner->PP_Pasport3_SeriaNom = QStringLiteral("АА1");
        owner->KF_INKfizOsobi = QStringLiteral("1234567890");
        return owner;
    }

    // Counts the set flags of any bool range; the auto parameter makes this a function template.
    static int setFlags(const auto& flags)
    {
        int count = 0;
        for (bool flag : flags) count += flag;
        return count;
    }
};

TEST_F(In4ChecksTest, ADocumentReportsEachEmptyFieldInTableOrderAndAFilledOneNothing)
{
    auto document = project->colDocuments.Add();
    // The seven findings, numbered 2 to 10 without 5 and 7, give seven set flags.
    document->SemantikTest();
    const QString key = document->Doc_ID;
    EXPECT_EQ(take(), (QStringList{
                          key + ";2;1;Документ||Отсутствует тип правоустанавливающего документа",
                          key + ";3;1;Документ||Отсутствует дата правоустанавливающего документа",
                          key + ";4;1;Документ||Отсутствует номер правоустанавливающего документа",
                          key + ";6;1;Документ||Отсутствует тип докуменации",
                          key + ";8;1;Документ||Отсутствует название предприятия",
                          key + ";9;1;Документ||Отсутствует ФИО исполнителя",
                          key + ";10;1;Документ||Отсутствует тип ГА",
                      }));
    EXPECT_TRUE(document->ErrObj);
    EXPECT_EQ(setFlags(document->ErrFlags), 7);
    EXPECT_TRUE(document->ErrFlags[2]);

    for (QString* field : {&document->PZ_PidstNad1_Kod, &document->PZ_PidstNad2_Data, &document->PZ_PidstNad3_NomRih,
                           &document->TD_TipTechDok1_Tip, &document->TD_TipTechDok3_PidprVikon,
                           &document->TD_TipTechDok4_PIBVikonav, &document->GA_DocumNaPravo1_Vid})
        *field = QStringLiteral("x");
    // A date of blanks still counts as missing, and the finding's name carries the blanks as they
    // were.
    document->PZ_PidstNad2_Data = QStringLiteral("   ");
    document->SemantikTest();
    EXPECT_EQ(take(), QStringList{key + ";3;1;Документ|   |Отсутствует дата правоустанавливающего документа"});
    document->PZ_PidstNad2_Data = QStringLiteral("01.01.2020");
    document->SemantikTest();
    EXPECT_TRUE(take().isEmpty());
    // A clean run clears the mark and the flags that the earlier runs set.
    EXPECT_FALSE(document->ErrObj);
    EXPECT_EQ(setFlags(document->ErrFlags), 0);
}

// The settlement may be missing for a city in place of the district; the identification
// numbers are one decision.
TEST_F(In4ChecksTest, AnOwnersSettlementAndIdentificationRules)
{
    struct Case {
        const char* district;
        const char* settlement;
        const char* kf;
        const char* ku;
        QStringList errors;  // "number|name|text"
    };
    // In these cases a 10-digit KF or an 8-digit KU passes alone, so an empty KF with a valid KU
    // reports nothing. A 9-digit KF or a 7-digit KU is wrong under error 20 or 21, a KF of one
    // blank counts as missing, and when both are wrong both are reported with the number as the
    // name. A district written "м. Київ" lets the settlement be empty.
    const Case cases[] = {
        {"Броварський", "с. Красилівка", "1234567890", "", {}},
        {"м. Київ", "", "1234567890", "", {}},
        {"Броварський", "", "1234567890", "", {"7||Отсутствует название населенного пункта"}},
        {"", "", "1234567890", "", {"6||Отсутствует название района", "7||Отсутствует название населенного пункта"}},
        {"Броварський", "с. Красилівка", "123456789", "", {"20|123456789|Неверный идентификационный номер"}},
        {"Броварський", "с. Красилівка", "", "1234567", {"21|1234567|Неверный идентификационный номер"}},
        {"Броварський", "с. Красилівка", " ", "", {"20| |Отсутствует идентификационный номер"}},
        {"Броварський", "с. Красилівка", "12345", "123", {"20|12345|Неверный идентификационный номер", "21|123|Неверный идентификационный номер"}},
        {"Броварський", "с. Красилівка", "", "12345678", {}},
    };
    for (const Case& c : cases) {
        auto owner = completeOwner();
        owner->AU_AdressVlasn4_Raion = QString::fromUtf8(c.district);
        owner->AU_AdressVlasn51_SeloNazva = QString::fromUtf8(c.settlement);
        owner->KF_INKfizOsobi = QString::fromUtf8(c.kf);
        owner->KU_INKUredOsobi = QString::fromUtf8(c.ku);
        owner->SemantikTest();
        QStringList expected;
        for (const QString& error : c.errors) {
            const QStringList parts = error.split('|');
            // Expected lines get the owner's key, status 1 and the kind word; the middle part is
            // the name that the finding shows.
            expected << owner->Vl_ID + ';' + parts[0] + ";1;Владелец|" + parts[1] + '|' + parts[2];
        }
        EXPECT_EQ(take(), expected) << c.district << '/' << c.kf << '/' << c.ku;
        // The mark is set exactly when something was reported.
        EXPECT_EQ(owner->ErrObj, !expected.isEmpty());
    }
}

TEST_F(In4ChecksTest, AnEmptyOwnerReportsEveryFieldInOrder)
{
    auto owner = project->colOwners.Add();
    owner->SemantikTest();
    QStringList numbers;
    for (const CheckMessage& m : checkStore().messages()) numbers << m.msgKey().section(';', 1, 1);
    // Findings follow check order, in which 20 comes last, after 24.
    EXPECT_EQ(numbers, (QStringList{"1", "3", "5", "6", "7", "12", "22", "23", "24", "20"}));
    EXPECT_EQ(findings()[7], owner->Vl_ID + ";23;1;Владелец||Отсутствует тип паспорта");
    EXPECT_TRUE(owner->ErrFlags[22]);
    // Flag 22 is set, while flag 20 stays unset even though a finding numbered 20 is reported.
    EXPECT_FALSE(owner->ErrFlags[20]);
}

TEST_F(In4ChecksTest, AParcelIsNamedByItsNumberAndItsTermsAndSurveyMethodAreRecommendations)
{
    auto parcel = project->colPolygons.Add();
    parcel->SC_NomUch = QStringLiteral("0009");
    parcel->AD_AdressUch2_NasNaz = QStringLiteral("Красилівка");
    // With the number and the settlement filled, three findings are left, each with the parcel's
    // number as its name.
    parcel->SemantikTest();
    const QString key = parcel->Pol_ID;
    EXPECT_EQ(take(), (QStringList{
                          key + ";13;3;Участок|0009|Отсутствует умови та строк надання",
                          key + ";15;1;Участок|0009|Отсутствует целевое использование",
                          key + ";56;3;Участок|0009|Отсутствует способ визначення координат",
                      }));
    // Parcel flags sit one below the error number: error 56 sets flag 55, and flag 1 stays clear
    // because error 2 is not reported.
    EXPECT_TRUE(parcel->ErrFlags[55]);
    EXPECT_FALSE(parcel->ErrFlags[1]);
}

TEST_F(In4ChecksTest, ALeaseWithoutItsCodeIsReportedAsALandUse)
{
    auto lease = project->colUgodies.Add();
    lease->StrOpis = QStringLiteral("Оренда");
    lease->SemantikTest();
    // A land use has no name field here, so its key fills the name part.
    EXPECT_EQ(take(), QStringList{lease->Ug_ID + ";3;1;Угодье|" + lease->Ug_ID + "|Отсутствует Код угодия согласно формы 6 зем."});
    EXPECT_TRUE(lease->ErrObj);
}

TEST_F(In4ChecksTest, AnAdjacentParcelsMetricNeedsMoreThanThreePoints)
{
    struct Case {
        int points;
        QStringList errors;
    };
    // With one to three points the metric is wrong, with status 2; with none it is missing, with
    // status 1; four points pass.
    const Case cases[] = {
        {0, {"2;1|Отсутствует метрика"}},
        {1, {"3;2|Неверная метрика"}},
        {3, {"3;2|Неверная метрика"}},
        {4, {}},
    };
    for (const Case& c : cases) {
        auto adjacent = project->colSmejnik.Add();
        adjacent->NM_PibVlasn = QStringLiteral("Петренко");
        for (int i = 0; i < c.points; ++i) adjacent->ColMetric << QString::number(i + 1);
        adjacent->SemantikTest();
        QStringList expected;
        for (const QString& error : c.errors)
            expected << adjacent->Smj_ID + ';' + error.section('|', 0, 0) + ";Смежник|Петренко|" + error.section('|', 1);
        EXPECT_EQ(take(), expected) << c.points;
        EXPECT_EQ(adjacent->ErrObj, !expected.isEmpty());
    }
    auto unnamed = project->colSmejnik.Add();
    unnamed->ColMetric = QStringList{"1", "2", "3", "4"};
    unnamed->SemantikTest();
    // Without a name only error 1 is reported, and its name part is empty.
    EXPECT_EQ(take(), QStringList{unnamed->Smj_ID + ";1;1;Смежник||Отсутствует название"});
}

TEST_F(In4ChecksTest, WithTheWindowClosedNoCheckReportsOrChangesAFlag)
{
    auto document = project->colDocuments.Add();
    auto owner = project->colOwners.Add();
    auto parcel = project->colPolygons.Add();
    auto landUse = project->colUgodies.Add();
    auto adjacent = project->colSmejnik.Add();
    // Marks set beforehand show whether a silent run still changes them.
    document->ErrObj = owner->ErrObj = true;
    parcel->ErrFlags[14] = true;
    // Clearing the loaded flag, which SetUp had set, is what silences the checks.
    app().flagStatLoaded = false;
    document->SemantikTest();
    owner->SemantikTest();
    parcel->SemantikTest();
    landUse->SemantikTest();
    adjacent->SemantikTest();
    project->SemantikTestXML();
    EXPECT_TRUE(findings().isEmpty());
    EXPECT_TRUE(document->ErrObj && owner->ErrObj && parcel->ErrFlags[14]);
    // Objects not marked beforehand stay unmarked.
    EXPECT_FALSE(landUse->ErrObj || adjacent->ErrObj || parcel->ErrObj);
}

}  // namespace
