/*
 * Tests the point picker dialog, frmKatalogPnt, both on its own and as the metrics editor's
 * "addpoint" action opens it. The picker lists the project's point pool through its points()
 * model. A click on lstKat sets numPoint, and OK or Cancel then settle prznOk, prznCan and
 * chosenPosition. The editor opens the picker modally, so onPicker queues the dialog step before
 * press and the step runs inside the modal loop.
 */
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include "MetricsEditorFixture.h"
#include "geometry/gui/PoolPointsModel.h"
#include "geometry/gui/frmKatalogPnt.h"

namespace {

using Column = MetricsGridModel::Column;

class PointPickerTest : public MetricsEditorFixture {
protected:
    // Runs step on the picker once it is shown and waits.
    static void onPicker(std::function<void(frmKatalogPnt&)> step)
    {
        // A zero-delay single shot fires only when an event loop runs, which for a modal dialog is
        // its own loop, so the picker is already up when step runs; if no frmKatalogPnt is the
        // active modal widget, step is skipped.
        QTimer::singleShot(0, [step] {
            if (auto* picker = qobject_cast<frmKatalogPnt*>(QApplication::activeModalWidget())) step(*picker);
        });
    }
    static void clickRow(frmKatalogPnt& picker, int row)
    {
        // Rows are counted from 1 here, so row 3 sends model index 2 with the list's clicked
        // signal, without any mouse event.
        emit picker.lstKat()->clicked(picker.points()->index(row - 1, 0));
    }
};

TEST_F(PointPickerTest, ListsThePoolAndReportsTheChoice)
{
    auto parcel = squareParcel();
    project->colPoints.Item_ID(2)->xml_Desc = "12.5";
    frmKatalogPnt picker;
    picker.show();
    EXPECT_EQ(picker.points()->rowCount(), 4);
    const auto text = [&](int row, int column) { return picker.points()->index(row - 1, column).data().toString(); };
    // Row 2 shows the point's number, both coordinates with two decimals, and the description set
    // on point 2 above.
    EXPECT_EQ(text(2, 0) + "|" + text(2, 1) + "|" + text(2, 2) + "|" + text(2, 3), "2|110.00|100.00|12.5");
    // OK without a click: no choice.
    picker.OKButton()->click();
    EXPECT_EQ(picker.numPoint, -1);
    EXPECT_TRUE(picker.prznOk);
    // With numPoint at -1, chosenPosition gives 0.
    EXPECT_EQ(picker.chosenPosition(), 0);

    // A click then Cancel: no choice either; a new showing starts afresh.
    picker.show();
    clickRow(picker, 3);
    // The click alone sets numPoint, before any button is pressed.
    EXPECT_EQ(picker.numPoint, 3);
    picker.CancelButton()->click();
    EXPECT_EQ(picker.numPoint, -1);
    EXPECT_TRUE(picker.prznCan);
    picker.show();
    // show() clears both flags left from the last closing.
    EXPECT_FALSE(picker.prznCan || picker.prznOk);
    clickRow(picker, 3);
    picker.OKButton()->click();
    EXPECT_EQ(picker.chosenPosition(), 3);
}

TEST_F(PointPickerTest, AddPointInsertsThePickedPoint)
{
    auto parcel = squareParcel();
    const QString extra = addPoints({{50, 50}}).first();
    show(parcel);
    // Cleared so that the check below shows the insertion set the flag.
    project->setIPrModify(false);
    editor->mGrid()->setCursor(2, Column::North);
    // Queued before press, since press blocks in the modal picker until a button closes it.
    onPicker([](frmKatalogPnt& picker) {
        clickRow(picker, 5);
        picker.OKButton()->click();
    });
    press("addpoint");
    EXPECT_EQ(parcel->ColMetric.size(), 5);
    // With the cursor on row 2, the picked point goes to index 1, the cursor's row, and the cursor
    // stays there.
    EXPECT_EQ(parcel->ColMetric[1], extra);
    EXPECT_EQ(cursor().first, 2);
    EXPECT_TRUE(project->iPrModify());

    project->setIPrModify(false);
    onPicker([](frmKatalogPnt& picker) { picker.CancelButton()->click(); });
    press("addpoint");
    EXPECT_EQ(parcel->ColMetric.size(), 5);
    EXPECT_FALSE(project->iPrModify());
}

TEST_F(PointPickerTest, NotShownWithoutAProject)
{
    auto parcel = squareParcel();
    show(parcel);
    app().curProj.reset();
    bool shown = false;
    onPicker([&shown](frmKatalogPnt& picker) {
        shown = true;
        picker.reject();
    });
    press("addpoint");
    // Runs the queued single shot now; with no modal picker up it finds nothing, so shown stays
    // false.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
}

}  // namespace
