/*
 * Tests cProjs, the list of open projects, against RecordingView, a navigator that keeps its rows
 * and records the selected row and the caption. SetUp hands the view to the list and points the
 * app's tree hooks at the views list, so each test can check which refreshes and node clicks
 * happened and in what order. open() does what the open commands do: it makes the project current
 * and then adds it. IdentifyTest reuses this fixture to build projects holding one square parcel
 * each, and checks how mdluchIdentify matches parcels by their centres.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/cProjs.h"
#include "model/ProjectListView.h"
#include "model/ProjectRow.h"
#include "model/mProj.h"
#include "model/mdluchIdentify.h"
#include "support/FreshApp.h"

namespace {

// A navigator that keeps its rows and tells what was done to it.
class RecordingView : public ProjectListView {
public:
    // Of showState's arguments, the row keeps only the first icon's key (as changes) and the text.
    // The tests read "Nsave" for an unchanged project and "Asave" once it is modified.
    struct Row : ProjectRow {
        QString key;
        QString text;
        QString changes;
        void showState(const StateIcon& c, const StateIcon&, const StateIcon&, const QString& t, const QString&) override
        {
            changes = c.key;
            text = t;
        }
    };

    // The vector owns each Row, and the raw pointer returned is what cProjs keeps as the project's
    // iList. Moving unique_ptrs inside the vector never moves the Row itself, so that pointer
    // stays valid until removeRow or clearRows destroys the row.
    ProjectRow* addRow(const QString& key, const QString& text, const QString&) override
    {
        rows.push_back(std::make_unique<Row>());
        rows.back()->key = key;
        rows.back()->text = text;
        return rows.back().get();
    }
    // Every row with the key is erased and destroyed, so a project's iList must not be used after
    // its row goes.
    void removeRow(const QString& key) override
    {
        std::erase_if(rows, [&](const auto& row) { return row->key == key; });
    }
    void clearRows() override { rows.clear(); }
    // The static_cast holds because every row cProjs passes in came from addRow. A null row stays
    // null, which the closing test relies on.
    void selectRow(ProjectRow* row) override { selected = static_cast<Row*>(row); }
    void setCaption(const QString& text) override { caption = text; }

    QStringList keys() const
    {
        QStringList result;
        for (const auto& row : rows) result << row->key;
        return result;
    }

    // Rows are kept in the order they were added, and keys() reports them in that order.
    std::vector<std::unique_ptr<Row>> rows;
    Row* selected = nullptr;
    QString caption;
};

class cProjsTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        list.setListViewCtl(&view);
        // Both hooks append to views, so a test can assert the exact sequence, such as "tree"
        // followed by "node P_00002".
        app().hooks.refreshTree = [this] { views << QStringLiteral("tree"); };
        app().hooks.clickTreeNode = [this](const QString& key) { views << QStringLiteral("node ") + key; };
    }
    void TearDown() override
    {
        // The app's share of the last current project is dropped before FreshApp::TearDown runs.
        app().curProj.reset();
        FreshApp::TearDown();
    }

    // A project opened as the open commands do: made current, then listed.
    std::shared_ptr<mProj> open(const QString& name)
    {
        auto project = std::make_shared<mProj>(&app());
        project->setIFullFileName(QStringLiteral("/data/") + name);
        // The project becomes current before Add, and Add's result is what the test receives.
        app().curProj = project;
        return list.Add(project);
    }

    RecordingView view;
    cProjs list;
    QStringList views;
};

TEST_F(cProjsTest, KeysAreNeverGivenTwice)
{
    open("1.in4");
    const auto second = open("2.in4");
    open("3.in4");
    EXPECT_EQ(view.keys(), QStringList({"p1", "p2", "p3"}));
    // Remove closes only the project whose row is selected, so second is activated first.
    list.ActivProj(second);
    list.Remove(second);
    open("4.in4");
    // The counter does not reuse p2: the next key is p4.
    EXPECT_EQ(view.keys(), QStringList({"p1", "p3", "p4"}));
    list.Clear();
    EXPECT_TRUE(view.rows.empty());
    EXPECT_EQ(view.caption, QStringLiteral("Навигатор файлов (всего - 0)"));
    EXPECT_EQ(list.lastProj(), nullptr);
    // The counter survives Clear, so the fifth project still gets id 5 and key p5.
    EXPECT_EQ(open("5.in4")->p_Id, 5);
    EXPECT_EQ(list.Item(QStringLiteral("p5"))->iFileName, QStringLiteral("5.in4"));
}

TEST_F(cProjsTest, AddSelectsTheNewRowAndCountsInTheCaption)
{
    open("1.in4");
    const auto second = open("2.in4");
    EXPECT_EQ(view.selected, second->iList);
    EXPECT_EQ(view.caption, QStringLiteral("Навигатор файлов (всего - 2)"));
    EXPECT_EQ(view.rows.at(1)->text, QStringLiteral("2.in4"));
    EXPECT_EQ(view.rows.at(1)->changes, QStringLiteral("Nsave"));
    second->setIPrModify(true);
    EXPECT_EQ(view.rows.at(1)->changes, QStringLiteral("Asave"));
    // Item with a number past the count, or with an unknown key, throws ModelError.
    EXPECT_THROW(list.Item(3), ModelError);
    EXPECT_THROW(list.Item(QStringLiteral("p9")), ModelError);
}

TEST_F(cProjsTest, OnlyTheProjectWhoseRowIsSelectedIsClosed)
{
    const auto first = open("1.in4");
    open("2.in4");
    // Adding the second project selected its row, so first's row is not selected and Remove(first)
    // leaves the count at 2. Remove(nullptr) likewise changes nothing.
    list.Remove(first);
    EXPECT_EQ(list.Count(), 2);
    list.Remove(nullptr);
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(cProjsTest, ClosingTheOnlyProjectLeavesNoneCurrentAndTheViewsEmpty)
{
    const auto only = open("1.in4");
    views.clear();
    list.Remove(only);
    EXPECT_EQ(app().curProj, nullptr);
    EXPECT_TRUE(view.rows.empty());
    EXPECT_EQ(view.selected, nullptr);
    EXPECT_EQ(view.caption, QStringLiteral("Навигатор файлов (всего - 0)"));
    // Closing the only project refreshes the tree exactly once, with no node click, and clears the
    // project's iList.
    EXPECT_EQ(views, QStringList({"tree"}));
    EXPECT_EQ(only->iList, nullptr);
}

TEST_F(cProjsTest, ARowClickSwitchesTheProjectAndReselectsItsLastTreeNode)
{
    const auto first = open("1.in4");
    const auto second = open("2.in4");
    // old_State names the tree node to reselect when this project's row is clicked again.
    first->old_State = QStringLiteral("P_00002");
    views.clear();

    list.lList_ItemClick(first->iList);
    EXPECT_EQ(app().curProj, first);
    EXPECT_EQ(list.lastProj(), first);
    EXPECT_EQ(view.selected, first->iList);
    EXPECT_EQ(app().settings.FullFilename, QStringLiteral("/data/1.in4"));
    EXPECT_EQ(views, QStringList({"tree", "node P_00002"}));

    // The row of the current project changes nothing but the current file name.
    views.clear();
    // Clicking the current project's row again only rewrites settings.FullFilename, with no
    // refresh.
    app().settings.FullFilename.clear();
    list.lList_ItemClick(first->iList);
    EXPECT_EQ(views, QStringList());
    EXPECT_EQ(app().settings.FullFilename, QStringLiteral("/data/1.in4"));

    list.lList_ItemClick(second->iList);
    // second never had old_State set, so the node click gets an empty key.
    EXPECT_EQ(views.last(), QStringLiteral("node "));
}

TEST_F(cProjsTest, AClickWhileAnotherIsHandledIsDropped)
{
    const auto first = open("1.in4");
    const auto second = open("2.in4");
    const auto third = open("3.in4");
    // The hook re-enters the click handler with third while first's click is still running.
    // curProj stays first, so the nested click is dropped, and the later click on second shows the
    // handler accepts clicks again afterwards.
    app().hooks.clickTreeNode = [&](const QString&) { list.lList_ItemClick(third->iList); };
    list.lList_ItemClick(first->iList);
    EXPECT_EQ(app().curProj, first);
    list.lList_ItemClick(second->iList);
    EXPECT_EQ(app().curProj, second);
}

TEST_F(cProjsTest, FileExistsOnlyForAFileThatIsThere)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("a.in4"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(cProjs::FileExists(dir.filePath("a.in4")));
    EXPECT_FALSE(cProjs::FileExists(dir.filePath("b.in4")));
    EXPECT_FALSE(cProjs::FileExists(dir.path()));
    EXPECT_FALSE(cProjs::FileExists(QString()));
}

// A parcel of a project from the base whose centre equals, exactly, a parcel centre of an
// open project is that parcel: its base number is taken over and nothing new is listed.
class IdentifyTest : public cProjsTest {
protected:
    // A project with one square parcel around (x, y), numbered in the base.
    std::shared_ptr<mProj> withParcel(double x, double y, qint32 baseNumber)
    {
        // Corners at x±5 and y±5 put the parcel's centre exactly at (x, y). ColMetric stores the
        // ids of the points added to the project.
        auto project = std::make_shared<mProj>(&app());
        app().curProj = project;
        auto parcel = project->colPolygons.Add();
        for (auto [dx, dy] : {std::pair{-5.0, -5.0}, {5.0, -5.0}, {5.0, 5.0}, {-5.0, 5.0}})
            parcel->ColMetric << project->colPoints.Add(x + dx, y + dy)->p_Id;
        parcel->lId_iBase = baseNumber;
        return project;
    }
};

TEST_F(IdentifyTest, EqualCentresMatchAndTheLoadedProjectIsDropped)
{
    const auto other = withParcel(100, 100, 0);
    // A fresh cProjs with no view replaces the app's list, and it is reset at the end of the test.
    app().colProjs = std::make_unique<cProjs>();
    app().colProjs->Add(other);
    const auto open = withParcel(231000.25, 546000.75, 0);
    app().colProjs->Add(open);
    std::shared_ptr<mProj> loaded = withParcel(231000.25, 546000.75, 42);

    // On a match, loaded is set to null, base number 42 moves into open's parcel, and open counts
    // as from the base, while other, centred at (100, 100), does not.
    mdluchIdentify::IdentifyUch(loaded, *app().colProjs);

    EXPECT_EQ(loaded, nullptr);
    EXPECT_EQ(open->colPolygons.Item(1)->lId_iBase, 42);
    EXPECT_TRUE(open->iFromBase());
    EXPECT_FALSE(other->iFromBase());
    app().colProjs.reset();
}

TEST_F(IdentifyTest, CentresThatDifferInTheLastDigitDoNotMatch)
{
    const auto open = withParcel(231000.25, 546000.75, 0);
    // A 0.01 difference in y is enough to prevent a match: loaded comes back as the same pointer,
    // and nothing is copied into open.
    std::shared_ptr<mProj> loaded = withParcel(231000.25, 546000.76, 42);
    const auto kept = loaded;
    mdluchIdentify::MatchUchByCenter(loaded, *open);
    EXPECT_EQ(loaded, kept);
    EXPECT_EQ(open->colPolygons.Item(1)->lId_iBase, 0);
    EXPECT_FALSE(open->iFromBase());
}

}  // namespace
