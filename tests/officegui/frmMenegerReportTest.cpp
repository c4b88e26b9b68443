#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/AppState.h"
#include "office/gui/frmMenegerReport.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "support/FreshApp.h"

namespace {

class frmMenegerReportTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Ukraine));
        app().hooks.makeGAkt = [this] { outputs << "state act"; };
        app().hooks.makeKatalog = [this] {
            outputs << "catalogue";
            return true;
        };
    }
    void TearDown() override
    {
        delete dialog.data();
        QLocale::setDefault(m_locale);
        FreshApp::TearDown();
    }

    frmMenegerReport& open(frmMenegerReport::Tab tab = frmMenegerReport::PlanTab)
    {
        dialog = frmMenegerReport::showOn(tab, nullptr);
        return *dialog;
    }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Closing deletes the dialog once events are processed.
    bool closed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }
    void noCad()
    {
        app().cadHost().setNewDocumentsAllowed(false);
    }

    QPointer<frmMenegerReport> dialog;
    QStringList outputs;

private:
    QLocale m_locale;
};

TEST_F(frmMenegerReportTest, ControlsShowTheSettingsAndLoadingSetsTheHiddenOnes)
{
    Settings& s = app().settings;
    s.HeightText = 2.5f;
    s.HeightSquare = 2.2f;
    s.RadiusA = 0.75;
    s.HeightSmeg = 1234.5;
    s.flagUgod = true;
    s.flagScaleAuto = false;
    s.flagTablKoord = false;
    s.flagTablCoord_Lenght = true;
    s.Sostavil = "  Іваненко І.І. ";
    s.flagProveril = true;
    s.autoDate = false;
    s.optAdrUch = false;
    app().numStrokExcel = 17;

    frmMenegerReport& form = open();
    EXPECT_EQ(form.windowTitle(), "Менеджер формирования каталогов");
    EXPECT_EQ(form.SSTab1->tabText(0), "План");
    EXPECT_EQ(form.SSTab1->tabText(1), "Каталоги");
    EXPECT_EQ(form.SSTab1->currentIndex(), 0);
    EXPECT_FALSE(form.isModal());
    const std::pair<QLineEdit*, QString> sizes[] = {
        {form.txtSizeText, "2,5"}, {form.txtSizeProm, "2"},       {form.txtSizeSquare, "2,2"},
        {form.txtSizeSmeg, "1234,5"}, {form.txtHeightPoints, "1,8"}, {form.txtRadiusA, "0,75"},
        {form.txtDotr, "5"},
    };
    for (const auto& [box, text] : sizes) EXPECT_EQ(box->text(), text) << box->objectName().toStdString();
    EXPECT_TRUE(form.chkUgod->isChecked());
    EXPECT_FALSE(form.ChkScaleAuto->isChecked());
    EXPECT_TRUE(form.chkSnapShablon->isChecked());
    EXPECT_TRUE(form.chkProveril->isChecked());
    EXPECT_FALSE(form.chkSostavil->isChecked());
    EXPECT_EQ(form.txtSostavil->text(), "Іваненко І.І.");
    EXPECT_EQ(form.txtNumStrok->text(), "17");
    EXPECT_EQ(form.chkNumPointsVnutr->toolTip(), "Нумеровать поворотные точки внутренних контуров");
    EXPECT_EQ(form.chkSmegAsOF->toolTip(), "Проставлять смежников согласно обменному файлу");
    EXPECT_FALSE(form.fraTablCoord->isEnabled());
    EXPECT_FALSE(form.chkTablCoord_Lenght->isEnabled());
    EXPECT_TRUE(form.chkTablCoord_Lenght->isChecked());
    EXPECT_FALSE(form.fraCard->isVisibleTo(&form));
    EXPECT_FALSE(form.fraGAkt->isVisibleTo(&form));
    EXPECT_TRUE(form.chkAutoDate->isChecked());
    EXPECT_FALSE(form.optAdr1->isChecked());
    EXPECT_FALSE(form.optAdr2->isChecked());
    EXPECT_TRUE(s.autoDate);
    EXPECT_TRUE(s.optAdrUch);
}

TEST_F(frmMenegerReportTest, DefaultsThenCancelChangeNoSetting)
{
    app().settings.HeightSquare = 4.0f;
    app().settings.Dotr = 7.0f;
    const Settings before = app().settings;
    frmMenegerReport& form = open();
    click(form.cmdDef);
    EXPECT_EQ(form.txtSizeSquare->text(), "2,2");
    EXPECT_EQ(form.txtHeightPoints->text(), "1,8");
    EXPECT_EQ(form.txtRadiusA->text(), "0,5");
    EXPECT_EQ(form.txtDotr->text(), "5");
    click(form.cmdCancel);
    EXPECT_TRUE(closed());
    EXPECT_EQ(app().settings.HeightSquare, before.HeightSquare);
    EXPECT_EQ(app().settings.Dotr, before.Dotr);
    EXPECT_TRUE(outputs.isEmpty());
}

// Both decimal separators are read; every check box is stored, the last option too.
TEST_F(frmMenegerReportTest, FormingStoresEveryControlBeforeTheOutput)
{
    app().hooks.makeGAkt = nullptr;
    frmMenegerReport& form = open();
    form.txtSizeText->setText("2.4");
    form.txtSizeSmeg->setText(" 3,5 ");
    form.chkPorNomInNamePnt->setChecked(false);
    form.chkSklFio->setChecked(false);
    form.chkUgodToExcel->setChecked(true);
    form.txtProveril->setText("  Петренко П.П.  ");
    form.txtNumStrok->setText("40");
    click(form.cmdOK);
    const Settings& s = app().settings;
    EXPECT_EQ(s.HeightText, 2.4f);
    EXPECT_EQ(s.HeightSmeg, 3.5);
    EXPECT_FALSE(s.PorNomInNamePnt);
    EXPECT_FALSE(s.flagSklFio);
    EXPECT_TRUE(s.flagUgodToExcel);
    EXPECT_EQ(s.Proveril, "Петренко П.П.");
    EXPECT_EQ(app().numStrokExcel, 40);
    // No state act yet: the settings are in force and the dialog stays.
    EXPECT_FALSE(closed());
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(frmMenegerReportTest, TheCoordinateTableFrameGreysOutAndKeepsItsTick)
{
    app().settings.flagTablKoord = true;
    app().settings.flagTablCoord_Lenght = true;
    app().hooks.makeGAkt = nullptr;
    frmMenegerReport& form = open();
    EXPECT_TRUE(form.fraTablCoord->isEnabled());
    click(form.chkTablCoord);
    EXPECT_FALSE(form.fraTablCoord->isEnabled());
    EXPECT_FALSE(form.chkTablCoord_Lenght->isEnabled());
    EXPECT_TRUE(form.chkTablCoord_Lenght->isChecked());
    click(form.cmdOK);
    EXPECT_FALSE(app().settings.flagTablKoord);
    EXPECT_TRUE(app().settings.flagTablCoord_Lenght);
}

TEST_F(frmMenegerReportTest, TheRowFieldIsAWholeNumberFromZeroTo32767OrZero)
{
    const std::pair<const char*, int> cases[] = {{" 7 ", 7}, {"32767", 32767}, {"32768", 0}, {"-1", 0},
                                                 {"12,5", 0}, {"", 0}, {"двадцать", 0}};
    app().hooks.makeKatalog = nullptr;
    frmMenegerReport& form = open(frmMenegerReport::KatalogTab);
    for (const auto& [text, row] : cases) {
        app().numStrokExcel = 99;
        form.txtNumStrok->setText(text);
        click(form.cmdOK);
        EXPECT_EQ(app().numStrokExcel, row) << text;
    }
}

TEST_F(frmMenegerReportTest, ASizeThatIsNoNumberStoresNothing)
{
    frmMenegerReport& form = open(frmMenegerReport::KatalogTab);
    form.txtSizeProm->setText("два");
    form.chkUgod->setChecked(true);
    form.txtNumStrok->setText("5");
    click(form.cmdOK);
    EXPECT_EQ(prompts.texts(), QStringList{"Размер \"Промеры\" должен быть числом больше нуля"});
    EXPECT_EQ(form.SSTab1->currentIndex(), 0);
    EXPECT_FALSE(app().settings.flagUgod);
    EXPECT_EQ(app().numStrokExcel, 0);
    EXPECT_TRUE(outputs.isEmpty());
    EXPECT_FALSE(closed());
}

TEST_F(frmMenegerReportTest, TheCatalogueTabNeverTouchesTheCad)
{
    auto drawing = CadDocument::create("Шаблон.dxf");
    app().cadHost().adopt(drawing);
    frmMenegerReport& form = open(frmMenegerReport::KatalogTab);
    click(form.cmdOK);
    EXPECT_EQ(outputs, QStringList{"catalogue"});
    EXPECT_TRUE(app().cad.acadDoc.isNothing());
    EXPECT_EQ(drawing->SelectionSets().Count(), 0);
    EXPECT_TRUE(closed());
}

TEST_F(frmMenegerReportTest, ThePlanTabStartsTheStateActInTheAttachedCad)
{
    app().cadHost().adopt(CadDocument::create("Шаблон.dxf"));
    frmMenegerReport& form = open();
    click(form.cmdOK);
    EXPECT_EQ(outputs, QStringList{"state act"});
    EXPECT_TRUE(app().cad.flagAcadReady);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(prompts.shown().empty());
}

// With nanoCAD not allowed the AutoCAD attach tells its own failure first.
TEST_F(frmMenegerReportTest, WithoutACadTheDialogStaysAndTheSizesAreInForce)
{
    const struct {
        bool nanoAllowed;
        QStringList messages;
    } cases[] = {
        {true, {"AutoCad или nanoCad не найден"}},
        {false, {"Ошибка инициализации AutoCad", "AutoCad или nanoCad не найден"}},
    };
    noCad();
    for (const auto& c : cases) {
        prompts.clear();
        app().settings.flagNanoCad = c.nanoAllowed;
        frmMenegerReport& form = open();
        form.txtSizeText->setText("3,25");
        click(form.cmdOK);
        EXPECT_EQ(prompts.texts(), c.messages);
        EXPECT_EQ(app().settings.HeightText, 3.25f);
        EXPECT_TRUE(outputs.isEmpty());
        EXPECT_FALSE(closed());
        EXPECT_TRUE(form.cmdOK->isEnabled());
        EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(frmMenegerReportTest, WithoutExcelBothMessagesAndTheDialogStays)
{
    app().hooks.makeKatalog = [this] {
        app().prompts().message("Excel не найден", "Сартол");
        return false;
    };
    frmMenegerReport& form = open(frmMenegerReport::KatalogTab);
    click(form.cmdOK);
    EXPECT_EQ(prompts.texts(), (QStringList{"Excel не найден", "MS Excel не найден"}));
    EXPECT_FALSE(closed());
}

// The catalogue moves the row past its block; the next opening offers that row.
TEST_F(frmMenegerReportTest, TheRowFieldShowsTheRowTheCatalogueLeft)
{
    app().hooks.makeKatalog = [] {
        app().numStrokExcel = qint16(app().numStrokExcel + 2 * 4 + 11);
        return true;
    };
    open(frmMenegerReport::KatalogTab).txtNumStrok->setText("12");
    click(dialog->cmdOK);
    ASSERT_TRUE(closed());
    EXPECT_EQ(open(frmMenegerReport::KatalogTab).txtNumStrok->text(), "31");
}

// An open dialog is shown again on the tab asked for, with what the user typed.
TEST_F(frmMenegerReportTest, ShowingAgainReusesTheOpenDialog)
{
    QWidget owner;
    frmMenegerReport* first = frmMenegerReport::showOn(frmMenegerReport::PlanTab, &owner);
    first->txtSizeText->setText("9");
    frmMenegerReport* again = frmMenegerReport::showOn(frmMenegerReport::KatalogTab, &owner);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->SSTab1->currentIndex(), 1);
    EXPECT_EQ(again->txtSizeText->text(), "9");
    EXPECT_TRUE(again->isVisible());
}

}  // namespace
