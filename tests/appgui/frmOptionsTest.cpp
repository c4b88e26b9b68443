/*
 * Tests for the options dialog frmOptions on a fresh application. Each test sets app().settings,
 * builds a dialog, changes its controls, then confirms with cmdOK_Click or cancels with Escape and
 * compares the settings afterwards. The fixture swaps the application's base-path check for a hook
 * that counts its calls and passes only paths ending in ".mdb", so tests can see when the dialog
 * checks the base and what it concludes. File pickers are answered through the scripted prompts.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/gui/frmOptions.h"
#include "support/FreshApp.h"

namespace {
class frmOptionsTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        // Set after FreshApp::SetUp so it replaces whatever that setup installs. It reads PathBase
        // at call time, so "/base/main.mdb" passes and "/data/other.db" fails.
        app().hooks.checkPathBase = [this] {
            ++baseChecks;
            return app().settings.PathBase.endsWith(QLatin1String(".mdb"));
        };
    }
    void clickLabel(QLabel* label) { QTest::mouseClick(label, Qt::LeftButton); }
    // Counts hook calls. A test zeroes it after building the dialog when only later checks should
    // count.
    int baseChecks = 0;
};
}  // namespace

TEST_F(frmOptionsTest, OpensOnTheXmlTabWithTheProgramVersion)
{
    frmOptions dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Опции"));
    // The dialog has six tabs and must open on the one titled "XML", whatever tab was used last.
    EXPECT_EQ(dialog.tabs->count(), 6);
    EXPECT_EQ(dialog.tabs->tabText(dialog.tabs->currentIndex()), QStringLiteral("XML"));
    EXPECT_EQ(dialog.optPO_Sartol->text(), QStringLiteral("Сартол (вер.: 1.2.3)"));
}

TEST_F(frmOptionsTest, ConfirmingUnchangedControlsNormalisesAsLoaded)
{
    struct Case {
        const char* name;
        std::function<void(Settings&)> before;
        std::function<void(const Settings&)> check;
    };
    // The first two cases show the mapping for purpose and use: 0 is rewritten (purpose to 3, use
    // to 1), while values no option stands for, such as 7 and -2, pass through unchanged.
    const Case cases[] = {
        {"purpose 0 becomes 3, use 0 becomes 1",
         [](Settings& s) { s.Purpose_Value = 0; s.Use_Value = 0; },
         [](const Settings& s) { EXPECT_EQ(s.Purpose_Value, 3); EXPECT_EQ(s.Use_Value, 1); }},
        {"values without an option are kept",
         [](Settings& s) { s.Purpose_Value = 7; s.Use_Value = -2; },
         [](const Settings& s) { EXPECT_EQ(s.Purpose_Value, 7); EXPECT_EQ(s.Use_Value, -2); }},
        {"empty rounding texts of a first start",
         [](Settings& s) { s.okrSquare.clear(); s.okrCoord.clear(); },
         [](const Settings& s) { EXPECT_EQ(s.okrSquare, "0.0000"); EXPECT_EQ(s.okrCoord, "0.000"); }},
        {"chosen rounding kept",
         [](Settings& s) { s.okrSquare = "0.00"; s.okrCoord = "0.00"; },
         [](const Settings& s) { EXPECT_EQ(s.okrSquare, "0.00"); EXPECT_EQ(s.okrCoord, "0.00"); }},
        {"tolerance shown with one decimal",
         [](Settings& s) { s.Chuvstvit = 0.26; },
         [](const Settings& s) { EXPECT_DOUBLE_EQ(s.Chuvstvit, 0.3); }},
        {"alternative software name keeps its version",
         [](Settings& s) { s.PO_Sartol = false; s.numVer_GIS = "6.2"; },
         [](const Settings& s) { EXPECT_FALSE(s.PO_Sartol); EXPECT_EQ(s.numVer_GIS, "6.2"); }},
        {"own software name leaves the version alone",
         [](Settings& s) { s.PO_Sartol = true; s.numVer_GIS = "6.2"; },
         [](const Settings& s) { EXPECT_TRUE(s.PO_Sartol); EXPECT_EQ(s.numVer_GIS, "6.2"); }},
    };
    for (const Case& c : cases) {
        // Restore defaults before each case so values one case confirmed cannot leak into the
        // next.
        app().settings = Settings{};
        c.before(app().settings);
        frmOptions dialog;
        dialog.cmdOK_Click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.name;
        // The trace covers only the check that follows; the result line names the case through its
        // stream instead.
        SCOPED_TRACE(c.name);
        c.check(app().settings);
    }
}

TEST_F(frmOptionsTest, ConfirmingCopiesTheEditedControls)
{
    app().settings.PO_Sartol = true;
    app().settings.numVer_GIS = "6.1.8.7";
    frmOptions dialog;
    dialog.chkSaveForms->setChecked(true);
    dialog.chkAutoUpdate->setChecked(false);
    dialog.optOkr[1]->setChecked(true);
    dialog.txtChuvstv->setText("2,5");
    dialog.txtSumj->setText("4.7");
    dialog.optPO_GIS->setChecked(true);  // with an empty version box
    dialog.optPurpose->button(2)->setChecked(true);
    dialog.optUse->button(3)->setChecked(true);
    dialog.chkSectionSave->setChecked(true);
    dialog.txtUnSmeg->setText("  невідомо  ");
    dialog.cmdOK_Click();

    const Settings& s = app().settings;
    EXPECT_TRUE(s.flagSaveForms);
    EXPECT_FALSE(s.autoUpdate);
    EXPECT_EQ(s.okrSquare, "0.000");
    EXPECT_DOUBLE_EQ(s.Chuvstvit, 2.5);
    EXPECT_EQ(s.maxSumj, 4);
    EXPECT_FALSE(s.PO_Sartol);
    EXPECT_EQ(s.numVer_GIS, "");
    EXPECT_EQ(s.Purpose_Value, 2);
    EXPECT_EQ(s.Use_Value, 3);
    EXPECT_TRUE(s.SectionSave);
    EXPECT_EQ(app().UnSmeg, QStringLiteral("невідомо"));
}

TEST_F(frmOptionsTest, NumberBoxesThatHoldNoUsableNumberKeepTheSetting)
{
    // "70000" and "-40000" are refused just like "" and "abc", so out-of-range numbers count as
    // unusable too.
    for (const char* text : {"", "abc", "70000", "-40000"}) {
        app().settings.maxSumj = 5;
        app().settings.Chuvstvit = 3;
        frmOptions dialog;
        dialog.txtSumj->setText(QString::fromUtf8(text));
        // The tolerance box gets no text for the first case and "x" for the others, so it is
        // tested only with empty and non-numeric input.
        dialog.txtChuvstv->setText(QString::fromUtf8(text).isEmpty() ? QString() : "x");
        dialog.cmdOK_Click();
        EXPECT_EQ(app().settings.maxSumj, 5) << text;
        EXPECT_DOUBLE_EQ(app().settings.Chuvstvit, 3) << text;
    }
}

// Escape rejects the dialog, so fields copied on OK keep their earlier values, and UnSmeg stays
// empty. Land-use entries and the base path take effect while typing, so DefUgod[2] and PathBase
// keep the typed values after the cancel, and flagBaseExists stays true for the ".mdb" path.
TEST_F(frmOptionsTest, CancelLeavesTheSettingsButKeepsWhatActsWhileTyping)
{
    app().settings.DefUgod = {"1,2:Рілля", "", "", "", ""};
    app().settings.PathBase = "/base/main.mdb";
    const Settings before = app().settings;
    frmOptions dialog;
    dialog.chkSaveForms->toggle();
    dialog.optOkr[0]->setChecked(true);
    dialog.txtSumj->setText("9");
    dialog.optPurpose->button(1)->setChecked(true);
    dialog.txtUnSmeg->setText("x");
    // Selects the third land-use entry, so the text typed next lands in DefUgod[2] while
    // DefUgod[0] keeps "1,2:Рілля".
    clickLabel(dialog.lblArea[2]);
    dialog.txtDefUgod->setText("5:Сади");
    dialog.txtPathBase->setText("/other/base.mdb");
    QTest::keyClick(&dialog, Qt::Key_Escape);

    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    const Settings& s = app().settings;
    EXPECT_EQ(s.flagSaveForms, before.flagSaveForms);
    EXPECT_EQ(s.okrSquare, before.okrSquare);
    EXPECT_EQ(s.maxSumj, before.maxSumj);
    EXPECT_EQ(s.Purpose_Value, before.Purpose_Value);
    EXPECT_EQ(app().UnSmeg, QString());
    EXPECT_EQ(s.DefUgod[0], "1,2:Рілля");
    EXPECT_EQ(s.DefUgod[2], QStringLiteral("5:Сади"));
    EXPECT_EQ(s.PathBase, "/other/base.mdb");
    EXPECT_TRUE(app().flagBaseExists);
}

// Clicking a label loads its entry into the one shared box and moves the bold mark to that label.
// Typing then writes straight into that DefUgod slot with no confirmation.
TEST_F(frmOptionsTest, LandUseLabelsChooseTheEntryTheBoxEdits)
{
    app().settings.DefUgod = {"a", "b", "c", "d", "e"};
    frmOptions dialog;
    EXPECT_EQ(dialog.txtDefUgod->text(), "a");
    EXPECT_TRUE(dialog.lblArea[0]->font().bold());
    clickLabel(dialog.lblArea[4]);
    EXPECT_EQ(dialog.txtDefUgod->text(), "e");
    EXPECT_FALSE(dialog.lblArea[0]->font().bold());
    EXPECT_TRUE(dialog.lblArea[4]->font().bold());
    dialog.txtDefUgod->setText("e2");
    EXPECT_EQ(app().settings.DefUgod, (std::array<QString, 5>{"a", "b", "c", "d", "e2"}));
}

// A cancelled picker keeps the path but still runs the check once. The picker is titled "Укажите
// имя файла базы" and starts at the current path. A chosen file sets both the setting and the box,
// and "/data/other.db" fails the hook, so flagBaseExists turns false.
TEST_F(frmOptionsTest, BaseFilePickerSetsThePathOrLeavesItAndChecksTheBase)
{
    app().settings.PathBase = "/base/main.mdb";
    frmOptions dialog;
    baseChecks = 0;

    prompts.answerCancel();
    clickLabel(dialog.lblBrowseBase);
    EXPECT_EQ(app().settings.PathBase, "/base/main.mdb");
    EXPECT_EQ(baseChecks, 1);
    EXPECT_EQ(prompts.shown().back().title, QStringLiteral("Укажите имя файла базы"));
    EXPECT_EQ(prompts.shown().back().file.initialFolder, "/base/main.mdb");

    prompts.answerFile("/data/other.db");
    clickLabel(dialog.lblBrowseBase);
    EXPECT_EQ(app().settings.PathBase, "/data/other.db");
    EXPECT_EQ(dialog.txtPathBase->text(), "/data/other.db");
    EXPECT_FALSE(app().flagBaseExists);
}

// The association writes its desktop entry under the first folder given (data/applications). The
// click must not close the dialog.
TEST_F(frmOptionsTest, AssociationWritesTheUsersFilesAndKeepsTheDialogOpen)
{
    frmOptions dialog;
    FileAssociation association("/opt/sartol/sartol", {userFolder.filePath("data"), userFolder.filePath("config")});
    association.setRefreshCaches(false);
    dialog.setAssociation(association);
    dialog.show();
    dialog.findChild<QPushButton*>("cmdAssoc")->click();
    EXPECT_TRUE(QFile::exists(userFolder.filePath("data/applications/sartol.desktop")));
    EXPECT_TRUE(dialog.isVisible());
}
