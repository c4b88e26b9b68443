#include <QMap>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

#include "base/net/NetIn4Loader.h"
#include "base/net/NetIn4Text.h"
#include "base/net/mdlToBase.h"
#include "support/EventWait.h"

namespace {

// Records the texts handed over; can be set busy, and can fail on a text.
class RecordingLoader : public NetIn4Loader {
public:
    bool Busy() const override
    {
        ++busyAsked;
        return busy;
    }
    QStringList addData(const QString& text) override
    {
        loaded << text;
        if (text == failingText) throw std::runtime_error("unreadable");
        return unplaced.value(text);
    }

    bool busy = false;
    mutable int busyAsked = 0;
    QString failingText;
    QMap<QString, QStringList> unplaced;  // what a text leaves unplaced
    QStringList loaded;
};

// A short IN4 text, told apart by its quarter number.
QString in4(const char* quarter)
{
    return QStringLiteral("BL,\r\nBC=\"%1\",\r\n").arg(QString::fromUtf8(quarter));
}

QStringList in4s(std::initializer_list<const char*> quarters)
{
    QStringList texts;
    for (const char* quarter : quarters) texts << in4(quarter);
    return texts;
}

class NetQueueTest : public ::testing::Test {
protected:
    bool allLoaded(int count) const
    {
        return EventWait::until([&] { return loader.loaded.size() == count && toBase.colNetQueue().isEmpty(); });
    }

    RecordingLoader loader;
    QStringList told;
    mdlToBase toBase{loader, [this](const QString& text) { told << text; }};
};

TEST_F(NetQueueTest, QueuedTextsAreLoadedInOrderWhenCode999Arrives)
{
    toBase.OnBaseMessage(10, in4("first"));
    toBase.OnBaseMessage(3, in4("not for the queue"));
    toBase.OnBaseMessage(10, in4("second"));
    toBase.OnBaseMessage(10, in4("third"));
    EXPECT_EQ(toBase.colNetQueue(), in4s({"first", "second", "third"}));
    EXPECT_TRUE(loader.loaded.isEmpty());

    toBase.OnBaseMessage(999, "");
    ASSERT_TRUE(allLoaded(3));
    EXPECT_EQ(loader.loaded, in4s({"first", "second", "third"}));
    EXPECT_EQ(toBase.queuedBytes(), 0);
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(NetQueueTest, AFailingTextDoesNotStopTheQueue)
{
    loader.failingText = in4("bad");
    for (const char* text : {"bad", "good"}) toBase.OnBaseMessage(10, in4(text));
    toBase.LoadQueuedIn4();
    ASSERT_TRUE(allLoaded(2));
    EXPECT_EQ(loader.loaded, in4s({"bad", "good"}));
}

TEST_F(NetQueueTest, ABusyLoaderIsWaitedForWithoutBlocking)
{
    loader.busy = true;
    toBase.OnBaseMessage(10, in4("waiting"));
    toBase.OnBaseMessage(999, "");
    EXPECT_EQ(loader.busyAsked, 1);  // returned at once, without waiting for the loader
    QTest::qWait(3 * mdlToBase::busyRetryMs);             // the event loop runs meanwhile
    EXPECT_TRUE(loader.loaded.isEmpty());
    EXPECT_EQ(toBase.colNetQueue(), in4s({"waiting"}));

    loader.busy = false;
    ASSERT_TRUE(allLoaded(1));
    EXPECT_EQ(loader.loaded, in4s({"waiting"}));
}

// The records no object took are told once the queue is empty, in one warning for the whole
// load under the numbers of their texts; a load that placed everything tells nothing, and
// the next load numbers its texts afresh.
TEST_F(NetQueueTest, UnplacedRecordsOfALoadAreToldOnceUnderTheirTexts)
{
    loader.unplaced[in4("first")] = QStringList{"строка - 1: запись DS стоит до первого раздела"};
    loader.unplaced[in4("third")] = QStringList{"строка - 4: код NM не относится к разделу BL", "и ещё строк: 2"};
    for (const char* text : {"first", "second", "third"}) toBase.OnBaseMessage(10, in4(text));
    toBase.OnBaseMessage(999, "");
    ASSERT_TRUE(allLoaded(3));
    ASSERT_TRUE(EventWait::until([&] { return !told.isEmpty(); }));
    EXPECT_EQ(told, QStringList({"Не все записи текстов из сетевой базы размещены:\n"
                                 "текст 1:\n"
                                 "строка - 1: запись DS стоит до первого раздела\n"
                                 "текст 3:\n"
                                 "строка - 4: код NM не относится к разделу BL\n"
                                 "и ещё строк: 2"}));

    for (const char* text : {"second", "third"}) toBase.OnBaseMessage(10, in4(text));
    toBase.OnBaseMessage(999, "");
    ASSERT_TRUE(allLoaded(5));
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].contains("текст 2:\nстрока - 4")) << told[1].toStdString();

    toBase.OnBaseMessage(10, in4("second"));
    toBase.OnBaseMessage(999, "");
    ASSERT_TRUE(allLoaded(6));
    EXPECT_EQ(told.size(), 2);
}

// Texts that would load as empty projects are not queued; the user hears of them once a
// load, however many come.
TEST_F(NetQueueTest, TextsThatAreNotIn4AreIgnoredWithOneMessage)
{
    const QString notIn4[] = {
        QString(),
        QStringLiteral("\r\n  \r\n"),
        QString::fromLatin1("BL,\r\n\x01\x02\x00binary", 14),
        QStringLiteral("NM=\"no section\"\r\nAS=0.5\r\n"),
    };
    for (const QString& text : notIn4) toBase.OnBaseMessage(10, text);
    toBase.OnBaseMessage(10, in4("good"));
    EXPECT_EQ(toBase.colNetQueue(), in4s({"good"}));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("не является текстом IN4"));

    toBase.OnBaseMessage(999, "");
    ASSERT_TRUE(allLoaded(1));
    toBase.OnBaseMessage(10, QString());
    EXPECT_EQ(told.size(), 2);  // a new load, a new message
    for (const char* section : {"SR,SC=\"1\"", "CL,", "NB,", "  BL,"})
        EXPECT_TRUE(NetIn4Text::isIn4(QString::fromUtf8(section))) << section;
}

// The queue holds a set number of bytes, two a character as the texts are held; what comes
// beyond is dropped and told once, until the queue is loaded.
TEST_F(NetQueueTest, TheQueueIsCappedInBytesAndSaysWhenItDrops)
{
    const QString big = in4("x") + QString(1000, u'a');
    const qint64 cap = 3 * 2 * big.size();
    toBase.setMaxQueuedBytes(cap);
    for (int i = 0; i < 10; ++i) toBase.OnBaseMessage(10, big);
    EXPECT_EQ(toBase.colNetQueue().size(), 3);
    EXPECT_EQ(toBase.queuedBytes(), cap);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("не более %1 байт (настройка NetQueueMaxBytes)").arg(cap)));

    toBase.OnBaseMessage(999, "");
    ASSERT_TRUE(allLoaded(3));
    for (int i = 0; i < 4; ++i) toBase.OnBaseMessage(10, big);
    EXPECT_EQ(toBase.colNetQueue().size(), 3);
    EXPECT_EQ(told.size(), 2);
}

}  // namespace
