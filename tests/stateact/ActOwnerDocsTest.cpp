/*
 * Checks how the act's checking step picks documents for the current one, by owner and by the
 * repeats option, and when it warns about an owner's declined surnames. The fixture holds three
 * side-by-side parcels with one document each, owned in turn by Owner, Other and Owner, gathered
 * for the act before any check.
 */
#include <gtest/gtest.h>

#include "ActProject.h"
#include "app/AppState.h"
#include "cad/stateact/ActGathering.h"
#include "cad/stateact/ActOwnerDocs.h"
#include "cad/stateact/GAktState.h"

namespace {

const QString Owner = QStringLiteral("Коваль Ганна Петрівна");
const QString Other = QStringLiteral("Шевченко Тарас Григорович");

class ActOwnerDocsTest : public ActProject {
protected:
    // Documents 1 and 3 of one owner, 2 of another.
    void SetUp() override
    {
        ActProject::SetUp();
        addDocument({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, Owner);
        addDocument({{10, 0}, {10, 10}, {20, 10}, {20, 0}}, Other);
        addDocument({{20, 0}, {20, 10}, {30, 10}, {30, 0}}, Owner);
        mdlGAkt::GatherContours(*project, mdlGAkt::GatherScope::Act);
        app().sheet.docCount = 3;
    }
    void check(int document)
    {
        gakt().gaCurDoc = document;
        mdlGAkt::CheckGAktData();
    }
};

TEST_F(ActOwnerDocsTest, ListsOfTheActByRepeatsOption)
{
    struct Case {
        bool repeats;
        int document;
        std::vector<int> docList;
        std::vector<int> ownerDocs;
    };
    // With repeats on, document 1 lists both of Owner's documents and document 3 then adds none to
    // the act's list; with it off, each document lists only itself.
    const Case cases[] = {
        {true, 1, {1}, {1, 3}}, {true, 3, {}, {3}}, {true, 2, {2}, {2}},
        {false, 1, {1}, {1}},   {false, 3, {3}, {3}},
    };
    for (const Case& c : cases) {
        app().settings.flagPovtor = c.repeats;
        check(c.document);
        EXPECT_EQ(gakt().gaDocList, c.docList) << c.repeats << ' ' << c.document;
        EXPECT_EQ(app().sheet.ownerDocs, c.ownerDocs) << c.repeats << ' ' << c.document;
        EXPECT_EQ(gakt().gaLetter, QStringLiteral("А"));
    }
}

TEST_F(ActOwnerDocsTest, OwnerWithTwoDativeSurnamesIsWarnedOnceWhileDeclining)
{
    for (const bool decline : {true, false}) {
        prompts.clear();
        app().settings.flagSklFio = decline;
        check(2);
        EXPECT_EQ(prompts.texts().size(), decline ? 1 : 0) << decline;
        // Checking document 1 after document 2 adds no prompt, so the count stays one while
        // declining and zero otherwise.
        check(1);
        EXPECT_EQ(prompts.texts().size(), decline ? 1 : 0) << decline;
    }
}

}  // namespace
