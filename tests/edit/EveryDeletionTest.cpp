#include <QListWidget>
#include <gtest/gtest.h>
#include <memory>

#include "EditFixture.h"
#include "app/cProjs.h"
#include "plan/gui/PlanKeys.h"
#include "tree/ProjectEdit.h"
#include "tree/gui/frmLandOwner.h"
#include "tree/gui/frmPolygons.h"

namespace {

// Every command that deletes documents, parcels, owners or land uses, each as the user reaches
// it: the tree's "Удалить", the parcel and owner navigators' buttons, the plan's Delete key
// and the Edit menu's "Удалить все …".
class EveryDeletionTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        app().colProjs = std::make_unique<cProjs>();
        app().colProjs->Add(project);
    }
    void TearDown() override
    {
        app().colProjs.reset();
        EditFixture::TearDown();
    }
};

void inTree(const char* key, const char* parent)
{
    ProjectEdit::DelSelected({QString::fromLatin1(key), QString::fromLatin1(parent), {}});
}

void inParcelNavigator(const char* key, void (frmPolygons::*command)())
{
    frmPolygons navigator;
    navigator.NodeClick(QString::fromLatin1(key));
    (navigator.*command)();
}

void inOwnerNavigator(const char* key)
{
    frmLandOwner navigator;
    navigator.list()->setCurrentItem(navigator.item(QString::fromLatin1(key)));
    navigator.DelOwn();
}

void inPlan(const char* key)
{
    app().curProj->colPolygons.Item(QString::fromLatin1(key))->setMSelected(true);
    PlanKeys::deleteSelectedParcels();
}

// Whichever command deletes, it decides what goes and asks alike: a document's only parcel
// takes that document and the owners only it lists, after one question naming them; a
// document takes the parcels and owners only it lists. A No changes nothing, and the project
// stays as its file holds it.
TEST_F(EveryDeletionTest, EveryCommandDecidesAndAsksAlike)
{
    const QString documentsOnlyParcel =
        QStringLiteral("Удалить участок 1 вместе с его угодьями, документом D_00001 и владельцем «Іванов»?");
    const QStringList allDocuments{"D_00001", "D_00002"};
    const QStringList allOwners{"O_00001", "O_00002", "O_00003", "O_00004"};
    const QStringList allParcels{"P_00001", "P_00002", "P_00003"};
    const QStringList allLandUses{"U_00001", "U_00002", "U_00003"};
    const struct {
        const char* name;
        void (*run)();
        QString asked;
        QStringList documents, owners, parcels, landUses;
    } cases[] = {
        {"the tree", [] { inTree("P_00001", "D_00001"); }, documentsOnlyParcel, {"D_00002"},
         {"O_00002", "O_00003", "O_00004"}, {"P_00002", "P_00003"}, {"U_00003"}},
        {"the parcel navigator", [] { inParcelNavigator("P_00001", &frmPolygons::DelPol); }, documentsOnlyParcel,
         {"D_00002"}, {"O_00002", "O_00003", "O_00004"}, {"P_00002", "P_00003"}, {"U_00003"}},
        {"the parcel navigator, a land use", [] { inParcelNavigator("U_00001", &frmPolygons::DelUg); }, {},
         allDocuments, allOwners, allParcels, {"U_00002", "U_00003"}},
        {"the owner navigator", [] { inOwnerNavigator("O_00002"); }, {}, allDocuments,
         {"O_00001", "O_00003", "O_00004"}, allParcels, allLandUses},
        {"the plan", [] { inPlan("P_00001"); }, documentsOnlyParcel, {"D_00002"}, {"O_00002", "O_00003", "O_00004"},
         {"P_00002", "P_00003"}, {"U_00003"}},
        {"every parcel", ProjectEdit::DelAllParcels,
         QStringLiteral("Удалить участки (3) вместе с их угодьями, документами D_00001, D_00002 и владельцами "
                        "«Іванов», «Петров», «Петрова»?"),
         {}, {"O_00004"}, {}, {}},
        {"every document", ProjectEdit::DelAllDocs,
         QStringLiteral("Удалить документы (2) вместе с их участками и владельцами?"), {}, {"O_00004"}, {"P_00003"},
         {}},
        {"every owner", ProjectEdit::DelAllOwners, {}, allDocuments, {}, allParcels, allLandUses},
        {"every land use", ProjectEdit::DelAllUgod, {}, allDocuments, allOwners, allParcels, {}},
    };
    for (const auto& c : cases) {
        for (const Prompts::Answer answer : {Prompts::Answer::Yes, Prompts::Answer::No}) {
            const bool deletes = answer == Prompts::Answer::Yes;
            if (!deletes && c.asked.isEmpty()) continue;
            SCOPED_TRACE(std::string(c.name) + (deletes ? "" : ", No"));
            restart();
            prompts.answer(answer);
            c.run();
            EXPECT_EQ(prompts.texts(), c.asked.isEmpty() ? QStringList() : QStringList{c.asked});
            EXPECT_EQ(documentKeys(), deletes ? c.documents : allDocuments);
            EXPECT_EQ(ownerKeys(), deletes ? c.owners : allOwners);
            EXPECT_EQ(parcelKeys(), deletes ? c.parcels : allParcels);
            EXPECT_EQ(landUseKeys(), deletes ? c.landUses : allLandUses);
            EXPECT_EQ(project->iPrModify(), deletes);
            EXPECT_CONSISTENT(*project);
            prompts.clear();
        }
    }
}

}  // namespace
