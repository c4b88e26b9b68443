#include <QAction>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "ShpTestFiles.h"
#include "app/gui/CommandBinder.h"
#include "app/gui/FileNavigatorRow.h"
#include "app/gui/InitMain.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "model/cProjs.h"
#include "model/mProj.h"
#include "support/FreshApp.h"
#include "tree/gui/frmPolygons.h"

using namespace ShpTestFiles;

namespace {

// The program started as a user starts it, its menu items chosen with the file dialogs
// answered by the script.
class ShpMenuTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
        window = Init::Main({"sartol"});
        app().settings.autoUpdate = false;
        app().settings.pathFolder = folder.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        window.reset();
        app().colProjs.reset();
        app().curProj.reset();
        FreshApp::TearDown();
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    QAction* item(const char* name) const { return window->findChild<MainCommands*>()->commands().action(name); }
    void choose(const char* name, const QString& file)
    {
        prompts.answerFile(path(file));
        item(name)->trigger();
    }
    // The texts of the object tree's items, depth first.
    QStringList treeTexts() const
    {
        QStringList texts;
        const auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreUni"));
        std::function<void(const QTreeWidgetItem*)> walk = [&](const QTreeWidgetItem* item) {
            texts << item->text(0);
            for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i) walk(tree->topLevelItem(i));
        return texts;
    }
    QStringList navigatorParcels() const
    {
        QStringList texts;
        const QTreeWidgetItem* root = window->findChild<frmPolygons*>()->node(QStringLiteral("Root"));
        for (int i = 0; root && i < root->childCount(); ++i) texts << root->child(i)->text(0);
        return texts;
    }
    QString modifiedMark() const
    {
        const auto* list = window->findChild<QTreeWidget*>(QStringLiteral("lstProj"));
        return static_cast<FileNavigatorRow*>(list->topLevelItem(list->topLevelItemCount() - 1))->stateIcon(1);
    }

    QTemporaryDir folder;
    std::unique_ptr<MDIfrmMain> window;
};

TEST_F(ShpMenuTest, TwoImportItemsAreOfferedAndTheGisItemStaysHidden)
{
    EXPECT_TRUE(item("mnuImportSHP")->isEnabled());
    EXPECT_TRUE(item("mnuImportSHPproj")->isEnabled());
    EXPECT_TRUE(item("mnuImportSHP")->isVisible());
    EXPECT_FALSE(item("mnuImportSHPprojNew")->isVisible());
    EXPECT_TRUE(window->findChild<MainCommands*>()->commands().hasHandler("mnuImportSHPprojNew"));
}

TEST_F(ShpMenuTest, AttributeImportShowsTheNewProjectEverywhere)
{
    writeTable(path("parcels.dbf"), {{"SC"}, {"NM"}}, {{"12", "Коваль"}, {"7", "Мельник"}});
    writeShapes(path("parcels.shp"), {polygon({square(0, 0, 10)}), polygon({square(10, 0, 10)})});
    choose("mnuImportSHPproj", "parcels.dbf");

    EXPECT_EQ(app().curProj->iFileName, "parcels.in4");
    EXPECT_EQ(navigatorParcels(), QStringList({"12", "7"}));
    const QStringList tree = treeTexts();
    EXPECT_TRUE(tree.contains("Коваль") && tree.contains("Мельник")) << tree.join('|').toStdString();
    EXPECT_EQ(modifiedMark(), "Asave");
    EXPECT_TRUE(app().flagModify);
}

TEST_F(ShpMenuTest, CoordinateImportShowsParcelsWithoutNumberByRow)
{
    item("mnuFileNew")->trigger();
    EXPECT_EQ(treeTexts(), QStringList({"Квартал"}));
    writeShapes(path("shapes.shp"), {polygon({square(0, 0, 10)}), polyline({{0, 0}, {3, 3}}), polygon({square(20, 0, 5)})});
    choose("mnuImportSHP", "shapes.shp");

    EXPECT_EQ(navigatorParcels(), QStringList({"1", "3"}));
    // By documents the tree lists the adjacent parcel; parcels appear there once linked.
    EXPECT_EQ(treeTexts(), QStringList({"Квартал", ""}));
    EXPECT_EQ(modifiedMark(), "Asave");
}

}  // namespace
