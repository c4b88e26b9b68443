#include <QSettings>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/Init.h"
#include "app/InitShell.h"
#include "app/AppState.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "editors/gui/SemForm.h"
#include "editors/gui/SemanticsBinder.h"
#include "editors/gui/mdlSemantics.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "office/gui/frmSpisDoc.h"
#include "support/FreshApp.h"

namespace {

// The main window loaded with the panel bound into it, as at start.
class PanelWiringTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("settings.ini"), QSettings::IniFormat));
        ASSERT_TRUE(Init::LoadOptionsXml());
        app().ioFiles = std::make_unique<mIOfile>();
        window = std::make_unique<MDIfrmMain>();
        commands = new MainCommands(*window);
        app().hooks.mainWindowLoaded = SemanticsBinder::bind;
        frmSpisDoc::install();  // as the start procedure does
        window->load();
        panel = window->attributePanel()->findChild<mdlSemantics*>();
        ASSERT_NE(panel, nullptr);
    }

    void TearDown() override
    {
        window.reset();
        FreshApp::TearDown();
    }

    std::vector<bool> enabled()
    {
        std::vector<bool> states;
        for (int editor = 0; editor < 6; ++editor)
            states.push_back(panel->form(AttributePanel::Editor(editor))->isEnabled());
        return states;
    }

    std::unique_ptr<MDIfrmMain> window;
    MainCommands* commands = nullptr;
    mdlSemantics* panel = nullptr;
};

TEST_F(PanelWiringTest, TheWindowLoadsThePanelWithTheQuarterEditorShown)
{
    EXPECT_TRUE(app().flagSemVisible);
    EXPECT_EQ(app().curSemForm.data(), panel->form(AttributePanel::Editor::Kvartal));
    EXPECT_EQ(app().hooks.quarterEditorHeight(), SemForm::kHeight);
    for (const char* name : {"frmKvartal", "frmTehDoc", "frmZemVla", "frmZemDil", "frmUgodie", "frmSmejnik"})
        EXPECT_TRUE(window->attributePanel()->isAncestorOf(panel->formNamed(QString::fromLatin1(name)))) << name;
}

// Whichever editor is shown, the main window fits a 1024-pixel screen.
TEST_F(PanelWiringTest, TheWindowFitsASmallScreenWithAnyEditor)
{
    for (AttributePanel::Editor editor : {AttributePanel::Editor::Kvartal, AttributePanel::Editor::TehDoc,
                                          AttributePanel::Editor::ZemVla, AttributePanel::Editor::ZemDil,
                                          AttributePanel::Editor::Ugodie, AttributePanel::Editor::Smejnik}) {
        panel->ShowSemForm(editor);
        EXPECT_LE(window->minimumSizeHint().width(), 1024) << int(editor);
        EXPECT_LE(window->minimumSizeHint().height(), 768) << int(editor);
    }
}

// The documentation editor's "add" opens the document-list chooser over it, synchronised
// with the editor's list.
TEST_F(PanelWiringTest, TheDocumentListChooserIsTheDocumentationEditorsAdd)
{
    ASSERT_TRUE(app().hooks.chooseDocuments);
    QTreeWidget list;
    QWidget* editor = panel->formNamed(QStringLiteral("frmTehDoc"));
    app().hooks.chooseDocuments(list, editor);
    auto* chooser = editor->findChild<frmSpisDoc*>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    delete chooser;
}

// "Связи" hides the panel and "Ввод Данных" shows it with the quarter editor in front.
TEST_F(PanelWiringTest, ThePaneModesHideAndShowThePanel)
{
    panel->ShowSemForm(AttributePanel::Editor::Smejnik);
    commands->viewTools(0);
    EXPECT_FALSE(app().flagSemVisible);
    EXPECT_TRUE(window->attributePanel()->isHidden());
    commands->viewTools(1);
    EXPECT_TRUE(app().flagSemVisible);
    EXPECT_FALSE(window->attributePanel()->isHidden());
    EXPECT_EQ(app().curSemForm.data(), panel->form(AttributePanel::Editor::Kvartal));
}

// The editors follow the busy state while a project is open; without one, the end of
// the busy state leaves them disabled, as they were before it.
TEST_F(PanelWiringTest, TheBusyStateDisablesTheEditorsOnlyWhileThePanelIsShown)
{
    const std::vector<bool> all(6, true);
    const std::vector<bool> none(6, false);
    EXPECT_EQ(enabled(), none) << "no project is open";
    app().curProj = std::make_shared<mProj>(&app());
    app().hooks.clearEditors();
    EXPECT_EQ(enabled(), all);
    Init::SetBusy(true);
    EXPECT_EQ(enabled(), none);
    Init::SetBusy(false);
    EXPECT_EQ(enabled(), all);

    commands->viewTools(0);
    Init::SetBusy(true);
    EXPECT_EQ(enabled(), all);
    Init::SetBusy(false);

    commands->viewTools(1);
    app().curProj.reset();
    app().hooks.clearEditors();
    Init::SetBusy(true);
    Init::SetBusy(false);
    EXPECT_EQ(enabled(), none);
}

// The shell's clearing of the views empties the editors without writing anything back.
TEST_F(PanelWiringTest, TheShellsClearingGoesThroughThePanel)
{
    app().flagSemLoaded = true;
    app().hooks.clearEditors();
    EXPECT_FALSE(app().flagSemLoaded);
}

// Closing the window writes the object on show back before the shell asks to save.
TEST_F(PanelWiringTest, ClosingWritesTheShownObjectBackBeforeTheSaveQuestion)
{
    QStringList steps;
    app().hooks.writeBackEditor = [&steps] { steps << QStringLiteral("write back"); };
    app().hooks.saveAll = [&steps] {
        steps << QStringLiteral("save all");
        app().flagExitCancel = true;
    };
    window->close();
    EXPECT_EQ(steps, QStringList({QStringLiteral("write back"), QStringLiteral("save all")}));
}

}  // namespace
