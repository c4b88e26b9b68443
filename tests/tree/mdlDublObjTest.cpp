/*
 * Tests mdlDublObj's copy and common-value helpers on parcels, owners, land uses and documents
 * built through TreeFixture. Copy tests fill a source, copy into a target with full off or on, and
 * check which fields move, which are emptied and which keep the target's value. Common tests
 * compare two objects and check that only the compared fields that differ are emptied in the
 * first, while fields outside the comparison stay as they were.
 */
#include "TreeFixture.h"
#include "tree/mdlDublObj.h"

namespace {

class mdlDublObjTest : public TreeFixture {};

TEST_F(mdlDublObjTest, ParcelCopyTakesNumberAndMeasuresOnlyWhenFull)
{
    auto source = addParcel("12");
    source->TX_OpisUch = "рілля";
    source->LE_Or1_PIB = "Орендар";
    source->MO_Zastava1_InkBank = "123";
    source->AS_PlosadUch = 1.5;
    source->PS_PerimetrUch = 500;
    source->MS_OhibkaPloshadiUch = 0.01;
    source->ColMetric = QStringList{"1", "2", "3"};
    source->ErrObj = true;

    // Each pass copies into a fresh target whose area is 2, so the non-full pass shows the target
    // keeping its own number and measures.
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        auto target = addParcel("7");
        target->AS_PlosadUch = 2;
        mdlDublObj::CopyPolygonAttr(*source, *target, full);
        EXPECT_EQ(target->TX_OpisUch, "рілля");
        EXPECT_EQ(target->LE_Or1_PIB, "Орендар");
        EXPECT_EQ(target->MO_Zastava1_InkBank, "123");
        EXPECT_EQ(target->SC_NomUch, full ? "12" : "7");
        EXPECT_DOUBLE_EQ(target->AS_PlosadUch, full ? 1.5 : 2);
        EXPECT_DOUBLE_EQ(target->PS_PerimetrUch, full ? 500 : 0);
        EXPECT_DOUBLE_EQ(target->MS_OhibkaPloshadiUch, full ? 0.01 : 0);
        // In either mode the key stays the target's, metrics are not copied and the error flag is
        // not carried over.
        EXPECT_NE(target->Pol_ID, source->Pol_ID);
        EXPECT_TRUE(target->ColMetric.isEmpty());
        EXPECT_FALSE(target->ErrObj);
    }
}

TEST_F(mdlDublObjTest, OwnerCopyWithoutFullKeepsTheIdentity)
{
    auto source = addOwner("Іванов");
    source->KF_INKfizOsobi = "1111111111";
    source->KU_INKUredOsobi = "22222222";
    source->PP_Pasport1_KodStrani = "804";
    source->PP_Pasport2_TipDoc = "1";
    source->PP_Pasport3_SeriaNom = "АА123456";
    source->AU_AdressVlasn51_SeloNazva = "Київ";
    source->VP_PravVlasnDola = "1/2";
    source->EV_PilgiOpl1_Tip = "3";
    source->PZO_PidstNad1_Kod = "9";

    auto target = addOwner("Петренко");
    target->KF_INKfizOsobi = "3333333333";
    // Without full the name and the individual tax number stay the target's; the other tax number,
    // the passport series and number and PZO_PidstNad1_Kod come through empty, while country,
    // document type, address, share and privilege are copied.
    mdlDublObj::CopyOwnerAttr(*source, *target, false);
    EXPECT_EQ(target->NM_PibVlasn, "Петренко");
    EXPECT_EQ(target->KF_INKfizOsobi, "3333333333");
    EXPECT_EQ(target->KU_INKUredOsobi, "");
    EXPECT_EQ(target->PP_Pasport3_SeriaNom, "");
    EXPECT_EQ(target->PP_Pasport1_KodStrani, "804");
    EXPECT_EQ(target->PP_Pasport2_TipDoc, "1");
    EXPECT_EQ(target->AU_AdressVlasn51_SeloNazva, "Київ");
    EXPECT_EQ(target->VP_PravVlasnDola, "1/2");
    EXPECT_EQ(target->EV_PilgiOpl1_Tip, "3");
    EXPECT_EQ(target->PZO_PidstNad1_Kod, "");

    // With full the identity fields are copied as well.
    mdlDublObj::CopyOwnerAttr(*source, *target, true);
    EXPECT_EQ(target->NM_PibVlasn, "Іванов");
    EXPECT_EQ(target->KF_INKfizOsobi, "1111111111");
    EXPECT_EQ(target->PP_Pasport3_SeriaNom, "АА123456");
}

TEST_F(mdlDublObjTest, LandUseCopyAlwaysTakesIdAndNumber)
{
    auto parcel = addParcel("1");
    auto source = addLandUse(parcel, mUgodie::kLease, "3", "16.00");
    source->CI_IdUg = 5;
    source->CN_KodUgKVZU = "001.01";
    source->AL_PlosadUg = 0.5;
    auto target = addLandUse(parcel, mUgodie::kLandUse, "4", "");
    // Even without full, CI_IdUg, the number and the code are copied; CN_KodUgKVZU and the area
    // come through empty or zero, and the target's kind in StrOpis is kept.
    mdlDublObj::CopyUgodieAttr(*source, *target, false);
    EXPECT_EQ(target->CI_IdUg, 5);
    EXPECT_EQ(target->LC_NomBudKv, "3");
    EXPECT_EQ(target->CN_KodUgF6Zem, "16.00");
    EXPECT_EQ(target->CN_KodUgKVZU, "");
    EXPECT_EQ(target->StrOpis, mUgodie::kLandUse);
    EXPECT_DOUBLE_EQ(target->AL_PlosadUg, 0);
}

TEST_F(mdlDublObjTest, DocumentCopyDropsTheEmptyDateMask)
{
    auto source = addDocument();
    source->PZ_PidstNad2_Data = "__.__.____";
    source->TD_TipTechDok2_Data = "__.__.____";
    source->FL_RegNomTechDoc = "15";
    source->V1 = "вільне";
    auto target = addDocument();
    target->PZ_PidstNad2_Data = "01.02.2003";
    // The source's PZ_PidstNad2_Data holds only the empty mask, so the target's date is emptied;
    // TD_TipTechDok2_Data keeps the mask as it is, and V1 comes through empty.
    mdlDublObj::CopyDocAttr(*source, *target, false);
    EXPECT_EQ(target->PZ_PidstNad2_Data, "");
    EXPECT_EQ(target->TD_TipTechDok2_Data, "__.__.____");
    EXPECT_EQ(target->FL_RegNomTechDoc, "15");
    EXPECT_EQ(target->V1, "");
}

TEST_F(mdlDublObjTest, CommonValuesEmptyOnlyTheComparedFieldsThatDiffer)
{
    auto first = addParcel("1");
    auto second = addParcel("1");
    first->TX_OpisUch = "Рілля";
    second->TX_OpisUch = "рілля";  // case counts
    first->CV_CelevoeIsp = second->CV_CelevoeIsp = "01.01";
    first->LE_Or1_PIB = "Орендар";  // lease fields are not compared for parcels
    first->AS_PlosadUch = 1;
    second->AS_PlosadUch = 2;
    // The descriptions differ only in case and are emptied; equal purpose and number stay, and
    // areas 1 and 2 differ, so the area becomes 0.
    mdlDublObj::CommonPolygonAttr(*first, *second);
    EXPECT_EQ(first->SC_NomUch, "1");
    EXPECT_EQ(first->TX_OpisUch, "");
    EXPECT_EQ(first->CV_CelevoeIsp, "01.01");
    EXPECT_EQ(first->LE_Or1_PIB, "Орендар");
    EXPECT_DOUBLE_EQ(first->AS_PlosadUch, 0);

    auto owner = addOwner("А");
    auto other = addOwner("А");
    owner->EV_PilgiOpl5_Procent = "50";
    owner->KZ_KodVlasnF6Zem = "1";
    // EV_PilgiOpl5_Procent is not compared and keeps "50"; KZ_KodVlasnF6Zem differs from the
    // other's empty value and is emptied.
    mdlDublObj::CommonOwnerAttr(*owner, *other);
    EXPECT_EQ(owner->EV_PilgiOpl5_Procent, "50");
    EXPECT_EQ(owner->KZ_KodVlasnF6Zem, "");
    EXPECT_EQ(owner->NM_PibVlasn, "А");

    auto landUse = addLandUse(first, mUgodie::kLandUse, "1", "16.00");
    auto otherUse = addLandUse(first, mUgodie::kLandUse, "1", "16.00");
    landUse->CI_IdUg = 1;
    otherUse->CI_IdUg = 2;
    landUse->SL_SubOr1_PIB = "Суборендар";
    landUse->MO_Zastava3_RegNom = "7";
    landUse->LE_Or1_PIB = "Орендар";
    // Ids 1 and 2 differ, so CI_IdUg becomes 0; sublease and pledge fields are not compared, but
    // LE_Or1_PIB is and is emptied.
    mdlDublObj::CommonUgodieAttr(*landUse, *otherUse);
    EXPECT_EQ(landUse->CI_IdUg, 0);
    EXPECT_EQ(landUse->LC_NomBudKv, "1");
    EXPECT_EQ(landUse->SL_SubOr1_PIB, "Суборендар");
    EXPECT_EQ(landUse->MO_Zastava3_RegNom, "7");
    EXPECT_EQ(landUse->LE_Or1_PIB, "");

    auto document = addDocument();
    auto otherDocument = addDocument();
    document->GA_DocumNaPravo4_RegNom = "5";
    // The registration number differs from the other document's empty one and is emptied.
    mdlDublObj::CommonDocAttr(*document, *otherDocument);
    EXPECT_EQ(document->GA_DocumNaPravo4_RegNom, "");
}

}  // namespace
