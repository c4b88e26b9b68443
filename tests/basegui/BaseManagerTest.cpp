/*
 * Tests the base manager window and the results window over records loaded in memory from files
 * copied into the work folder. SetUp points the base folder at that work folder, so those files
 * count as lying inside the base, and counts plan redraws through the redrawPlan hook. Each list
 * row is keyed by its set and its position in that set, "k" for the IN4 set and "x" for the XML
 * one. Tests drive the windows through their actions, header clicks, keys and splitter drags, and
 * read the results back from list columns, status panels and the shared sets.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/cProjs.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "app/gui/SplitterBar.h"
#include "app/gui/Twips.h"
#include "base/BaseShared.h"
#include "base/clsIn4Set.h"
#include "base/clsXmlSet.h"
#include "base/gui/BaseCommands.h"
#include "base/gui/RezWindowLink.h"
#include "base/gui/frmBase.h"
#include "base/gui/frmRez.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "plan/PlanUnderlays.h"
#include "support/BaseFixture.h"

namespace {

// Row order is the displayed order, so the same helper checks both contents and sorting.
QStringList column(const QTreeWidget& list, int index)
{
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i) texts << list.topLevelItem(i)->text(index);
    return texts;
}

// The key in the first column's user data is what ties a row back to its set and position.
QStringList keys(const QTreeWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i) texts << list.topLevelItem(i)->data(0, Qt::UserRole).toString();
    return texts;
}

// The base manager over records read from files of the work folder, which lies inside the
// base folder as stored files do.
class BaseManagerTest : public BaseFixture {
protected:
    void SetUp() override
    {
        BaseFixture::SetUp();
        app().baseFolder = work.path();
        app().ioFiles = std::make_unique<mIOfile>();
        app().colProjs = std::make_unique<cProjs>();
        // Closing the window and clearing a search are checked only through this count rising.
        app().hooks.redrawPlan = [this] { ++redraws; };
        form = std::make_unique<frmBase>();
    }
    void TearDown() override
    {
        form.reset();
        app().curProj.reset();
        app().colProjs.reset();
        BaseFixture::TearDown();
    }

    // An IN4 record of plan.in4 under the name, its owner and address replaced.
    std::shared_ptr<clsIn4Rec> in4(const QString& name, const QString& owner = QStringLiteral("Іванов Іван Іванович"),
                                   const QString& street = QStringLiteral("Лісова"))
    {
        // Each pair replaces the first text by the second in the copied fixture; the street keeps
        // its "вул. " prefix so only the name changes.
        const QString path = makeIn4(name, {{QStringLiteral("Іванов Іван Іванович"), owner},
                                            {QStringLiteral("вул. Лісова"), QStringLiteral("вул. ") + street}});
        return in4Set().RecordFromFile(path);
    }
    std::shared_ptr<clsXmlRec> xml(const QString& name)
    {
        return xmlSet().RecordFromFile(copyFixture(QStringLiteral("xmlsave/complete.xml"), name));
    }
    QString panel(int index) const { return form->panels[index]->text(); }
    void check(int row) { form->lstV->topLevelItem(row)->setCheckState(0, Qt::Checked); }
    void clickHeader(int column) { emit form->lstV->header()->sectionClicked(column); }

    std::unique_ptr<frmBase> form;
    int redraws = 0;
};

TEST_F(BaseManagerTest, TheListShowsBothSetsKeyedByTheirPositionsAndEmptyEntriesAreCounted)
{
    in4(QStringLiteral("a.in4"));
    // The null entry takes position 1, so it gets no row, the keys jump from k0 to k2, and the
    // total panel shows the three rows listed rather than four entries.
    in4Set().Records.Add(QStringLiteral("empty.in4"), nullptr);
    in4(QStringLiteral("c.in4"), QStringLiteral("Петров Петро"));
    const auto record = xml(QStringLiteral("d.xml"));
    ASSERT_TRUE(record);

    form->refreshSp();

    EXPECT_EQ(keys(*form->lstV), (QStringList{"k0", "k2", "x0"}));
    EXPECT_EQ(column(*form->lstV, 1), (QStringList{"a.in4", "c.in4", "d.xml"}));
    EXPECT_EQ(column(*form->lstV, 2).mid(0, 2), (QStringList{"Іванов Іван Іванович", "Петров Петро"}));
    // The fourth column joins the IN4 record's fields with ", ", while the XML row below joins
    // firm and executor with a bare ",".
    EXPECT_EQ(form->lstV->topLevelItem(0)->text(4), "1, 2024, ТОВ Геодезист_50%, Петренко П.П.");
    EXPECT_EQ(form->lstV->topLevelItem(2)->text(2), record->OwnerText);
    EXPECT_EQ(form->lstV->topLevelItem(2)->text(4), record->FirmText + ',' + record->ExecutorText);
    EXPECT_EQ(panel(0), "Всего: 3");
    EXPECT_EQ(panel(1), "Выбрано: 0");
    EXPECT_FALSE(form->ProgressBarLok->isVisible());
}

TEST_F(BaseManagerTest, CheckedRecordsAreCountedAndDroppedFromTheirSets)
{
    for (const char* name : {"a.in4", "b.in4", "c.in4", "d.in4"}) in4(QString::fromLatin1(name));
    xml(QStringLiteral("e.xml"));
    form->refreshSp();
    // Rows 0, 2 and 4 are a.in4, c.in4 and e.xml, so the delete leaves b.in4 and d.in4 and an
    // empty XML set.
    for (int row : {0, 2, 4}) check(row);
    EXPECT_EQ(panel(1), "Выбрано: 3");

    form->deleteAction->trigger();

    EXPECT_EQ(in4Set().Records.keys(), (std::vector<QString>{"b.in4", "d.in4"}));
    EXPECT_EQ(xmlSet().Records.Count(), 0);
    EXPECT_EQ(column(*form->lstV, 1), (QStringList{"b.in4", "d.in4"}));
    EXPECT_EQ(panel(1), "Выбрано: 0");
}

TEST_F(BaseManagerTest, TheCheckColumnHeaderChecksAllThenNoneAndAHandCheckResetsIt)
{
    for (const char* name : {"a.in4", "b.in4"}) in4(QString::fromLatin1(name));
    form->refreshSp();
    // The header shows ch1 after checking all and ch0 after clearing all; ch2 shows in any other
    // state, before any header click and after any check by hand.
    EXPECT_EQ(form->headerImage(0), "ch2");

    clickHeader(0);
    EXPECT_EQ(form->headerImage(0), "ch1");
    EXPECT_EQ(panel(1), "Выбрано: 2");
    clickHeader(0);
    EXPECT_EQ(form->headerImage(0), "ch0");
    EXPECT_EQ(panel(1), "Выбрано: 0");
    check(1);
    EXPECT_EQ(form->headerImage(0), "ch2");
    EXPECT_EQ(panel(1), "Выбрано: 1");
}

TEST_F(BaseManagerTest, AHeaderClickSortsAscendingThenDescendingAndMovesTheImage)
{
    in4(QStringLiteral("a.in4"), QStringLiteral("Б"), QStringLiteral("Вишнева"));
    in4(QStringLiteral("b.in4"), QStringLiteral("В"), QStringLiteral("Абрикосова"));
    in4(QStringLiteral("c.in4"), QStringLiteral("А"), QStringLiteral("Березова"));
    form->refreshSp();

    // Column 3 holds the street, so ascending gives Абрикосова (b), Березова (c), Вишнева (a), and
    // a second click reverses it.
    clickHeader(3);
    EXPECT_EQ(form->headerImage(3), "up");
    EXPECT_EQ(column(*form->lstV, 1), (QStringList{"b.in4", "c.in4", "a.in4"}));
    clickHeader(3);
    EXPECT_EQ(form->headerImage(3), "dw");
    EXPECT_EQ(column(*form->lstV, 1), (QStringList{"a.in4", "c.in4", "b.in4"}));
    clickHeader(1);
    EXPECT_EQ(form->headerImage(1), "up");
    EXPECT_EQ(form->headerImage(3), "");
    EXPECT_EQ(column(*form->lstV, 1), (QStringList{"a.in4", "b.in4", "c.in4"}));

    // A refill keeps the order chosen.
    clickHeader(2);
    form->refreshSp();
    EXPECT_EQ(column(*form->lstV, 2), (QStringList{"А", "Б", "В"}));
}

TEST_F(BaseManagerTest, EnterInTheSearchBoxEmptiesTheSetsAndSearchesOnlyForAText)
{
    store(makeIn4(QStringLiteral("stored.in4")));
    // The stored record lives in the real base folder, so the search must look there; old.in4
    // stands for an earlier result a search has to clear.
    app().baseFolder = baseFolder.path();
    in4(QStringLiteral("old.in4"));

    // Enter on an empty box empties the sets and the list and redraws the plan without searching.
    form->mainT->clear();
    QTest::keyClick(form->mainT, Qt::Key_Return);
    EXPECT_EQ(in4Set().Records.Count(), 0);
    EXPECT_EQ(form->lstV->topLevelItemCount(), 0);
    EXPECT_GE(redraws, 1);

    // Choosing entry 5 switches the search to cadastre numbers, which the label shows; the typed
    // number stays in the box after Enter and finds the one stored record.
    form->cmbS->setCurrentIndex(5);
    emit form->cmbS->activated(5);
    EXPECT_EQ(form->mainL[0]->text(), "Поиск (Кадастровый номер)");
    form->mainT->setText(QStringLiteral("3221810100:01:012:0001"));
    QTest::keyClick(form->mainT, Qt::Key_Return);
    EXPECT_EQ(form->mainT->text(), "3221810100:01:012:0001");
    EXPECT_EQ(in4Set().Records.Count(), 1);
}

// A record opens only as its own copy in "files" (see StoredName).
TEST_F(BaseManagerTest, EditOpensEachCheckedRecordAsAProjectFromTheBase)
{
    ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("files")));
    in4(QStringLiteral("files/7-a.in4"))->lidendBase = QStringLiteral("7");
    xml(QStringLiteral("files/9-b.xml"))->lidendBase = QStringLiteral("9");
    in4(QStringLiteral("c.in4"));
    form->refreshSp();
    // IN4 rows come before XML rows, so rows 0 and 2 are files/7-a.in4 and files/9-b.xml, while
    // c.in4 sits outside "files" and stays unchecked; the XML record, opened last, becomes the
    // current project.
    check(0);
    check(2);

    form->editAction->trigger();

    EXPECT_EQ(app().colProjs->Count(), 2);
    ASSERT_TRUE(app().curProj);
    EXPECT_EQ(app().curProj->Id_iBase, 9);
    EXPECT_TRUE(app().curProj->iFromBase());
    EXPECT_EQ(in4Set().Records.keys(), (std::vector<QString>{"c.in4"}));
    EXPECT_EQ(xmlSet().Records.Count(), 0);
    EXPECT_EQ(column(*form->lstV, 1), (QStringList{"c.in4"}));
}

TEST_F(BaseManagerTest, ARecordWhoseFileLiesOutsideTheBaseFolderIsNotOpened)
{
    // The file is moved to the user folder, outside the base folder; nothing opens, yet the
    // checked record still leaves its set.
    in4(QStringLiteral("a.in4"))->FilePath = userFolder.filePath(QStringLiteral("a.in4"));
    QFile::copy(work.filePath(QStringLiteral("a.in4")), userFolder.filePath(QStringLiteral("a.in4")));
    form->refreshSp();
    check(0);

    form->editAction->trigger();

    EXPECT_EQ(app().colProjs->Count(), 0);
    EXPECT_EQ(in4Set().Records.Count(), 0);
}

TEST_F(BaseManagerTest, EscStopsAListingAndTheWindowsCommandsWaitForItsEnd)
{
    // Forty records keep the listing running long enough for the queued callback to fire in its
    // middle; names run f00 to f39.
    for (int i = 0; i < 40; ++i) in4(QStringLiteral("f%1.in4").arg(i, 2, 10, QChar(u'0')));
    // A zero-delay timer runs at the first event processing inside the listing, so Escape arrives
    // while it runs and the clear is held until the listing ends.
    QTimer::singleShot(0, form.get(), [this] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(form->lstV, &escape);
        form->clearAction->trigger();
        EXPECT_EQ(in4Set().Records.Count(), 40);  // waits
    });

    form->refreshSp();

    EXPECT_LT(form->lstV->topLevelItemCount(), 40);
    EXPECT_FALSE(form->listing());
    EXPECT_FALSE(form->ProgressBarLok->isVisible());
    // Processing events after the listing lets the held clear run.
    QApplication::processEvents();
    EXPECT_EQ(in4Set().Records.Count(), 0);
    EXPECT_EQ(form->lstV->topLevelItemCount(), 0);
}

TEST_F(BaseManagerTest, AnEscPressedWhileNothingIsListedDoesNotStopTheNextListing)
{
    for (const char* name : {"a.in4", "b.in4"}) in4(QString::fromLatin1(name));
    // An Escape with no listing running must not be remembered and stop the next one.
    QTest::keyClick(form->mainT, Qt::Key_Escape);
    form->refreshSp();
    EXPECT_EQ(form->lstV->topLevelItemCount(), 2);
}

TEST_F(BaseManagerTest, ClosingTheWindowEmptiesBothSetsAndRedrawsThePlan)
{
    in4(QStringLiteral("a.in4"));
    xml(QStringLiteral("b.xml"));
    form->show();
    const int before = redraws;
    form->close();
    EXPECT_EQ(in4Set().Records.Count() + xmlSet().Records.Count(), 0);
    EXPECT_GT(redraws, before);
}

TEST(SplitterStep, ThePaneKeepsItsMinimumAndLeavesRoomBelow)
{
    struct Case {
        int current, step, expected;
    };
    // minimum 4300, window 9000, at least 2000 left below
    const Case cases[] = {{5000, 500, 5500}, {5000, -1000, 4300}, {5000, 2500, 5000}, {6990, 10, 7000}, {7000, 5, 7000}};
    for (const Case& c : cases)
        EXPECT_EQ(SplitterBar::paneAfterStep(c.current, c.step, 4300, 9000, 2000), c.expected) << c.current << " " << c.step;
}

TEST_F(BaseManagerTest, TheSplitterMovesTheUpperPaneWithinItsLimits)
{
    // Sizes are in twips; the heights are compared to within one pixel's worth of twips because of
    // the rounding to pixels.
    form->resize(Twips::toPixels(9945), Twips::toPixels(12000));
    form->show();
    const int start = Twips::fromPixels(form->PicLok->height());
    // A drag far up stops at the minimum 4300, 300 down then gives 4600, and a drag far down is
    // refused and leaves 4600.
    emit form->imgSplitterV->dragged(-20000);
    EXPECT_NEAR(Twips::fromPixels(form->PicLok->height()), 4300, Twips::perPixel());
    emit form->imgSplitterV->dragged(300);
    EXPECT_NEAR(Twips::fromPixels(form->PicLok->height()), 4600, Twips::perPixel());
    emit form->imgSplitterV->dragged(20000);
    EXPECT_NEAR(Twips::fromPixels(form->PicLok->height()), 4600, Twips::perPixel());
    EXPECT_GE(start, 4300);
    EXPECT_FALSE(form->PicInt->isVisible());
}

// A record of fixed field lines.
class LinesRecord : public BaseRecord {
public:
    // The field list ends with a line break, so its split gives a fourth, empty line; NameObject
    // returns whatever kind the test passes.
    explicit LinesRecord(QString kind) : m_kind(std::move(kind)) {}
    QString NameObject() const override { return m_kind; }
    QString FieldList() const override { return QStringLiteral("BL,\r\nDS=1\r\nSR,\r\n"); }
    SearchFields searchFields() const override { return {}; }

private:
    QString m_kind;
};

TEST_F(BaseManagerTest, ResultsListThePickedRecordsAndTheFieldLinesOfTheOneClicked)
{
    frmRez rez;
    in4(QStringLiteral("a.in4"));
    in4(QStringLiteral("b.in4"));
    const auto record = xml(QStringLiteral("c.xml"));
    ASSERT_TRUE(record && !record->outlines().empty());
    // Each set mapped so that the bitmap's centre lies inside its records' parcels.
    QImage image(400, 400, QImage::Format_RGB32);
    in4Set().Draw(image, 1, -1, -231025 + 200, 5460050 + 200);
    in4Set().PickAt(QPoint(200, 200));
    const QPointF inside = record->outlines().front().boundingRect().center();
    xmlSet().Draw(image, 1, -1, -inside.x() + 200, inside.y() + 200);
    xmlSet().PickAt(QPoint(200, 200));

    rez.RefreshlistF();

    // Only picked records are listed, and no field lines show until one record is clicked.
    EXPECT_EQ(keys(*rez.lstF), (QStringList{"k1", "k2", "x1"}));
    EXPECT_EQ(column(*rez.lstF, 0), (QStringList{"a.in4", "b.in4", "c.xml"}));
    EXPECT_EQ(rez.lstS->topLevelItemCount(), 0);

    rez.RefreshlistS(std::make_shared<LinesRecord>(QStringLiteral("in4")));
    EXPECT_EQ(keys(*rez.lstS), (QStringList{"k0", "k1", "k2", "k3"}));
    EXPECT_EQ(column(*rez.lstS, 0), (QStringList{"BL,", "DS=1", "SR,", ""}));
    // A record of kind "dbf" lists no field lines, unlike the same lines under "in4".
    rez.RefreshlistS(std::make_shared<LinesRecord>(QStringLiteral("dbf")));
    EXPECT_EQ(rez.lstS->topLevelItemCount(), 0);
}

// The main window binds the base: the plan draws the shared sets and a pick shows
// "Выбранные" with the records found there.
TEST_F(BaseManagerTest, ThePlanDrawsTheSharedSetsAndAPickShowsTheRecordsFound)
{
    MDIfrmMain window;
    new MainCommands(window);
    BaseCommands::install();
    BaseCommands::bind(&window);
    in4(QStringLiteral("a.in4"));
    PlanUnderlays& plan = planUnderlays();
    // The plan's layers are the shared sets themselves, compared by address rather than by
    // content.
    ASSERT_EQ(plan.in4Records.get(), static_cast<PlanRecordLayer*>(&in4Set()));
    ASSERT_EQ(plan.xmlRecords.get(), static_cast<PlanRecordLayer*>(&xmlSet()));

    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    plan.in4Records->draw(painter, 1, -1, -231025 + 200, 5460050 + 200);
    painter.end();
    EXPECT_NE(image.pixelColor(200 - 25, 200), QColor(Qt::white));  // the parcel's western side
    plan.lookUp(QPoint(200, 200));

    auto* link = dynamic_cast<RezWindowLink*>(plan.results.get());
    ASSERT_TRUE(link && link->window());
    EXPECT_TRUE(link->window()->isVisible());
    EXPECT_EQ(column(*link->window()->lstF, 0), (QStringList{"a.in4"}));
    // The shared underlays are reset so later tests do not reach the layers and results window
    // bound to this stack window.
    planUnderlays() = PlanUnderlays();
}

}  // namespace
