#include <QDir>
#include <gtest/gtest.h>

#include "SplitProject.h"
#include "app/ReaderOptions.h"
#include "formats/WrittenObjects.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/mIOfile.h"
#include "platform/io/AtomicFile.h"
#include "support/In4ChangedFields.h"

namespace {

class In4SplitTest : public SplitProject {
protected:
    // Three squares in a row, west to east, each a document of its own owner.
    void threeInARow()
    {
        addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, "Іваненко Іван Іванович");
        addDocument({{10, 0}, {10, 10}, {20, 10}, {20, 0}}, "Коваль Ганна Петрівна");
        addDocument({{20, 0}, {20, 10}, {30, 10}, {30, 0}}, "Шевченко Тарас Григорович");
    }
    // The names of the NB blocks of a written file, as the reader reads them.
    QStringList neighboursIn(const QString& path) const
    {
        const LoadingIn4::Outcome read = app().ioFiles->LoadingIn4().OpenIn4(path, ReaderOptions::in4());
        app().curProj = project;
        QStringList names;
        if (!read.ok()) return {QStringLiteral("unreadable: ") + read.error};
        for (const auto& adjacent : read.project->colSmejnik) names << adjacent->NM_PibVlasn;
        return names;
    }
};

// Its owner, the parcel it no longer lists and an owner in no document are in no file
// either, and the report names each of them too.
TEST_F(In4SplitTest, ADocumentWithoutParcelLeavesNoFileAndIsNamed)
{
    threeInARow();
    project->colDocuments.Item(2)->LinkPolygon.Clear();
    project->colOwners.Add()->setNM_L({QStringLiteral("Мельник")});
    const In4Split::Outcome outcome = split();
    EXPECT_EQ(outcome.written, (QStringList{path("Іваненко Іван Іванович.in4"), path("Шевченко Тарас Григорович.in4")}));
    EXPECT_EQ(outcome.failures,
              QStringList{QStringLiteral("Ошибка в файле %1: у документа D_00002 нет участка").arg(folder.path())});
    EXPECT_EQ(outcome.gathering.withoutParcel, QStringList{"D_00002"});
    EXPECT_TRUE(outcome.report().startsWith(outcome.failures.first() + "\nСмежники не определены полностью.\n"));
    EXPECT_TRUE(outcome.objectsNotWritten.startsWith(
        QStringLiteral("Не записаны в файлы папки %1, так как").arg(QDir::toNativeSeparators(folder.path()))))
        << outcome.objectsNotWritten.toStdString();
    EXPECT_TRUE(outcome.objectsNotWritten.endsWith(
        ": документ D_00002, владелец «Коваль Ганна Петрівна», владелец «Мельник», участок P_00002."))
        << outcome.objectsNotWritten.toStdString();
    EXPECT_TRUE(outcome.report().contains(outcome.objectsNotWritten));
    EXPECT_EQ(outcome.landUseKinds, QString());
    EXPECT_EQ(filesInFolder(), (QStringList{"Іваненко Іван Іванович.in4", "Шевченко Тарас Григорович.in4"}));
    // The others keep their blocks: with the middle parcel gone, nobody borders them.
    EXPECT_EQ(neighboursIn(outcome.written[0]), QStringList{""});
}

// A file the disk refuses is named in the split's own words with the disk's reason; the
// other documents are written all the same.
TEST_F(In4SplitTest, AFileThatCannotBeWrittenIsNamedWithItsReason)
{
    threeInARow();
    const QString refused = path("Коваль Ганна Петрівна.in4");
    AtomicFile::setFaultHook([&](AtomicFile::Stage stage, const QString& target) {
        return stage == AtomicFile::Stage::Write && target == refused;
    });
    const In4Split::Outcome outcome = split();
    AtomicFile::setFaultHook({});
    EXPECT_EQ(outcome.written, (QStringList{path("Іваненко Іван Іванович.in4"), path("Шевченко Тарас Григорович.in4")}));
    ASSERT_EQ(outcome.failures.size(), 1);
    const QString expectedStart = QStringLiteral("Ошибка в файле ") + QDir::toNativeSeparators(refused) + QStringLiteral(": ");
    EXPECT_TRUE(outcome.failures.first().startsWith(expectedStart)) << outcome.failures.first().toStdString();
    EXPECT_GT(outcome.failures.first().size(), expectedStart.size()) << "the disk's reason follows";
    EXPECT_EQ(filesInFolder(), (QStringList{"Іваненко Іван Іванович.in4", "Шевченко Тарас Григорович.in4"}));
}

// Without its owner a document still gets its file, named by its key when nothing else
// names it, with its neighbours; the others name it as an unnamed neighbour.
TEST_F(In4SplitTest, ADocumentWithoutOwnerIsReportedAndTheOthersKeepTheirNeighbours)
{
    threeInARow();
    project->colDocuments.Item(2)->LinkOwner.Clear();
    const In4Split::Outcome outcome = split();
    EXPECT_EQ(outcome.failures, QStringList());
    EXPECT_EQ(outcome.gathering.withoutOwner, QStringList{"D_00002"});
    ASSERT_EQ(outcome.written.size(), 3);
    EXPECT_EQ(outcome.written[1], path("D_00002.in4"));
    EXPECT_EQ(neighboursIn(outcome.written[1]), (QStringList{"землі гр.Іваненка І.І.", "", "землі гр.Шевченка Т.Г.", ""}));
    EXPECT_EQ(neighboursIn(outcome.written[0]), (QStringList{"", ""}));
}

// After a deletion the keys' numbers no longer give the positions: each document still
// gets its own parcel's neighbours.
TEST_F(In4SplitTest, EachDocumentIsDeterminedByItsPosition)
{
    threeInARow();
    addAdjacent({{100, 100}, {110, 100}}, "Дорога");
    project->colDocuments.Remove(1);
    const In4Split::Outcome outcome = split();
    ASSERT_EQ(outcome.written, (QStringList{path("Коваль Ганна Петрівна.in4"), path("Шевченко Тарас Григорович.in4")}));
    EXPECT_EQ(neighboursIn(outcome.written[0]), (QStringList{"землі гр.Шевченка Т.Г.", ""}));
    EXPECT_EQ(neighboursIn(outcome.written[1]), (QStringList{"землі гр.Коваль Г.П.", ""}));
}

// Parcels left with two points each: their adjacency cannot be determined. The split says
// so once, with the reason and the documents, rather than a message box per document, and
// still writes every file.
TEST_F(In4SplitTest, AnAdjacencyThatFailsForSeveralDocumentsIsReportedOnce)
{
    addDocument({{0, 0}, {0, 10}}, "Іваненко Іван Іванович");
    addDocument({{10, 0}, {10, 10}, {20, 10}, {20, 0}}, "Коваль Ганна Петрівна");
    addDocument({{20, 0}, {20, 10}}, "Шевченко Тарас Григорович");
    prompts.clear();
    const In4Split::Outcome outcome = split();
    EXPECT_TRUE(prompts.texts().filter(QStringLiteral("DefineSmeg")).isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(outcome.written.size(), 3);
    ASSERT_EQ(outcome.adjacencyFailures.size(), 1u);
    EXPECT_EQ(outcome.adjacencyFailures[0].first, QStringLiteral("у контура участка меньше трёх точек"));
    EXPECT_EQ(outcome.adjacencyFailures[0].second, (QStringList{"D_00001", "D_00003"}));
    EXPECT_EQ(outcome.report().count(QStringLiteral("DefineSmeg")), 1);
    EXPECT_TRUE(outcome.report().contains(
        QStringLiteral("Ошибка в модуле DefineSmeg: у контура участка меньше трёх точек (документы: D_00001, D_00003)")));
}

// Parcels that border nothing: the split says so once, in the one report, naming the
// documents, rather than a message box per document.
// A value holding what its record cannot carry is written with the closest character the
// reader keeps, and the report names the field with the file it is in; a lease without its
// values, which the file gives back as a land use, is named as the save names it.
TEST_F(In4SplitTest, AValueItsRecordCannotCarryWholeIsNamedWithItsFile)
{
    threeInARow();
    project->colPolygons.Item(2)->TX_OpisUch = QStringLiteral("рілля, пасовище");
    const auto lease = project->colUgodies.Add();
    lease->StrOpis = mUgodie::kLease;
    lease->LC_NomBudKv = QStringLiteral("1");
    project->colPolygons.Item(3)->ColUgodie.Add(lease->Ug_ID, lease->Ug_ID);
    const In4Split::Outcome outcome = split();
    EXPECT_TRUE(outcome.landUseKinds.endsWith(QStringLiteral(": угодье 1 участка %1 («Оренда» прочтётся как «Угодье»).")
                                                  .arg(WrittenObjects::parcelName(*project->colPolygons.Item(3)))))
        << outcome.landUseKinds.toStdString();
    EXPECT_TRUE(outcome.report().contains(outcome.landUseKinds));
    ASSERT_EQ(outcome.written.size(), 3);
    ASSERT_EQ(outcome.changedValues.size(), 1);
    const QString& changed = outcome.changedValues.first();
    EXPECT_TRUE(changed.contains(QDir::toNativeSeparators(outcome.written[1]))) << changed.toStdString();
    EXPECT_TRUE(In4ChangedFields::names(In4ChangedFields::in({changed}), QStringLiteral("TX"), {QStringLiteral("участок ")}))
        << changed.toStdString();
    EXPECT_TRUE(outcome.report().contains(changed));
    const LoadingIn4::Outcome read = app().ioFiles->LoadingIn4().OpenIn4(outcome.written[1], ReaderOptions::in4());
    app().curProj = project;
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.project->colPolygons.Item(1)->TX_OpisUch, QStringLiteral("рілля\u201A пасовище"));
}

// Points an exchange file numbered are written under those numbers in every file they are
// in, the shared corners in each parcel's file and neighbour blocks alike; two numbers one
// reader could take for the same (they differ in case only) go to neither point, which
// keeps its key, and the report names both.
TEST_F(In4SplitTest, PointsKeepTheirFileNumbersWhereNoOtherPointSharesThem)
{
    threeInARow();
    const auto number = [this](double east, double north, const char* text) {
        for (const auto& point : project->colPoints)
            if (point->X_Full() == east && point->Y_Full() == north) point->xml_NM = QString::fromUtf8(text);
    };
    number(10, 0, "101");
    number(10, 10, "102");
    number(0, 0, "A1");
    number(30, 0, "a1");
    const In4Split::Outcome outcome = split();
    ASSERT_EQ(outcome.written.size(), 3);
    for (const QString& file : outcome.written) {
        const QString text = QString::fromUtf8(bytes(file));
        EXPECT_FALSE(text.contains(QStringLiteral("NP=\"A1\"")) || text.contains(QStringLiteral("NP=\"a1\"")))
            << file.toStdString();
        // The third parcel borders the second on its other side.
        if (file == outcome.written[2]) continue;
        EXPECT_TRUE(text.contains(QStringLiteral("NP=\"101\"")) && text.contains(QStringLiteral("NP=\"102\"")))
            << file.toStdString();
    }
    for (const char* named : {"A1 — под номером", "a1 — под номером"})
        EXPECT_TRUE(outcome.pointNumbers.contains(QString::fromUtf8(named))) << outcome.pointNumbers.toStdString();
    EXPECT_TRUE(outcome.report().contains(outcome.pointNumbers));
}

TEST_F(In4SplitTest, DocumentsWithoutNeighboursAreNamedInOneLine)
{
    addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, "Іваненко Іван Іванович");
    addDocument({{10, 0}, {10, 10}, {20, 10}, {20, 0}}, "Коваль Ганна Петрівна");
    for (int k = 0; k < 6; ++k) {
        const double x = 100 + 50 * k;
        addDocument({{x, 0}, {x, 10}, {x + 10, 10}, {x + 10, 0}}, QStringLiteral("Власник %1").arg(k));
    }
    prompts.clear();
    const In4Split::Outcome outcome = split();
    EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(outcome.written.size(), 8);
    EXPECT_EQ(outcome.withoutNeighbours,
              (QStringList{"D_00003", "D_00004", "D_00005", "D_00006", "D_00007", "D_00008"}));
    EXPECT_EQ(outcome.report(), QStringLiteral("Для данного участка смежники не найдены (документы: D_00003, D_00004, "
                                               "D_00005, D_00006, D_00007, D_00008)"));
}

TEST_F(In4SplitTest, TheProjectKeepsItsNameAndModifiedStateAndGetsNoSideFiles)
{
    threeInARow();
    project->setIPrModify(true);
    split();
    EXPECT_EQ(project->iFullFileName(), path("кв5.in4"));
    EXPECT_TRUE(project->iPrModify());
    EXPECT_EQ(filesInFolder().size(), 3);
}

}  // namespace
