#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "ParcelEditorFixture.h"
#include "editors/gui/SemPages.h"
#include "platform/text/VbNumber.h"
#include "support/EventWait.h"

namespace {

// Two parcels of quarter 012 as siblings in the tree, the first shown in a visible pane.
class ParcelFieldEventsTest : public ParcelEditorFixture {
protected:
    void SetUp() override
    {
        ParcelEditorFixture::SetUp();
        second = addParcel(QStringLiteral("0120035"), kFullInfo);
        showByTypes();
        pane->show();
        pane->activateWindow();
        ASSERT_TRUE(EventWait::untilActive(pane.get()));
        click(parcel->Pol_ID);
    }

    QString caption(const mPolygon& target) { return tree().nodes().find(target.Pol_ID)->text; }
    static void press(QWidget* control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        control->setFocus();
        QTest::keyClick(control, Qt::Key(key), modifiers);
    }

    std::shared_ptr<mPolygon> second;
};

// The parcel part builds the number from the quarter part; emptied, the number read last
// comes back. The selected node is captioned with it as the tree shows numbers.
TEST_F(ParcelFieldEventsTest, TheNumberFollowsTheParcelPartAndCaptionsTheNode)
{
    const struct {
        const char* typed;
        const char* number;
        const char* caption;
    } cases[] = {{"5", "0120005", "120005"}, {"1234", "0121234", "121234"}, {"12a", "01212a", "1212"}, {"", "0120034", "120034"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        part(6)->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(text(QStringLiteral("SCTxtNomerDil"))->text(), QString::fromUtf8(c.number));
        EXPECT_EQ(caption(*parcel), QString::fromUtf8(c.caption));
    }
    part(6)->setText(QStringLiteral("7"));
    tree().SaveSem();
    EXPECT_EQ(parcel->SC_NomUch, QStringLiteral("0120007"));
}

TEST_F(ParcelFieldEventsTest, AGroupSelectionKeepsItsCaptions)
{
    constexpr int kCtrlKey = 17;
    tree().KeyDown(kCtrlKey, mTreManipulate::kCtrl);
    tree().MouseDown(1, mTreManipulate::kCtrl);
    tree().noteSelectedItem(second->Pol_ID);
    tree().tre_NodeClick();
    tree().KeyUp(kCtrlKey, 0);
    ASSERT_FALSE(tree().colSelNodes().isEmpty());
    const QString before = caption(*second);
    text(QStringLiteral("SCTxtNomerDil"))->setText(QStringLiteral("0129999"));
    EXPECT_EQ(caption(*second), before);
}

// Unlocked, a parcel opened from the tree leaves the focus in the parcel part with its
// text selected; locked, the focus stays where the tree put it.
TEST_F(ParcelFieldEventsTest, TheLockDecidesWhereTheFocusGoes)
{
    editor()->findChild<QToolButton*>(QStringLiteral("imgUnFixCdstr"))->click();
    EXPECT_TRUE(app().flagNumberUnlocked);
    EXPECT_TRUE(editor()->findChild<QToolButton*>(QStringLiteral("imgUnFixCdstr"))->isHidden());
    click(second->Pol_ID);
    EXPECT_EQ(QApplication::focusWidget(), part(6));
    EXPECT_EQ(part(6)->selectedText(), QStringLiteral("0035"));

    editor()->findChild<QToolButton*>(QStringLiteral("imgFixCdstr"))->click();
    EXPECT_FALSE(app().flagNumberUnlocked);
    text(QStringLiteral("AD3TBud"))->setFocus();
    click(parcel->Pol_ID);
    EXPECT_EQ(QApplication::focusWidget(), text(QStringLiteral("AD3TBud")));
}

// Two purpose codes bring their description into an empty box; a double click puts it in
// whatever the box holds.
TEST_F(ParcelFieldEventsTest, PurposeCodesBringTheirDescription)
{
    auto* purpose = combo(QStringLiteral("CVCKodCelIsp"));
    auto* description = text(QStringLiteral("TXTDopOpis"));
    const struct {
        const char* code;
        const char* before;
        const char* after;
    } cases[] = {
        {"1.2", "  ", "Для ведення садівництва"},
        {"1.8", "", "Для будівництва і обслуговування жилого будинку, господарських будівель і споруд "
                    "(присадибна ділянка)"},
        {"1.8", "рілля", "рілля"},
        {"1.1", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        description->setText(QString::fromUtf8(c.before));
        purpose->setCode(QString::fromUtf8(c.code));
        emit purpose->valueChosen(-1);
        EXPECT_EQ(description->text(), QString::fromUtf8(c.after));
    }
    purpose->setCode(QStringLiteral("1.2"));
    QTest::mouseDClick(description, Qt::LeftButton);
    EXPECT_EQ(description->text(), QStringLiteral("Для ведення садівництва"));
}

// The perimeter shows in general form until a catalogue was computed, then as it does.
TEST_F(ParcelFieldEventsTest, RecomputingMeasuresTheShownParcel)
{
    QStringList keys;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {0.0, 100.0}, {100.0, 100.0}, {100.0, 0.0}})
        keys << project->colPoints.Add(x, y)->p_Id;
    parcel->ColMetric = keys;
    auto* symbol = at<QWidget>(QStringLiteral("lblCompSQ2"));
    for (const char* format : {"", "#0.00"}) {
        app().katalog.katFmtDlina = QString::fromUtf8(format);
        QTest::mouseClick(symbol, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(parcel->AS_PlosadUch, 1);
        EXPECT_EQ(text(QStringLiteral("ASTDAreaDil"))->text(), VbNumber::FormatLocale(1, QStringLiteral("0.0000")));
        EXPECT_EQ(text(QStringLiteral("PSTDPerimDil"))->text(), VbNumber::FormatLocale(400, QString::fromUtf8(format)));
    }
    EXPECT_NE(VbNumber::FormatLocale(400, QString()), VbNumber::FormatLocale(400, QStringLiteral("#0.00")));
}

// Down opens the next sibling (Shift or not), and the last one goes nowhere.
TEST_F(ParcelFieldEventsTest, UpAndDownStepThroughTheParcels)
{
    press(text(QStringLiteral("AD3TBud")), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(tree().SelectedItem(), second->Pol_ID);
    EXPECT_EQ(text(QStringLiteral("SCTxtNomerDil"))->text(), QStringLiteral("0120035"));
    press(text(QStringLiteral("AD3TBud")), Qt::Key_Down);
    EXPECT_EQ(tree().SelectedItem(), second->Pol_ID);
    press(text(QStringLiteral("AD3TBud")), Qt::Key_Up);
    EXPECT_EQ(tree().SelectedItem(), parcel->Pol_ID);
}

TEST_F(ParcelFieldEventsTest, EnterMovesAlongTheChain)
{
    const struct {
        const char* from;
        const char* to;
    } cases[] = {
        {"txtCadastr(6)", "AD11TNazvaPunkt"}, {"AD11TNazvaPunkt", "AD2TNazProezd(0)"}, {"AD4TKvartira", "PV1CRejPrava"},
        {"PV1CRejPrava", "CVCKodCelIsp"},     {"MPCOpredUzlKoord", "AD11TNazvaPunkt"}, {"AD2TNazProezd(0)", "AD2TNazProezd(0)"},
        {"PFCKodFormiVL", "PFCKodFormiVL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        press(at<QWidget>(QString::fromUtf8(c.from)), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), at<QWidget>(QString::fromUtf8(c.to)));
    }
}

// A finding on the servitude page brings that page and its tab forward and flashes.
TEST_F(ParcelFieldEventsTest, AFindingOnPageFiveFlashesItsField)
{
    auto* pages = editor()->findChild<SemPages*>();
    panel->GoToSemField(21, QStringLiteral("Участок"));
    QWidget* field = at<QWidget>(QStringLiteral("LM6TINK"));
    EXPECT_EQ(editor()->FlashControl.data(), field);
    EXPECT_EQ(pages->pageInFront(), 5);
    EXPECT_EQ(pages->tabs()->currentIndex(), 4);
    for (int tick = 1; tick <= 11; ++tick) editor()->flashTick();
    EXPECT_FALSE(app().flagFlashing);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

}  // namespace
