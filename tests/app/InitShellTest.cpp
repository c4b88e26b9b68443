/*
 * Tests the Init routines that deal with the user or with windows. AskUser stores the chosen
 * button as a number in app().msgAnswer. SetBusy switches the main window's working controls and
 * calls each registered busy hook. Attaching to a drawing fails when none is open. The file also
 * checks BrowseFolder on cancel, the purpose-section letters that SetDrawingDefaults fills in, and
 * how the adjacent-parcel colours cycle.
 */
#include <gtest/gtest.h>

#include "app/InitDefaults.h"
#include "app/InitShell.h"
#include "app/ServiceDialogs.h"
#include "app/ShellWindow.h"
#include "support/FreshApp.h"

namespace {

using InitShellTest = FreshApp;

TEST_F(InitShellTest, AskUserKeepsTheAnswer)
{
    // Mode 1 offers Yes, No and Cancel, mode 2 only Yes and No; the answers are stored as 6, 7 and
    // 2 respectively.
    const struct {
        int mode;
        Prompts::Answer answer;
        qint16 code;
    } cases[] = {{1, Prompts::Answer::Yes, 6}, {1, Prompts::Answer::No, 7}, {1, Prompts::Answer::Cancel, 2},
                 {2, Prompts::Answer::Yes, 6}, {2, Prompts::Answer::No, 7}};
    for (const auto& c : cases) {
        prompts.answer(c.answer);
        Init::AskUser("Сохранить изменения ?", c.mode);
        EXPECT_EQ(app().msgAnswer, c.code);
        EXPECT_EQ(prompts.shown().back().title, "Сартол");
    }
    EXPECT_EQ(prompts.shown()[0].kind, ScriptedPrompts::Kind::YesNoCancel);
    EXPECT_EQ(prompts.shown()[3].kind, ScriptedPrompts::Kind::YesNo);
}

TEST_F(InitShellTest, AskUserWithAnotherModeShowsNothing)
{
    // msgAnswer is preset so the test can see that an unknown mode leaves it untouched.
    app().msgAnswer = 7;
    Init::AskUser("?", 3);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(app().msgAnswer, 7);
}

TEST_F(InitShellTest, BusyStateReachesTheMainWindowAndTheOtherWindows)
{
    // A minimal window records each enable call so their order can be compared.
    struct Window : ShellWindow {
        void statusUpdate() override {}
        void setWorkingControlsEnabled(bool enabled) override { calls.push_back(enabled); }
        std::vector<bool> calls;
    } window;
    app().mainWindow = &window;
    std::vector<bool> plan;
    app().hooks.busyWindows.push_back([&](bool busy) { plan.push_back(busy); });
    Init::SetBusy(true);
    Init::SetBusy(false);
    // Going busy disables the window's controls, so its calls are the inverse of the hook's, which
    // receives the busy flag itself.
    EXPECT_EQ(window.calls, (std::vector<bool>{false, true}));
    EXPECT_EQ(plan, (std::vector<bool>{true, false}));
    // Cleared before the local window goes out of scope, so app() keeps no dangling pointer.
    app().mainWindow = nullptr;
}

TEST_F(InitShellTest, WithoutAnOpenDrawingNothingAttaches)
{
    // With flagNanoCad set the failure is silent; with it cleared, one error prompt is shown.
    app().settings.flagNanoCad = true;
    EXPECT_FALSE(Init::StartAutoCad());
    EXPECT_TRUE(prompts.shown().empty());
    app().settings.flagNanoCad = false;
    EXPECT_FALSE(Init::StartAutoCad());
    ASSERT_EQ(prompts.texts(), QStringList{"Ошибка инициализации AutoCad"});
}

TEST_F(InitShellTest, BrowseFolderGivesTheChosenFolderOrNothing)
{
    // A cancelled folder dialog yields an empty string, and the text passed in becomes the
    // dialog's title.
    prompts.answerCancel();
    EXPECT_EQ(mdlApiFunction::BrowseFolder("Выберите папку"), "");
    EXPECT_EQ(prompts.shown()[0].title, "Выберите папку");
}

TEST_F(InitShellTest, PurposeSectionLetters)
{
    Init::SetDrawingDefaults();
    const auto& letters = app().purposeSections;
    EXPECT_EQ(letters[0], "");
    // Division numbers map to letters with gaps: 2 and 3 share B; 11, 13 and 15 all give J; 16 and
    // 19 give K; and F is skipped between 7 and 8. Index 0 has no letter.
    const std::pair<int, const char*> cases[] = {{1, "A"}, {2, "B"}, {3, "B"}, {5, "C"}, {6, "D"}, {7, "E"},
                                                 {8, "G"}, {9, "H"}, {10, "I"}, {11, "J"}, {13, "J"}, {15, "J"},
                                                 {16, "K"}, {19, "K"}};
    for (const auto& [division, letter] : cases) EXPECT_EQ(letters[division], letter) << division;
    EXPECT_TRUE(app().settings.PO_Sartol);
    // The Cyrillic А expected here is a different character from the Latin letters above.
    EXPECT_EQ(app().drawing.adjFirstLetter, "А");
}

TEST_F(InitShellTest, AdjacentParcelsTakeTheThreeColoursInTurn)
{
    const PlanColors colors;
    // Index 3 wraps back to the first colour, so the three colours repeat by index modulo three.
    EXPECT_EQ(colors.adjacentColor(0), QColor(255, 0, 0));
    EXPECT_EQ(colors.adjacentColor(1), QColor(255, 0, 255));
    EXPECT_EQ(colors.adjacentColor(2), QColor(255, 255, 0));
    EXPECT_EQ(colors.adjacentColor(3), QColor(255, 0, 0));
}

}  // namespace
