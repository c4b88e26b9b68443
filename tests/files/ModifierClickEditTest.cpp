#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include "app/AppState.h"
#include "editors/gui/SemForm.h"
#include "support/ThreeParcelsWindow.h"
#include "tree/mTreManipulate.h"

namespace {

// A value typed into the parcel editor, the keyboard focus still in its box, is never lost
// by a click with Ctrl or Shift in the object tree or the parcel navigator, and the editor
// always shows what the tree selects.
class ModifierClickEditTest : public ThreeParcelsWindow {};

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
