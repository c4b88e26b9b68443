#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "model/mPolygon.h"
#include "office/gui/ReportManagerCommands.h"
#include "office/gui/frmMenegerReport.h"
#include "support/ModelFixture.h"
#include "tree/gui/TreePane.h"
#include "tree/mTreManipulate.h"

namespace {

class ReportManagerCommandsTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
        project->colPolygons.Add()->SC_NomUch = "0001";
        project->colDocuments.Add();
        window = std::make_unique<MDIfrmMain>();
        commands = new MainCommands(*window);
        TreePane::bind(window.get());
        ReportManagerCommands::bind(window.get());
        // By types, so that the parcel is a node of its own; the pane shows what is clicked.
        app().treeMode = 4;
        treMan().Refresh();
        app().flagSemVisible = true;
    }
    void TearDown() override
    {
        window.reset();
        ModelFixture::TearDown();
    }
    void clickNode(const QString& key)
    {
        treMan().MouseDown(1, 0);
        treMan().noteSelectedItem(key);
        treMan().tre_NodeClick();
    }
    QAction* menuItem() { return commands->commands().action("mnuGa"); }
    QAction* button() { return commands->commands().button("Toolbar1", "gosakt"); }
    frmMenegerReport* shown() { return window->findChild<frmMenegerReport*>(); }

    std::unique_ptr<MDIfrmMain> window;
    MainCommands* commands = nullptr;
};

TEST_F(ReportManagerCommandsTest, TheCommandIsOnWhileAParcelIsOnShow)
{
    EXPECT_FALSE(menuItem()->isEnabled());
    EXPECT_FALSE(button()->isEnabled());
    clickNode("P_00001");
    EXPECT_TRUE(menuItem()->isEnabled());
    EXPECT_TRUE(button()->isEnabled());
    clickNode("D_00001");
    EXPECT_FALSE(menuItem()->isEnabled());
    EXPECT_FALSE(button()->isEnabled());
}

TEST_F(ReportManagerCommandsTest, TheCommandWritesEditsBackAndShowsThePlanTabModeless)
{
    QStringList calls;
    clickNode("P_00001");
    app().hooks.writeBackEditor = [&calls] { calls << "write back"; };
    menuItem()->trigger();
    EXPECT_EQ(calls, QStringList{"write back"});
    frmMenegerReport* dialog = shown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->SSTab1->currentIndex(), frmMenegerReport::PlanTab);

    dialog->SSTab1->setCurrentIndex(frmMenegerReport::KatalogTab);
    app().flagSemVisible = false;
    button()->trigger();
    EXPECT_EQ(calls, QStringList{"write back"});
    EXPECT_EQ(shown(), dialog);
    EXPECT_EQ(dialog->SSTab1->currentIndex(), frmMenegerReport::PlanTab);
}

}  // namespace
