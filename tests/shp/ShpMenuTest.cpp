/*
 * Drives the started program through its main-window actions and checks what the shapefile menu
 * items offer, show and leave behind. SetUp points the program's folder setting at a fresh
 * temporary directory. Every file a test writes, and every file a scripted dialog answer names, is
 * resolved inside that directory. choose queues the dialog answer and then triggers the action.
 * The read-back helpers report the object tree's texts, the parcels under the navigator's Root
 * node and the state icon of the last project row. The converter tests call frmShp's timer slot
 * and button directly.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "ShpTestFiles.h"
#include "app/cProjs.h"
#include "app/gui/CommandBinder.h"
#include "app/gui/FileNavigatorRow.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "formats/mIOfile.h"
#include "formats/other/LoadingShp.h"
#include "model/mProj.h"
#include "shell/gui/InitMain.h"
#include "shell/gui/frmShp.h"
#include "support/StartedProgram.h"
#include "tree/gui/frmPolygons.h"

using namespace ShpTestFiles;

namespace {

// The program started as a user starts it, its menu items chosen with the file dialogs
// answered by the script.
class ShpMenuTest : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        // The folder gets a trailing slash. The converter's .in4 files are then expected beside
        // the test's own inputs, as path("0000001.in4") shows.
        app().settings.pathFolder = folder.path() + QLatin1Char('/');
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    // Actions are found by menu name in the command table of the window's MainCommands child, not
    // by walking the menus.
    QAction* item(const char* name) const { return window->findChild<MainCommands*>()->commands().action(name); }
    void choose(const char* name, const QString& file)
    {
        // The answer has to be queued before the trigger, because the action asks for its file
        // while it runs.
        prompts.answerFile(path(file));
        item(name)->trigger();
    }
    // The texts of the object tree's items, depth first.
    QStringList treeTexts() const
    {
        QStringList texts;
        const auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreUni"));
        // The lambda is held in a std::function so that it can call itself. Each item's text is
        // added before its children's, giving depth-first pre-order.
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
        // If there is no Root node, the loop does not run and the list comes back empty.
        for (int i = 0; root && i < root->childCount(); ++i) texts << root->child(i)->text(0);
        return texts;
    }
    QString modifiedMark() const
    {
        const auto* list = window->findChild<QTreeWidget*>(QStringLiteral("lstProj"));
        // The last row of lstProj is read, on the assumption that the project just opened or
        // imported was appended there. Column 1 holds its state icon name, which the import tests
        // expect to be "Asave".
        return static_cast<FileNavigatorRow*>(list->topLevelItem(list->topLevelItemCount() - 1))->stateIcon(1);
    }

    QTemporaryDir folder;
};

// The hidden items keep their handlers. That is why a hidden item such as mnuKonvShpin4 can still
// be triggered in the next test.
TEST_F(ShpMenuTest, TwoImportItemsAreOfferedAndTheGisItemStaysHidden)
{
    EXPECT_TRUE(item("mnuImportSHP")->isEnabled());
    EXPECT_TRUE(item("mnuImportSHPproj")->isEnabled());
    EXPECT_TRUE(item("mnuImportSHP")->isVisible());
    EXPECT_FALSE(item("mnuImportSHPprojNew")->isVisible());
    EXPECT_TRUE(window->findChild<MainCommands*>()->commands().hasHandler("mnuImportSHPprojNew"));
    for (const char* hidden : {"mnuImportSHPprojFolder", "mnuKonvShpin4", "mnuAcadexpShp"}) {
        EXPECT_FALSE(item(hidden)->isVisible()) << hidden;
        EXPECT_TRUE(window->findChild<MainCommands*>()->commands().hasHandler(hidden)) << hidden;
    }
    EXPECT_EQ(item("mnuKonvShpin4")->text(), "SHP в IN4");
    EXPECT_EQ(item("mnuAcadexpShp")->text(), "в AutoCad shp");
}

// The converter's window stands on its own: one window, not a child of the main window;
// its timer shows the reader's counters.
TEST_F(ShpMenuTest, ConverterWindowShowsTheCounters)
{
    // Triggering twice checks that a second trigger brings back the same window rather than
    // opening another.
    item("mnuKonvShpin4")->trigger();
    item("mnuKonvShpin4")->trigger();
    frmShp* form = nullptr;
    int forms = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmShp*>(top)) form = found, ++forms;
    ASSERT_EQ(forms, 1);
    EXPECT_TRUE(form->isVisible() && form->isWindow() && !form->parentWidget());
    EXPECT_EQ(form->windowTitle(), "Конветер SHP в IN4");
    EXPECT_EQ(form->Command1->text(), "Укажите файл shp");
    EXPECT_EQ(form->Label1->text(), "Всего найдено>");
    EXPECT_EQ(form->Timer1->interval(), 1000);
    EXPECT_TRUE(form->Timer1->isActive());

    // The counters are set by hand on the reader the converter uses, so the timer can be checked
    // without running a conversion.
    LoadingShp& reader = app().ioFiles->LoadingShp();
    reader.curVsegoU = "6";
    reader.curNom = 4;
    reader.curKadNom = "3222486200010000001";
    reader.curNm = "Іваненко";
    // The slot is called directly instead of waiting for the one-second interval.
    form->Timer1_Timer();
    EXPECT_EQ(form->Label3->text(), "6");
    EXPECT_EQ(form->Label2->text(), "4");
    EXPECT_EQ(form->Label4->text(), "3222486200010000001");
    EXPECT_EQ(form->Label5->text(), "Іваненко");
    // The maximum comes from the text total "6" and the value from curNom.
    EXPECT_EQ(form->ProgressBar1->maximum(), 6);
    EXPECT_EQ(form->ProgressBar1->value(), 4);

    // A total of "0" leaves the maximum at its last value, 6, while the value still follows curNom
    // down to 0.
    reader.curVsegoU = "0";
    reader.curNom = 0;
    form->Timer1_Timer();
    EXPECT_EQ(form->ProgressBar1->maximum(), 6);
    EXPECT_EQ(form->ProgressBar1->value(), 0);
    form->close();
}

// A run from the window: the button is disabled while it goes on, the files are written.
TEST_F(ShpMenuTest, ConverterWindowRunsAConversion)
{
    // The records numbered 0001 and 0002 are expected to come out as 0000001.in4 and 0000002.in4.
    writeTable(path("t.dbf"), {{"SC"}}, {{"0001"}, {"0002"}});
    writeShapes(path("t.shp"), {polygon({square(0, 0, 10)}), polygon({square(10, 0, 10)})});
    auto* form = frmShp::showTheOne();
    bool enabledDuringRun = true;
    // The busy hook fires during the run. At busy == true it records whether the button was still
    // enabled at that moment.
    app().hooks.busyWindows.push_back([&](bool busy) {
        if (busy) enabledDuringRun = form->Command1->isEnabled();
    });
    prompts.answerFile(path("t.shp"));
    form->Command1->click();
    EXPECT_FALSE(enabledDuringRun);
    EXPECT_TRUE(form->Command1->isEnabled());
    EXPECT_TRUE(QFile::exists(path("0000001.in4")));
    EXPECT_TRUE(QFile::exists(path("0000002.in4")));
    form->close();
}

TEST_F(ShpMenuTest, AttributeImportShowsTheNewProjectEverywhere)
{
    writeTable(path("parcels.dbf"), {{"SC"}, {"NM"}}, {{"12", "Коваль"}, {"7", "Мельник"}});
    writeShapes(path("parcels.shp"), {polygon({square(0, 0, 10)}), polygon({square(10, 0, 10)})});
    // The attribute import is pointed at the .dbf. The project then takes the table's name with
    // .in4.
    choose("mnuImportSHPproj", "parcels.dbf");

    EXPECT_EQ(app().curProj->iFileName, "parcels.in4");
    // Parcels keep record order, "12" before "7", not sorted order.
    EXPECT_EQ(navigatorParcels(), QStringList({"12", "7"}));
    const QStringList tree = treeTexts();
    EXPECT_TRUE(tree.contains("Коваль") && tree.contains("Мельник")) << tree.join('|').toStdString();
    EXPECT_EQ(modifiedMark(), "Asave");
    EXPECT_TRUE(app().flagModify);
}

TEST_F(ShpMenuTest, CoordinateImportShowsParcelsWithoutNumberByRow)
{
    // A new, empty project comes first, so the tree holds only its root item before the import.
    item("mnuFileNew")->trigger();
    EXPECT_EQ(treeTexts(), QStringList({"Квартал"}));
    writeShapes(path("shapes.shp"), {polygon({square(0, 0, 10)}), polyline({{0, 0}, {3, 3}}), polygon({square(20, 0, 5)})});
    choose("mnuImportSHP", "shapes.shp");

    // The polyline, shape 2, gives no parcel. The two polygons are numbered by their row, 1 and 3,
    // since the file has no table numbers.
    EXPECT_EQ(navigatorParcels(), QStringList({"1", "3"}));
    // By documents the tree lists the adjacent parcel; parcels appear there once linked.
    EXPECT_EQ(treeTexts(), QStringList({"Квартал", ""}));
    EXPECT_EQ(modifiedMark(), "Asave");
}

}  // namespace
