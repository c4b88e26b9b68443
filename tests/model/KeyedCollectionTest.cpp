#include <gtest/gtest.h>

#include "model/ModelError.h"
#include "platform/xml/XmlOps.h"
#include "support/ModelFixture.h"

namespace {

using KeyedCollectionTest = ModelFixture;

TEST_F(KeyedCollectionTest, GeneratedKeysCountOnAndRestartOnlyAfterClear)
{
    cPolygons& parcels = project->colPolygons;
    EXPECT_EQ(parcels.Add()->Pol_ID, "P_00001");
    EXPECT_EQ(parcels.Add()->Pol_ID, "P_00002");
    EXPECT_EQ(parcels.Add()->Pol_ID, "P_00003");
    parcels.Remove(QStringLiteral("P_00003"));
    EXPECT_EQ(parcels.Add()->Pol_ID, "P_00004");
    parcels.Clear();
    EXPECT_EQ(parcels.Count(), 0);
    EXPECT_EQ(parcels.Add()->Pol_ID, "P_00001");
}

TEST_F(KeyedCollectionTest, KeysGrowPastFiveDigitsInsteadOfOverflowing)
{
    cDocuments& documents = project->colDocuments;
    for (int i = 0; i < 99999; ++i) documents.Add();
    EXPECT_EQ(documents.Item(32767)->Doc_ID, "D_32767");
    EXPECT_EQ(documents.Add()->Doc_ID, "D_100000");
    EXPECT_EQ(documents.Item(QStringLiteral("D_100000"))->Doc_ID, "D_100000");
}

TEST_F(KeyedCollectionTest, HandedInObjectGetsAFreshKey)
{
    cOwners& owners = project->colOwners;
    for (int i = 0; i < 7; ++i) owners.Add();
    auto cut = std::make_shared<mOwner>();
    cut->Vl_ID = QStringLiteral("O_00002");
    const auto stored = owners.Add(cut);
    EXPECT_EQ(stored, cut);
    EXPECT_EQ(cut->Vl_ID, "O_00008");
    EXPECT_EQ(owners.Item(QStringLiteral("O_00008")), cut);
}

TEST_F(KeyedCollectionTest, GivenKeyIsUsedUnchangedAndLeavesTheCounter)
{
    cSmejnik& adjacent = project->colSmejnik;
    adjacent.Add();
    EXPECT_EQ(adjacent.Add(QStringLiteral("X"))->Smj_ID, "X");
    EXPECT_EQ(adjacent.keyCounter(), 1);
    EXPECT_EQ(adjacent.Add()->Smj_ID, "S_00002");
}

TEST_F(KeyedCollectionTest, DuplicateKeyFailsAndAddsNothing)
{
    cPolygons& parcels = project->colPolygons;
    parcels.Add();
    EXPECT_THROW(parcels.Add(QStringLiteral("P_00001")), ModelError);
    EXPECT_EQ(parcels.Count(), 1);
}

TEST_F(KeyedCollectionTest, LandUseKeyIsGeneratedOnlyForAnEmptyText)
{
    cUgodies& landUses = project->colUgodies;
    EXPECT_EQ(landUses.Add(QString())->Ug_ID, "U_00001");
    EXPECT_EQ(landUses.Add(QStringLiteral("U_00009"))->Ug_ID, "U_00009");
    EXPECT_EQ(landUses.Add()->Ug_ID, "U_00002");
}

TEST_F(KeyedCollectionTest, ItemOutsideTheListYieldsNothing)
{
    cPolygons& parcels = project->colPolygons;
    parcels.Add();
    parcels.Add();
    EXPECT_EQ(parcels.Item(QStringLiteral("P_00077")), nullptr);
    EXPECT_EQ(parcels.Item(0), nullptr);
    EXPECT_EQ(parcels.Item(3), nullptr);
    EXPECT_EQ(parcels.Item(2)->Pol_ID, "P_00002");
}

TEST_F(KeyedCollectionTest, RemoveOfAMissingKeyIsIgnoredOrFailsByCollection)
{
    project->colPolygons.Add();
    EXPECT_NO_THROW(project->colPolygons.Remove(QStringLiteral("P_00099")));
    EXPECT_NO_THROW(project->colPolygons.Remove(5));
    EXPECT_EQ(project->colPolygons.Count(), 1);

    project->colDocuments.Add();
    EXPECT_THROW(project->colDocuments.Remove(QStringLiteral("D_00099")), ModelError);
    EXPECT_THROW(project->colOwners.Remove(1), ModelError);
    EXPECT_EQ(project->colDocuments.Count(), 1);
}

TEST_F(KeyedCollectionTest, RemoveNeverReusesKeysAndClearsTheLink)
{
    const auto parcel = project->colPolygons.Add();
    EXPECT_EQ(parcel->linkProj(), project.get());
    project->colPolygons.Remove(1);
    EXPECT_EQ(parcel->linkProj(), nullptr);
    EXPECT_EQ(project->colPolygons.Add()->Pol_ID, "P_00002");
}

TEST_F(KeyedCollectionTest, ClearKeepsTheLinksOfTheRemovedElements)
{
    const auto landUse = project->colUgodies.Add();
    project->colUgodies.Clear();
    EXPECT_EQ(landUse->linkProj(), project.get());
}

TEST_F(KeyedCollectionTest, LandUseMoves)
{
    struct Case {
        const char* name;
        void (cUgodies::*move)(const QString&);
        const char* key;
        QStringList order;
    };
    const Case cases[] = {
        {"last up", &cUgodies::ug_up, "U_00003", {"U_00001", "U_00003", "U_00002"}},
        {"first up", &cUgodies::ug_up, "U_00001", {"U_00001", "U_00002", "U_00003"}},
        {"first down", &cUgodies::ug_dwn, "U_00001", {"U_00002", "U_00001", "U_00003"}},
        {"last down", &cUgodies::ug_dwn, "U_00003", {"U_00001", "U_00002", "U_00003"}},
        {"unknown", &cUgodies::ug_dwn, "U_00042", {"U_00001", "U_00002", "U_00003"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cUgodies landUses;
        for (int i = 0; i < 3; ++i) landUses.Add();
        (landUses.*c.move)(QString::fromLatin1(c.key));
        EXPECT_EQ(keysOf(landUses, &mUgodie::Ug_ID), c.order);
        for (const QString& key : c.order) {
            ASSERT_NE(landUses.Item(key), nullptr);
            EXPECT_EQ(landUses.Item(key)->Ug_ID, key);
        }
    }
}

TEST_F(KeyedCollectionTest, AdjacentParcelMovesKeepKeysFindable)
{
    cSmejnik& adjacent = project->colSmejnik;
    for (int i = 0; i < 3; ++i) adjacent.Add();
    adjacent.smj_dwn(QStringLiteral("S_00002"));
    EXPECT_EQ(keysOf(adjacent, &mSmejnik::Smj_ID), (QStringList{"S_00001", "S_00003", "S_00002"}));
    adjacent.smj_up(QStringLiteral("S_00003"));
    EXPECT_EQ(keysOf(adjacent, &mSmejnik::Smj_ID), (QStringList{"S_00003", "S_00001", "S_00002"}));
    EXPECT_EQ(adjacent.indexOf(QStringLiteral("S_00002")), 3);
    EXPECT_EQ(adjacent.Item(1)->Smj_ID, "S_00003");
}

TEST_F(KeyedCollectionTest, NewObjectsAreLinkedToTheOwnerNotTheCurrentProject)
{
    const auto other = std::make_shared<mProj>(&app());
    app().curProj = other;
    const QByteArray otherBefore = other->mDOMDocument.saveBytes();
    const auto owner = project->colOwners.Add();
    EXPECT_EQ(owner->linkProj(), project.get());
    ASSERT_TRUE(owner->LegalModeInfo());
    EXPECT_EQ(XmlOps::name(owner->LegalModeInfo()), "LegalModeInfo");
    EXPECT_EQ(owner->LegalModeInfo().root(), project->mDOMDocument.raw().root());
    EXPECT_EQ(owner->ProprietorInfo().root(), project->mDOMDocument.raw().root());
    EXPECT_EQ(project->colPolygons.Add()->linkProj(), project.get());
    EXPECT_EQ(project->colSmejnik.Add()->linkProj(), project.get());
    EXPECT_EQ(project->colUgodies.Add()->linkProj(), project.get());
    EXPECT_EQ(other->mDOMDocument.saveBytes(), otherBefore);
}

TEST_F(KeyedCollectionTest, NewDocumentTakesTheExecutorFromTheSettings)
{
    app().settings.NazvOrganiz = QStringLiteral("ТОВ \"Земля\"");
    app().settings.Ispoln = QStringLiteral("Іваненко І.І.");
    const auto document = project->colDocuments.Add();
    EXPECT_EQ(document->TD_TipTechDok3_PidprVikon, app().settings.NazvOrganiz);
    EXPECT_EQ(document->TD_TipTechDok4_PIBVikonav, app().settings.Ispoln);
}

TEST_F(KeyedCollectionTest, EnumerationRunsInListOrder)
{
    cUgodies& landUses = project->colUgodies;
    landUses.Add(QStringLiteral("B"));
    landUses.Add(QStringLiteral("A"));
    landUses.Add();
    EXPECT_EQ(keysOf(landUses, &mUgodie::Ug_ID), (QStringList{"B", "A", "U_00001"}));
}

}  // namespace
