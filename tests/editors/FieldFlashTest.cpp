#include <QFrame>
#include <QTabBar>
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "editors/SemFieldTable.h"
#include "editors/gui/SemPages.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

// An adjacent parcel shown in its editor; the flash timer is driven by the test.
class FieldFlashTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        adjacent = addAdjacent(QStringLiteral("Сусід"));
        start();
        click(adjacent->Smj_ID);
    }

    static QColor colourOf(const QWidget* control) { return control->palette().color(QPalette::Base); }

    std::shared_ptr<mSmejnik> adjacent;
};

// Ticks 1 to 10 blink white and red, tick 11 gives the control its own colour back; a
// jump is refused from the first tick to the last.
TEST_F(FieldFlashTest, TheFieldBlinksTenTimesAndGetsItsColourBack)
{
    QLineEdit* name = box(0);
    QPalette own = name->palette();
    own.setColor(QPalette::Base, QColor(255, 255, 200));
    name->setPalette(own);

    panel->GoToSemField(3, QStringLiteral("Смежник"));
    SemForm* form = smejnik();
    EXPECT_EQ(form->FlashControl.data(), name);
    EXPECT_EQ(app().curSemForm.data(), form);
    EXPECT_TRUE(form->tmrFlash().isActive());
    EXPECT_EQ(form->tmrFlash().interval(), 100);

    for (int tick = 1; tick <= 10; ++tick) {
        form->flashTick();
        EXPECT_EQ(colourOf(name), tick % 2 ? kWhite : kRed) << tick;
        EXPECT_TRUE(app().flagFlashing);
        if (tick == 1) {
            panel->GoToSemField(1, QStringLiteral("Смежник"));
            EXPECT_EQ(form->FlashControl.data(), name) << "no new flash while one runs";
        }
    }
    form->flashTick();
    EXPECT_EQ(colourOf(name), QColor(255, 255, 200));
    EXPECT_FALSE(app().flagFlashing);
    EXPECT_FALSE(form->tmrFlash().isActive());

    panel->GoToSemField(18, QStringLiteral("Смежник"));
    EXPECT_EQ(form->FlashControl.data(), passportDate()) << "a flash after the last one";
}

TEST_F(FieldFlashTest, AKindOrNumberWithoutAControlFlashesNothing)
{
    const struct {
        const char* kind;
        int number;
    } cases[] = {
        {"Смежник", 0},  {"Смежник", 20},   {"Сусід", 1},
        {"Участок", 99},  // a parcel field no control shows
        {"Квартал", 999},
    };
    SemForm* form = smejnik();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + std::to_string(c.number));
        app().curSemForm = form;
        panel->GoToSemField(c.number, QString::fromUtf8(c.kind));
        EXPECT_EQ(app().curSemForm.data(), form);
        EXPECT_EQ(form->FlashControl.data(), nullptr);
        EXPECT_FALSE(form->tmrFlash().isActive());
    }
}

// The table leads each finding to its form and control, the parcel's region and district
// to the quarter editor.
TEST_F(FieldFlashTest, TheTableNamesTheFormAndControlOfAFinding)
{
    const struct {
        const char* kind;
        int number;
        const char* form;
        const char* control;
    } cases[] = {
        {"Участок", 101, "frmKvartal", "KOATUU_Oblast"}, {"Участок", 104, "frmZemDil", "AD2TNazProezd(1)"},
        {"Документ", 10, "frmTehDoc", "GA1CDocKod"},     {"Документ", 39, "frmTehDoc", "GA1CDocKod"},
        {"Оренда", 97, "frmUgodie", "mskLease(14)"},     {"Владелец", 70, "frmZemVla", "cboGranteePassportIssuanceAuthority"},
        {"Квартал", 44, "frmKvartal", "txtExec(17)"},    {"Смежник", 19, "frmSmejnik", "jTSmejnik(5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + std::to_string(c.number));
        const auto field = SemFieldTable::find(QString::fromUtf8(c.kind), c.number);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->form, QString::fromUtf8(c.form));
        EXPECT_EQ(field->control, QString::fromUtf8(c.control));
    }
    EXPECT_FALSE(SemFieldTable::find(QStringLiteral("Владелец"), 9));
}

// An editor with pages brings the page of the flashed control to the front and selects
// its tab; a page without a tab still comes to the front.
TEST_F(FieldFlashTest, ThePageOfTheFlashedControlComesToTheFront)
{
    SemForm form(QStringLiteral("frmPages"), QStringLiteral("Сторінки"));
    auto* pages = new SemPages(QStringLiteral("TabPages"), QStringLiteral("framePage"), &form);
    pages->addPage(1, QStringLiteral("Перша"));
    QFrame* second = pages->addPage(2, QStringLiteral("Друга"));
    QFrame* untabbed = pages->addPage(10);
    auto* inner = new QFrame(second);
    auto* deep = new QLineEdit(inner);
    auto* hidden = new QLineEdit(untabbed);
    EXPECT_EQ(second->objectName(), QStringLiteral("framePage(2)"));
    EXPECT_EQ(pages->pageInFront(), 1);

    form.FlashControl = deep;
    form.ActivateFlashControl();
    EXPECT_EQ(pages->pageInFront(), 2);
    EXPECT_EQ(pages->tabs()->currentIndex(), 1);

    form.FlashControl = hidden;
    form.ActivateFlashControl();
    EXPECT_EQ(pages->pageInFront(), 10);
    EXPECT_EQ(pages->tabs()->currentIndex(), 1) << "no tab for the page";
}

}  // namespace
