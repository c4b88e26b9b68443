/*
 * Checks the hint window frmPodsk: how addContext merges text according to its mode, how
 * addCommand sets the command text, and where the window is placed and which flags it carries.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "app/gui/Twips.h"
#include "plan/gui/frmPodsk.h"
#include "support/FreshApp.h"

namespace {

class frmPodskTest : public FreshApp {};

struct ContextCase {
    const char* text;
    qint16 mode;
    const char* after;
};

TEST_F(frmPodskTest, ContextModesAddALineAppendOrEmpty)
{
    frmPodsk hint;
    // The cases run in order against one hint, so each "after" is the text left by all earlier
    // cases. Mode 1 adds a line joined by CRLF, 2 appends on the same line, 0 clears, and any
    // other mode is ignored.
    const ContextCase cases[] = {
        {"Первая", 1, "Первая"},  // no leading break on an empty text
        {"Вторая", 1, "Первая\r\nВторая"},
        {" X>1", 2, "Первая\r\nВторая X>1"},  // on the same line
        {"ничего", 7, "Первая\r\nВторая X>1"},  // an unknown mode changes nothing
        {"не берётся", 0, ""},
        {"Снова", 2, "Снова"},
    };
    for (const ContextCase& c : cases) {
        hint.addContext(QString::fromUtf8(c.text), c.mode);
        EXPECT_EQ(hint.contextText(), QString::fromUtf8(c.after)) << c.text;
    }
    hint.addCommand(QStringLiteral("Измерение расстояния"));
    EXPECT_EQ(hint.commandText(), QStringLiteral("Измерение расстояния"));
}

TEST_F(frmPodskTest, PlacedAtTheTopRightOfTheScreenWithoutTakingTheFocus)
{
    // The arguments are screen width, form width in twips and twips per pixel. All four cases fit
    // (screen × perPixel − form − 200) / perPixel rounded to nearest, for example (28800 − 3645 −
    // 200) / 15 = 1663.67 → 1664.
    EXPECT_EQ(frmPodsk::leftEdge(1920, 3645, 15), 1664);
    EXPECT_EQ(frmPodsk::leftEdge(1024, 3900, 15), 751);
    // Halves go to the even neighbour.
    EXPECT_EQ(frmPodsk::leftEdge(1000, 201, 2), 800);
    EXPECT_EQ(frmPodsk::leftEdge(1000, 203, 2), 798);

    frmPodsk hint;
    // The hint must not take focus or activate when shown, and it stays above other windows.
    EXPECT_TRUE(hint.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(hint.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(hint.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(hint.size(), QSize(260, 100));
    const int screen = QGuiApplication::primaryScreen()->geometry().width();
    // The width of 3645 twips is rounded to whole pixels and converted back to twips before
    // leftEdge uses it. The window sits at the top of the screen, y 0.
    EXPECT_EQ(hint.pos(),
              QPoint(frmPodsk::leftEdge(screen, Twips::toPixels(3645) * Twips::perPixel(), Twips::perPixel()), 0));
}

}  // namespace
