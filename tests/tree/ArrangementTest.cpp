/*
 * Builds project trees through TreeFixture and compares the text dump of each arrangement, one
 * line per node as key|text|image|parent key. dumpOf takes the tree mode: 0 hangs owners and
 * parcels under their documents, 2 under owners, 3 under parcels, 4 groups objects by kind, and 1
 * only reports that it is not implemented. Keys are numbered per kind in the order objects are
 * added. The tests also cover error images, empty or missing projects, node texts, and links that
 * point at nothing or are listed twice.
 */
#include "TreeFixture.h"

namespace {

// A quarter with two documents: the first with two co-owners and a parcel carrying a
// land use and a lease, the second with one owner and one parcel; an owner and a parcel
// that no document lists; an adjacent parcel.
class ArrangementTest : public TreeFixture {
protected:
    // The owner "Сам" and the unnumbered parcel belong to no document: arrangement 0 shows
    // neither, by owners shows the owner, and by parcels shows the parcel.
    void SetUp() override
    {
        TreeFixture::SetUp();
        auto first = addDocument();
        addOwner(QStringLiteral("Іванов"), first);
        addOwner(QStringLiteral("Іванова"), first);
        // The number "0012" is shown as "12" in every arrangement.
        auto parcel = addParcel(QStringLiteral("0012"), first);
        // The kLandUse entry shows its number and area as "Угодье 3 (16.00)", while the kLease one
        // without an area shows as "Оренда".
        addLandUse(parcel, mUgodie::kLandUse, QStringLiteral("3"), QStringLiteral("16.00"));
        addLandUse(parcel, mUgodie::kLease, QStringLiteral("1"), QString());
        auto second = addDocument();
        addOwner(QStringLiteral("Петренко"), second);
        addParcel(QStringLiteral("7"), second);
        addOwner(QStringLiteral("Сам"));
        addParcel(QString());
        // The adjacent parcel appears only in arrangement 0, directly under the quarter.
        addAdjacent(QStringLiteral("Сусід"));
    }
};

TEST_F(ArrangementTest, ByDocumentsHangsOwnersThenParcelsUnderEachDocument)
{
    // Documents come in the order they were added, each followed by its owners and then its
    // parcels, with land uses under their parcel; adjacent parcels close the list.
    EXPECT_EQ(dumpOf(0),
              "Root|Квартал|Root|\n"
              "D_00001|Док. № D_00001|Docum|Root\n"
              "O_00001|Іванов|Piple|D_00001\n"
              "O_00002|Іванова|Piple|D_00001\n"
              "P_00001|12|Polygon|D_00001\n"
              "U_00001|Угодье 3 (16.00)|Ugodie|P_00001\n"
              "U_00002|Оренда|Ugodie|P_00001\n"
              "D_00002|Док. № D_00002|Docum|Root\n"
              "O_00003|Петренко|Piple|D_00002\n"
              "P_00002|7|Polygon|D_00002\n"
              "S_00001|Сусід|Smejnik|Root\n");
    // The heading counts the documents, 2 here, and the quarter node starts expanded.
    EXPECT_EQ(tree().heading(), "Навигатор участков (2)");
    EXPECT_TRUE(tree().nodes().find("Root")->expanded);
}

TEST_F(ArrangementTest, ByTypesGroupsEveryObjectOfAKind)
{
    // Group headers count every object of the kind, including those no document lists (4 owners, 3
    // parcels). The root and the groups all have an empty parent, and no group appears for
    // adjacent parcels. Here the root is collapsed and the parcel group expanded.
    EXPECT_EQ(dumpOf(4),
              "Root|Проект|Root|\n"
              "Doc|Документы - 2|Docum|\n"
              "D_00001|Док. № D_00001|Docum|Doc\n"
              "D_00002|Док. № D_00002|Docum|Doc\n"
              "Own|Владельцы - 4|Piple|\n"
              "O_00001|Іванов|Piple|Own\n"
              "O_00002|Іванова|Piple|Own\n"
              "O_00003|Петренко|Piple|Own\n"
              "O_00004|Сам|Piple|Own\n"
              "Plg|Полигоны - 3|Polygon|\n"
              "P_00001|12|Polygon|Plg\n"
              "U_00001|Угодье 3 (16.00)|Ugodie|P_00001\n"
              "U_00002|Оренда|Ugodie|P_00001\n"
              "P_00002|7|Polygon|Plg\n"
              "P_00003|P_00003|Polygon|Plg\n");
    EXPECT_FALSE(tree().nodes().find("Root")->expanded);
    EXPECT_TRUE(tree().nodes().find("Plg")->expanded);
}

TEST_F(ArrangementTest, ByOwnersShowsASharedDocumentUnderItsFirstOwnerOnly)
{
    // D_00001 has two owners but appears only under Іванов, leaving Іванова with no children. The
    // document's parcels hang under the owner beside the document, not under it.
    EXPECT_EQ(dumpOf(2),
              "Root|Квартал|Root|\n"
              "O_00001|Іванов|Piple|Root\n"
              "D_00001|Док. № D_00001|Docum|O_00001\n"
              "P_00001|12|Polygon|O_00001\n"
              "U_00001|Угодье 3 (16.00)|Ugodie|P_00001\n"
              "U_00002|Оренда|Ugodie|P_00001\n"
              "O_00002|Іванова|Piple|Root\n"
              "O_00003|Петренко|Piple|Root\n"
              "D_00002|Док. № D_00002|Docum|O_00003\n"
              "P_00002|7|Polygon|O_00003\n"
              "O_00004|Сам|Piple|Root\n");
}

TEST_F(ArrangementTest, ByParcelsShowsLandUsesThenDocumentThenItsOwners)
{
    // Under each parcel come its land uses, then its document and that document's owners as
    // siblings. P_00003 has no document, so it stands alone with its key as its text.
    EXPECT_EQ(dumpOf(3),
              "Root|Квартал|Root|\n"
              "P_00001|12|Polygon|Root\n"
              "U_00001|Угодье 3 (16.00)|Ugodie|P_00001\n"
              "U_00002|Оренда|Ugodie|P_00001\n"
              "D_00001|Док. № D_00001|Docum|P_00001\n"
              "O_00001|Іванов|Piple|P_00001\n"
              "O_00002|Іванова|Piple|P_00001\n"
              "P_00002|7|Polygon|Root\n"
              "D_00002|Док. № D_00002|Docum|P_00002\n"
              "O_00003|Петренко|Piple|P_00002\n"
              "P_00003|P_00003|Polygon|Root\n");
}

// Each arrangement shows the check flag only for some kinds.
TEST_F(ArrangementTest, ErrorImagesFollowTheArrangement)
{
    // Every object of the four kinds is flagged, so a node without "Err" shows a kind that the
    // arrangement does not mark.
    for (const auto& document : project->colDocuments) document->ErrObj = true;
    for (const auto& owner : project->colOwners) owner->ErrObj = true;
    for (const auto& parcel : project->colPolygons) parcel->ErrObj = true;
    for (const auto& landUse : project->colUgodies) landUse->ErrObj = true;

    struct Row {
        qint16 mode;
        const char* errKinds;  // kind letters whose nodes show "Err"
    };
    // Arrangement 0 marks only documents, 4 only owners, and 2 and 3 every kind; the kind is read
    // from the first letter of the node key.
    for (const Row& row : {Row{0, "D"}, Row{4, "O"}, Row{2, "DOPU"}, Row{3, "DOPU"}}) {
        SCOPED_TRACE(row.mode);
        app().treeMode = row.mode;
        tree().Refresh();
        for (const TreeNode& node : tree().nodes()) {
            if (!node.key.contains('_')) continue;  // the quarter and the groups
            const bool shown = QString::fromLatin1(row.errKinds).contains(node.key.at(0));
            EXPECT_EQ(node.image == "Err", shown) << qPrintable(node.key);
        }
    }
}

TEST_F(ArrangementTest, ByErrorsSaysSoAndKeepsTheTree)
{
    // Mode 1 leaves the tree that mode 3 built untouched and shows exactly one prompt.
    const QString before = dumpOf(3);
    app().treeMode = 1;
    tree().Refresh();
    EXPECT_EQ(tree().nodes().dump(), before);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown().front().text, "Не реализовано");
}

class EmptyArrangementTest : public TreeFixture {};

TEST_F(EmptyArrangementTest, ProjectWithoutDocumentsShowsQuarterAndAdjacentParcels)
{
    addOwner(QStringLiteral("Сам"));
    addParcel(QStringLiteral("5"));
    addAdjacent(QStringLiteral("Сусід"));
    // With no documents, arrangement 0 keeps only the quarter and the adjacent parcel, and
    // arrangement 4 shows no document group at all.
    EXPECT_EQ(dumpOf(0), "Root|Квартал|Root|\nS_00001|Сусід|Smejnik|Root\n");
    EXPECT_EQ(tree().heading(), "Навигатор участков (0)");
    EXPECT_EQ(dumpOf(4),
              "Own|Владельцы - 1|Piple|\nO_00001|Сам|Piple|Own\n"
              "Plg|Полигоны - 1|Polygon|\nP_00001|5|Polygon|Plg\n");
}

TEST_F(EmptyArrangementTest, NoProjectLeavesTheTreeEmpty)
{
    addParcel(QStringLiteral("5"));
    // Dropping the current project empties the dump in every mode, while the heading still counts
    // zero.
    app().curProj.reset();
    for (qint16 mode : {0, 2, 3, 4}) EXPECT_EQ(dumpOf(mode), "") << mode;
    EXPECT_EQ(tree().heading(), "Навигатор участков (0)");
}

TEST_F(EmptyArrangementTest, NodeTexts)
{
    // A parcel with no number but with a file name shows the file name instead of its key.
    auto byFile = addParcel(QString());
    byFile->FileName = QStringLiteral("uch5.txt");
    auto parcel = addParcel(QStringLiteral("0012"));
    auto landUse = addLandUse(parcel, mUgodie::kLandUse, QStringLiteral("3"), QStringLiteral("16.00"));
    landUse->CN_KodUgKVZU = QStringLiteral("001.01");
    // kRestriction and kSublease show only their kind's name, with no number or area.
    addLandUse(parcel, mUgodie::kRestriction, QStringLiteral("4"), QStringLiteral("17.00"));
    addLandUse(parcel, mUgodie::kSublease, QStringLiteral("5"), QString());

    const QString withF6 = dumpOf(3);
    EXPECT_TRUE(withF6.contains("P_00001|uch5.txt|")) << qPrintable(withF6);
    EXPECT_TRUE(withF6.contains("P_00002|12|")) << qPrintable(withF6);
    EXPECT_TRUE(withF6.contains("U_00001|Угодье 3 (16.00)|")) << qPrintable(withF6);
    EXPECT_TRUE(withF6.contains("U_00002|Ограничение|")) << qPrintable(withF6);
    EXPECT_TRUE(withF6.contains("U_00003|Суборенда|")) << qPrintable(withF6);
    // With flagUgKVZU set, the land use text shows CN_KodUgKVZU in place of the area.
    app().settings.flagUgKVZU = true;
    EXPECT_TRUE(dumpOf(3).contains("U_00001|Угодье 3 (001.01)|"));
}

// One dangling link never hides the rest: it is skipped, the node holding it shows
// "Err", and every other object is built.
class DanglingLinkTest : public TreeFixture {
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        auto first = addDocument();
        addOwner(QStringLiteral("Іванов"), first);
        parcel = addParcel(QStringLiteral("1"), first);
        addLandUse(parcel, mUgodie::kLandUse, QStringLiteral("1"), QStringLiteral("16.00"));
        auto second = addDocument();
        addOwner(QStringLiteral("Петренко"), second);
        addParcel(QStringLiteral("2"), second);
        addAdjacent(QStringLiteral("Сусід"));
    }

    // Kept so the tests can give the first parcel a dangling land use or document link.
    std::shared_ptr<mPolygon> parcel;
};

TEST_F(DanglingLinkTest, DocumentListingADeletedParcelShowsEverythingElse)
{
    // Item is 1-based, so this is D_00001: its links to a missing parcel and owner are skipped, it
    // shows "Err", and its real children and the rest are still built.
    project->colDocuments.Item(1)->LinkPolygon.Add("P_00099", "P_00099");
    project->colDocuments.Item(1)->LinkOwner.Add("O_00099", "O_00099");
    EXPECT_EQ(dumpOf(0),
              "Root|Квартал|Root|\n"
              "D_00001|Док. № D_00001|Err|Root\n"
              "O_00001|Іванов|Piple|D_00001\n"
              "P_00001|1|Polygon|D_00001\n"
              "U_00001|Угодье 1 (16.00)|Ugodie|P_00001\n"
              "D_00002|Док. № D_00002|Docum|Root\n"
              "O_00002|Петренко|Piple|D_00002\n"
              "P_00002|2|Polygon|D_00002\n"
              "S_00001|Сусід|Smejnik|Root\n");
}

TEST_F(DanglingLinkTest, ParcelListingADeletedLandUseIsMarkedInEveryArrangement)
{
    // Inserting at position 1 puts the missing land use ahead of U_00001, so the build must go on
    // past it.
    parcel->ColUgodie.Insert(1, "U_00099", "U_00099");
    for (qint16 mode : {0, 2, 3, 4}) {
        SCOPED_TRACE(mode);
        const QString dump = dumpOf(mode);
        EXPECT_TRUE(dump.contains("P_00001|1|Err|")) << qPrintable(dump);
        EXPECT_TRUE(dump.contains("U_00001|Угодье 1 (16.00)|Ugodie|P_00001")) << qPrintable(dump);
        EXPECT_TRUE(dump.contains("P_00002|2|Polygon|")) << qPrintable(dump);
    }
}

TEST_F(DanglingLinkTest, OwnerAndParcelNamingADeletedDocumentAreMarked)
{
    // Both name a missing document and show "Err". By owners the parcel then appears nowhere, and
    // by parcels the owner appears nowhere.
    project->colOwners.Item(1)->LinkDoc = "D_00099";
    parcel->LinkDoc = "D_00099";
    EXPECT_EQ(dumpOf(2),
              "Root|Квартал|Root|\n"
              "O_00001|Іванов|Err|Root\n"
              "O_00002|Петренко|Piple|Root\n"
              "D_00002|Док. № D_00002|Docum|O_00002\n"
              "P_00002|2|Polygon|O_00002\n");
    EXPECT_EQ(dumpOf(3),
              "Root|Квартал|Root|\n"
              "P_00001|1|Err|Root\n"
              "U_00001|Угодье 1 (16.00)|Ugodie|P_00001\n"
              "P_00002|2|Polygon|Root\n"
              "D_00002|Док. № D_00002|Docum|P_00002\n"
              "O_00002|Петренко|Piple|P_00002\n");
}

// An owner or parcel listed by two documents stays under the first; the second document
// and the rest of the project are still built.
TEST_F(DanglingLinkTest, ObjectListedByTwoDocumentsDoesNotStopTheBuild)
{
    // Document 2 lists O_00001 and P_00001 ahead of its own objects, yet the dump matches the
    // plain one: both stay under document 1, and document 2's own owner and parcel still follow.
    auto second = project->colDocuments.Item(2);
    second->LinkOwner.Insert(1, "O_00001", "O_00001");
    second->LinkPolygon.Insert(1, "P_00001", "P_00001");
    EXPECT_EQ(dumpOf(0),
              "Root|Квартал|Root|\n"
              "D_00001|Док. № D_00001|Docum|Root\n"
              "O_00001|Іванов|Piple|D_00001\n"
              "P_00001|1|Polygon|D_00001\n"
              "U_00001|Угодье 1 (16.00)|Ugodie|P_00001\n"
              "D_00002|Док. № D_00002|Docum|Root\n"
              "O_00002|Петренко|Piple|D_00002\n"
              "P_00002|2|Polygon|D_00002\n"
              "S_00001|Сусід|Smejnik|Root\n");
}

}  // namespace
