/*
 * Tests WaitProgress against a recording wait window. The window is shown when the object is built
 * and hidden when it is destroyed, even when the work throws. Each new whole percent goes to the
 * second line once, and a zero total reads as 0%. A progress point also serves pending Qt events.
 * WaitProgress::running() is checked both inside the object's lifetime and after it ends.
 */
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

#include "platform/ui/WaitProgress.h"
#include "support/RecordingDesktop.h"

namespace {

TEST(WaitProgressTest, ShowsTheWorkTellsEachNewPercentOnceAndGoesAtTheEnd)
{
    RecordingWaitWindow window;
    {
        WaitProgress progress(window, QStringLiteral("Поиск ошибок (XML)"));
        EXPECT_TRUE(WaitProgress::running());
        const ProgressReport report = progress.report();
        // Worked: 250 of 1000 gives 25% and 500 gives 50%. 501 is still 50%, so it adds no line.
        // 750 and 1000 give 75% and 100%, so five reports make four lines.
        for (qint64 done : {250, 500, 501, 750, 1000}) report(done, 1000);
    }
    EXPECT_FALSE(WaitProgress::running());
    EXPECT_EQ(window.events, QStringList({QStringLiteral("show: Поиск ошибок (XML) | Пожалуйста, подождите..."),
                                          QStringLiteral("line2: Выполнено - 25%"), QStringLiteral("line2: Выполнено - 50%"),
                                          QStringLiteral("line2: Выполнено - 75%"), QStringLiteral("line2: Выполнено - 100%"),
                                          QStringLiteral("hide")}));
}

TEST(WaitProgressTest, WorkThatFailsStillRemovesTheWindow)
{
    RecordingWaitWindow window;
    // The throw unwinds the WaitProgress inside the block, so the final hide must come from its
    // destructor.
    EXPECT_THROW(
        {
            WaitProgress progress(window, QStringLiteral("Открытие файла"));
            progress.reached(1, 3);
            throw std::runtime_error("read error");
        },
        std::runtime_error);
    EXPECT_FALSE(window.shown);
    EXPECT_EQ(window.events.last(), QStringLiteral("hide"));
    EXPECT_FALSE(WaitProgress::running());
}

// The windows repaint while the work runs: pending events are served at a progress point.
TEST(WaitProgressTest, PendingEventsAreServedAtAProgressPoint)
{
    RecordingWaitWindow window;
    WaitProgress progress(window, QStringLiteral("Разбиение"));
    bool served = false;
    // A zero-delay timer is queued here, and nothing runs the event loop before reached(), so
    // served can turn true only inside that call.
    QTimer::singleShot(0, [&] { served = true; });
    QTimer pause;
    pause.start(60);
    // Spins for 60 ms without serving events, so the single-shot timer is due by the time
    // reached() runs.
    while (pause.remainingTime() > 0) {
    }
    progress.reached(1, 2);
    EXPECT_TRUE(served);
}

TEST(WaitProgressTest, NoTotalReadsAsNothingDone)
{
    RecordingWaitWindow window;
    WaitProgress progress(window, QStringLiteral("a"));
    // A zero total reads as 0% rather than dividing by zero; 9 of 4 is capped at 100%. The mid(1)
    // above skips the show event.
    progress.reached(5, 0);
    progress.reached(9, 4);
    EXPECT_EQ(window.events.mid(1), QStringList({QStringLiteral("line2: Выполнено - 0%"), QStringLiteral("line2: Выполнено - 100%")}));
}

}  // namespace
