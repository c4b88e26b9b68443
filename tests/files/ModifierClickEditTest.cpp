#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include "FileBytes.h"
#include "app/AppState.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "editors/gui/SemForm.h"
#include "platform/text/Cp1251.h"
#include "support/StartedProgram.h"
#include "support/TreeNodeClick.h"
#include "tree/mTreManipulate.h"

namespace {

const QString kHomestead = QStringLiteral("Присадибна ділянка");
const QString kGarden = QStringLiteral("Город");

// The program as a user works it, on a quarter of three parcels, 12, 13 and 14, each under
// its own document: a value typed into the parcel editor, the keyboard focus still in its
// box, is never lost by a click with Ctrl or Shift in the object tree or the parcel
// navigator, and the editor always shows what the tree selects. The modifier keys go down
// where the focus is, as they do for a user typing, so the trees see them only at the press.
class ModifierClickEditTest : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        commands = window->findChild<MainCommands*>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        file = work.filePath("three_parcels.in4");
        ASSERT_TRUE(QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/in4/three_parcels.in4"), file));
        prompts.answerFile(file);
        commands->commands().action(QStringLiteral("mnuFileOpen"))->trigger();
        QCoreApplication::processEvents();
    }

    QTreeWidget* tree() const { return window->findChild<QTreeWidget*>(QStringLiteral("TreUni")); }
    QTreeWidget* navigator() const { return window->findChild<QTreeWidget*>(QStringLiteral("trePolygons")); }

    // A click on a node of either tree (both keep the key in the same role) with the keys
    // held; the keys went down and come up wherever the keyboard focus is.
    void clickNode(QTreeWidget* view, const QString& key, Qt::KeyboardModifiers held = {})
    {
        const Qt::Key modifier = held & Qt::ShiftModifier ? Qt::Key_Shift : Qt::Key_Control;
        if (held) QTest::keyPress(QApplication::focusWidget(), modifier, held);
        ASSERT_TRUE(TreeNodeClick::click(*view, key, held)) << key.toStdString();
        if (held) QTest::keyRelease(QApplication::focusWidget(), modifier, Qt::NoModifier);
    }
    void pressButton(const char* toolbar, const char* key)
    {
        QAction* action = commands->commands().button(QLatin1String(toolbar), QLatin1String(key));
        ASSERT_NE(action, nullptr) << key;
        QWidget* button = nullptr;
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            if (!button) button = bar->widgetForAction(action);
        ASSERT_NE(button, nullptr) << key;
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // "опис цільового використання" of the parcel editor.
    QLineEdit* description() const
    {
        return window->attributePanel()->findChild<QLineEdit*>(QStringLiteral("TXTDopOpis"));
    }
    std::string shownEditor() const
    {
        const auto* shown = qobject_cast<const SemForm*>(app().curSemForm.data());
        return shown && shown->isVisible() ? shown->objectName().toStdString() : std::string();
    }
    // The user clicks into the box and types over its text; Tab then moves on to the next box.
    void typeDescription(const QString& text, bool tab = false)
    {
        QLineEdit* box = description();
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        if (tab) QTest::keyClick(box, Qt::Key_Tab);
    }
    QStringList members() const
    {
        QStringList keys;
        for (const QString& key : treMan().colSelNodes().keys()) keys << key;
        return keys;
    }

    // File > Save, then the description of each parcel number as the saved file holds it.
    QMap<QString, QString> saveAndReadDescriptions()
    {
        commands->commands().action(QStringLiteral("mnuFileSave"))->trigger();
        QCoreApplication::processEvents();
        QMap<QString, QString> descriptions;
        QString number;
        for (const QString& line : Cp1251::decode(bytesOf(file)).split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QLatin1String("SC=\""))) number = line.section(u'"', 1, 1);
            if (line.startsWith(QLatin1String("TX=\""))) descriptions[number] = line.section(u'"', 1, 1);
        }
        return descriptions;
    }

    MainCommands* commands = nullptr;
    QTemporaryDir work;
    QString file;
};

// Ctrl+click on another parcel with the typed text still in the box (or after Tab): the
// text goes into the parcel it was typed for, and the editor shows the new group.
TEST_F(ModifierClickEditTest, ATypedValueReachesItsParcelWhenACtrlClickStartsAGroup)
{
    const struct {
        const char* typed;
        bool tab;
    } cases[] = {{"Typed12", false}, {"Tabbed12", true}};
    for (const auto& typing : cases) {
        SCOPED_TRACE(typing.typed);
        clickNode(tree(), QStringLiteral("P_00001"));
        typeDescription(QString::fromUtf8(typing.typed), typing.tab);
        clickNode(tree(), QStringLiteral("P_00002"), Qt::ControlModifier);
        EXPECT_EQ(members(), QStringList{"P_00002"});
        EXPECT_EQ(shownEditor(), "frmZemDil");
        EXPECT_EQ(description()->text(), kHomestead);

        clickNode(tree(), QStringLiteral("Root"));
        EXPECT_EQ(shownEditor(), "frmKvartal");
        const QMap<QString, QString> saved = saveAndReadDescriptions();
        EXPECT_EQ(saved.value("0012"), QString::fromUtf8(typing.typed));
        EXPECT_EQ(saved.value("0013"), kHomestead);
        EXPECT_EQ(saved.value("0014"), kGarden);
    }
}

// Parcels under different documents are no siblings: the range from parcel 12 to parcel 14
// takes 12 and its owner, which cannot be edited together. The editor empties and locks
// instead of keeping 12's values, so nothing typed now lands in 12 or is lost unseen.
TEST_F(ModifierClickEditTest, AShiftClickFromTheEditorNeverLeavesTheFirstParcelsValuesOnShow)
{
    clickNode(tree(), QStringLiteral("P_00001"));
    QTest::mouseClick(description(), Qt::LeftButton);
    ASSERT_TRUE(description()->hasFocus());
    clickNode(tree(), QStringLiteral("P_00003"), Qt::ShiftModifier);
    EXPECT_EQ(members(), (QStringList{"P_00001", "O_00001"}));
    EXPECT_EQ(treMan().SelectedItem(), "P_00003");
    EXPECT_EQ(shownEditor(), "frmZemDil");
    EXPECT_EQ(description()->text(), QString());
    // A parcel and its owner cannot be edited together: the editor takes no typing and
    // says why, rather than taking text that would reach no object.
    EXPECT_FALSE(description()->isEnabled());
    EXPECT_FALSE(qobject_cast<const SemForm*>(app().curSemForm.data())->toolTip().isEmpty());

    QTest::keyClicks(description(), QStringLiteral("Shifted"));
    EXPECT_EQ(description()->text(), QString());
    const QMap<QString, QString> saved = saveAndReadDescriptions();
    EXPECT_EQ(saved.value("0012"), kHomestead);
    EXPECT_EQ(saved.value("0013"), kHomestead);
    EXPECT_EQ(saved.value("0014"), kGarden);
}

// Arranged by parcels the three are siblings: Shift from the editor's box takes the range
// from the parcel on show, the editor shows what they share (the descriptions differ), and
// a value typed then goes into every parcel of the range. From the keyboard, Shift+Down on
// the tree does the same after the value typed before it went into its parcel.
TEST_F(ModifierClickEditTest, AShiftRangeShowsItsCommonValuesAndTakesTheValueTypedAfter)
{
    pressButton("ToolTreStyle", "uch");
    ASSERT_EQ(app().treeMode, 3);
    clickNode(tree(), QStringLiteral("P_00001"));
    QTest::mouseClick(description(), Qt::LeftButton);
    clickNode(tree(), QStringLiteral("P_00003"), Qt::ShiftModifier);
    EXPECT_EQ(members(), (QStringList{"P_00001", "P_00002", "P_00003"}));
    EXPECT_EQ(shownEditor(), "frmZemDil");
    EXPECT_EQ(description()->text(), QString());

    typeDescription(QStringLiteral("Shifted"));
    clickNode(tree(), QStringLiteral("Root"));
    QMap<QString, QString> saved = saveAndReadDescriptions();
    EXPECT_EQ(saved.value("0012"), "Shifted");
    EXPECT_EQ(saved.value("0013"), "Shifted");
    EXPECT_EQ(saved.value("0014"), "Shifted");

    clickNode(tree(), QStringLiteral("P_00002"));
    typeDescription(QStringLiteral("Keyed13"));
    tree()->setFocus();
    QTest::keyClick(tree(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(members(), (QStringList{"P_00002", "P_00003"}));
    EXPECT_EQ(description()->text(), QString());
    saved = saveAndReadDescriptions();
    EXPECT_EQ(saved.value("0012"), "Shifted");
    EXPECT_EQ(saved.value("0013"), "Keyed13");
    EXPECT_EQ(saved.value("0014"), "Shifted");
}

// The navigator lives in the links view, which hides the editor after writing it back. Its
// Ctrl and Shift clicks make groups of its own: the value typed before stays in its parcel,
// and back in the input view the editor shows the object tree's selection.
TEST_F(ModifierClickEditTest, NavigatorClicksWithCtrlOrShiftLoseNoValueAndTheEditorFollowsTheTree)
{
    clickNode(tree(), QStringLiteral("P_00001"));
    typeDescription(QStringLiteral("Typed12"));
    pressButton("Toolbar1", "link");
    ASSERT_TRUE(navigator()->isVisible());
    EXPECT_FALSE(app().flagSemVisible);
    clickNode(navigator(), QStringLiteral("P_00002"), Qt::ControlModifier);
    EXPECT_EQ(navigator()->currentItem()->text(0), "13");

    // Shift held since the focus was in the object tree: the range starts at 13.
    clickNode(tree(), QStringLiteral("P_00001"));
    clickNode(navigator(), QStringLiteral("P_00003"), Qt::ShiftModifier);
    QStringList group;
    for (QTreeWidgetItemIterator it(navigator()); *it; ++it)
        if ((*it)->background(0).color() == QColor(Qt::blue)) group << (*it)->text(0);
    EXPECT_EQ(group, (QStringList{"13", "14"}));

    pressButton("Toolbar1", "input");
    EXPECT_EQ(shownEditor(), "frmZemDil");
    EXPECT_EQ(description()->text(), "Typed12");
    typeDescription(QStringLiteral("Again12"));
    clickNode(tree(), QStringLiteral("Root"));
    const QMap<QString, QString> saved = saveAndReadDescriptions();
    EXPECT_EQ(saved.value("0012"), "Again12");
    EXPECT_EQ(saved.value("0013"), kHomestead);
    EXPECT_EQ(saved.value("0014"), kGarden);
}

}  // namespace
