#include <gtest/gtest.h>

#include <functional>

#include "support/ModelFixture.h"

namespace {

using ModelSelectionTest = ModelFixture;

// However a contour object leaves its project (each collection's Remove, a parcel emptied
// first as the deletions do), it leaves the selection with it: its vertex markers go and the
// selection no longer holds it, while a selected object that stays keeps both.
TEST_F(ModelSelectionTest, AnObjectTakenOutOfItsProjectLeavesTheSelection)
{
    using Add = std::function<std::shared_ptr<ContourObject>(mProj&)>;
    using Remove = std::function<void(mProj&, const ContourObject&)>;
    const struct {
        const char* kind;
        Add add;
        Remove remove;
    } cases[] = {
        {"parcel", [](mProj& p) { return p.colPolygons.Add(); },
         [](mProj& p, const ContourObject& o) { p.colPolygons.Remove(static_cast<const mPolygon&>(o).Pol_ID); }},
        {"parcel emptied first", [](mProj& p) { return p.colPolygons.Add(); },
         [](mProj& p, const ContourObject& o) {
             const QString key = static_cast<const mPolygon&>(o).Pol_ID;
             p.colPolygons.Item(key)->ClearPolygone();
             p.colPolygons.Remove(key);
         }},
        {"land use", [](mProj& p) { return p.colUgodies.Add(); },
         [](mProj& p, const ContourObject& o) { p.colUgodies.Remove(static_cast<const mUgodie&>(o).Ug_ID); }},
        {"adjacent parcel", [](mProj& p) { return p.colSmejnik.Add(); },
         [](mProj& p, const ContourObject& o) { p.colSmejnik.Remove(static_cast<const mSmejnik&>(o).Smj_ID); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        project = std::make_shared<mProj>(&app());
        app().curProj = project;
        app().colSelected.clear();
        const auto ownPoint = project->colPoints.Add(0, 0);
        const auto shared = project->colPoints.Add(10, 0);
        const auto keptPoint = project->colPoints.Add(20, 0);
        const auto leaving = c.add(*project);
        const auto staying = c.add(*project);
        leaving->ColMetric = {ownPoint->p_Id, shared->p_Id};
        staying->ColMetric = {shared->p_Id, keptPoint->p_Id};
        leaving->setMSelected(true);
        staying->setMSelected(true);

        c.remove(*project, *leaving);

        EXPECT_FALSE(leaving->mSelected());
        EXPECT_FALSE(ownPoint->mVisible);
        EXPECT_TRUE(staying->mSelected());
        EXPECT_TRUE(keptPoint->mVisible);
        ASSERT_EQ(app().colSelected.size(), 1u);
        EXPECT_EQ(app().colSelected.front().get(), staying.get());
    }
}

}  // namespace
