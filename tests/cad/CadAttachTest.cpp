/*
 * Checks how the program attaches to a CAD drawing and what it leaves in app().cad afterwards.
 * InitNanoCad opens a new drawing in the host, while Init::StartAutoCad only takes a drawing that
 * is already open. Each shows its own wait window and fills the shared references (application,
 * document, utility, selection set) and the ready flags that export code reads later. Other tests
 * cover failure prompts, references that throw CadError once their drawing is closed, window
 * activation by title, and adding the default linetype.
 */
#include <gtest/gtest.h>

#include "CadFixture.h"
#include "app/InitShell.h"
#include "cad/mdlAcadFunction.h"
#include "cad/mdlNanoCad.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadLine.h"
#include "platform/drawing/CadSelectionSet.h"

namespace {

const QString AutoCadWait = QStringLiteral("show: Инициализация AutoCAD | Пожалуйста, подождите...");
const QString NanoCadWait = QStringLiteral("show: Инициализация nanoCAD | Пожалуйста, подождите...");

class CadAttachTest : public CadFixture {
protected:
    CadReferences& refs() { return app().cad; }
    CadApplication& host() { return app().cadHost(); }
};

// With the setting off, the attach returns false before showing any window and leaves flags and
// documents as they were.
TEST_F(CadAttachTest, NanoCadOffReturnsAtOnceWithoutAWindow)
{
    app().settings.flagNanoCad = false;
    refs().flagAcadReady = true;
    EXPECT_FALSE(mdlNanoCad::InitNanoCad());
    EXPECT_TRUE(wait.events.isEmpty());
    EXPECT_TRUE(refs().flagAcadReady);
    EXPECT_EQ(host().documentCount(), 0);
}

TEST_F(CadAttachTest, NanoCadOpensANewDrawingAndMakesTheProgramsSet)
{
    EXPECT_TRUE(mdlNanoCad::InitNanoCad());
    EXPECT_EQ(wait.events, (QStringList{NanoCadWait, "hide"}));
    EXPECT_TRUE(refs().flagNanoReady);
    EXPECT_FALSE(refs().flagAcadReady);
    ASSERT_EQ(host().documentCount(), 1);
    EXPECT_EQ(refs().acadDoc, host().document(0));
    EXPECT_EQ(refs().nanoDoc, host().document(0));
    // The nanoCAD attach fills the AutoCAD references too, so code written against acadApp and
    // acadDoc works on the nanoCAD drawing.
    EXPECT_EQ(refs().acadApp, refs().nanoApp);
    EXPECT_EQ(refs().cadAppName, host().Name());
    EXPECT_EQ(refs().acadSelSet->Name(), "SelS");
    EXPECT_EQ(refs().acadUtil, refs().acadDoc->Utility());
    EXPECT_TRUE(prompts.shown().empty());
}

// The first set of a drawing decides: none or "SelS" gives a new empty "SelS"; another name
// is kept as the program's set and no "SelS" is added.
TEST_F(CadAttachTest, AutoCadTakesTheFirstSelectionSetOfTheOpenDrawing)
{
    const struct {
        QStringList sets;
        QString programSet;
        QStringList after;
    } cases[] = {
        {{}, "SelS", {"SelS"}},
        {{"SelS"}, "SelS", {"SelS"}},
        {{"SelS", "Другой"}, "SelS", {"Другой", "SelS"}},
        {{"Мой"}, "Мой", {"Мой"}},
        {{"Мой", "SelS"}, "Мой", {"Мой", "SelS"}},
    };
    for (const auto& c : cases) {
        const CadRef<CadDocument> drawing = host().NewDocument();
        drawing->ModelSpace().AddLine({10, 10, 0}, {20, 20, 0});
        for (const QString& name : c.sets) drawing->SelectionSets().Add(name);
        // A line is selected into the first set, so the count below shows whether that set was
        // kept (1) or a fresh SelS was made (0).
        if (!c.sets.isEmpty()) drawing->SelectionSets().Item(0)->Select(1, {0, 0, 0}, {50, 50, 0});
        wait.events.clear();
        EXPECT_TRUE(Init::StartAutoCad());
        EXPECT_EQ(wait.events, (QStringList{AutoCadWait, "hide"}));
        EXPECT_EQ(refs().acadSelSet->Name(), c.programSet);
        QStringList after;
        for (int i = 0; i < drawing->SelectionSets().Count(); ++i) after << drawing->SelectionSets().Item(i)->Name();
        EXPECT_EQ(after, c.after) << c.sets.join(',').toStdString();
        EXPECT_EQ(refs().acadSelSet->Count(), c.programSet == "SelS" ? 0 : 1);
        // Closing the drawing leaves it as the only open one for the next case.
        host().CloseDocument(drawing);
    }
}

// The AutoCAD attach clears flagNanoReady and acadEnt but keeps nanoDoc, nanoApp and nanoEnt from
// the earlier nanoCAD attach.
TEST_F(CadAttachTest, EachAttachLeavesOnlyItsOwnFlagAndAutoCadKeepsTheNanoReferences)
{
    ASSERT_TRUE(mdlNanoCad::InitNanoCad());
    const CadRef<CadDocument> nanoDrawing = refs().nanoDoc;
    refs().acadEnt = refs().acadDoc->ModelSpace().AddLine({}, {1, 1, 0});
    refs().nanoEnt = refs().acadEnt;
    EXPECT_TRUE(Init::StartAutoCad());
    EXPECT_TRUE(refs().flagAcadReady);
    EXPECT_FALSE(refs().flagNanoReady);
    EXPECT_EQ(refs().nanoDoc, nanoDrawing);
    EXPECT_FALSE(refs().nanoApp.isNothing());
    EXPECT_TRUE(refs().acadEnt.isNothing());
    EXPECT_FALSE(refs().nanoEnt.isNothing());
    EXPECT_EQ(refs().cadPt1.z, 0.0);
}

// Without an open drawing AutoCAD is not there; it says so only when nanoCAD is not tried.
TEST_F(CadAttachTest, AutoCadWithoutAnOpenDrawingFails)
{
    // The flag is set beforehand to show that even a failed AutoCAD attach clears it.
    refs().flagNanoReady = true;
    EXPECT_FALSE(Init::StartAutoCad());
    EXPECT_EQ(wait.events, (QStringList{AutoCadWait, "hide"}));
    EXPECT_FALSE(refs().flagNanoReady);
    EXPECT_TRUE(prompts.shown().empty());
    // With nanoCAD off, the failure is the last resort, so it is reported under the Внимание
    // title.
    app().settings.flagNanoCad = false;
    EXPECT_FALSE(Init::StartAutoCad());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "Ошибка инициализации AutoCad");
    EXPECT_EQ(prompts.shown()[0].title, "Внимание");
    EXPECT_EQ(host().documentCount(), 0);
}

TEST_F(CadAttachTest, NanoCadThatCannotOpenADrawingFailsSilently)
{
    host().setNewDocumentsAllowed(false);
    EXPECT_FALSE(mdlNanoCad::InitNanoCad());
    EXPECT_EQ(wait.events, (QStringList{NanoCadWait, "hide"}));
    EXPECT_FALSE(refs().flagNanoReady);
    EXPECT_FALSE(refs().flagAcadReady);
    EXPECT_TRUE(refs().acadDoc.isNothing());
    EXPECT_FALSE(refs().acadApp.isNothing());  // as far as it got
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(CadAttachTest, ClosingTheDrawingLeavesReferencesThatRefuseCalls)
{
    ASSERT_TRUE(mdlNanoCad::InitNanoCad());
    host().CloseDocument(refs().acadDoc);
    EXPECT_THROW(refs().acadDoc->ModelSpace(), CadError);
    EXPECT_THROW(refs().acadSelSet->Clear(), CadError);
    // AddPointCircle goes through the same stored references and so refuses as well.
    EXPECT_THROW(mdlAcadFunction::AddPointCircle({0, 0, 0}), CadError);
}

TEST_F(CadAttachTest, ActivationLooksForTheWindowsByTitleAndNeverFails)
{
    // Before any attach, the AutoCAD search uses a fixed title and nanoCAD has no host name yet,
    // so it asks with an empty title and nothing is activated.
    mdlAcadFunction::ActivateAcad();
    mdlNanoCad::ActivateNanoCad();
    EXPECT_EQ(windows.asked, (QStringList{"AutoDesk Map", ""}));
    EXPECT_TRUE(windows.activated.isEmpty());
    ASSERT_TRUE(mdlNanoCad::InitNanoCad());
    windows.asked.clear();
    windows.existing = {QStringLiteral("Сартол CAD - Чертеж1.dxf")};
    mdlAcadFunction::ActivateAcad();
    mdlNanoCad::ActivateNanoCad();
    // After the attach, AutoCAD activation also tries the host's name, and both find the window
    // whose title starts with it.
    EXPECT_EQ(windows.asked, (QStringList{"AutoDesk Map", "Сартол CAD", "Сартол CAD"}));
    EXPECT_EQ(windows.activated.size(), 2);
}

TEST_F(CadAttachTest, DefaultLinetypeIsAddedOnceAndMadeActive)
{
    ASSERT_TRUE(mdlNanoCad::InitNanoCad());
    mdlAcadFunction::SetDefaultLinetype();
    // The second call finds Default already present and adds nothing, so the count is the new
    // drawing's three linetypes plus Default.
    mdlAcadFunction::SetDefaultLinetype();
    EXPECT_EQ(refs().acadDoc->ActiveLinetype()->Name(), "Default");
    EXPECT_EQ(refs().acadDoc->Linetypes().Count(), 4);
}

}  // namespace
