#include <gtest/gtest.h>

#include "EditFixture.h"
#include "app/cProjs.h"
#include "plan/gui/PlanKeys.h"

namespace {

// The fixture's project and a second one in which one document lists two parcels.
class PlanDeleteTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        app().colProjs = std::make_unique<cProjs>();
        app().colProjs->Add(project);
        const auto first = project;
        project = std::make_shared<mProj>(&app());
        const auto shared = project->colDocuments.Add();
        addLandUse(addParcel("1", shared), "1");
        addParcel("2", shared);
        second = app().colProjs->Add(project);
        project = first;
        app().curProj = first;
    }
    void TearDown() override
    {
        app().colProjs.reset();
        EditFixture::TearDown();
    }

    std::shared_ptr<mProj> second;
};

// Each project asks as every deletion asks: P_00001 of the fixture's project leaves D_00001
// without a parcel, which goes with its owner.
TEST_F(PlanDeleteTest, DeletesTheSelectedParcelsOfEveryProjectAndMarksThemModified)
{
    parcel("P_00001").setMSelected(true);
    second->colPolygons.Item("P_00001")->setMSelected(true);
    prompts.answer(Prompts::Answer::Yes);
    prompts.answer(Prompts::Answer::Yes);
    PlanKeys::deleteSelectedParcels();

    EXPECT_EQ(prompts.texts(), QStringList({"Удалить участок 1 вместе с его угодьями, документом D_00001 и владельцем «Іванов»?",
                                            "Удалить участок 1 вместе с его угодьями?"}));
    EXPECT_EQ(parcelKeys(), (QStringList{"P_00002", "P_00003"}));
    EXPECT_EQ(documentKeys(), QStringList{"D_00002"});
    EXPECT_EQ(ownerKeys(), (QStringList{"O_00002", "O_00003", "O_00004"}));
    EXPECT_EQ(landUseKeys(), QStringList{"U_00003"});
    EXPECT_EQ(keysOf(second->colPolygons, &mPolygon::Pol_ID), QStringList{"P_00002"});
    EXPECT_EQ(second->colUgodies.Count(), 0);
    // The document stays, still listing the parcel that is left.
    EXPECT_EQ(keys(second->colDocuments.Item("D_00001")->LinkPolygon), QStringList{"P_00002"});
    EXPECT_CONSISTENT(*project);
    EXPECT_CONSISTENT(*second);
    EXPECT_TRUE(project->iPrModify() && second->iPrModify());
    EXPECT_TRUE(app().colSelected.empty());
}

// A No keeps that project's parcels, still selected; the other project's go.
TEST_F(PlanDeleteTest, ANoKeepsThatProjectsParcelsSelected)
{
    parcel("P_00001").setMSelected(true);
    second->colPolygons.Item("P_00001")->setMSelected(true);
    prompts.answer(Prompts::Answer::No);
    prompts.answer(Prompts::Answer::Yes);
    PlanKeys::deleteSelectedParcels();

    EXPECT_EQ(parcelKeys().size(), 3);
    EXPECT_TRUE(parcel("P_00001").mSelected());
    EXPECT_FALSE(project->iPrModify());
    EXPECT_EQ(keysOf(second->colPolygons, &mPolygon::Pol_ID), QStringList{"P_00002"});
    EXPECT_TRUE(second->iPrModify());
}

TEST_F(PlanDeleteTest, NothingSelectedChangesNothing)
{
    PlanKeys::deleteSelectedParcels();
    EXPECT_EQ(parcelKeys().size(), 3);
    EXPECT_EQ(second->colPolygons.Count(), 2);
    EXPECT_FALSE(project->iPrModify() || second->iPrModify());
}

}  // namespace
