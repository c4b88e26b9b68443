#include <gtest/gtest.h>

#include "SplitProject.h"
#include "model/mPolygon.h"
#include "model/mUgodie.h"

namespace {

// Each test builds a project, splits it and compares the files with the golden files
// (date 05.03.2024, version 1.2.3), then reads each back with the IN4 reader.
class In4SplitGoldenTest : public SplitProject {
protected:
    std::shared_ptr<mPolygon> parcelOf(const mDocument& document) const
    {
        return project->colPolygons.Item(document.LinkPolygon.keyAt(1));
    }
    QStringList neighbourNames(const mProj& read) const
    {
        QStringList names;
        for (const auto& adjacent : read.colSmejnik) names << adjacent->NM_PibVlasn;
        return names;
    }
};

// The hexagon A B C D E F: B C D E border a document's parcel, E F A B a stored adjacent
// parcel whose name holds double quotes.
TEST_F(In4SplitGoldenTest, BoundaryWithTwoChangePoints)
{
    auto hexagon = addDocument({{0, 0}, {0, 20}, {10, 30}, {20, 20}, {20, 0}, {10, -10}}, "Власник Петро Іванович");
    addDocument({{0, 20}, {10, 30}, {20, 20}, {20, 0}, {30, 0}, {30, 40}, {0, 40}}, "Шевченко Тарас Григорович");
    addAdjacent({{20, 0}, {10, -10}, {0, 0}, {0, 20}}, "ТОВ \"Агро\"");
    const In4Split::Outcome outcome = split();
    EXPECT_EQ(outcome.report(), QString());
    ASSERT_EQ(outcome.written.size(), 2);
    const auto read = expectGolden(outcome.written[0], "boundary_a_to_f.in4");
    ASSERT_TRUE(read);
    EXPECT_EQ(neighbourNames(*read), (QStringList{"землі гр.Шевченка Т.Г.", "ТОВ \"Агро\""}));
}

// Two neighbouring squares, each the parcel of a document with one owner: the quarter's
// records, the document's own executor, the parcel's area, perimeter and boundary in BL,
// its land use, and the neighbour along the common side.
TEST_F(In4SplitGoldenTest, TwoDocumentsWithOneOwnerAndOneParcelEach)
{
    project->setDS_L({"3222410100"});
    project->setSD_L({"01"});
    project->setBC_L({"005"});
    project->setMB_L({"0.5"});
    auto west = addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, "Іваненко Іван Іванович");
    auto east = addDocument({{10, 0}, {10, 10}, {20, 10}, {20, 0}}, "Коваль Ганна Петрівна");
    east->setTD_L({"Технічна документація", "05.03.2024", "ТОВ \"Земпроект\"", "Іванов І.І."});
    for (const auto& [document, number] : {std::pair{west, "0010001"}, std::pair{east, "0010002"}}) {
        auto parcel = parcelOf(*document);
        parcel->setSC_L({number});
        parcel->setAS_L({"0.01"});
        parcel->setPS_L({"40"});
    }
    auto landUse = project->colUgodies.Add();
    landUse->setCI_L({"7"});
    landUse->ColMetric = parcelOf(*west)->ColMetric;
    parcelOf(*west)->ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);

    const In4Split::Outcome outcome = split();
    EXPECT_EQ(outcome.report(), QString());
    EXPECT_EQ(outcome.written, (QStringList{path("3222410100010050001.in4"), path("3222410100010050002.in4")}));
    for (const QString golden : {"two_documents_1.in4", "two_documents_2.in4"}) {
        const auto read = expectGolden(outcome.written[golden.contains('1') ? 0 : 1], golden);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->colDocuments.Count(), 1);
        EXPECT_EQ(read->colPolygons.Count(), 1);
    }
}

// Two owners with maxSumj 2 share one joined record; three owners of two parcels get one
// record per owner and parcel, all in their document's one file. Both carry the
// document's basis and none of its free values.
TEST_F(In4SplitGoldenTest, CoOwnerAndPerOwnerRecords)
{
    app().settings.maxSumj = 2;
    auto joined = addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, "Іваненко Іван Іванович");
    addOwner(*joined, "Іваненко Марія Петрівна")->setKF_L({"2222222222"});
    project->colOwners.Item(joined->LinkOwner.keyAt(1))->setVP_L({"1/2"});
    auto apart = addDocument({{10, 0}, {10, 10}, {20, 10}, {20, 0}}, "Коваль Ганна Петрівна");
    addOwner(*apart, "Коваль Олег Іванович")->setPZO_L({"1", "Рішення", "12", "01.02.2023"});
    addOwner(*apart, "Коваль Ірина Олегівна");
    auto second = addParcel(addPoints({{20, 0}, {20, 10}, {30, 10}, {30, 0}}));
    apart->LinkPolygon.Add(second->Pol_ID, second->Pol_ID);
    for (const auto& document : {joined, apart}) {
        document->setPZ_L({"2", "Договір", "7", "03.04.2022"});
        document->V1 = "вільне значення";
    }

    const In4Split::Outcome outcome = split();
    EXPECT_EQ(outcome.report(), QString());
    ASSERT_EQ(outcome.written, (QStringList{path("Іваненко Іван Іванович.in4"), path("Коваль Ганна Петрівна.in4")}));
    const auto coOwners = expectGolden(outcome.written[0], "co_owners.in4");
    ASSERT_TRUE(coOwners);
    EXPECT_EQ(coOwners->colOwners.Count(), 2);
    const auto perOwner = expectGolden(outcome.written[1], "per_owner.in4");
    ASSERT_TRUE(perOwner);
    // One record per owner and parcel, as the whole-project file has them; read back, the
    // one document with its three owners and two parcels.
    EXPECT_EQ(perOwner->colDocuments.Count(), 1);
    EXPECT_EQ(perOwner->colOwners.Count(), 3);
    EXPECT_EQ(perOwner->colPolygons.Count(), 2);
}

// Stored counter-clockwise, the parcel keeps its order in BL and SR; the neighbour blocks
// run clockwise from the first change.
TEST_F(In4SplitGoldenTest, CounterClockwiseParcel)
{
    addDocument({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, "Власник Петро Іванович");
    addDocument({{0, 10}, {0, 20}, {10, 20}, {10, 10}}, "Шевченко Тарас Григорович");
    app().UnSmeg = QStringLiteral("невідомо");
    const In4Split::Outcome outcome = split();
    ASSERT_EQ(outcome.written.size(), 2);
    const auto read = expectGolden(outcome.written[0], "counter_clockwise.in4");
    ASSERT_TRUE(read);
    EXPECT_EQ(neighbourNames(*read), (QStringList{"землі гр.Шевченка Т.Г.", "невідомо"}));
}

// The northern neighbour's corner (5, 10) lies on the parcel's northern side: the blocks
// change there, under that corner's point.
TEST_F(In4SplitGoldenTest, NeighbourVertexOnASide)
{
    addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, "Власник Петро Іванович");
    addDocument({{5, 10}, {5, 20}, {15, 20}, {15, 10}}, "Шевченко Тарас Григорович");
    const In4Split::Outcome outcome = split();
    ASSERT_EQ(outcome.written.size(), 2);
    const auto read = expectGolden(outcome.written[0], "vertex_on_side.in4");
    ASSERT_TRUE(read);
    // The stretch without a neighbour takes UnSmeg, "-", which reads back empty.
    EXPECT_EQ(neighbourNames(*read), (QStringList{"землі гр.Шевченка Т.Г.", ""}));
}

TEST_F(In4SplitGoldenTest, EmptyNeighbourName)
{
    addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, "Власник Петро Іванович");
    addAdjacent({{0, 10}, {10, 10}}, QString());
    app().UnSmeg = QStringLiteral("невідомо");
    const In4Split::Outcome outcome = split();
    ASSERT_EQ(outcome.written.size(), 1);
    const auto read = expectGolden(outcome.written[0], "empty_name.in4");
    ASSERT_TRUE(read);
    EXPECT_EQ(neighbourNames(*read), (QStringList{"", "невідомо"}));
}

}  // namespace
