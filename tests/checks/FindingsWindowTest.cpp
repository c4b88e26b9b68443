/*
 * Drives the findings window, frmStatistic, inside a QMdiArea of its own. The tests cover its
 * caption, column headers and twip widths, its four checkable toolbar buttons and its status
 * panels. They also cover resizing, closing, reopening, saved geometry, and what a row click does
 * to the tree and the attribute panel. Findings go into the shared checkStore and appear only
 * after listAll. The RecordingParts attribute panel gives its calls as text lines through take(),
 * so a test can check the order of selecting, writing back, showing and flashing.
 */
#include <QAction>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <gtest/gtest.h>

#include "app/InitShell.h"
#include "app/gui/Twips.h"
#include "checks/CheckStore.h"
#include "checks/gui/frmStatistic.h"
#include "tree/RecordingParts.h"
#include "tree/TreeFixture.h"

namespace {

// The findings window in a client area of its own, over a project with a parcel shown
// in the tree, and the recording attribute panel.
class FindingsWindowTest : public TreeFixture {
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        // At 900 by 500 the window has room for its designed column widths; the narrow-window test
        // shrinks it from here.
        area.resize(900, 500);
        area.show();
        // The parcel, numbered 7 and tied to a document, is the object that findings point at
        // through its Pol_ID.
        parcel = addParcel(QStringLiteral("7"), addDocument());
        app().treeMode = 0;
        // The tree is rebuilt so the parcel has a node before any row click tries to select it.
        tree().Refresh();
        // With the panel attached, row clicks are recorded in parts.
        tree().setAttributePanel(&parts);
        window = frmStatistic::showIn(area);
    }

    void TearDown() override
    {
        // The tree drops its pointer to parts before the fixture, and parts with it, goes away.
        tree().setAttributePanel(nullptr);
        area.closeAllSubWindows();
        TreeFixture::TearDown();
    }

    // Findings reported with statuses 3, 1, 2, 1.
    void reportMixed()
    {
        // Each finding is keyed to the parcel, with its name and text numbered by report order, so
        // rows can be told apart after filtering and sorting.
        const int statuses[] = {3, 1, 2, 1};
        for (int i = 0; i < 4; ++i)
            checkStore().addMessage(parcel->Pol_ID, QStringLiteral("Участок"), 15, QString::number(i + 1),
                                          QStringLiteral("текст %1").arg(i + 1), statuses[i]);
    }

    QString cell(int row, int column) const
    {
        return window->list()->model()->index(row, column).data().toString();
    }
    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < window->list()->model()->rowCount(); ++row) texts << cell(row, column);
        return texts;
    }
    // Buttons are counted from 1 along the toolbar: 1 to 3 are the red, yellow and green filters
    // and 4 sorts, as the tooltips show.
    QAction* button(int n) const { return window->toolbar()->actions().at(n - 1); }
    void clickRow(int row)
    {
        QTreeView* list = window->list();
        const QModelIndex index = list->model()->index(row, 3);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }

    QMdiArea area;
    RecordingParts parts;
    std::shared_ptr<mPolygon> parcel;
    frmStatistic* window = nullptr;
};

TEST_F(FindingsWindowTest, TheWindowShowsItsCaptionColumnsButtonsAndPanels)
{
    EXPECT_TRUE(app().flagStatLoaded);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Результат проверки ошибок"));
    QMdiSubWindow* sub = area.subWindowList().front();
    EXPECT_FALSE(sub->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const QAbstractItemModel* model = window->list()->model();
    QStringList headers;
    for (int c = 0; c < 4; ++c) headers << model->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"№ п/п", "Объект", "Название", "Описание"}));
    const QHeaderView* header = window->list()->header();
    // Widths are given in twips, so the expected pixel sizes go through Twips::toPixels.
    EXPECT_EQ(header->sectionSize(0), Twips::toPixels(700));
    EXPECT_EQ(header->sectionSize(1), Twips::toPixels(1400));
    EXPECT_EQ(header->sectionSize(2), Twips::toPixels(2400));
    QStringList tips;
    for (int n = 1; n <= 4; ++n) {
        tips << button(n)->toolTip();
        EXPECT_TRUE(button(n)->isCheckable());
        EXPECT_FALSE(button(n)->icon().isNull());
    }
    EXPECT_EQ(tips, (QStringList{"Критические ошибки", "Возможные ошибки", "Рекомендации", "Сортировать"}));
    // Before listAll the total panel is blank and the three counters read 0.
    EXPECT_EQ(window->panelText(1), QString());
    for (int panel = 2; panel <= 4; ++panel) EXPECT_EQ(window->panelText(panel), QStringLiteral("0"));

    // The fourth column follows the window's width; the first three keep theirs.
    const int before = header->sectionSize(3);
    sub->resize(sub->width() + 200, sub->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(header->sectionSize(3), before + 200);
    EXPECT_EQ(header->sectionSize(2), Twips::toPixels(2400));
}

// In a window narrower than designed every column gives way, down to its header, so that
// nothing lies beyond the list's right edge and the description keeps the most room; the
// columns come back to their widths once the window is wide again.
TEST_F(FindingsWindowTest, ANarrowWindowKeepsEveryColumnWithinIt)
{
    reportMixed();
    // A long name and a long description make the last columns want more room than a narrow window
    // has.
    checkStore().addMessage(parcel->Pol_ID, QStringLiteral("Участок"), 15, QStringLiteral("Петренко"),
                                  QStringLiteral("Не заповнено поле: дата державної реєстрації договору оренди"), 1);
    window->listAll();
    QMdiSubWindow* sub = area.subWindowList().front();
    QHeaderView* header = window->list()->header();
    for (const int width : {460, 360}) {
        SCOPED_TRACE(width);
        sub->resize(width, sub->height());
        QCoreApplication::processEvents();
        // Room is the viewport's width, so the frame and any scroll bar do not count.
        const int room = window->list()->viewport()->width();
        int total = 0;
        for (int column = 0; column < 4; ++column) {
            total += header->sectionSize(column);
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
        }
        EXPECT_LE(total, room);
        EXPECT_GT(header->sectionSize(3), header->sectionSize(2));
    }
    sub->resize(900, sub->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(header->sectionSize(1), Twips::toPixels(1400));
    EXPECT_EQ(header->sectionSize(2), Twips::toPixels(2400));
}

TEST_F(FindingsWindowTest, TheButtonsFilterAndSortTheListAndThePanelsCountTheWholeStore)
{
    window->listAll();
    // On an empty store, listAll still fills the total panel, with 0.
    EXPECT_EQ(window->panelText(1), QStringLiteral("Всего по фильтру: 0"));
    reportMixed();
    window->listAll();
    EXPECT_TRUE(button(1)->isChecked() && button(2)->isChecked() && button(3)->isChecked());
    EXPECT_FALSE(button(4)->isChecked());
    EXPECT_EQ(column(2), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Участок"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("текст 1"));
    EXPECT_EQ(window->panelText(1), QStringLiteral("Всего по фильтру: 4"));
    // Panels 2 to 4 count statuses 1, 2 and 3 over the whole store: two reds, one yellow and one
    // green.
    EXPECT_EQ((QStringList{window->panelText(2), window->panelText(3), window->panelText(4)}), (QStringList{"2", "1", "1"}));

    button(4)->trigger();
    EXPECT_EQ(column(2), (QStringList{"2", "4", "3", "1"}));
    // The first column numbers rows as shown, not by report order: after sorting it still reads 1
    // to 4 while the names read 2, 4, 3, 1.
    EXPECT_EQ(column(0), (QStringList{"1", "2", "3", "4"}));
    button(1)->trigger();
    // With red and green off, only the yellow finding, named 3, is left.
    button(3)->trigger();
    EXPECT_EQ(column(2), QStringList{"3"});
    EXPECT_EQ(window->panelText(1), QStringLiteral("Всего по фильтру: 1"));
    button(2)->trigger();
    EXPECT_EQ(window->list()->model()->rowCount(), 0);
    EXPECT_EQ(window->panelText(1), QStringLiteral("Всего по фильтру: 0"));
    // The counters ignore the filter: red still reads 2 with no row shown.
    EXPECT_EQ(window->panelText(2), QStringLiteral("2"));
}

TEST_F(FindingsWindowTest, ClosingUnloadsTheWindowAndKeepsTheStore)
{
    reportMixed();
    area.closeAllSubWindows();
    QCoreApplication::processEvents();
    // Closing destroys the window and clears the loaded flag, but the store keeps its 4 findings
    // for the next opening.
    EXPECT_EQ(frmStatistic::instance(), nullptr);
    EXPECT_FALSE(app().flagStatLoaded);
    EXPECT_EQ(checkStore().msgCount(), 4);
    window = frmStatistic::showIn(area);
    EXPECT_TRUE(app().flagStatLoaded);
    window->listAll();
    EXPECT_EQ(window->list()->model()->rowCount(), 4);
}

TEST_F(FindingsWindowTest, WithTheFormsKeptTheWindowTakesAndKeepsItsPlace)
{
    area.closeAllSubWindows();
    ASSERT_TRUE(Init::LoadOptionsXml());
    app().settings.flagSaveForms = true;
    window = frmStatistic::showIn(area);
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->geometry(), QRect(0, 0, Twips::toPixels(9000), Twips::toPixels(4500)));

    // Pixels and twips do not convert exactly, so the expected values make the same trip to pixels
    // and back that the stored ones did.
    const auto roundTrip = [](int twips) { return Twips::fromPixels(Twips::toPixels(twips)); };
    sub->setGeometry(Twips::toPixels(1500), Twips::toPixels(300), Twips::toPixels(6000), Twips::toPixels(3000));
    // Closing writes the geometry into app().optionsDoc, where it is read back under the form's
    // name.
    sub->close();
    const WindowLayout& layout = app().optionsDoc;
    EXPECT_EQ(layout.ReadFormProp("frmStatistic", "Left"), roundTrip(1500));
    EXPECT_EQ(layout.ReadFormProp("frmStatistic", "Top"), roundTrip(300));
    EXPECT_EQ(layout.ReadFormProp("frmStatistic", "Width"), roundTrip(6000));
    EXPECT_EQ(layout.ReadFormProp("frmStatistic", "Height"), roundTrip(3000));
    EXPECT_EQ(layout.ReadFormProp("frmStatistic", "WindowState"), 0);
}

// The object is selected, written back, shown and its field flashed, in that order; with
// the panel hidden only the selection moves; a key naming no node opens nothing.
TEST_F(FindingsWindowTest, ARowClickOpensTheFindingsObjectAndFlashesItsField)
{
    checkStore().addMessage(parcel->Pol_ID, QStringLiteral("Участок"), 15, "7", "Отсутствует целевое использование", 1);
    // Root is the quarter's key and 31 its flashed field; P_09999 names no node in the tree.
    checkStore().addMessage(QStringLiteral("Root"), QStringLiteral("Квартал"), 31, "Сервисная информация", "x", 1);
    checkStore().addMessage(QStringLiteral("P_09999"), QStringLiteral("Участок"), 2, "9", "y", 1);
    window->listAll();
    // The semantic panel counts as visible, so row clicks reach parts.
    app().flagSemVisible = true;

    clickRow(0);
    EXPECT_EQ(tree().SelectedItem(), parcel->Pol_ID);
    EXPECT_EQ(parts.take(), (QStringList{"show ZemDil", "read " + parcel->Pol_ID, "flash 15 Участок"}));

    clickRow(1);
    EXPECT_EQ(tree().SelectedItem(), QStringLiteral("Root"));
    // Leaving the parcel writes it back and clears the parcel view before the quarter is shown,
    // outlined, read and flashed.
    EXPECT_EQ(parts.take(), (QStringList{"write " + parcel->Pol_ID, "clear parcel", "show Kvartal", "outline quarter",
                                         "read quarter", "flash 31 Квартал"}));

    clickRow(2);
    EXPECT_EQ(tree().SelectedItem(), QStringLiteral("Root"));
    // The selection stays where the previous click left it.
    EXPECT_TRUE(parts.take().isEmpty());

    app().flagSemVisible = false;
    clickRow(0);
    EXPECT_EQ(tree().SelectedItem(), parcel->Pol_ID);
    EXPECT_TRUE(parts.take().isEmpty());
}

}  // namespace
