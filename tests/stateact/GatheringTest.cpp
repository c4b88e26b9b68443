/*
 * Exercises GatherContours and LoadAllUchastki, which collect a project's documents and then its
 * adjacent parcels into one 1-based index. That index is shared by the contour columns, the parcel
 * numbers and the owner names, and for documents only by areas and cadastral numbers. The act
 * scope also sets the current document, parcel, owner and adjacent parcel. The splits scope leaves
 * areas, cadastral numbers and current objects empty. Each gathering replaces what the previous
 * one left, rounds coordinates by the coordinate format, turns documents clockwise and drops
 * repeated point keys from the model's contours.
 */
#include <gtest/gtest.h>

#include "ActProject.h"
#include "app/AppState.h"
#include "cad/stateact/ActGathering.h"
#include "cad/stateact/GAktState.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"

namespace {

using mdlGAkt::GatherContours;
using mdlGAkt::GatherScope;

class GatheringTest : public ActProject {
protected:
    mdlGAkt::State& state() { return gakt(); }
    SheetState& sheet() { return app().sheet; }
    // Columns are counted from 1, as in the act, and at() throws past the end.
    const ContourColumn& column(int c) { return state().gaKontur->columns.at(size_t(c - 1)); }
    std::vector<PlanePoint> points(int c)
    {
        std::vector<PlanePoint> result;
        // Pairs the column's x and y values into points.
        for (size_t i = 0; i < column(c).x.size(); ++i) result.push_back({column(c).x[i], column(c).y[i]});
        return result;
    }
};

TEST_F(GatheringTest, DocumentsThenAdjacentParcelsShareOneIndex)
{
    addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, QStringLiteral("Петренко Іван Іванович"), QStringLiteral("0001"));
    addDocument({{10, 0}, {10, 10}, {20, 10}, {20, 0}}, QStringLiteral("Коваль Ганна Петрівна"),
                QStringLiteral("0002"));
    // Three adjacent lines run below the documents, at y = -5, -10 and -15.
    for (int n = 1; n <= 3; ++n) addAdjacent({{0, -5.0 * n}, {20, -5.0 * n}}, QStringLiteral("Суміжник %1").arg(n));

    EXPECT_TRUE(GatherContours(*project, GatherScope::Act).complete());
    EXPECT_EQ(state().gaDocCount, 2);
    EXPECT_EQ(state().gaSmejCount, 3);
    // Documents keep their own numbers; adjacent parcels are numbered sm1, sm2 and sm3, in order
    // after them.
    EXPECT_EQ(state().gaNomUch, (std::vector<QString>{"0001", "0002", "sm1", "sm2", "sm3"}));
    EXPECT_EQ(sheet().docOwnerName, (std::vector<QString>{"Петренко Іван Іванович", "Коваль Ганна Петрівна",
                                                          "Суміжник 1", "Суміжник 2", "Суміжник 3"}));
    EXPECT_EQ(state().gaKontur->columns.size(), 5u);
    // There are five columns but only two rings, because only documents count as rings. points(4)
    // is the second adjacent line, at y = -10.
    EXPECT_EQ(state().gaKontur->ringCount, 2);
    EXPECT_EQ(points(4), (std::vector<PlanePoint>{{0, -10}, {20, -10}}));
    // Areas and cadastral numbers exist for the two documents only.
    EXPECT_EQ(state().gaPlosad.size(), 2u);
    EXPECT_EQ(sheet().docKadNom.size(), 2u);
    // The current objects: the last document with its parcel and owner, the last adjacent parcel.
    EXPECT_EQ(state().gaDocument.lock(), project->colDocuments.Item(2));
    EXPECT_EQ(state().gaPolygon.lock(), project->colPolygons.Item(2));
    EXPECT_EQ(state().gaOwner.lock(), project->colOwners.Item(2));
    EXPECT_EQ(state().gaSmejnik.lock(), project->colSmejnik.Item(3));
}

TEST_F(GatheringTest, ColumnsFollowThePositionNotTheKeyNumber)
{
    addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, QStringLiteral("Перший"));
    addDocument({{10, 0}, {10, 10}, {20, 10}, {20, 0}}, QStringLiteral("Другий"));
    // Removing the first document moves the second into column 1, because columns follow
    // collection order rather than key numbers.
    project->colDocuments.Remove(QStringLiteral("D_00001"));

    GatherContours(*project, GatherScope::Act);
    EXPECT_EQ(state().gaDocCount, 1);
    EXPECT_EQ(sheet().docOwnerName, std::vector<QString>{"Другий"});
    EXPECT_EQ(points(1).front(), (PlanePoint{10, 0}));
}

TEST_F(GatheringTest, CadastralNumberNeedsTheQuarterCodesAndASevenCharacterNumber)
{
    struct Case {
        QString zone;
        QString number;
        QString cadastral;
    };
    project->DS_KodKOATU = QStringLiteral("5110100000");
    project->BC_KvartalCadastr = QStringLiteral("005");
    // With code 5110100000, zone 01 and quarter 005, the number 0012345 contributes its last four
    // characters, 2345, after the three codes. A number that is not exactly seven characters long,
    // or an empty zone, leaves the cadastral number empty, while a blank zone is used as it
    // stands.
    for (const Case& c :
         {Case{"01", "0012345", "5110100000:01:005:2345"}, Case{"01", "2345", ""}, Case{"01", "00123456", ""},
          Case{"", "0012345", ""}, Case{" ", "0012345", "5110100000: :005:2345"}}) {
        project->SD_ZonaCadastr = c.zone;
        project->colDocuments.Clear();
        addDocument({{0, 0}, {0, 10}, {10, 10}}, QStringLiteral("Власник"), c.number);
        GatherContours(*project, GatherScope::Act);
        EXPECT_EQ(sheet().docKadNom, std::vector<QString>{c.cadastral}) << c.number.toStdString();
    }
}

TEST_F(GatheringTest, CoordinatesAreRoundedByTheCoordinateFormat)
{
    addDocument({{10.127, 0.004}, {10.127, 10.5556}, {20, 10.5556}}, QStringLiteral("Власник"));
    GatherContours(*project, GatherScope::Act);
    // The default keeps two decimals: 10.127 rounds to 10.13, 0.004 to 0 and 10.5556 to 10.56, and
    // the tolerance is 0.01.
    EXPECT_EQ(points(1), (std::vector<PlanePoint>{{10.13, 0}, {10.13, 10.56}, {20, 10.56}}));
    EXPECT_DOUBLE_EQ(state().gaKontur->tolerance, 0.01);

    // A three-decimal format keeps 10.127 and 0.004, rounds 10.5556 to 10.556 and makes the
    // tolerance 0.001.
    app().settings.okrCoord = QStringLiteral("0.000");
    GatherContours(*project, GatherScope::Act);
    EXPECT_EQ(points(1), (std::vector<PlanePoint>{{10.127, 0.004}, {10.127, 10.556}, {20, 10.556}}));
    EXPECT_DOUBLE_EQ(state().gaKontur->tolerance, 0.001);
}

TEST_F(GatheringTest, DocumentsRunClockwiseAdjacentParcelsAsStored)
{
    // The document is stored counter-clockwise, and gathering reverses it to (0, 10), (10, 10),
    // (10, 0), (0, 0). The adjacent parcel keeps its stored order.
    const auto document = addDocument({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, QStringLiteral("Власник"));
    addAdjacent({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, QStringLiteral("Суміжник"));
    const QStringList storedKeys = project->colPolygons.Item(1)->ColMetric;

    GatherContours(*project, GatherScope::Act);
    EXPECT_EQ(points(1), (std::vector<PlanePoint>{{0, 10}, {10, 10}, {10, 0}, {0, 0}}));
    EXPECT_EQ(points(2), (std::vector<PlanePoint>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    // The reversal exists only in the gathered column; the model's point keys stay as stored.
    EXPECT_EQ(project->colPolygons.Item(1)->ColMetric, storedKeys);
}

TEST_F(GatheringTest, RepeatedKeysLeaveTheModelsContours)
{
    const QStringList keys = addPoints({{0, 0}, {0, 10}, {10, 10}});
    addDocument({{0, 0}, {0, 10}, {10, 10}}, QStringLiteral("Власник"));
    // The contour has a doubled key and a closing repeat of the first key, and gathering writes
    // keys 0, 1, 2 back into the model. The adjacent 0, 0, 1, 0 shrinks to 0, 1, losing both the
    // double and the trailing repeat.
    project->colPolygons.Item(1)->ColMetric = {keys[0], keys[1], keys[1], keys[2], keys[0]};
    addAdjacent({}, QStringLiteral("Суміжник"))->ColMetric = {keys[0], keys[0], keys[1], keys[0]};

    GatherContours(*project, GatherScope::Split);
    EXPECT_EQ(project->colPolygons.Item(1)->ColMetric, (QStringList{keys[0], keys[1], keys[2]}));
    EXPECT_EQ(project->colSmejnik.Item(1)->ColMetric, (QStringList{keys[0], keys[1]}));
    EXPECT_EQ(column(1).x.size(), 3u);
    EXPECT_EQ(column(2).x.size(), 2u);
}

TEST_F(GatheringTest, DocumentWithoutOwnerOrParcelKeepsItsColumnEmpty)
{
    addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, QStringLiteral("Перший"), QStringLiteral("0001"));
    const auto withoutOwner =
        addDocument({{10, 0}, {10, 10}, {20, 10}, {20, 0}}, QStringLiteral("Другий"), QStringLiteral("0002"));
    // The second document keeps its parcel but loses its owner; the third, added bare, has
    // neither.
    withoutOwner->LinkOwner.Clear();
    project->colDocuments.Add();  // neither parcel nor owner
    addDocument({{20, 0}, {20, 10}, {30, 10}, {30, 0}}, QStringLiteral("Четвертий"), QStringLiteral("0004"));
    addAdjacent({{0, 0}, {30, 0}}, QStringLiteral("Дорога"));

    mdlGAkt::LoadAllUchastki();
    // Missing owners give empty names. The bare document also gets an empty number and an empty
    // column, yet later columns keep their places: the fourth starts at (20, 0) and the road is
    // still numbered sm1.
    EXPECT_EQ(sheet().docOwnerName, (std::vector<QString>{"Перший", "", "", "Четвертий", "Дорога"}));
    EXPECT_EQ(state().gaNomUch, (std::vector<QString>{"0001", "0002", "", "0004", "sm1"}));
    EXPECT_EQ(column(2).x.size(), 4u);
    EXPECT_TRUE(column(3).x.empty());
    EXPECT_EQ(points(4).front(), (PlanePoint{20, 0}));
    // A single warning lists the documents by key, with the bare one in both lists.
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].title, QStringLiteral("Внимание"));
    EXPECT_EQ(prompts.shown()[0].text, QStringLiteral("Документы без участка: D_00003\n"
                                                      "Документы без владельца: D_00002, D_00003\n"
                                                      "Их контуры и имена оставлены пустыми."));
}

TEST_F(GatheringTest, EveryGatheringStartsEmpty)
{
    addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, QStringLiteral("Власник"), QStringLiteral("0001"));
    addAdjacent({{0, 0}, {10, 0}}, QStringLiteral("Суміжник"));
    GatherContours(*project, GatherScope::Act);

    // A second gathering over an empty project must clear every result of the first, including the
    // contour columns and the current objects.
    auto empty = std::make_shared<mProj>(&app());
    GatherContours(*empty, GatherScope::Act);
    EXPECT_EQ(state().gaDocCount, 0);
    EXPECT_EQ(state().gaSmejCount, 0);
    EXPECT_TRUE(state().gaNomUch.empty());
    EXPECT_TRUE(state().gaPlosad.empty());
    EXPECT_TRUE(sheet().docOwnerName.empty());
    EXPECT_TRUE(sheet().docKadNom.empty());
    EXPECT_TRUE(state().gaKontur->columns.empty());
    EXPECT_TRUE(state().gaDocument.expired());
    EXPECT_TRUE(state().gaSmejnik.expired());
}

TEST_F(GatheringTest, TheSplitsGatheringTakesNoAreasNumbersOrCurrentObjects)
{
    project->DS_KodKOATU = QStringLiteral("5110100000");
    project->SD_ZonaCadastr = QStringLiteral("01");
    project->BC_KvartalCadastr = QStringLiteral("005");
    addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, QStringLiteral("Власник"), QStringLiteral("0012345"));
    GatherContours(*project, GatherScope::Act);
    // Gathering in the splits scope after the act scope keeps the owner names but empties the
    // areas, cadastral numbers and current document.
    GatherContours(*project, GatherScope::Split);
    EXPECT_EQ(sheet().docOwnerName, std::vector<QString>{"Власник"});
    EXPECT_TRUE(state().gaPlosad.empty());
    EXPECT_TRUE(sheet().docKadNom.empty());
    EXPECT_TRUE(state().gaDocument.expired());
}

TEST_F(GatheringTest, NoCurrentProjectGathersNothing)
{
    // Without a current project, LoadAllUchastki gathers nothing: gaKontur stays null and no
    // warning is shown.
    app().curProj.reset();
    mdlGAkt::LoadAllUchastki();
    EXPECT_EQ(state().gaKontur, nullptr);
    EXPECT_TRUE(prompts.shown().empty());
}

}  // namespace
