/*
 * Tests the ProjectEdit operations that the project tree runs on the fixture's project: adding
 * documents and adjacent parcels, deleting one selection or a whole collection, default linking,
 * making land uses from parcels, copying one record's fields to others of its kind, recomputing
 * areas, numbering parcels and moving land uses and adjacent parcels. Each test calls a static
 * ProjectEdit function, with any answers to its questions queued beforehand through
 * prompts.answer. It then checks the keys left in each collection, the question texts shown, the
 * modified flags and, through EXPECT_CONSISTENT, that no link dangles or is held on one side only.
 * Table-driven tests call restart() for each case so that every case starts from the same project.
 */
#include <gtest/gtest.h>

#include "EditFixture.h"
#include "tree/ProjectEdit.h"
#include "tree/mTreManipulate.h"

namespace {

// Adds nothing of its own. restart, selected, prompts, treeDump and the key-list helpers used
// below come from EditFixture.
class ProjectEditTest : public EditFixture {};

TEST_F(ProjectEditTest, AddDocOnlyInTheArrangementByDocuments)
{
    // The cases below call arrangement 2 "by owners". There AddDoc must add nothing, return an
    // empty key and leave the project unmodified.
    app().treeMode = 2;
    EXPECT_EQ(ProjectEdit::AddDoc(), QString());
    EXPECT_EQ(project->colDocuments.Count(), 2);
    EXPECT_FALSE(project->iPrModify());

    app().treeMode = 0;
    // In arrangement 0, by documents, the new key follows D_00001 and D_00002, so it is D_00003.
    // Both the project's and the application's modified flags are set, and the tree gains a row
    // under Root in the form key|text|type|parent.
    EXPECT_EQ(ProjectEdit::AddDoc(), QStringLiteral("D_00003"));
    EXPECT_TRUE(project->iPrModify());
    EXPECT_TRUE(app().flagModify);
    EXPECT_TRUE(treeDump().contains(QStringLiteral("D_00003|Док. № D_00003|Docum|Root\n")));
}

TEST_F(ProjectEditTest, NothingWithoutAProject)
{
    // project still holds the fixture's project, so the checks below can confirm that calls made
    // with no current project returned empty keys, deleted nothing and asked nothing.
    app().curProj.reset();
    EXPECT_EQ(ProjectEdit::AddDoc(), QString());
    EXPECT_EQ(ProjectEdit::AddSmej(), QString());
    ProjectEdit::DelAllParcels();
    ProjectEdit::DefaultLinks();
    EXPECT_EQ(project->colPolygons.Count(), 3);
    EXPECT_TRUE(prompts.shown().empty());
}

// "Удалить" of the tree toolbar takes out of the project whatever it deletes, in any
// arrangement: a document with the parcels and owners it alone lists, a parcel with its land
// uses, an owner, a land use, an adjacent parcel; nothing stays where the tree shows it and
// no save writes it. It asks as the navigators ask, and a No changes nothing.
TEST_F(ProjectEditTest, DelSelectedTakesWhatItDeletesOutOfTheProject)
{
    // Full key lists of the fixture's project. When a case expects one of these lists, that kind
    // was left untouched.
    const QStringList allDocuments{"D_00001", "D_00002"};
    const QStringList allOwners{"O_00001", "O_00002", "O_00003", "O_00004"};
    const QStringList allParcels{"P_00001", "P_00002", "P_00003"};
    const QStringList allLandUses{"U_00001", "U_00002", "U_00003"};
    const QStringList allAdjacent{"S_00001", "S_00002"};
    // A case gives the tree arrangement, the chosen key and its tree parent, an optional
    // multi-selection group, the answer queued, the question expected (empty for none) and the
    // keys expected to remain of each kind.
    const struct {
        const char* name;
        qint16 arrangement;
        const char* key;
        const char* parent;
        QStringList group;
        Prompts::Answer answer;
        const char* asked;
        QStringList documents, owners, parcels, landUses, adjacent;
    } cases[] = {
        {"a document", 0, "D_00001", "Root", {}, Prompts::Answer::Yes,
         "Удалить Док. № D_00001 вместе с его участками и владельцами?", {"D_00002"}, {"O_00002", "O_00003", "O_00004"},
         {"P_00002", "P_00003"}, {"U_00003"}, allAdjacent},
        {"a document kept", 0, "D_00001", "Root", {}, Prompts::Answer::No,
         "Удалить Док. № D_00001 вместе с его участками и владельцами?", allDocuments, allOwners, allParcels,
         allLandUses, allAdjacent},
        {"an owner", 0, "O_00001", "D_00001", {}, Prompts::Answer::Yes, "", allDocuments,
         {"O_00002", "O_00003", "O_00004"}, allParcels, allLandUses, allAdjacent},
        // The only parcel of its document: the document and its owner go with it.
        {"a parcel with land uses", 0, "P_00001", "D_00001", {}, Prompts::Answer::Yes,
         "Удалить участок 1 вместе с его угодьями, документом D_00001 и владельцем «Іванов»?", {"D_00002"},
         {"O_00002", "O_00003", "O_00004"}, {"P_00002", "P_00003"}, {"U_00003"}, allAdjacent},
        {"a parcel kept", 0, "P_00001", "D_00001", {}, Prompts::Answer::No,
         "Удалить участок 1 вместе с его угодьями, документом D_00001 и владельцем «Іванов»?", allDocuments,
         allOwners, allParcels, allLandUses, allAdjacent},
        {"a document's only parcel, by owners", 2, "P_00002", "D_00002", {}, Prompts::Answer::Yes,
         "Удалить участок 2 вместе с его угодьями, документом D_00002 и владельцами «Петров», «Петрова»?",
         {"D_00001"}, {"O_00001", "O_00004"}, {"P_00001", "P_00003"}, {"U_00001", "U_00002"}, allAdjacent},
        {"a parcel without land uses, by parcels", 3, "P_00003", "Root", {}, Prompts::Answer::Yes, "", allDocuments,
         allOwners, {"P_00001", "P_00002"}, allLandUses, allAdjacent},
        {"a land use", 0, "U_00001", "P_00001", {}, Prompts::Answer::Yes, "", allDocuments, allOwners, allParcels,
         {"U_00002", "U_00003"}, allAdjacent},
        {"an adjacent parcel", 0, "S_00001", "Root", {}, Prompts::Answer::Yes, "", allDocuments, allOwners,
         allParcels, allLandUses, {"S_00002"}},
        {"the quarter", 0, "Root", "", {}, Prompts::Answer::Yes, "", allDocuments, allOwners, allParcels, allLandUses,
         allAdjacent},
        {"a group of documents and a parcel of theirs", 0, "P_00003", "Root", {"D_00001", "P_00002", "D_00002"},
         Prompts::Answer::Yes, "Удалить документы (2) вместе с их участками и владельцами?", {}, {"O_00004"},
         {"P_00003"}, {}, allAdjacent},
        {"a group of documents kept", 0, "P_00003", "Root", {"D_00001", "P_00002", "D_00002"}, Prompts::Answer::No,
         "Удалить документы (2) вместе с их участками и владельцами?", allDocuments, allOwners, allParcels,
         allLandUses, allAdjacent},
        {"a group of parcels, by parcels", 3, "P_00003", "Root", {"P_00001", "P_00003"}, Prompts::Answer::Yes,
         "Удалить участки (2) вместе с их угодьями, документом D_00001 и владельцем «Іванов»?", {"D_00002"},
         {"O_00002", "O_00003", "O_00004"}, {"P_00002"}, {"U_00003"}, allAdjacent},
        {"a group of both documents' parcels, by types", 4, "P_00002", "Plg", {"P_00001", "P_00002"},
         Prompts::Answer::Yes,
         "Удалить участки (2) вместе с их угодьями, документами D_00001, D_00002 и владельцами «Іванов», «Петров», "
         "«Петрова»?",
         {}, {"O_00004"}, {"P_00003"}, {}, allAdjacent},
        {"a group of owners, by owners", 2, "O_00004", "Root", {"O_00002", "O_00004"}, Prompts::Answer::Yes, "",
         allDocuments, {"O_00001", "O_00003"}, allParcels, allLandUses, allAdjacent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have deleted objects, so the project is rebuilt first.
        restart();
        app().treeMode = c.arrangement;
        prompts.answer(c.answer);
        TreeSelection selection = selected(QString::fromLatin1(c.key), QString::fromLatin1(c.parent));
        // When group is not empty it alone decides what goes. In "a group of documents and a
        // parcel of theirs" the chosen key P_00003 survives, because the group lists only D_00001,
        // P_00002 and D_00002.
        selection.group = c.group;
        ProjectEdit::DelSelected(selection);
        // An empty asked string (first char zero) means no question may have been shown at all.
        EXPECT_EQ(prompts.texts(), *c.asked ? QStringList{QString::fromUtf8(c.asked)} : QStringList());
        EXPECT_EQ(documentKeys(), c.documents);
        EXPECT_EQ(ownerKeys(), c.owners);
        EXPECT_EQ(parcelKeys(), c.parcels);
        EXPECT_EQ(landUseKeys(), c.landUses);
        EXPECT_EQ(adjacentKeys(), c.adjacent);
        // The modified flag must be set exactly when some kind lost a key. A No, and deleting the
        // quarter Root, leave every list and the flag as they were.
        const bool changed = c.documents != allDocuments || c.owners != allOwners || c.parcels != allParcels
                             || c.landUses != allLandUses || c.adjacent != allAdjacent;
        EXPECT_EQ(project->iPrModify(), changed);
        EXPECT_CONSISTENT(*project);
    }
}

// An owner or a parcel that another document lists too, chosen under one document, leaves
// that document only, unasked, and names a document still listing it as its own; chosen
// where no document holds its node, it leaves them all. A document it leaves without a
// parcel goes, with the owners only that document lists, after a question naming them.
TEST_F(ProjectEditTest, AnObjectAnotherDocumentListsLeavesTheChosenDocumentOnly)
{
    // Before each case, coListedBy is made to list the object too, so the object belongs to two
    // documents. It is then deleted from one position in the tree.
    const struct {
        const char* name;
        const char* coListedBy;  // the document that lists the object too
        qint16 arrangement;
        const char* key;
        const char* parent;
        const char* asked;
        QStringList documents, owners, parcels;
        QStringList listedByFirst, listedBySecond;  // the kind's list of D_00001 and D_00002
        const char* linkDoc;  // the object's own document afterwards; "" when it is gone
    } cases[] = {
        {"an owner, under the other document", "D_00001", 0, "O_00003", "D_00001", "", {"D_00001", "D_00002"},
         {"O_00001", "O_00002", "O_00003", "O_00004"}, {"P_00001", "P_00002", "P_00003"}, {"O_00001"},
         {"O_00002", "O_00003"}, "D_00002"},
        {"an owner, under its own document", "D_00001", 0, "O_00003", "D_00002", "", {"D_00001", "D_00002"},
         {"O_00001", "O_00002", "O_00003", "O_00004"}, {"P_00001", "P_00002", "P_00003"}, {"O_00001", "O_00003"},
         {"O_00002"}, "D_00001"},
        {"an owner, by types", "D_00001", 4, "O_00003", "Own", "", {"D_00001", "D_00002"},
         {"O_00001", "O_00002", "O_00004"}, {"P_00001", "P_00002", "P_00003"}, {"O_00001"}, {"O_00002"}, ""},
        {"a parcel beside another of that document", "D_00001", 0, "P_00002", "D_00001", "", {"D_00001", "D_00002"},
         {"O_00001", "O_00002", "O_00003", "O_00004"}, {"P_00001", "P_00002", "P_00003"}, {"P_00001"}, {"P_00002"},
         "D_00002"},
        {"a document's only parcel", "D_00002", 0, "P_00001", "D_00001",
         "Удалить участок 1 из документа D_00001 вместе с документом D_00001 и владельцем «Іванов»?", {"D_00002"},
         {"O_00002", "O_00003", "O_00004"}, {"P_00001", "P_00002", "P_00003"}, {}, {"P_00002", "P_00001"}, "D_00002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        const QString key = QString::fromLatin1(c.key);
        const bool owner = key.startsWith(u'O');
        // A pointer to member picks a document's owner list or parcel list, so one table serves
        // both kinds and listed() below reads the same list.
        KeyedList<QString> mDocument::*list = owner ? &mDocument::LinkOwner : &mDocument::LinkPolygon;
        (document(QString::fromLatin1(c.coListedBy)).*list).Add(key, key);
        app().treeMode = c.arrangement;
        // A Yes is queued only for the case that expects a question, the one in which D_00001
        // loses its only parcel.
        if (*c.asked) prompts.answer(Prompts::Answer::Yes);
        ProjectEdit::DelSelected(selected(key, QString::fromLatin1(c.parent)));
        EXPECT_EQ(prompts.texts(), *c.asked ? QStringList{QString::fromUtf8(c.asked)} : QStringList());
        EXPECT_EQ(documentKeys(), c.documents);
        EXPECT_EQ(ownerKeys(), c.owners);
        EXPECT_EQ(parcelKeys(), c.parcels);
        const auto listed = [&](const char* documentKey) {
            const auto holder = project->colDocuments.Item(QString::fromLatin1(documentKey));
            // A document that the deletion removed reads as an empty list.
            return holder ? keys((*holder).*list) : QStringList();
        };
        EXPECT_EQ(listed("D_00001"), c.listedByFirst);
        EXPECT_EQ(listed("D_00002"), c.listedBySecond);
        // linkDoc is empty when the object itself is gone, as with "an owner, by types", where the
        // Own node belongs to no document. Then there is nothing to read.
        if (*c.linkDoc) {
            // The local bool owner hides the fixture's owner() helper, hence this->.
            EXPECT_EQ(owner ? this->owner(key).LinkDoc : parcel(key).LinkDoc, QString::fromLatin1(c.linkDoc));
        }
        EXPECT_TRUE(project->iPrModify());
        EXPECT_EQ(ProjectConsistency::danglingKeys(*project), QStringList());
    }
}

// An object that stays keeps its place in the documents left, and the land uses left in a
// parcel are numbered again in its order, as the parcel navigator numbers them.
TEST_F(ProjectEditTest, WhatADeletionLeavesStaysLinked)
{
    // Deleting U_00001 leaves U_00002 alone in P_00001, so it is renumbered from 2 to 1.
    ProjectEdit::DelSelected(selected(QStringLiteral("U_00001"), QStringLiteral("P_00001")));
    EXPECT_EQ(keys(parcel("P_00001").ColUgodie), QStringList({"U_00002"}));
    EXPECT_EQ(landUse("U_00002").CI_IdUg, 1);

    // Removing O_00002 from D_00002 keeps the order of what D_00002 still lists.
    ProjectEdit::DelSelected(selected(QStringLiteral("O_00002"), QStringLiteral("D_00002")));
    EXPECT_EQ(keys(document("D_00002").LinkOwner), QStringList({"O_00003"}));
    EXPECT_EQ(keys(document("D_00002").LinkPolygon), QStringList({"P_00002"}));

    // An owner another document lists too stays with that one.
    document("D_00001").LinkOwner.Add(QStringLiteral("O_00003"), QStringLiteral("O_00003"));
    prompts.answer(Prompts::Answer::Yes);
    // D_00002 now lists only O_00003, which D_00001 lists too, so no owner goes with it and the
    // question names only its parcels.
    ProjectEdit::DelSelected(selected(QStringLiteral("D_00002"), QStringLiteral("Root")));
    EXPECT_EQ(prompts.texts(), QStringList{"Удалить Док. № D_00002 вместе с его участками?"});
    EXPECT_EQ(ownerKeys(), QStringList({"O_00001", "O_00003", "O_00004"}));
    EXPECT_EQ(keys(document("D_00001").LinkOwner), QStringList({"O_00001", "O_00003"}));
    // The deleted parcel is gone from the tree, not only from the collection.
    EXPECT_FALSE(treeDump().contains(QStringLiteral("P_00002")));

    // The question names what goes with the document, not what was chosen beside it.
    restart();
    // A new document with no parcels or owners. It gets the next free key.
    const QString empty = project->colDocuments.Add()->Doc_ID;
    prompts.answer(Prompts::Answer::Yes);
    TreeSelection group = selected(QStringLiteral("O_00004"), QStringLiteral("Root"));
    group.group = QStringList{empty, QStringLiteral("O_00004")};
    ProjectEdit::DelSelected(group);
    // O_00004, chosen beside the document, goes without being named.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Удалить Док. № %1?").arg(empty)});
    EXPECT_EQ(ownerKeys(), QStringList({"O_00001", "O_00002", "O_00003"}));
    EXPECT_CONSISTENT(*project);
}

TEST_F(ProjectEditTest, DefaultLinksGathersCoOwnersOfOneSourceInOneDocument)
{
    // P_00003 and two new owners with no document share the source name ділянка.zvk, and so does a
    // land use with no parcel.
    parcel("P_00003").FileName = QStringLiteral("ділянка.zvk");
    const auto first = addOwner(QStringLiteral("А"), nullptr);
    const auto second = addOwner(QStringLiteral("Б"), nullptr);
    first->LinkedFileName = second->LinkedFileName = QStringLiteral("ділянка.zvk");
    const auto free = project->colUgodies.Add();
    free->LinkedFileName = QStringLiteral("ділянка.zvk");

    // P_00003 gets a new document, D_00003, which lists it and both owners of the same source. The
    // free land use joins P_00003, and all three are marked Linked.
    ProjectEdit::DefaultLinks();
    EXPECT_EQ(documentKeys(), QStringList({"D_00001", "D_00002", "D_00003"}));
    EXPECT_EQ(keys(document("D_00003").LinkPolygon), QStringList({"P_00003"}));
    EXPECT_EQ(keys(document("D_00003").LinkOwner), QStringList({first->Vl_ID, second->Vl_ID}));
    EXPECT_EQ(keys(parcel("P_00003").ColUgodie), QStringList({free->Ug_ID}));
    EXPECT_EQ(free->LinkPol, QStringLiteral("P_00003"));
    EXPECT_TRUE(first->Linked && second->Linked && free->Linked);
    // "Сам" has an empty source name, as P_00001 and P_00002 have: it joins P_00001's document.
    EXPECT_EQ(owner("O_00004").LinkDoc, QStringLiteral("D_00001"));
    EXPECT_CONSISTENT(*project);

    // A second run finds nothing left to link: the project stays as saved.
    EXPECT_TRUE(project->iPrModify());
    // The flag is cleared so that the check below shows whether the second run changed anything.
    project->setIPrModify(false);
    ProjectEdit::DefaultLinks();
    EXPECT_EQ(project->colDocuments.Count(), 3);
    EXPECT_EQ(document("D_00003").LinkOwner.Count(), 2);
    EXPECT_FALSE(project->iPrModify());
}

TEST_F(ProjectEditTest, DefaultLinksGivesANewDocumentWhenTheParcelsDocumentIsGone)
{
    // P_00001 names a document that does not exist, and D_00001 no longer lists it. The owner
    // O_00004 is given the same source name, x, as the parcel.
    parcel("P_00001").LinkDoc = QStringLiteral("D_00077");
    document("D_00001").LinkPolygon.Clear();
    owner("O_00004").LinkedFileName = QStringLiteral("x");
    parcel("P_00001").FileName = QStringLiteral("x");
    // Rather than restore D_00077, DefaultLinks puts the parcel and the owner of its source into a
    // new document, D_00003.
    ProjectEdit::DefaultLinks();
    EXPECT_EQ(owner("O_00004").LinkDoc, QStringLiteral("D_00003"));
    EXPECT_EQ(parcel("P_00001").LinkDoc, QStringLiteral("D_00003"));
    EXPECT_CONSISTENT(*project);
}

TEST_F(ProjectEditTest, CreateUgodFromUchAddsOneLandUseEveryRun)
{
    // Each run adds one land use per parcel, in parcel order. The first run makes U_00004 to
    // U_00006 for P_00001 to P_00003, and the second makes U_00007 to U_00009. P_00001 therefore
    // gains U_00004 and U_00007, and P_00003 gains U_00006 and U_00009.
    ProjectEdit::CreateUgodFromUch();
    ProjectEdit::CreateUgodFromUch();
    EXPECT_EQ(keys(parcel("P_00001").ColUgodie), QStringList({"U_00001", "U_00002", "U_00004", "U_00007"}));
    EXPECT_EQ(keys(parcel("P_00003").ColUgodie), QStringList({"U_00006", "U_00009"}));
    const mUgodie& made = landUse("U_00004");
    EXPECT_EQ(made.StrOpis, mUgodie::kLandUse);
    EXPECT_EQ(made.LinkPol, QStringLiteral("P_00001"));
    EXPECT_EQ(made.ColMetric, parcel("P_00001").ColMetric);
    // Area 1.0 and perimeter 400.0 come from the metric copied from P_00001, the same values
    // RecomputeAreas gives that parcel below.
    EXPECT_DOUBLE_EQ(made.AL_PlosadUg, 1.0);
    EXPECT_DOUBLE_EQ(made.PL_PerimetrUg, 400.0);
    EXPECT_CONSISTENT(*project);
}

TEST_F(ProjectEditTest, DublCurRecordKeepsEveryObjectsOwnNumbers)
{
    document("D_00001").TD_TipTechDok1_Tip = QStringLiteral("7");
    document("D_00001").FL_RegNomTechDoc = QStringLiteral("ТД-1");
    document("D_00001").GA_DocumNaPravo4_RegNom = QStringLiteral("111");
    document("D_00002").FL_RegNomTechDoc = QStringLiteral("ТД-2");
    // The type is copied to D_00002. D_00002 keeps its own FL_RegNomTechDoc, and
    // GA_DocumNaPravo4_RegNom is not copied, so D_00002's stays empty.
    ProjectEdit::DublCurRecord(QStringLiteral("D_00001"));
    EXPECT_EQ(document("D_00002").TD_TipTechDok1_Tip, QStringLiteral("7"));
    EXPECT_EQ(document("D_00002").FL_RegNomTechDoc, QStringLiteral("ТД-2"));
    EXPECT_EQ(document("D_00002").GA_DocumNaPravo4_RegNom, QString());
    EXPECT_EQ(document("D_00001").FL_RegNomTechDoc, QStringLiteral("ТД-1"));

    landUse("U_00001").CI_IdUg = 1;
    landUse("U_00002").CI_IdUg = 2;
    landUse("U_00001").CN_KodUgF6Zem = QStringLiteral("001.01");
    // Copying from U_00001 gives U_00002 its code, while U_00002 keeps its CI_IdUg of 2 and
    // LC_NomBudKv of "2". U_00003's CI_IdUg stays 0.
    ProjectEdit::DublCurRecord(QStringLiteral("U_00001"));
    EXPECT_EQ(landUse("U_00002").CN_KodUgF6Zem, QStringLiteral("001.01"));
    EXPECT_EQ(landUse("U_00002").CI_IdUg, 2);
    EXPECT_EQ(landUse("U_00002").LC_NomBudKv, QStringLiteral("2"));
    EXPECT_EQ(landUse("U_00003").CI_IdUg, 0);

    parcel("P_00002").TX_OpisUch = QStringLiteral("рілля");
    // P_00001 takes the description but keeps its number, "1".
    ProjectEdit::DublCurRecord(QStringLiteral("P_00002"));
    EXPECT_EQ(parcel("P_00001").TX_OpisUch, QStringLiteral("рілля"));
    EXPECT_EQ(parcel("P_00001").SC_NomUch, QStringLiteral("1"));

    owner("O_00002").KZ_KodVlasnF6Zem = QStringLiteral("100");
    // O_00004 takes the code but keeps its name, "Сам".
    ProjectEdit::DublCurRecord(QStringLiteral("O_00002"));
    EXPECT_EQ(owner("O_00004").KZ_KodVlasnF6Zem, QStringLiteral("100"));
    EXPECT_EQ(owner("O_00004").NM_PibVlasn, QStringLiteral("Сам"));
    EXPECT_CONSISTENT(*project);
}

TEST_F(ProjectEditTest, DelAllLeavesNoKeyNamingADeletedObject)
{
    // run deletes a whole collection. nextKey is the key the next Add of that kind must return
    // afterwards.
    struct Case {
        const char* name;
        void (*run)();
        const char* nextKey;
        bool asks;  // what goes with the objects is named first
    };
    const Case cases[] = {
        {"owners", ProjectEdit::DelAllOwners, "O_00001", false},
        {"parcels", ProjectEdit::DelAllParcels, "P_00001", true},
        {"land uses", ProjectEdit::DelAllUgod, "U_00001", false},
        {"documents", ProjectEdit::DelAllDocs, "D_00001", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Only deleting parcels or documents asks first, so a Yes is queued only for those.
        if (c.asks) prompts.answer(Prompts::Answer::Yes);
        c.run();
        EXPECT_EQ(prompts.texts().size(), c.asks ? 1 : 0);
        EXPECT_CONSISTENT(*project);
        EXPECT_TRUE(project->iPrModify());
        const QString next = QString::fromLatin1(c.nextKey);
        // The first letter of nextKey picks the collection to add to. Getting O_00001 again after
        // all owners went shows the numbering starts over once the collection is empty.
        const QString made = next.startsWith('O')   ? project->colOwners.Add()->Vl_ID
                             : next.startsWith('P') ? project->colPolygons.Add()->Pol_ID
                             : next.startsWith('U') ? project->colUgodies.Add()->Ug_ID
                                                    : project->colDocuments.Add()->Doc_ID;
        EXPECT_EQ(made, next);
    }
}

// The documents the parcels leave go with the owners only they list; a land use that names
// a parcel goes with it, one of no parcel stays.
TEST_F(ProjectEditTest, DelAllParcelsTakesTheirLandUsesAndTheDocumentsTheyEmpty)
{
    // naming names P_00002 although P_00002 does not list it. orphan names no parcel.
    const auto naming = project->colUgodies.Add();
    naming->LinkPol = QStringLiteral("P_00002");
    const auto orphan = project->colUgodies.Add();
    prompts.answer(Prompts::Answer::Yes);
    ProjectEdit::DelAllParcels();
    EXPECT_EQ(landUseKeys(), QStringList({orphan->Ug_ID}));
    // O_00004 is the only owner left. The other owners went with the documents that listed them.
    EXPECT_EQ(ownerKeys(), QStringList({"O_00004"}));
    EXPECT_EQ(documentKeys(), QStringList());
    EXPECT_CONSISTENT(*project);
}

TEST_F(ProjectEditTest, RecomputeAreasAndAutoNumber)
{
    // A stale area, and a land use given the same metric as its parcel, so that both are
    // recomputed from one outline.
    parcel("P_00001").AS_PlosadUch = 5;
    landUse("U_00001").ColMetric = parcel("P_00001").ColMetric;
    ProjectEdit::RecomputeAreas();
    EXPECT_DOUBLE_EQ(parcel("P_00001").AS_PlosadUch, 1.0);
    EXPECT_DOUBLE_EQ(parcel("P_00001").PS_PerimetrUch, 400.0);
    EXPECT_DOUBLE_EQ(landUse("U_00001").AL_PlosadUg, 1.0);
    // P_00002's area comes out as 0.0.
    EXPECT_DOUBLE_EQ(parcel("P_00002").AS_PlosadUch, 0.0);

    parcel("P_00002").SC_NomUch = QStringLiteral("0077");
    // Numbering follows collection order and overwrites any number already there, such as "0077".
    ProjectEdit::AutoNumberParcels();
    EXPECT_EQ(parcel("P_00001").SC_NomUch, QStringLiteral("1"));
    EXPECT_EQ(parcel("P_00002").SC_NomUch, QStringLiteral("2"));
    EXPECT_EQ(parcel("P_00003").SC_NomUch, QStringLiteral("3"));
}

TEST_F(ProjectEditTest, AddSmejAndItsMoves)
{
    // The new adjacent parcel is appended as S_00003 at the end of the tree, with empty text under
    // Root.
    EXPECT_EQ(ProjectEdit::AddSmej(), QStringLiteral("S_00003"));
    EXPECT_TRUE(treeDump().endsWith(QStringLiteral("S_00003||Smejnik|Root\n")));

    // Moving the first one up, or the last one down, leaves the order unchanged.
    ProjectEdit::SmejUp(selected(QStringLiteral("S_00001"), QStringLiteral("Root")));
    EXPECT_EQ(adjacentKeys(), QStringList({"S_00001", "S_00002", "S_00003"}));
    ProjectEdit::SmejDown(selected(QStringLiteral("S_00003"), QStringLiteral("Root")));
    EXPECT_EQ(adjacentKeys(), QStringList({"S_00001", "S_00002", "S_00003"}));
    // S_00001 and S_00002 swap, and the tree selection follows S_00001 to its new place.
    ProjectEdit::SmejDown(selected(QStringLiteral("S_00001"), QStringLiteral("Root")));
    EXPECT_EQ(adjacentKeys(), QStringList({"S_00002", "S_00001", "S_00003"}));
    EXPECT_EQ(treMan().SelectedItem(), QStringLiteral("S_00001"));
    ProjectEdit::SmejUp(selected(QStringLiteral("S_00003"), QStringLiteral("Root")));
    EXPECT_EQ(adjacentKeys(), QStringList({"S_00002", "S_00003", "S_00001"}));
    // A land-use move leaves adjacent parcels alone, and the other way round.
    ProjectEdit::UgodUp(selected(QStringLiteral("S_00003"), QStringLiteral("Root")));
    // Each move function ignores a key of the other kind: UgodUp is given an adjacent parcel and
    // SmejUp a land use.
    ProjectEdit::SmejUp(selected(QStringLiteral("U_00002"), QStringLiteral("P_00001")));
    EXPECT_EQ(adjacentKeys(), QStringList({"S_00002", "S_00003", "S_00001"}));
    EXPECT_EQ(landUseKeys(), QStringList({"U_00001", "U_00002", "U_00003"}));
}

TEST_F(ProjectEditTest, LandUseMovesStayWithinTheirParcel)
{
    // U_00003 is first of P_00002 and last in the project: nothing moves it up.
    ProjectEdit::UgodUp(selected(QStringLiteral("U_00003"), QStringLiteral("P_00002")));
    EXPECT_EQ(landUseKeys(), QStringList({"U_00001", "U_00002", "U_00003"}));

    // U_00002 and U_00001 swap both in P_00001's list and in the project's land-use order. The
    // tree follows, and U_00002 stays selected.
    ProjectEdit::UgodUp(selected(QStringLiteral("U_00002"), QStringLiteral("P_00001")));
    EXPECT_EQ(keys(parcel("P_00001").ColUgodie), QStringList({"U_00002", "U_00001"}));
    EXPECT_EQ(landUseKeys(), QStringList({"U_00002", "U_00001", "U_00003"}));
    EXPECT_EQ(treMan().SelectedItem(), QStringLiteral("U_00002"));
    const QString dump = treeDump();
    EXPECT_LT(dump.indexOf(QStringLiteral("U_00002|")), dump.indexOf(QStringLiteral("U_00001|")));

    // Second under its parcel but first in the project: the parcel's order changes only.
    ProjectEdit::UgodDown(selected(QStringLiteral("U_00002"), QStringLiteral("P_00001")));
    // Down then up puts U_00002 back first in P_00001. The project order matches the order before
    // the pair of moves.
    ProjectEdit::UgodUp(selected(QStringLiteral("U_00002"), QStringLiteral("P_00001")));
    EXPECT_EQ(keys(parcel("P_00001").ColUgodie), QStringList({"U_00002", "U_00001"}));
    EXPECT_EQ(landUseKeys(), QStringList({"U_00002", "U_00001", "U_00003"}));
    // U_00001 is last in P_00001, so moving it down changes nothing even though U_00003 follows it
    // in the project.
    ProjectEdit::UgodDown(selected(QStringLiteral("U_00001"), QStringLiteral("P_00001")));
    EXPECT_EQ(keys(parcel("P_00001").ColUgodie), QStringList({"U_00002", "U_00001"}));
}

}  // namespace
