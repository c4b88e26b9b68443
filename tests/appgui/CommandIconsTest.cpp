/*
 * Checks that each command key built from the menu and button tables, and each node kind, finds a
 * row in CommandIcons whose theme picture exists and draws at 16 pixels. It also checks that
 * pictures still draw with no theme folders at all, and that array entries fall back to their
 * array's row. On the windows, it checks that toolbars show pictures only, with the captions kept
 * as tooltips. The fixture saves the theme search paths and name, switches to the program theme in
 * SetUp, and restores both in TearDown, so a test that clears the paths cannot affect the next
 * one.
 */
#include <QAction>
#include <QIcon>
#include <QSettings>
#include <QToolBar>
#include <gtest/gtest.h>

#include "app/CommandIcons.h"
#include "app/CommandTable.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "app/gui/ThemeIcons.h"
#include "editors/gui/DocumentToolbar.h"
#include "geometry/gui/frmMetrics.h"
#include "tree/gui/frmLandOwner.h"
#include "tree/gui/frmPolygons.h"
#include "support/FreshApp.h"

namespace {

// Node kinds turned into keys by CommandIcons::nodeKey; allKeys appends one key for each, after
// the command keys.
const char* const NodeImages[] = {"Root", "Docum", "Piple", "Polygon", "Ugodie", "Smejnik", "Err"};

// Every command the menus and toolbars can run, as the key of its picture.
QStringList commandKeys()
{
    QStringList keys;
    // Menu items with an empty handler run nothing and so get no key.
    for (const CommandTable::MenuItem& item : CommandTable::menuItems())
        if (!item.handler().isEmpty()) keys << CommandIcons::commandKey(item.handler(), item.index);
    // A button whose handler is an empty C string (first character zero) is skipped the same way.
    for (const CommandTable::Button& button : CommandTable::buttons())
        if (*button.handler) keys << CommandIcons::commandKey(QString::fromUtf8(button.handler), button.handlerIndex);
    return keys;
}

QStringList allKeys()
{
    QStringList keys = commandKeys();
    for (const char* image : NodeImages) keys << CommandIcons::nodeKey(QString::fromLatin1(image));
    return keys;
}

bool drawable(const QIcon& icon)
{
    // Both checks are needed: a non-null icon can still yield a null 16-pixel pixmap if no picture
    // behind it loads.
    return !icon.isNull() && !icon.pixmap(16).isNull();
}

// The program's theme for each test; the theme folders as they were afterwards.
class CommandIconsTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        // Captured before useProgramTheme replaces them; TearDown writes these back.
        m_paths = QIcon::themeSearchPaths();
        m_theme = QIcon::themeName();
        ThemeIcons::useProgramTheme();
    }
    void TearDown() override
    {
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setThemeName(m_theme);
        FreshApp::TearDown();
    }

private:
    QStringList m_paths;
    QString m_theme;
};

TEST_F(CommandIconsTest, EveryCommandAndNodeKindHasAPictureOfTheTheme)
{
    for (const QString& key : allKeys()) {
        SCOPED_TRACE(key.toStdString());
        const CommandIcons::Row* row = CommandIcons::find(key);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(QIcon::hasThemeIcon(QString::fromLatin1(row->themeName))) << row->themeName;
        EXPECT_TRUE(drawable(ThemeIcons::icon(key)));
    }
}

TEST_F(CommandIconsTest, WithoutTheThemeTheStylePicturesStandIn)
{
    // With the search paths emptied no theme name resolves, so each drawable icon here comes from
    // the fallback inside ThemeIcons::icon.
    QIcon::setThemeSearchPaths({});
    for (const QString& key : allKeys()) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_FALSE(QIcon::hasThemeIcon(QString::fromLatin1(CommandIcons::find(key)->themeName)));
        EXPECT_TRUE(drawable(ThemeIcons::icon(key)));
    }
}

TEST_F(CommandIconsTest, ArrayEntriesWithoutARowOfTheirOwnShareTheArraysRow)
{
    // An index with no row of its own, such as 4, resolves to the bare array key's row. Indices 0
    // and 1 of mnuViewTools have distinct rows. An unknown key yields nullptr and a null icon.
    EXPECT_EQ(CommandIcons::find("mnuFileHistori(4)"), CommandIcons::find("mnuFileHistori"));
    EXPECT_STRNE(CommandIcons::find("mnuViewTools(0)")->themeName, CommandIcons::find("mnuViewTools(1)")->themeName);
    EXPECT_EQ(CommandIcons::find("mnuNoSuchCommand"), nullptr);
    EXPECT_TRUE(ThemeIcons::icon("mnuNoSuchCommand").isNull());
}

// The buttons show their pictures alone; the captions stay as tooltips.
TEST_F(CommandIconsTest, ToolbarButtonsShowTheirPicturesWithTheCaptionsAsTooltips)
{
    // The settings go to an INI file in the test's user folder, so the window's reads and writes
    // stay in that file.
    app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
    MDIfrmMain window;
    auto* commands = new MainCommands(window);
    for (const char* toolbar : {"Toolbar1", "ToolProj", "ToolBase", "ToolTreStyle"}) {
        EXPECT_EQ(window.findChild<QToolBar*>(toolbar)->toolButtonStyle(), Qt::ToolButtonIconOnly) << toolbar;
        for (const CommandTable::Button* button : CommandTable::buttonsOf(toolbar)) {
            // Separators and hidden buttons are not looked up as actions.
            if (button->isSeparator() || button->isHidden()) continue;
            SCOPED_TRACE(std::string(toolbar) + "/" + button->key);
            const QAction* action = commands->commands().button(toolbar, button->key);
            EXPECT_TRUE(drawable(action->icon()));
            EXPECT_EQ(action->toolTip(), QString::fromUtf8(button->tooltip));
        }
    }
    // Items with a check mark keep it; the others carry the picture.
    EXPECT_TRUE(commands->commands().action("mnuViewTools", 0)->icon().isNull());
    // mnuFileSave carries no check mark, so it must carry a drawable picture.
    EXPECT_TRUE(drawable(commands->commands().action("mnuFileSave")->icon()));
}

// The navigators', the metrics editor's and the document lists' own toolbars: pictures of
// the theme, the captions as tooltips, no two-letter captions.
TEST_F(CommandIconsTest, WindowsOwnToolbarsShowPicturesWithTheCaptionsAsTooltips)
{
    app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
    MDIfrmMain window;
    frmPolygons parcels;
    frmLandOwner owners;
    frmMetrics metrics(window, {});
    QWidget documents;
    // The toolbar is made on a bare widget and found below as its only QToolBar child.
    DocumentToolbar::make(&documents, "ToolDocs");
    const std::vector<std::pair<QToolBar*, QString>> toolbars = {
        {parcels.toolbar("ToolbarEmpt"), "ToolbarEmpt"}, {parcels.toolbar("ToolbarPoly"), "ToolbarPoly"},
        {parcels.toolbar("ToolbarUg"), "ToolbarUg"},     {owners.findChild<QToolBar*>("ToolbarOwners"), "ToolbarOwners"},
        {metrics.findChild<QToolBar*>(), "frmMetrics"},  {documents.findChild<QToolBar*>(), "DocumentToolbar"},
    };
    for (const auto& [toolbar, prefix] : toolbars) {
        ASSERT_NE(toolbar, nullptr) << prefix.toStdString();
        EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly) << prefix.toStdString();
        for (const QAction* action : toolbar->actions()) {
            if (action->isSeparator()) continue;
            // Each action's key is its toolbar's prefix, a dot, and the action's objectName, as in
            // "ToolbarPoly.<objectName>".
            const QString key = prefix + u'.' + action->objectName();
            SCOPED_TRACE(key.toStdString());
            const CommandIcons::Row* row = CommandIcons::find(key);
            ASSERT_NE(row, nullptr);
            EXPECT_TRUE(QIcon::hasThemeIcon(QString::fromLatin1(row->themeName))) << row->themeName;
            EXPECT_TRUE(drawable(action->icon()));
            // A tooltip longer than two characters rules out the short caption being used as the
            // tooltip.
            EXPECT_GT(action->toolTip().size(), 2);
        }
    }
    // The program's own icon must resolve from the same theme.
    EXPECT_TRUE(drawable(ThemeIcons::program()));
}

}  // namespace
