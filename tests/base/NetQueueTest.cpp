#include <QElapsedTimer>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

#include "base/net/NetIn4Loader.h"
#include "base/net/mdlToBase.h"

namespace {

// Records the texts handed over; can be set busy, and can fail on a text.
class RecordingLoader : public NetIn4Loader {
public:
    bool Busy() const override { return busy; }
    void addData(const QString& text) override
    {
        loaded << text;
        if (text == failingText) throw std::runtime_error("unreadable");
    }

    bool busy = false;
    QString failingText;
    QStringList loaded;
};

class NetQueueTest : public ::testing::Test {
protected:
    bool allLoaded(int count) const
    {
        return QTest::qWaitFor([&] { return loader.loaded.size() == count && toBase.colNetQueue().isEmpty(); }, 3000);
    }

    RecordingLoader loader;
    mdlToBase toBase{loader};
};

TEST_F(NetQueueTest, QueuedTextsAreLoadedInOrderWhenCode999Arrives)
{
    toBase.OnBaseMessage(10, "first");
    toBase.OnBaseMessage(3, "not for the queue");
    toBase.OnBaseMessage(10, "second");
    toBase.OnBaseMessage(10, "third");
    EXPECT_EQ(toBase.colNetQueue(), (QStringList{"first", "second", "third"}));
    EXPECT_TRUE(loader.loaded.isEmpty());

    toBase.OnBaseMessage(999, "");
    ASSERT_TRUE(allLoaded(3));
    EXPECT_EQ(loader.loaded, (QStringList{"first", "second", "third"}));
}

TEST_F(NetQueueTest, AFailingTextDoesNotStopTheQueue)
{
    loader.failingText = "bad";
    for (const char* text : {"bad", "good"}) toBase.OnBaseMessage(10, text);
    toBase.LoadQueuedIn4();
    ASSERT_TRUE(allLoaded(2));
    EXPECT_EQ(loader.loaded, (QStringList{"bad", "good"}));
}

TEST_F(NetQueueTest, ABusyLoaderIsWaitedForWithoutBlocking)
{
    loader.busy = true;
    toBase.OnBaseMessage(10, "waiting");
    QElapsedTimer clock;
    clock.start();
    toBase.OnBaseMessage(999, "");
    EXPECT_LT(clock.elapsed(), mdlToBase::busyRetryMs);  // returned at once
    QTest::qWait(3 * mdlToBase::busyRetryMs);             // the event loop runs meanwhile
    EXPECT_TRUE(loader.loaded.isEmpty());
    EXPECT_EQ(toBase.colNetQueue(), QStringList{"waiting"});

    loader.busy = false;
    ASSERT_TRUE(allLoaded(1));
    EXPECT_EQ(loader.loaded, QStringList{"waiting"});
}

}  // namespace
