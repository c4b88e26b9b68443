#include <functional>

#include "RecordingParts.h"
#include "TreeFixture.h"
#include "tree/ObjectRemoval.h"

namespace {

constexpr int kShiftKey = 16;
constexpr int kCtrlKey = 17;

// Two documents with two parcels each, an owner per document and a land use on the first
// parcel, shown by types so that the parcels are siblings under "Plg".
class NodeClickTest : public TreeFixture {
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        auto first = addDocument();
        auto second = addDocument();
        addOwner(QStringLiteral("А"), first);
        addOwner(QStringLiteral("Б"), second);
        for (int number = 1; number <= 4; ++number) {
            auto parcel = addParcel(QString::number(number), number <= 2 ? first : second);
            parcel->TX_OpisUch = number == 3 ? QStringLiteral("сад") : QStringLiteral("рілля");
        }
        addLandUse(project->colPolygons.Item(1), mUgodie::kLandUse, QStringLiteral("1"), QStringLiteral("16.00"));
        app().treeMode = 4;
        tree().Refresh();
        tree().setAttributePanel(&parts);
        tree().setPlanView(&parts);
        tree().setMetricsEditor(&parts);
        app().flagSemVisible = true;
    }

    // A mouse click on a node with the modifier key held down while it is made.
    void click(const QString& key, qint16 button = 1, qint16 shift = 0)
    {
        const int modifierKey = shift == mTreManipulate::kCtrl ? kCtrlKey : kShiftKey;
        if (shift) tree().KeyDown(modifierKey, shift);
        tree().MouseDown(button, shift);
        tree().noteSelectedItem(key);
        tree().tre_NodeClick();
        if (shift) tree().KeyUp(modifierKey, 0);
    }
    void shiftClick(const QString& key) { click(key, 1, mTreManipulate::kShift); }
    // A press with the modifier held whose key went down where the tree did not see it.
    void pressAndClick(const QString& key, qint16 shift)
    {
        tree().MouseDown(1, shift);
        tree().noteSelectedItem(key);
        tree().tre_NodeClick();
    }
    void ctrlClick(const QString& key) { click(key, 1, mTreManipulate::kCtrl); }
    // Another project, of one document, becomes current and its tree is built.
    static void showAnotherProject()
    {
        app().curProj = std::make_shared<mProj>(&app());
        app().curProj->colDocuments.Add();
        tree().Refresh();
    }

    QStringList members() const
    {
        QStringList keys;
        for (const QString& key : tree().colSelNodes().keys()) keys << key;
        return keys;
    }

    bool isMember(const QString& key) const
    {
        const TreeNode* node = tree().nodes().find(key);
        return node->backColor == TreeNode::kBlue && node->foreColor == TreeNode::kWhite;
    }

    RecordingParts parts;
};

TEST_F(NodeClickTest, PlainClickWritesTheShownObjectClearsItsEditorThenReadsTheClicked)
{
    struct Step {
        const char* key;
        QStringList calls;
    };
    const std::vector<Step> steps = {
        {"P_00001", {"show ZemDil", "read P_00001"}},
        {"U_00001", {"write P_00001", "clear parcel", "show Ugodie", "read U_00001", "frame Угодье"}},
        {"Root", {"write U_00001", "clear land use", "show Kvartal", "outline quarter", "read quarter"}},
        {"D_00001", {"write quarter", "clear quarter", "show TehDoc", "read D_00001"}},
        {"O_00002", {"write D_00001", "clear document", "show ZemVla", "read O_00002"}},
        {"Plg", {"write O_00002", "clear owner", "show ZemDil"}},  // a group node names no object
        {"P_00002", {"clear parcel", "show ZemDil", "read P_00002"}},
    };
    for (const Step& step : steps) {
        click(step.key);
        EXPECT_EQ(parts.take(), step.calls) << step.key;
    }
    EXPECT_EQ(project->old_State, "P_00002");
    EXPECT_EQ(tree().curSem().semKind, "Polygon");
}

// Every way the selection moves goes through one place: the object on show, parcel 1 with
// an edit pending, goes back into itself first, and the pane then shows what the tree
// selects. A click or a rebuild reads the selection again; another window's choice of the
// node on show writes and reads nothing. The object is never written into a project that is
// no longer current, nor after it was removed. A pane shown again after it was hidden
// writes nothing: it was written when it was hidden.
TEST_F(NodeClickTest, EveryWayTheSelectionMovesWritesTheObjectOnShowThenShowsTheSelection)
{
    const QStringList showsParcel2{"write P_00001", "clear parcel", "show ZemDil", "read P_00002"};
    const QStringList readsParcel1Again{"write P_00001", "clear parcel", "show ZemDil", "read P_00001"};
    const QStringList showsQuarter{"clear parcel", "show Kvartal", "outline quarter", "read quarter"};
    const struct {
        const char* way;
        std::function<void()> move;
        const char* selected;
        QStringList calls;
    } ways[] = {
        {"right click", [this] { click("P_00002", 2); }, "P_00002", showsParcel2},
        {"middle click", [this] { click("P_00002", 4); }, "P_00002", showsParcel2},
        {"a move before any press", [this] { click("P_00002", 0); }, "P_00002", showsParcel2},
        {"another window selects", [] { tree().setSelectedItem("P_00002"); }, "P_00002", showsParcel2},
        {"another window opens", [] { tree().NodeClickSem("P_00002"); }, "P_00002", showsParcel2},
        {"another window opens the node on show", [] { tree().NodeClickSem("P_00001"); }, "P_00001", {}},
        {"a click on the node on show", [this] { click("P_00001"); }, "P_00001", readsParcel1Again},
        {"another arrangement",
         [] {
             app().treeMode = 3;
             tree().Refresh();
         },
         "P_00001", readsParcel1Again},
        {"the pane shown again",
         [] {
             app().flagSemVisible = false;
             tree().ShowSelected();
         },
         "P_00001", {"clear parcel", "show ZemDil", "read P_00001"}},
        {"another project current", [] { showAnotherProject(); }, "Root", showsQuarter},
        {"the object removed",
         [this] {
             ObjectRemoval::removeParcels(*project, {"P_00001"});
             tree().Refresh();
         },
         "Root", showsQuarter},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        app().curProj = project;
        app().treeMode = 4;
        tree().Refresh();
        click("P_00001");
        parts.take();
        way.move();
        EXPECT_EQ(tree().SelectedItem(), way.selected);
        EXPECT_EQ(parts.take(), way.calls);
        EXPECT_TRUE(members().isEmpty());
        // What is typed next goes into the object the tree selects.
        tree().SaveSem();
        const QString selected = QString::fromLatin1(way.selected);
        EXPECT_EQ(parts.take().value(0), selected == "Root" ? "write quarter" : "write " + selected);
    }
}

// A group on show goes back into its members, as far as they are still there, whatever
// moves the selection; a rebuild keeps the members the new tree shows, in the group's
// colours. A right click takes no node: the group stays on show.
TEST_F(NodeClickTest, AGroupOnShowFollowsTheSelectionThroughRebuildsAndOtherButtons)
{
    const QStringList writesTheGroup{"write P_00002 group", "write P_00003 group", "clear parcel", "show ZemDil"};
    click("P_00001");
    ctrlClick("P_00002");
    ctrlClick("P_00003");
    parts.take();
    click("P_00004", 2);
    EXPECT_EQ(members(), (QStringList{"P_00002", "P_00003"}));
    EXPECT_EQ(parts.take(), writesTheGroup + QStringList{"read {} group"});

    app().treeMode = 3;
    tree().Refresh();
    EXPECT_EQ(members(), (QStringList{"P_00002", "P_00003"}));
    EXPECT_TRUE(isMember("P_00002"));
    EXPECT_EQ(parts.take(), writesTheGroup + QStringList{"read {} group"});

    ObjectRemoval::removeParcels(*project, {"P_00003"});
    tree().Refresh();
    EXPECT_EQ(members(), QStringList{"P_00002"});
    EXPECT_EQ(parts.take(), (QStringList{"write P_00002 group", "clear parcel", "show ZemDil", "read {рілля} group"}));

    tree().NodeClickSem("P_00001");
    EXPECT_TRUE(members().isEmpty());
    EXPECT_EQ(tree().nodes().find("P_00002")->foreColor, TreeNode::kButtonText);
    EXPECT_EQ(parts.take(), (QStringList{"write P_00002 group", "clear parcel", "show ZemDil", "read P_00001"}));
}

// A hidden pane was written back when it was hidden: nothing writes it again, while the
// model may change under it.
TEST_F(NodeClickTest, AHiddenPaneIsNeitherWrittenNorRead)
{
    click("P_00001");
    app().flagSemVisible = false;
    parts.take();
    tree().SaveSem();
    click("P_00002");
    tree().setSelectedItem("P_00003");
    tree().Refresh();
    EXPECT_TRUE(parts.take().isEmpty());
}

// The object on show goes back before the range takes the pane, and the range's values go
// back into every member before the plain click after it shows its object.
TEST_F(NodeClickTest, ShiftRangeWritesTheObjectOnShowShowsCommonValuesAndThePlainClickWritesEveryMember)
{
    click("P_00001");
    parts.take();
    shiftClick("P_00003");
    EXPECT_EQ(members(), (QStringList{"P_00001", "P_00002", "P_00003"}));
    // The descriptions differ.
    EXPECT_EQ(parts.take(), (QStringList{"write P_00001", "clear parcel", "show ZemDil", "read {} group"}));
    EXPECT_TRUE(isMember("P_00002"));
    EXPECT_FALSE(isMember("P_00004"));

    click("P_00004");
    EXPECT_EQ(parts.take(), (QStringList{"write P_00001 group", "write P_00002 group", "write P_00003 group", "clear parcel",
                                         "show ZemDil", "read P_00004"}));
    EXPECT_TRUE(members().isEmpty());
    for (const char* key : {"P_00001", "P_00002", "P_00003"}) {
        EXPECT_EQ(tree().nodes().find(key)->backColor, TreeNode::kWhite) << key;
        EXPECT_EQ(tree().nodes().find(key)->foreColor, TreeNode::kButtonText) << key;
    }
}

TEST_F(NodeClickTest, ShiftRangeWalksBackwardsAndStopsAtTheEndOfTheSiblings)
{
    click("P_00003");
    shiftClick("P_00001");
    EXPECT_EQ(members(), (QStringList{"P_00003", "P_00002", "P_00001"}));

    click("P_00002");
    shiftClick("U_00001");  // not a sibling: the anchor and the siblings before it
    EXPECT_EQ(members(), (QStringList{"P_00002", "P_00001"}));
}

// Shift went down while an editor had the focus, so the tree never saw the key: the range
// starts at the node selected at the press, which a rebuild keeps. A press without Shift
// forgets a key the tree saw go down but not up. Another project's tree selects its quarter.
TEST_F(NodeClickTest, ShiftPressedOutsideTheTreeRangesFromTheNodeSelectedAtThePress)
{
    click("P_00001");
    parts.take();
    pressAndClick("P_00003", mTreManipulate::kShift);
    EXPECT_EQ(members(), (QStringList{"P_00001", "P_00002", "P_00003"}));
    EXPECT_EQ(parts.take(), (QStringList{"write P_00001", "clear parcel", "show ZemDil", "read {} group"}));

    tree().KeyDown(kShiftKey, mTreManipulate::kShift);
    click("P_00003");
    pressAndClick("P_00004", mTreManipulate::kShift);
    EXPECT_EQ(members(), (QStringList{"P_00003", "P_00004"}));

    click("P_00001");
    tree().Refresh();
    pressAndClick("P_00002", mTreManipulate::kShift);
    EXPECT_EQ(members(), (QStringList{"P_00001", "P_00002"}));

    showAnotherProject();
    parts.take();
    pressAndClick("Root", mTreManipulate::kShift);
    EXPECT_EQ(members(), QStringList{"Root"});
}

// Every toggle first writes the pane into what it showed, then shows the group as it now
// is: taking a member out shows the values the members left share, not those merged with it.
// A combination of keys that takes no node leaves the group and its values on show.
TEST_F(NodeClickTest, CtrlTogglesMembersAndThePaneShowsTheGroupAsItNowIs)
{
    click("P_00004");
    parts.take();
    ctrlClick("P_00001");
    EXPECT_EQ(parts.take(), (QStringList{"write P_00004", "clear parcel", "show ZemDil", "read {рілля} group"}));
    ctrlClick("P_00003");
    EXPECT_EQ(parts.take(), (QStringList{"write P_00001 group", "clear parcel", "show ZemDil", "read {} group"}));
    ctrlClick("P_00003");
    EXPECT_EQ(members(), QStringList{"P_00001"});
    EXPECT_EQ(parts.take(), (QStringList{"write P_00001 group", "write P_00003 group", "clear parcel", "show ZemDil",
                                         "read {рілля} group"}));
    const TreeNode* out = tree().nodes().find("P_00003");
    EXPECT_EQ(out->backColor, TreeNode::kWhite);
    EXPECT_EQ(out->foreColor, TreeNode::kBlack);

    click("P_00002", 1, mTreManipulate::kShift | mTreManipulate::kCtrl);
    EXPECT_EQ(members(), QStringList{"P_00001"});
    EXPECT_EQ(parts.take(), (QStringList{"write P_00001 group", "clear parcel", "show ZemDil", "read {рілля} group"}));
}

// Ctrl went down over the tree, but its release went to a dialog: the clicks made without
// a key, the user's and the program's own, still show their object and take no member.
TEST_F(NodeClickTest, AClickMadeWithoutAKeyIsPlainWhateverKeyTheTreeSawLast)
{
    tree().KeyDown(kCtrlKey, mTreManipulate::kCtrl);
    click("P_00001");
    EXPECT_EQ(parts.take(), (QStringList{"show ZemDil", "read P_00001"}));
    click("Root");
    EXPECT_EQ(parts.take(),
              (QStringList{"write P_00001", "clear parcel", "show Kvartal", "outline quarter", "read quarter"}));
    EXPECT_TRUE(members().isEmpty());
}

// While the pane shows a group's merged values they go only into the group's members,
// never into the object read before the group; the pane then shows the group again, so
// what is typed next still goes to it.
TEST_F(NodeClickTest, WriteBackDuringAGroupNeverWritesOutsideTheGroupAndShowsItAgain)
{
    click("P_00004");
    ctrlClick("P_00001");
    ctrlClick("P_00002");
    parts.take();
    tree().SaveSem();
    EXPECT_EQ(parts.take(), (QStringList{"write P_00001 group", "write P_00002 group", "clear parcel", "show ZemDil",
                                         "read {рілля} group"}));
    click("P_00003");
    EXPECT_EQ(parts.take(), (QStringList{"write P_00001 group", "write P_00002 group", "clear parcel", "show ZemDil",
                                         "read P_00003"}));
}

// A group of another kind brings its own editor forward; the object on show went back
// before, and is not written again from an editor it no longer shows.
TEST_F(NodeClickTest, AGroupOfAnotherKindTakesThePaneAfterTheShownObjectIsWritten)
{
    click("P_00004");
    parts.take();
    ctrlClick("D_00001");
    EXPECT_EQ(parts.take(), (QStringList{"write P_00004", "clear parcel", "show TehDoc", "read {} group"}));
    ctrlClick("D_00002");
    parts.take();
    tree().SaveSem();
    EXPECT_EQ(parts.take(), (QStringList{"write D_00001 group", "write D_00002 group", "clear document", "show TehDoc",
                                         "read {} group"}));
}

// The last member taken out leaves no group: the pane shows the node the tree selects, and
// the group's values never go into the object shown before the group.
TEST_F(NodeClickTest, GroupEmptiedWithCtrlShowsTheClickedObject)
{
    click("P_00004");
    ctrlClick("P_00001");
    parts.take();
    ctrlClick("P_00001");
    EXPECT_TRUE(members().isEmpty());
    EXPECT_EQ(parts.take(), (QStringList{"write P_00001 group", "clear parcel", "show ZemDil", "read P_00001"}));
    click("P_00002");
    EXPECT_EQ(parts.take(), (QStringList{"write P_00001", "clear parcel", "show ZemDil", "read P_00002"}));
}

TEST_F(NodeClickTest, PendingGroupIsOnlyReleasedWhileThePaneIsHidden)
{
    ctrlClick("P_00001");
    ctrlClick("P_00002");
    app().flagSemVisible = false;
    parts.take();
    click("P_00003");
    EXPECT_TRUE(parts.take().isEmpty());
    EXPECT_TRUE(members().isEmpty());
    EXPECT_EQ(tree().nodes().find("P_00001")->foreColor, TreeNode::kButtonText);
}

TEST_F(NodeClickTest, GroupTakenWhileThePaneWasHiddenIsNotWrittenFromASingleObjectsEditor)
{
    app().flagSemVisible = false;
    ctrlClick("P_00001");
    ctrlClick("P_00002");
    app().flagSemVisible = true;
    click("P_00004");
    EXPECT_EQ(parts.take(), (QStringList{"show ZemDil", "read P_00004"}));
}

// Members that cannot be edited together leave their kind's editor empty and locked: nothing
// can be typed where it would reach no object, and no other object's values stay on show.
TEST_F(NodeClickTest, GroupThatCannotBeEditedTogetherEmptiesThePaneAndIsNotWritten)
{
    const struct {
        const char* first;
        const char* second;
        QStringList shown;
    } groups[] = {
        {"Root", "Doc", {"show Kvartal", "clear quarter", "lock"}},
        {"P_00001", "O_00001", {"show ZemDil", "clear parcel", "lock"}},
    };
    for (const auto& group : groups) {
        SCOPED_TRACE(group.first);
        click("P_00004");
        parts.take();
        ctrlClick(group.first);
        ctrlClick(group.second);
        const QStringList calls = parts.take();
        EXPECT_EQ(calls.first(), "write P_00004");
        EXPECT_EQ(calls.mid(calls.size() - 3), group.shown);
        click("P_00002");
        EXPECT_EQ(parts.take().mid(1), (QStringList{"show ZemDil", "read P_00002"}));
    }
}

TEST_F(NodeClickTest, ParcelCommandsFollowTheObjectOnShow)
{
    QStringList commands;
    tree().setParcelCommandsEnabled([&commands](bool on) { commands << (on ? "on" : "off"); });
    app().flagNumberUnlocked = true;
    click("P_00001");
    EXPECT_EQ(commands, (QStringList{"off", "on"}));
    EXPECT_EQ(parts.take(), (QStringList{"show ZemDil", "read P_00001", "focus number"}));
    commands.clear();
    click("D_00001");
    EXPECT_EQ(commands, QStringList{"off"});
}

TEST_F(NodeClickTest, PlanSelectsAndZoomsToTheClickedObjects)
{
    app().flagSemVisible = false;
    app().flagPlanVisible = true;
    app().flagZoomOnSelect = true;
    click("D_00001");
    EXPECT_EQ(parts.take(), (QStringList{"zoom P_00001", "zoom P_00002", "redraw"}));
    EXPECT_TRUE(project->colPolygons.Item(1)->mSelected());
    EXPECT_TRUE(project->colPolygons.Item(2)->mSelected());
    EXPECT_FALSE(project->colPolygons.Item(3)->mSelected());

    click("U_00001");
    EXPECT_EQ(parts.take(), (QStringList{"zoom U_00001", "redraw"}));
    EXPECT_FALSE(project->colPolygons.Item(1)->mSelected());
    EXPECT_TRUE(project->colUgodies.Item(1)->mSelected());
    const auto landUse = project->colUgodies.Item(1);
    for (const auto& selected : app().colSelected) EXPECT_EQ(selected.get(), landUse.get());
    EXPECT_FALSE(app().colSelected.empty());

    click("Root");
    EXPECT_EQ(parts.take(), QStringList{"redraw"});
    ASSERT_EQ(app().colSelected.size(), 1u);
    EXPECT_EQ(app().colSelected.front().get(), project.get());
}

TEST_F(NodeClickTest, MetricsEditorShowsTheClickedContour)
{
    app().flagSemVisible = false;
    app().flagMetrVisible = true;
    project->colPolygons.Item(1)->ColMetric = QStringList{"1", "2", "3"};
    project->ColMetric = QStringList{"9", "8"};
    click("P_00001");
    // The editor edits the parcel's own list, not a copy.
    EXPECT_EQ(parts.shownContour.get(), &project->colPolygons.Item(1)->ColMetric);
    click("D_00001");
    click("Root");
    EXPECT_EQ(parts.shownContour.get(), &project->ColMetric);
    click("P_00002", 2);
    EXPECT_EQ(parts.take(), (QStringList{"metrics 1,2,3 of P_00001", "metrics cleared", "metrics 9,8"}));
}

// The quarter is selected without the mouse when a file opens; the first click on a
// parcel then fills the grid.
TEST_F(NodeClickTest, TheFirstClickAfterASelectionWithoutTheMouseFillsTheMetrics)
{
    app().flagMetrVisible = true;
    project->colPolygons.Item(1)->ColMetric = QStringList{"1", "2", "3"};
    click("Root", 0);
    parts.take();
    click("P_00001");
    EXPECT_TRUE(parts.take().contains("metrics 1,2,3 of P_00001"));
}

}  // namespace
