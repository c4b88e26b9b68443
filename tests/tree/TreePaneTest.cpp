/*
 * Tests the main window's object tree widget against the tree controller. SetUp points settings at
 * an ini file, builds the main window and its commands, binds the tree pane, then adds one
 * document with an owner and two parcels, the first with a land use. Tests switch the arrangement
 * through viewArrangeBy and compare the widget with the controller's node dump, compare icons with
 * ThemeIcons, drive clicks with QTest, and call the shell's view hooks set by TreePane::install.
 */
#include <QAction>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

#include "RecordingParts.h"
#include "TreeFixture.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "app/gui/ThemeIcons.h"
#include "tree/gui/TreePane.h"

namespace {

// The object tree in the main window: the arrangement commands rebuild the widget from
// the controller's nodes, and the widget's clicks reach the controller.
class TreePaneTest : public TreeFixture {
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        // Settings go to an ini file in the test's user folder; the backend is set before the
        // window is built.
        app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
        window = std::make_unique<MDIfrmMain>();
        commands = new MainCommands(*window);
        // Binding needs the window to exist; the widget is then found by its object name and is
        // null if none was made, which the first test asserts.
        TreePane::bind(window.get());
        widget = window->findChild<QTreeWidget*>("TreUni");

        auto document = addDocument();
        addOwner(QStringLiteral("Іванов"), document);
        auto parcel = addParcel(QStringLiteral("0012"), document);
        addLandUse(parcel, mUgodie::kLandUse, QStringLiteral("3"), QStringLiteral("16.00"));
        addParcel(QStringLiteral("5"), document);
    }
    void TearDown() override
    {
        window.reset();
        TreeFixture::TearDown();
    }

    // The widget's items as "key|text|parent key" lines, depth first.
    QString widgetDump() const
    {
        QString out;
        std::function<void(QTreeWidgetItem*, const QString&)> walk = [&](QTreeWidgetItem* item, const QString& parent) {
            const QString key = item->data(0, Qt::UserRole).toString();
            out += key + '|' + item->text(0) + '|' + parent + '\n';
            for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), key);
        };
        for (int i = 0; i < widget->topLevelItemCount(); ++i) walk(widget->topLevelItem(i), QString());
        return out;
    }

    QTreeWidgetItem* itemOf(const QString& text) const
    {
        // value(0) gives null when nothing matches, and only the first match when texts repeat.
        return widget->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }

    std::unique_ptr<MDIfrmMain> window;
    MainCommands* commands = nullptr;
    QTreeWidget* widget = nullptr;
};

TEST_F(TreePaneTest, ArrangementCommandFillsTheWidgetAsTheControllerBuiltIt)
{
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(commands->commands().action("mnuViewArrangeBy", 4)->isEnabled());
    for (int item : {0, 3, 4}) {  // by documents, owners, parcels
        commands->viewArrangeBy(item);
        QString expected;
        // The controller dump is "key|text|image|parent"; the image field is dropped so the line
        // matches widgetDump's "key|text|parent" form.
        for (const QString& line : tree().nodes().dump().split('\n', Qt::SkipEmptyParts)) {
            const QStringList parts = line.split('|');
            expected += parts[0] + '|' + parts[1] + '|' + parts[3] + '\n';
        }
        EXPECT_EQ(widgetDump(), expected) << item;
        // After each rebuild the first top-level item must be open.
        EXPECT_TRUE(widget->topLevelItem(0)->isExpanded());
    }
    commands->viewArrangeBy(0);
    // After arranging by documents, the status label shows the navigator caption with a count of
    // 1.
    EXPECT_EQ(window->findChild<QLabel*>("mainL(2)")->text(), " Навигатор участков (1)");
    EXPECT_TRUE(widget->acceptDrops());
}

// Each node shows the picture of its kind, and a faulty object the error picture.
TEST_F(TreePaneTest, EveryNodeShowsThePictureOfItsImage)
{
    addAdjacent(QStringLiteral("Петренко"));
    // A faulty document should show the error picture instead of its kind's picture.
    project->colDocuments.Item(1)->ErrObj = true;
    for (int item : {0, 3, 4}) {
        commands->viewArrangeBy(item);
        for (int index = 0; index < tree().nodes().Count(); ++index) {
            const TreeNode& node = tree().nodes().at(index);
            // Items are found by text, so node texts must be unique in the widget for this check
            // to pick the right item.
            QTreeWidgetItem* shown = widget->findItems(node.text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
            ASSERT_NE(shown, nullptr) << node.text.toStdString();
            EXPECT_EQ(shown->icon(0).pixmap(16).toImage(), ThemeIcons::node(node.image).pixmap(16).toImage())
                << item << " " << node.text.toStdString() << " " << node.image.toStdString();
            EXPECT_FALSE(shown->icon(0).isNull()) << node.image.toStdString();
        }
    }
    commands->viewArrangeBy(0);
    // The error picture reaches the controller's dump as the image "Err".
    EXPECT_TRUE(tree().nodes().dump().contains(QStringLiteral("|Err|")));
}

TEST_F(TreePaneTest, MouseClicksReachTheControllerAndColoursShowTheGroup)
{
    commands->viewArrangeBy(0);
    window->show();
    widget->expandAll();
    // Parcel number "0012" is shown as "12", without leading zeros.
    QTreeWidgetItem* first = itemOf("12");
    QTreeWidgetItem* second = itemOf("5");
    ASSERT_TRUE(first && second);

    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(first).center());
    // Parcels get keys in the order they were added, so "0012" is P_00001 and "5" is P_00002.
    EXPECT_EQ(tree().SelectedItem(), "P_00001");
    // A left click records button 1; the right click below records 2.
    EXPECT_EQ(tree().myButton, 1);
    EXPECT_EQ(project->old_State, "P_00001");

    // Control is pressed and released around the click so the widget sees the modifier both in the
    // key state and in the click event.
    QTest::keyPress(widget, Qt::Key_Control, Qt::ControlModifier);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::ControlModifier, widget->visualItemRect(second).center());
    QTest::keyRelease(widget, Qt::Key_Control, Qt::NoModifier);
    // The Ctrl-click adds only the second parcel to the group; the earlier plain click does not
    // put the first one there.
    EXPECT_EQ(tree().colSelNodes().keys(), std::vector<QString>{"P_00002"});
    // Group members are shown white on blue.
    EXPECT_EQ(second->background(0).color(), QColor(0, 0, 255));
    EXPECT_EQ(second->foreground(0).color(), QColor(255, 255, 255));

    QTest::mouseClick(widget->viewport(), Qt::RightButton, {}, widget->visualItemRect(first).center());
    EXPECT_EQ(tree().myButton, 2);
}

}  // namespace

// Opening and switching projects reach the tree through the shell's view hooks.
TEST_F(TreePaneTest, ProjectViewHooksRebuildTheTreeAndSelectTheFirstNode)
{
    TreePane::install();
    ASSERT_TRUE(app().hooks.refreshTree);
    ASSERT_TRUE(app().hooks.clickTreeNode);
    // Emptying the widget first proves the hook rebuilds it.
    widget->clear();
    app().hooks.refreshTree();
    EXPECT_NE(itemOf(QStringLiteral("12")), nullptr);
    // The panel lives on the stack, so it is detached again before the test ends.
    RecordingParts panel;
    tree().setAttributePanel(&panel);
    app().flagSemVisible = true;
    // An empty key selects the first node.
    app().hooks.clickTreeNode(QString());
    EXPECT_EQ(tree().SelectedItem(), tree().nodes().at(0).key);
    // The quarter's editor is filled as by a click, not left empty.
    EXPECT_TRUE(panel.take().contains("read quarter"));
    tree().setAttributePanel(nullptr);
}
