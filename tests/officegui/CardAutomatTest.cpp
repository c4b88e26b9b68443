/*
 * Tests the hidden "Карточка (автомат)" menu item, the print-interval dialog it opens, and the
 * surname dialog frmSpor. The fixture adds twelve documents to the project, builds the main window
 * and its commands, binds the card-automat commands, and replaces the app's cardAutomat hook with
 * a recorder. Each press of Print is therefore stored as a Run instead of printing. open()
 * triggers the menu item and then looks up the dialog among the window's children. A second test
 * class starts the whole program through Init::Main to check that the item is wired there too.
 */
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <gtest/gtest.h>

#include "app/cProjs.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "office/gui/CardAutomatCommands.h"
#include "office/gui/frmCardAutomat.h"
#include "office/gui/frmSpor.h"
#include "shell/gui/InitMain.h"
#include "support/ModelFixture.h"

namespace {

// The main window with the hidden item "Карточка (автомат)" and a card filler that records
// what it is asked to print.
class CardAutomatTest : public ModelFixture {
protected:
    // One record per hook call: the document positions the dialog expanded from its interval, and
    // whether two-sided printing was checked.
    struct Run {
        std::vector<int> positions;
        bool twoSided;
    };

    void SetUp() override
    {
        ModelFixture::SetUp();
        // Settings are kept in an ini file inside the test's user folder, so nothing the dialog
        // stores reaches the user's own settings.
        app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
        // Twelve documents bound any open-ended interval: "10-" expands to 10, 11 and 12.
        for (int i = 0; i < 12; ++i) project->colDocuments.Add();
        window = std::make_unique<MDIfrmMain>();
        commands = new MainCommands(*window);
        CardAutomatCommands::bind(window.get());
        // The recorder captures this fixture, so it must not outlive the test, and TearDown
        // destroys the window first.
        app().hooks.cardAutomat = [this](const std::vector<int>& positions, bool twoSided) {
            runs.push_back({positions, twoSided});
        };
    }
    void TearDown() override
    {
        // The window and its dialog are destroyed while the base fixture's state still exists.
        window.reset();
        ModelFixture::TearDown();
    }
    QAction* menuItem() const { return commands->commands().action("mnuEditCardAuto"); }
    frmCardAutomat* open()
    {
        menuItem()->trigger();
        // findChild returns null when the item did not create a dialog under the window.
        return window->findChild<frmCardAutomat*>();
    }

    std::unique_ptr<MDIfrmMain> window;
    MainCommands* commands = nullptr;
    std::vector<Run> runs;
};

TEST_F(CardAutomatTest, TheHiddenItemOpensTheDialogModalOverTheWindow)
{
    EXPECT_FALSE(menuItem()->isVisible());
    EXPECT_TRUE(commands->commands().hasHandler("mnuEditCardAuto"));
    frmCardAutomat* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Печать карточек"));
    EXPECT_EQ(dialog->chkDoubleSide->text(), QStringLiteral("печать с двух сторон"));
    EXPECT_TRUE(dialog->cmdRunAutomat->isDefault());
    EXPECT_TRUE(dialog->txtInterval->font().bold());
    // Neither minimize nor maximize buttons are allowed on the dialog.
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(CardAutomatTest, PrintHandsTheExpandedIntervalToTheCardFillerAndStaysOpen)
{
    frmCardAutomat* dialog = open();
    dialog->txtInterval->setText(QStringLiteral("1, 3-5, 10-"));
    dialog->cmdRunAutomat->click();
    dialog->txtInterval->setText(QStringLiteral("2-2"));
    dialog->chkDoubleSide->setChecked(true);
    dialog->cmdRunAutomat->click();
    ASSERT_EQ(runs.size(), 2u);
    // "1, 3-5, 10-" becomes 1, then 3 to 5, then 10 up to the twelfth document.
    EXPECT_EQ(runs[0].positions, (std::vector<int>{1, 3, 4, 5, 10, 11, 12}));
    EXPECT_FALSE(runs[0].twoSided);
    EXPECT_EQ(runs[1].positions, std::vector<int>{2});
    EXPECT_TRUE(runs[1].twoSided);
    EXPECT_TRUE(dialog->isVisible());

    // Blanks print nothing; a list with nothing in it goes on, for the filler to report.
    dialog->txtInterval->setText(QStringLiteral("   "));
    dialog->cmdRunAutomat->click();
    EXPECT_EQ(runs.size(), 2u);
    dialog->txtInterval->setText(QStringLiteral("4-2"));
    dialog->cmdRunAutomat->click();
    ASSERT_EQ(runs.size(), 3u);
    // A reversed range such as "4-2" yields no positions but still reaches the hook.
    EXPECT_TRUE(runs[2].positions.empty());
}

TEST_F(CardAutomatTest, CancelHidesAndTheNextOpeningShowsTheSameInterval)
{
    frmCardAutomat* dialog = open();
    dialog->txtInterval->setText(QStringLiteral("2-"));
    dialog->chkDoubleSide->setChecked(true);
    dialog->cmdCancel->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(runs.empty());

    frmCardAutomat* again = open();
    // Cancel only hides the dialog, so the next opening returns the same instance with its
    // interval and checkbox as they were left.
    EXPECT_EQ(again, dialog);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->txtInterval->text(), QStringLiteral("2-"));
    EXPECT_TRUE(again->chkDoubleSide->isChecked());
}

TEST_F(CardAutomatTest, WithoutACardFillerPrintDoesNothing)
{
    // With no hook set, Print must neither call anything nor show a prompt.
    app().hooks.cardAutomat = nullptr;
    frmCardAutomat* dialog = open();
    dialog->txtInterval->setText(QStringLiteral("1"));
    dialog->cmdRunAutomat->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(prompts.shown().empty());
}

// The program as started: the item stays hidden and opens the dialog over the main window.
class CardAutomatProgramTest : public FreshApp {};

TEST_F(CardAutomatProgramTest, TheStartedProgramWiresTheHiddenItem)
{
    app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
    std::unique_ptr<MDIfrmMain> main = Init::Main({"sartol"});
    app().settings.autoUpdate = false;
    QAction* item = main->findChild<MainCommands*>()->commands().action("mnuEditCardAuto");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isVisible());
    EXPECT_TRUE(app().hooks.cardAutomat);
    item->trigger();
    const frmCardAutomat* dialog = main->findChild<frmCardAutomat*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The window is destroyed first, then the app's project list and current project are cleared
    // so the next test starts without them.
    main.reset();
    app().colProjs.reset();
    app().curProj.reset();
}

// The surname dialog offers the last declension and takes nothing over.
TEST_F(CardAutomatTest, TheSurnameDialogShowsTheDeclinedFormsAndCloses)
{
    app().fioFam = QStringLiteral("Шевченку");
    app().fioFam2 = QStringLiteral("Шевченкові");
    // A QPointer is used so the test can observe the dialog deleting itself.
    QPointer<frmSpor> dialog = new frmSpor(QStringLiteral("Шевченко Тарас Григорович"), window.get());
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Укажите правильный вариант"));
    EXPECT_EQ(dialog->lblNameSpor->text(), QStringLiteral("Шевченко Тарас Григорович"));
    EXPECT_TRUE(dialog->lblNameSpor->font().bold());
    EXPECT_EQ(dialog->lblSpor->text(), QStringLiteral("Дательный падеж (кому?)"));
    EXPECT_EQ(dialog->txt1->text(), QStringLiteral("Шевченку"));
    EXPECT_EQ(dialog->txt2->text(), QStringLiteral("Шевченкові"));
    EXPECT_FALSE(dialog->txt2->isVisible());
    EXPECT_FALSE(dialog->cmd2->isVisible());
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);

    dialog->txt1->setText(QStringLiteral("Шевченкові"));
    dialog->cmd1->click();
    // Processing deferred deletions lets the deletion requested by cmd1 take effect, which sets
    // the QPointer to null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog, nullptr);
    // The edited text is not copied back: fioFam keeps its earlier value.
    EXPECT_EQ(app().fioFam, QStringLiteral("Шевченку"));
}

}  // namespace
