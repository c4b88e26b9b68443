/*
 * Tests two desktop helpers on real Qt widgets: finding and activating a window by its title, and
 * the two-line wait window, with its reuse and its cancel by Esc.
 */
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/gui/MessWaitWindow.h"
#include "app/gui/frmMess.h"
#include "platform/ui/gui/QtWindowActivation.h"

namespace {

// A title matches when it equals the window's title or is the beginning of it, with letter case
// ignored (lower-case сартол still matches). An empty title matches nothing, and a hidden window
// is not found.
TEST(DesktopSeamsTest, WindowsAreFoundByTheirWholeTitleOrItsBeginning)
{
    QWidget cad, other;
    cad.setWindowTitle(QStringLiteral("Сартол CAD - Чертеж1.dxf"));
    other.setWindowTitle(QStringLiteral("Сартол (версия 1.2.3)"));
    cad.show();
    other.show();
    QtWindowActivation windows;
    EXPECT_TRUE(windows.activate(QStringLiteral("Сартол CAD")));
    EXPECT_TRUE(windows.activate(QStringLiteral("сартол (версия 1.2.3)")));
    EXPECT_FALSE(windows.activate(QStringLiteral("AutoDesk Map")));
    EXPECT_FALSE(windows.activate(QString()));
    cad.hide();
    EXPECT_FALSE(windows.activate(QStringLiteral("Сартол CAD")));
}

// Showing the wait window again reuses the frmMess it made first; hiding it only hides that form.
TEST(DesktopSeamsTest, WaitWindowShowsTwoLinesAndStaysLoadedWhenHidden)
{
    QWidget main;
    MessWaitWindow wait(&main);
    wait.show(QStringLiteral("Инициализация nanoCAD"), QStringLiteral("Пожалуйста, подождите..."));
    auto* form = main.findChild<frmMess*>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Label1->text(), "Инициализация nanoCAD");
    wait.setLine2(QStringLiteral("Выполнено 50%"));
    EXPECT_EQ(form->Label2->text(), "Выполнено 50%");
    wait.hide();
    EXPECT_FALSE(form->isVisible());
    wait.show(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(main.findChildren<frmMess*>().size(), 1);
}

// Esc in the wait window asks the work to stop only while the work offers a cancel; the
// window is then modal, so that no other window takes input meanwhile. Hiding it withdraws
// the offer.
TEST(DesktopSeamsTest, EscInTheWaitWindowAsksTheWorkToStopWhenOffered)
{
    QWidget main;
    main.show();
    MessWaitWindow wait(&main);
    // Both passes use the same wait window, so the second pass also checks that hiding it in the
    // first pass reset the cancel request and the modality.
    for (const bool offered : {false, true}) {
        SCOPED_TRACE(offered);
        wait.allowCancel(offered);
        wait.show(QStringLiteral("Загрузка тайлов"), QStringLiteral("Пожалуйста, подождите..."));
        auto* form = main.findChild<frmMess*>();
        ASSERT_TRUE(form);
        EXPECT_EQ(form->windowModality(), offered ? Qt::ApplicationModal : Qt::NonModal);
        EXPECT_FALSE(wait.cancelRequested());
        // Esc hides the form whether or not a cancel was offered; it records a request only when
        // one was.
        QTest::keyClick(form, Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(wait.cancelRequested(), offered);
        wait.hide();
        EXPECT_FALSE(wait.cancelRequested());
        EXPECT_EQ(form->windowModality(), Qt::NonModal);
    }
}

}  // namespace
