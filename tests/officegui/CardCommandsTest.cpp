/*
 * Tests the card commands of the main window: the hidden Ctrl+K item and toolbar button, and the
 * items that fill a Word or Writer template. The fixture links one document, one parcel and one
 * owner in both directions, binds the tree pane and card commands, and rebuilds the tree. It then
 * shows and activates the window so that simulated key presses are delivered. clickNode selects a
 * tree node through treMan, and pressCtrlK sends the shortcut to the tree widget. Each test checks
 * which hook calls were made, which documents the prompts showed, and which files appeared.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "office/RegCardCommands.h"
#include "office/gui/CardCommandsBinder.h"
#include "platform/wordproc/OdtDocument.h"
#include "support/EventWait.h"
#include "support/ModelFixture.h"
#include "tree/gui/TreePane.h"
#include "tree/mTreManipulate.h"

namespace {

// The main window with a document of one parcel and one owner, arranged by types so that
// the parcel has a node of its own.
class CardCommandsTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
        auto document = project->colDocuments.Add();
        auto parcel = project->colPolygons.Add();
        auto owner = project->colOwners.Add();
        owner->NM_PibVlasn = QStringLiteral("Коваль Іван");
        // Parcel and owner point to the document by LinkDoc, and the document lists both back by
        // key.
        parcel->LinkDoc = owner->LinkDoc = document->Doc_ID;
        document->LinkPolygon.Add(parcel->Pol_ID, parcel->Pol_ID);
        document->LinkOwner.Add(owner->Vl_ID, owner->Vl_ID);
        window = std::make_unique<MDIfrmMain>();
        commands = new MainCommands(*window);
        TreePane::bind(window.get());
        CardCommandsBinder::bind(window.get());
        app().treeMode = 4;
        treMan().Refresh();
        window->show();
        // A key click only reaches widgets of the active window, so the setup waits until
        // activation has happened and stops if it does not.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(EventWait::untilActive(window.get()));
    }
    void TearDown() override
    {
        window.reset();
        ModelFixture::TearDown();
    }
    void clickNode(const QString& key)
    {
        // A mouse press, then the selection, then the node click are sent to the tree manager, in
        // that order, to act like a click on the node.
        treMan().MouseDown(1, 0);
        treMan().setSelectedItem(key);
        treMan().tre_NodeClick();
    }
    // Pressed where the user works with the nodes: in the tree.
    void pressCtrlK()
    {
        auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreUni"));
        ASSERT_NE(tree, nullptr);
        // Focus goes to the tree so the Ctrl+K key press is delivered there, where the shortcut
        // must act.
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_K, Qt::ControlModifier);
    }

    std::unique_ptr<MDIfrmMain> window;
    MainCommands* commands = nullptr;
};

TEST_F(CardCommandsTest, ItemAndKeyStayHiddenAndRunTheCard)
{
    QAction* item = commands->commands().action("mnuEditCard");
    QAction* button = commands->commands().button("Toolbar1", "kartk");
    ASSERT_TRUE(item && button);
    EXPECT_FALSE(item->isVisible());
    EXPECT_FALSE(button->isVisible());
    // The item keeps its Ctrl+K shortcut even though it is hidden.
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    EXPECT_TRUE(commands->commands().hasHandler("mnuEditCard"));
}

TEST_F(CardCommandsTest, CtrlKOnAParcelNodeWritesAndShowsTheCard)
{
    clickNode("P_00001");
    QStringList calls;
    // With this flag set, the editor write-back hook is expected to run exactly once before the
    // card is written.
    app().flagSemVisible = true;
    app().hooks.writeBackEditor = [&calls] { calls << "write back"; };
    pressCtrlK();
    EXPECT_EQ(calls, QStringList{"write back"});
    EXPECT_EQ(prompts.shownDocuments(), QStringList{mdlRegCard::FilledCardPath()});
    EXPECT_TRUE(QFileInfo::exists(mdlRegCard::FilledCardPath()));
    // Exactly one prompt is expected, the shown card, so no message was raised along the way; on
    // failure all prompt texts are printed.
    EXPECT_EQ(prompts.shown().size(), 1u) << prompts.texts().join(u'\n').toStdString();
}

TEST_F(CardCommandsTest, CtrlKOnTheQuarterDoesNothing)
{
    // On the root node the command must do nothing: no prompt and no card file.
    clickNode("Root");
    pressCtrlK();
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_FALSE(QFileInfo::exists(mdlRegCard::FilledCardPath()));
}

TEST_F(CardCommandsTest, AutoReplaceItemsWriteTheExchangeFilesNameAndShowIt)
{
    const QString wordTemplate = userFolder.filePath(QStringLiteral("шаблон.docx"));
    // The program's own Word card template is copied into the user folder to be picked as the
    // template.
    ASSERT_TRUE(QFile::copy(QDir(app().programFolder).filePath(QStringLiteral("карточка/карточка.docx")), wordTemplate));
    const QString writerTemplate = userFolder.filePath(QStringLiteral("шаблон.odt"));
    // A blank ODT is created and saved to serve as the Writer template.
    OdtDocument blank;
    blank.create(writerTemplate);
    ASSERT_TRUE(blank.saveAs(writerTemplate));
    const struct {
        const char* item;
        QString templ;
        const char* written;
    } cases[] = {{"mnuToWord", wordTemplate, "квартал.docx"}, {"mnuToWriter", writerTemplate, "квартал.odt"}};
    // The written file takes the project file's base name and the template's extension, in the
    // same folder: квартал.in4 gives квартал.docx or квартал.odt.
    project->setIFullFileName(userFolder.filePath(QStringLiteral("квартал.in4")));
    clickNode("D_00001");
    for (const auto& c : cases) {
        // Prompts are cleared on each pass so shownDocuments holds only the current item's
        // document.
        prompts.clear();
        QAction* item = commands->commands().action(c.item);
        ASSERT_NE(item, nullptr) << c.item;
        EXPECT_TRUE(item->isVisible()) << c.item;
        EXPECT_TRUE(item->isEnabled()) << c.item;
        QStringList calls;
        app().flagSemVisible = true;
        app().hooks.writeBackEditor = [&calls] { calls << "write back"; };
        // The template path answers the file picker the item shows.
        prompts.answerFile(c.templ);
        item->trigger();
        EXPECT_EQ(calls, QStringList{"write back"}) << c.item;
        EXPECT_EQ(prompts.shownDocuments(), QStringList{userFolder.filePath(QString::fromUtf8(c.written))}) << c.item;
        EXPECT_TRUE(QFileInfo::exists(userFolder.filePath(QString::fromUtf8(c.written)))) << c.item;
    }
}

}  // namespace
