/*
 * Tests the metrics editor window through the fixture's outlets. It covers toggling it with the
 * menu item, restoring its place from Options.xml, layout and frozen columns when narrow, and how
 * a contour fills the grid. It also covers typed edits, each toolbar command, and leaving alone a
 * contour whose project is no longer current. Cells are addressed by 1-based row and a
 * MetricsGridModel column, and panels and cells are compared as the user sees their text. Many
 * tests clear iPrModify before acting, so a set flag afterwards shows the command itself changed
 * the project.
 */
#include <QFile>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableView>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "MetricsEditorFixture.h"
#include "app/gui/Twips.h"
#include "plan/ObjectExtents.h"

namespace {

using Column = MetricsGridModel::Column;

class MetricsEditorTest : public MetricsEditorFixture {};

TEST_F(MetricsEditorTest, ToggleOpensAndClosesTheWindowAtItsDefaultSize)
{
    EXPECT_TRUE(editor->isOpen());
    EXPECT_TRUE(app().flagMetrVisible);
    EXPECT_TRUE(editorButton()->isEnabled() && editorButton()->isChecked());
    // The default size is 11400 by 7005 twips converted by Twips::toPixels.
    EXPECT_EQ(editor->subWindow()->size(), QSize(Twips::toPixels(11400), Twips::toPixels(7005)));
    // As narrow as a laptop's client area, not as short as nothing.
    editor->subWindow()->resize(300, 100);
    EXPECT_LE(editor->subWindow()->width(), 300);
    EXPECT_GE(editor->subWindow()->height(), Twips::toPixels(4000));

    // Closing the subwindow clears the open state, unchecks both the menu item and the toolbar
    // button, clears flagMetrVisible and drops the coordinate list.
    editor->subWindow()->close();
    EXPECT_FALSE(editor->isOpen());
    EXPECT_FALSE(editorItem()->isChecked() || editorButton()->isChecked());
    EXPECT_FALSE(app().flagMetrVisible);
    EXPECT_EQ(editor->colKoord(), nullptr);

    // The busy state switches the window off and on.
    for (const auto& window : app().hooks.busyWindows) window(true);
    EXPECT_FALSE(editor->isEnabled());
    for (const auto& window : app().hooks.busyWindows) window(false);
    EXPECT_TRUE(editor->isEnabled());
}

TEST_F(MetricsEditorTest, KeptPlaceIsUsedAndTheMissingMarkKeepsTheDefault)
{
    struct Case {
        const char* top;
        QRect expected;
    };
    const QSize byDefault(Twips::toPixels(11400), Twips::toPixels(7005));
    const std::vector<Case> cases = {
        {"150", QRect(Twips::toPixels(300), Twips::toPixels(150), Twips::toPixels(11000), Twips::toPixels(6000))},
        {"777", QRect(QPoint(0, 0), byDefault)},
    };
    for (const Case& c : cases) {
        // The window is open from SetUp, so this toggle with flagSaveForms off closes it. The
        // toggle after the file is loaded reopens it and reads the kept place.
        app().settings.flagSaveForms = false;
        editorItem()->trigger();
        const QString path = userFolder.filePath("Options.xml");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Top, Left, Height and Width are in twips; Left 300, Height 6000 and Width 11000 are the
        // same for both cases.
        file.write(QStringLiteral("<Options><Form><Name>frmMetrics</Name><Top>%1</Top><Left>300</Left>"
                                  "<Height>6000</Height><Width>11000</Width><WindowState>0</WindowState></Form></Options>")
                       .arg(QString::fromLatin1(c.top))
                       .toUtf8());
        file.close();
        ASSERT_TRUE(app().optionsDoc.LoadOptionsXml(path, path));
        app().settings.flagSaveForms = true;
        editorItem()->trigger();
        EXPECT_EQ(editor->subWindow()->size(), c.expected.size()) << c.top;
        // With Top 777 only the default size is checked, not the position.
        if (QString::fromLatin1(c.top) != "777") {
            EXPECT_EQ(editor->subWindow()->pos(), c.expected.topLeft());
        }
    }
}

// Narrower than its designed width, the window lays out to the width it has: the grid
// takes the whole width with the inner contours below it, and every column keeps what its
// header and values need. Narrower still, the grid scrolls, and the point's number and name
// stay in view however far it is scrolled.
TEST_F(MetricsEditorTest, ANarrowWindowKeepsTheNumberAndNameColumnsInView)
{
    show(squareParcel());
    MetricsGrid* grid = editor->mGrid();
    QScrollBar* across = grid->horizontalScrollBar();
    auto* kept = grid->findChild<QTableView*>(QStringLiteral("frozenColumns"));
    ASSERT_NE(kept, nullptr);
    // At 1100 pixels the contour list sits right of the grid; at 460 and 300 it sits below. At
    // every width each column is at least as wide as the larger of its header's and its contents'
    // size hints.
    for (const int width : {1100, 460, 300}) {
        SCOPED_TRACE(width);
        editor->subWindow()->resize(width, Twips::toPixels(7005));
        QCoreApplication::processEvents();
        const QPoint list = editor->lstKont()->mapTo(editor, QPoint(0, 0));
        EXPECT_EQ(list.x() >= grid->geometry().right(), width == 1100);
        EXPECT_EQ(list.y() >= grid->geometry().bottom(), width != 1100);
        for (int column = 0; column < MetricsGridModel::ColumnCount; ++column) {
            const int least = std::max(grid->horizontalHeader()->sectionSizeHint(column),
                                       static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(column));
            EXPECT_GE(grid->columnWidth(column), least) << column;
        }
        // Scrolled fully right, the frozenColumns view appears only when there is anything to
        // scroll. It then matches the grid's Number and Name widths, starts at the viewport's left
        // edge and hides the North column.
        across->setValue(across->maximum());
        QCoreApplication::processEvents();
        EXPECT_EQ(kept->isVisible(), across->maximum() > 0);
        if (kept->isVisible()) {
            for (int column : {Column::Number, Column::Name}) EXPECT_EQ(kept->columnWidth(column), grid->columnWidth(column));
            EXPECT_EQ(kept->mapTo(grid, QPoint(0, 0)).x(), grid->viewport()->x());
            EXPECT_TRUE(kept->isColumnHidden(Column::North));
        }
        across->setValue(0);
        QCoreApplication::processEvents();
        EXPECT_FALSE(kept->isVisible());
    }
    EXPECT_GT(across->maximum(), 0);

    // A click on the kept columns makes that cell current and brings the grid's own back.
    across->setValue(across->maximum());
    QCoreApplication::processEvents();
    ASSERT_TRUE(kept->isVisible());
    // Model row 2 of the frozen view is the grid's third row. The click puts the cursor on (3,
    // Name), scrolls back to 0 and hides the frozen view.
    QTest::mouseClick(kept->viewport(), Qt::LeftButton, {}, kept->visualRect(kept->model()->index(2, Column::Name)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(cursor(), qMakePair(3, int(Column::Name)));
    EXPECT_EQ(across->value(), 0);
    EXPECT_FALSE(kept->isVisible());
}

// In a grid too narrow for its columns, the cursor moved to any column, right to left or
// left to right, shows that column whole beside the kept number and name.
TEST_F(MetricsEditorTest, EveryColumnTheCursorReachesIsShownBesideTheKeptOnes)
{
    show(squareParcel());
    MetricsGrid* grid = editor->mGrid();
    editor->subWindow()->resize(300, Twips::toPixels(7005));
    QCoreApplication::processEvents();
    ASSERT_GT(grid->horizontalScrollBar()->maximum(), 0);
    // kept is the width the frozen Number and Name columns cover while the grid is scrolled.
    const int kept = grid->columnWidth(Column::Number) + grid->columnWidth(Column::Name);
    std::vector<int> columns;
    // Visits every column after Name right to left, then left to right, so both directions of
    // cursor travel are checked.
    for (int column = Column::ColumnCount - 1; column > Column::Name; --column) columns.push_back(column);
    for (int column = Column::Name + 1; column < Column::ColumnCount; ++column) columns.push_back(column);
    for (const int column : columns) {
        SCOPED_TRACE(column);
        grid->setCursor(2, column);
        QCoreApplication::processEvents();
        const QRect cell = grid->visualRect(grid->currentIndex());
        // While scrolled, the current cell must start right of the frozen columns and end inside
        // the viewport.
        EXPECT_GE(cell.left(), grid->horizontalScrollBar()->value() > 0 ? kept : 0);
        EXPECT_LE(cell.right(), grid->viewport()->width());
    }
}

TEST_F(MetricsEditorTest, RefillShowsTheContourAndClearAllKeepsItForLater)
{
    auto parcel = squareParcel();
    // The third point is marked as a control point, so its number reads "3 •"; the first point's
    // description becomes its name.
    project->colPoints.Item_ID(parcel->ColMetric[2])->PrznCntrlPoint = true;
    project->colPoints.Item_ID(parcel->ColMetric[0])->xml_Desc = "Пт1";
    show(parcel);
    EXPECT_EQ(editor->colKoord().get(), &parcel->ColMetric);
    ASSERT_EQ(rows(), 4);
    EXPECT_EQ(cell(1, Column::Number), "1");
    EXPECT_EQ(cell(3, Column::Number), QStringLiteral("3 \u2022"));
    EXPECT_EQ(cell(1, Column::Name), QStringLiteral("Пт1"));
    // "X" is the northing, "Y" the easting.
    EXPECT_EQ(cell(2, Column::North), "110.00");
    EXPECT_EQ(cell(2, Column::East), "100.00");
    // After a refill the cursor stands on the last row's East column, and the area panel stays
    // blank until a computation.
    EXPECT_EQ(cursor(), qMakePair(4, int(Column::East)));
    EXPECT_EQ(panel(1), QStringLiteral("Площадь: "));
    EXPECT_EQ(panel(3), QStringLiteral("По часовой стрел."));

    // A document node's click: header only; a later refill shows the same contour.
    app().hooks.clearMetricEditor();
    EXPECT_EQ(rows(), 0);
    editor->refreshKoor();
    EXPECT_EQ(rows(), 4);
}

// A point read from XML without a description is named by its number; editing the name
// starts from the description, which is what is stored.
TEST_F(MetricsEditorTest, APointWithoutADescriptionShowsItsNumber)
{
    auto parcel = squareParcel();
    const auto numbered = project->colPoints.Item_ID(parcel->ColMetric[0]);
    // The first point has a number but no description, so the Name cell shows "17". Its edit value
    // is the empty description.
    numbered->xml_NM = "17";
    numbered->xml_Desc.clear();
    const auto described = project->colPoints.Item_ID(parcel->ColMetric[1]);
    described->xml_NM = "18";
    described->xml_Desc = "Пт2";
    show(parcel);
    EXPECT_EQ(cell(1, Column::Name), "17");
    EXPECT_EQ(cell(2, Column::Name), QStringLiteral("Пт2"));
    EXPECT_EQ(editor->gridModel()->index(0, int(Column::Name)).data(Qt::EditRole).toString(), QString());
}

TEST_F(MetricsEditorTest, OrientationIsTheSameWithOrWithoutAClosingCopy)
{
    struct Case {
        QStringList keys;
        const char* text;
    };
    const QStringList square = squareParcel()->ColMetric;
    const QStringList reversed{square[3], square[2], square[1], square[0]};
    // A repeated first key at the end does not change the orientation text; the contours are shown
    // with no owner.
    const std::vector<Case> cases = {
        {square, "По часовой стрел."},
        {square + QStringList{square[0]}, "По часовой стрел."},
        {reversed, "Против часовой стрел."},
        {reversed + QStringList{reversed[0]}, "Против часовой стрел."},
    };
    for (const Case& c : cases) {
        editor->ReadKoordPolygon(std::make_shared<QStringList>(c.keys), nullptr);
        EXPECT_EQ(panel(3), QString::fromUtf8(c.text)) << c.keys.join(',').toStdString();
    }
}

TEST_F(MetricsEditorTest, TypedCoordinatesMoveThePointAndTheCursor)
{
    struct Case {
        int row;
        int column;
        const char* text;
        QPair<int, int> cursorAfter;
    };
    // Row 3 of four; "X" takes either separator; from "X" on to "Y", from "Y" to the next
    // row's "X", and not past the last row.
    const std::vector<Case> cases = {
        {3, Column::North, "5432.10", {3, Column::East}},
        {3, Column::North, "5432,10", {3, Column::East}},
        {2, Column::East, "7,5", {3, Column::North}},
        {4, Column::East, "1.25", {4, Column::East}},
        {4, Column::North, "2.5", {4, Column::East}},
    };
    for (const Case& c : cases) {
        auto parcel = squareParcel();
        show(parcel);
        project->setIPrModify(false);
        type(c.row, c.column, QString::fromLatin1(c.text));
        const auto point = project->colPoints.Item_ID(parcel->ColMetric[c.row - 1]);
        // The expected number is parsed with the comma already turned into a point.
        const double typed = QString::fromLatin1(c.text).replace(',', '.').toDouble();
        EXPECT_DOUBLE_EQ(c.column == Column::North ? point->Y_Full() : point->X_Full(), typed) << c.text;
        EXPECT_EQ(cursor(), c.cursorAfter) << c.text;
        EXPECT_TRUE(project->iPrModify()) << c.text;
        // The parcel is removed and Garbej is called on the pool, so each case starts from its own
        // new square.
        project->colPolygons.Remove(parcel->Pol_ID);
        project->colPoints.Garbej();
    }
}

TEST_F(MetricsEditorTest, TypedNameIsStoredAsTypedAndNoNumberLeavesThePoint)
{
    auto parcel = squareParcel();
    show(parcel);
    project->setIPrModify(false);
    // "12.5" goes to the Name column and is kept as text in xml_Desc. The cursor stays on Name,
    // and the project is marked changed.
    type(2, Column::Name, "12.5");
    const auto point = project->colPoints.Item_ID(parcel->ColMetric[1]);
    EXPECT_EQ(point->xml_Desc, "12.5");
    EXPECT_EQ(cell(2, Column::Name), "12.5");
    EXPECT_EQ(cursor(), qMakePair(2, int(Column::Name)));
    EXPECT_TRUE(project->iPrModify());

    // Text that is not a number leaves the point's Y_Full at 110 and the row count at 4.
    type(2, Column::North, "abc");
    EXPECT_DOUBLE_EQ(point->Y_Full(), 110.0);
    EXPECT_EQ(rows(), 4);
}

TEST_F(MetricsEditorTest, ComputShowsTheCatalogueWithoutControlMarks)
{
    auto parcel = squareParcel();
    // Appending the first key again gives a closing copy as row 5.
    parcel->ColMetric << parcel->ColMetric[0];
    project->colPoints.Item_ID(parcel->ColMetric[2])->PrznCntrlPoint = true;
    show(parcel);
    // comput hides the control mark, so row 3's number loses "•". It fills the angle, direction
    // and length columns: row 1 runs due north from (100,100) to (100,110), so its direction is 0°
    // and its length 10.00.
    press("comput");
    EXPECT_EQ(cell(3, Column::Number), "3");
    EXPECT_EQ(cell(1, Column::InnerAngle), QStringLiteral("90° 00' 00.00\""));
    EXPECT_EQ(cell(1, Column::Direction), QStringLiteral("0° 00' 00.00\""));
    EXPECT_EQ(cell(1, Column::Length), "10.00");
    // The closing copy: zero angles and length.
    EXPECT_EQ(cell(5, Column::InnerAngle), QStringLiteral("0° 00' 00.00\""));
    EXPECT_EQ(cell(5, Column::Direction), QStringLiteral("0° 00' 00.00\""));
    EXPECT_EQ(cell(5, Column::Length), "0.00");
    // The square's 100 m² is 0.0100 ha, and its four 10 m sides make 40.00 m.
    EXPECT_EQ(panel(1), QStringLiteral("Площадь: 0.0100 га"));
    EXPECT_EQ(panel(2), QStringLiteral("Периметр: 40.00 м"));

    // A refill brings the mark back and resets the totals.
    editor->refreshKoor();
    EXPECT_EQ(cell(3, Column::Number), QStringLiteral("3 \u2022"));
    EXPECT_EQ(panel(1), QStringLiteral("Площадь: "));
    EXPECT_TRUE(cell(1, Column::InnerAngle).isEmpty());
}

TEST_F(MetricsEditorTest, ComputWithAPointAtTheOriginShowsZerosNotAnEarlierRun)
{
    auto parcel = squareParcel();
    show(parcel);
    press("comput");
    // newpoint inserts a point at the origin before row 2. The second comput must write 0.00 and
    // 0° in every row, so no value of the first run may remain.
    editor->mGrid()->setCursor(2, Column::North);
    press("newpoint");
    press("comput");
    for (int row = 1; row <= rows(); ++row) {
        EXPECT_EQ(cell(row, Column::Length), "0.00") << row;
        EXPECT_EQ(cell(row, Column::InnerAngle), QStringLiteral("0° 00' 00.00\"")) << row;
    }
}

TEST_F(MetricsEditorTest, NewPointsGetPointsOfTheirOwn)
{
    auto parcel = squareParcel();
    show(parcel);
    const QStringList before = parcel->ColMetric;
    project->setIPrModify(false);
    editor->mGrid()->setCursor(2, Column::North);
    // The new key goes in at index 1, starts with '_' and pushes the old second key to index 2.
    // Its point sits at 0.00, 0.00, the cursor stays on (2, North) and the project is marked.
    press("newpoint");
    ASSERT_EQ(parcel->ColMetric.size(), 5);
    EXPECT_EQ(parcel->ColMetric[1].startsWith('_'), true);
    EXPECT_EQ(parcel->ColMetric[2], before[1]);
    EXPECT_EQ(cursor(), qMakePair(2, int(Column::North)));
    EXPECT_EQ(cell(2, Column::North), "0.00");
    EXPECT_EQ(cell(2, Column::East), "0.00");
    EXPECT_TRUE(project->iPrModify());

    // A second insert gets a different key. Typing 3 into row 2 leaves row 3 at 0.00, so the two
    // inserted rows do not share a point.
    press("newpoint");
    ASSERT_EQ(parcel->ColMetric.size(), 6);
    EXPECT_NE(parcel->ColMetric[1], parcel->ColMetric[2]);
    type(2, Column::North, "3");
    EXPECT_EQ(cell(3, Column::North), "0.00");

    // An empty contour gets its first row.
    auto empty = project->colPolygons.Add();
    show(empty);
    press("newpoint");
    EXPECT_EQ(empty->ColMetric.size(), 1);
    EXPECT_EQ(rows(), 1);
}

TEST_F(MetricsEditorTest, DelPointRemovesTheRowAndPurgesThePool)
{
    auto parcel = squareParcel();
    const QStringList keys = parcel->ColMetric;
    project->colPoints.Item_ID(keys[1])->PrznCntrlPoint = true;
    show(parcel);
    // The lengths and angles are computed before the delete so the test can compare what the rows
    // keep afterwards.
    press("comput");
    const QString length1 = cell(1, Column::Length);
    const QString angle3 = cell(3, Column::InnerAngle);
    project->setIPrModify(false);
    editor->mGrid()->setCursor(2, Column::North);
    // Deleting row 2 drops its key from the contour and its point from the pool. The rows renumber
    // 1, 2, 3 with no mark. The computed cells move with their rows instead of being recomputed:
    // row 1 keeps its 10 m length, and the old row 3's angle now shows on row 2.
    press("delpoint");
    EXPECT_EQ(parcel->ColMetric, (QStringList{keys[0], keys[2], keys[3]}));
    ASSERT_EQ(rows(), 3);
    EXPECT_EQ(cell(1, Column::Number) + cell(2, Column::Number) + cell(3, Column::Number), "123");
    EXPECT_EQ(cell(1, Column::Length), length1);
    EXPECT_EQ(cell(2, Column::InnerAngle), angle3);
    EXPECT_EQ(project->colPoints.Item_ID(keys[1]), nullptr);
    EXPECT_TRUE(project->iPrModify());
}

TEST_F(MetricsEditorTest, ChClockTwiceRestoresTheOrder)
{
    auto parcel = squareParcel();
    const QStringList keys = parcel->ColMetric;
    show(parcel);
    const QStringList* list = &parcel->ColMetric;
    project->setIPrModify(false);
    // chClock reverses the same QStringList object in place and flips the orientation text;
    // pressing it twice gives back the original order.
    press("chClock");
    EXPECT_EQ(parcel->ColMetric, (QStringList{keys[3], keys[2], keys[1], keys[0]}));
    EXPECT_EQ(panel(3), QStringLiteral("Против часовой стрел."));
    EXPECT_TRUE(project->iPrModify());
    press("chClock");
    EXPECT_EQ(parcel->ColMetric, keys);
    EXPECT_EQ(&parcel->ColMetric, list);
    EXPECT_EQ(panel(3), QStringLiteral("По часовой стрел."));
}

TEST_F(MetricsEditorTest, MakeFClosesTheRingOnlyForXmlProjects)
{
    // makeF with the cursor on row 3 drops the closing copy and rotates the ring so the third
    // point comes first. Only when xmlLoad is set does it append that first key again to close the
    // ring. The cursor stays on row 3 either way.
    for (bool xml : {false, true}) {
        auto parcel = squareParcel();
        const QStringList k = parcel->ColMetric;
        parcel->ColMetric << k[0];
        project->xmlLoad = xml;
        project->setIPrModify(false);
        show(parcel);
        editor->mGrid()->setCursor(3, Column::North);
        press("makeF");
        const QStringList expected = xml ? QStringList{k[2], k[3], k[0], k[1], k[2]} : QStringList{k[2], k[3], k[0], k[1]};
        EXPECT_EQ(parcel->ColMetric, expected) << xml;
        EXPECT_EQ(cursor().first, 3);
        EXPECT_TRUE(project->iPrModify());
    }
}

TEST_F(MetricsEditorTest, ControlMarksChangeThePointAndMarkTheProject)
{
    auto parcel = squareParcel();
    show(parcel);
    project->setIPrModify(false);
    editor->mGrid()->setCursor(2, Column::North);
    // Control_Add and Control_Del set and clear PrznCntrlPoint on the cursor row's point and add
    // or remove its "•".
    press("Control_Add");
    EXPECT_TRUE(project->colPoints.Item_ID(parcel->ColMetric[1])->PrznCntrlPoint);
    EXPECT_EQ(cell(2, Column::Number), QStringLiteral("2 \u2022"));
    EXPECT_TRUE(project->iPrModify());
    press("Control_Del");
    EXPECT_FALSE(project->colPoints.Item_ID(parcel->ColMetric[1])->PrznCntrlPoint);
    EXPECT_EQ(cell(2, Column::Number), "2");
}

TEST_F(MetricsEditorTest, ExcelAndWriterHandTheContourOn)
{
    auto parcel = squareParcel();
    show(parcel);
    // excellall calls showExcelKatalog with colKatalog left null.
    press("excellall");
    EXPECT_EQ(app().colKatalog, nullptr);
    EXPECT_EQ(excelShown, 1);
    press("comput");
    show(squareParcel());
    // excell hands the shown list to colKatalog, and the area panel then reads 0.0100 ha for the
    // new square; Writer receives the same list joined by commas.
    press("excell");
    EXPECT_EQ(excelShown, 2);
    EXPECT_EQ(app().colKatalog, editor->colKoord());
    EXPECT_EQ(panel(1), QStringLiteral("Площадь: 0.0100 га"));
    press("Writer");
    EXPECT_EQ(writer, QStringList{editor->colKoord()->join(',')});
}

TEST_F(MetricsEditorTest, ButtonsOfMissingSubsystemsAreDisabled)
{
    // With no outlets, the buttons that need one are disabled while the editing buttons stay
    // enabled; installing outlets again re-enables them.
    editor->setOutlets({});
    for (const char* key : {"Kont_Add", "Kont_Open", "Kont_AddDir", "Kont_Sav", "excell", "excellall", "Writer"})
        EXPECT_FALSE(editor->button(key)->isEnabled()) << key;
    for (const char* key : {"comput", "newpoint", "addpoint", "delpoint", "chClock", "makeF", "Kont_Del"})
        EXPECT_TRUE(editor->button(key)->isEnabled()) << key;
    editor->setOutlets(fakeOutlets());
    EXPECT_TRUE(editor->button("Kont_Add")->isEnabled());
}

TEST_F(MetricsEditorTest, CleanUpCommandsEmptyTheContoursAndRefill)
{
    auto parcel = squareParcel();
    show(parcel);
    project->setIPrModify(false);
    // mnuDelAllPoints empties the shown contour, the grid and the pool, marks the project and
    // redraws the plan at least once.
    commands->commands().action("mnuDelAllPoints")->trigger();
    EXPECT_TRUE(parcel->ColMetric.isEmpty());
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(project->colPoints.Count(), 0);
    EXPECT_TRUE(project->iPrModify());
    EXPECT_GE(redraws, 1);
}

// With another project current, the contour shown before is not changed by any command:
// it would get keys of the other project's points, which its own pool does not hold (its
// bounding box then fails again and again). The editor comes back to it when its project does.
TEST_F(MetricsEditorTest, TheContourOfAProjectNoLongerCurrentIsLeftAlone)
{
    auto parcel = squareParcel();
    show(parcel);
    const QStringList keys = parcel->ColMetric;
    project->setIPrModify(false);
    const auto other = std::make_shared<mProj>(&app());
    QStringList otherKeys;
    for (int i = 0; i < 3; ++i) otherKeys << other->colPoints.Add(500 + i, 500)->p_Id;
    app().curProj = other;
    // With another project current and the grid cleared, each command, with the cursor on row 2
    // and fileRing set to the other project's keys, must leave the parcel's keys, its contours,
    // the other pool and the empty grid unchanged.
    app().hooks.clearMetricEditor();
    for (const char* key : {"newpoint", "addpoint", "delpoint", "chClock", "makeF", "comput", "Control_Add", "Kont_Add"}) {
        SCOPED_TRACE(key);
        fileRing = otherKeys;
        editor->mGrid()->setCursor(2, Column::East);
        press(key);
        EXPECT_EQ(parcel->ColMetric, keys);
        EXPECT_EQ(parcel->ColVn.Count(), 0);
        EXPECT_EQ(other->colPoints.Count(), 3);
        EXPECT_EQ(rows(), 0);
    }
    // Neither project may be marked changed by those commands.
    EXPECT_FALSE(project->iPrModify());
    EXPECT_FALSE(other->iPrModify());
    editor->refreshKoor();
    EXPECT_EQ(rows(), 0);

    // Once the parcel's project is current again, refreshKoor shows its four rows and newpoint
    // works on it again.
    app().curProj = project;
    editor->refreshKoor();
    EXPECT_EQ(rows(), 4);
    press("newpoint");
    EXPECT_EQ(parcel->ColMetric.size(), 5);
}

// A command that meets the same failure many times, for one contour and for several, tells
// it once when it is done, with the objects it concerns; outside a command it is told at once.
TEST_F(MetricsEditorTest, ARepeatedMessageOfOneCommandIsShownOnceWithItsObjects)
{
    auto shown = squareParcel();
    show(shown);
    std::vector<std::shared_ptr<mPolygon>> broken;
    // The three parcels carry an extra key "нема" at the end of their contour, and CalcBoundingBox
    // reports a failure for each. The last has an empty SC_NomUch, so its Pol_ID stands in the
    // message instead.
    for (const char* number : {"0007", "0009", ""}) {
        auto parcel = squareParcel();
        parcel->SC_NomUch = QString::fromLatin1(number);
        parcel->ColMetric << QStringLiteral("нема");
        broken.push_back(parcel);
    }
    // The plan's redraw takes each box several times, as drawing and labelling do.
    app().hooks.redrawPlan = [&] {
        for (int pass = 0; pass < 3; ++pass)
            for (const auto& parcel : broken) PlanExtents::CalcBoundingBox(*parcel);
    };
    editor->lstKont()->clear();
    prompts.clear();
    fileRing = shown->ColMetric;
    press("Kont_Add");
    const QString failure = QStringLiteral("Ошибка модуля нахождения минимальных и максимальных значений в полигоне");
    // Kont_Add triggers that redraw, yet only one prompt is shown, after the command, naming 0007,
    // 0009 and the third parcel's Pol_ID.
    EXPECT_EQ(prompts.texts(), QStringList{failure + QStringLiteral("\n0007, 0009, ") + broken[2]->Pol_ID});

    prompts.clear();
    // Called outside any command, the failure is shown at once and names just that one parcel.
    PlanExtents::CalcBoundingBox(*broken[0]);
    EXPECT_EQ(prompts.texts(), QStringList{failure + QStringLiteral("\n0007")});
}

}  // namespace
