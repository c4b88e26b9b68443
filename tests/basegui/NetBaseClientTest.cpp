#include <QFile>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/In4Opening.h"
#include "app/cProjs.h"
#include "app/gui/MDIfrmMain.h"
#include "base/net/NetBaseClient.h"
#include "base/net/NetFrame.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "platform/text/Cp1251.h"
#include "platform/ui/Prompts.h"
#include "support/EventWait.h"
#include "support/FreshApp.h"
#include "support/PeakMemory.h"

namespace {

const QString kPlan = QStringLiteral(SARTOL_TEST_DATA "/base/plan.in4");

// The client of the application state against a peer listening on an ephemeral port of
// the loopback address.
class NetBaseClientTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        app().ioFiles = std::make_unique<mIOfile>();
        app().colProjs = std::make_unique<cProjs>();
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        client().RemotePort = server.serverPort();
    }
    void TearDown() override
    {
        window.reset();
        app().curProj.reset();
        app().colProjs.reset();
        FreshApp::TearDown();
    }

    static NetBaseClient& client() { return netClient(); }

    // Connects the client; the peer's side of the connection.
    QTcpSocket* connectPeer()
    {
        client().connectToBase();
        const bool connected = EventWait::until(
            [&] { return client().socket().state() == QAbstractSocket::ConnectedState && server.hasPendingConnections(); });
        EXPECT_TRUE(connected);
        return connected ? server.nextPendingConnection() : nullptr;
    }

    // The next count bytes the peer receives.
    static QByteArray received(QTcpSocket* peer, qsizetype count)
    {
        EXPECT_TRUE(EventWait::until([&] { return peer->bytesAvailable() >= count; }));
        return peer->read(count);
    }

    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTcpServer server;
    std::unique_ptr<MDIfrmMain> window;
};

TEST_F(NetBaseClientTest, FramesAreSentOnlyOnAConnectedSocketAndExactly)
{
    EXPECT_FALSE(client().SendIn4ToBase("abc", 3));
    QTcpSocket* peer = connectPeer();
    ASSERT_TRUE(peer);
    EXPECT_TRUE(prompts.shown().empty());

    EXPECT_TRUE(client().SendIn4ToBase("abc", 3));
    EXPECT_EQ(received(peer, 37), "<003>~<0000000037>~<>~<>~<>~<abc>~~~~");

    // The peer would split a text holding "~": it is not sent, and the user is told.
    EXPECT_FALSE(client().SendIn4ToBase("a~b", 3));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown().front().text.contains("~"));

    EXPECT_TRUE(client().SendIn4ToBase(QString::fromUtf8("Ділянка"), 3));
    EXPECT_EQ(received(peer, 41), "<003>~<0000000041>~<>~<>~<>~<" + Cp1251::encode(QString::fromUtf8("Ділянка")) + ">~~~~");
    EXPECT_FALSE(QTest::qWaitFor([&] { return peer->bytesAvailable() > 0; }, 200));
}

TEST_F(NetBaseClientTest, TheCurrentProjectIsSentAsItsIn4FileWouldHoldIt)
{
    QTcpSocket* peer = connectPeer();
    ASSERT_TRUE(peer);
    client().SaveIN4toBase();  // no current project: nothing to send
    ASSERT_TRUE(In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(kPlan));

    QTemporaryDir folder;
    QString written = folder.filePath("written.in4");
    ASSERT_TRUE(app().ioFiles->SavingIn4().WriteIN4File(app().curProj, written).ok());
    const QByteArray frame = NetFrame::build(3, fileBytes(written));

    client().SaveIN4toBase();
    EXPECT_EQ(received(peer, frame.size()), frame);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(NetBaseClientTest, ThePeerClosingTakesTheClientOffLine)
{
    window = std::make_unique<MDIfrmMain>();
    QTcpSocket* peer = connectPeer();
    ASSERT_TRUE(peer);
    client().SetOnline(true);
    EXPECT_EQ(window->statusPanel(8)->text(), "В сети");
    EXPECT_FALSE(client().connectTimer().isActive());

    peer->disconnectFromHost();
    ASSERT_TRUE(EventWait::until([] { return !app().flagOnline; }));
    EXPECT_EQ(window->statusPanel(8)->text(), "Автономно");
    EXPECT_EQ(window->statusIcon(8), "offLine");
    EXPECT_TRUE(client().connectTimer().isActive());
    EXPECT_EQ(client().socket().state(), QAbstractSocket::UnconnectedState);
    EXPECT_FALSE(client().SendIn4ToBase("abc", 3));
}

// The peer sends the fixture's quarter in pieces as a text to queue, then the load message
// (or, on line, the queue is flushed): it becomes the current project, or marks the open
// project it matches as coming from the base.
TEST_F(NetBaseClientTest, AReceivedQuarterIsLoaded)
{
    struct Case {
        const char* name;
        bool openFirst;
        bool flush;
    };
    for (const Case& c : {Case{"new quarter", false, false}, Case{"open quarter", true, false},
                          Case{"flushed on line", false, true}}) {
        SCOPED_TRACE(c.name);
        app().colProjs->Clear();
        app().curProj.reset();
        app().flagOnline = false;
        const std::shared_ptr<mProj> open = c.openFirst ? In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(kPlan) : nullptr;
        if (open) app().colProjs->Add(open);
        QTcpSocket* peer = connectPeer();
        ASSERT_TRUE(peer);

        const QByteArray frame = NetFrame::build(10, fileBytes(kPlan));
        for (qsizetype at = 0; at < frame.size(); at += 100) {
            peer->write(frame.sliced(at, std::min<qsizetype>(100, frame.size() - at)));
            ASSERT_TRUE(peer->waitForBytesWritten(-1));
        }
        ASSERT_TRUE(EventWait::until([] { return client().toBase().colNetQueue().size() == 1; }));
        EXPECT_EQ(app().colProjs->Count(), c.openFirst ? 1 : 0);
        if (c.flush) {
            client().FlushNetQueue();  // off line: nothing
            EXPECT_EQ(client().toBase().colNetQueue().size(), 1);
            client().SetOnline(true);
            client().FlushNetQueue();
        } else {
            peer->write(NetFrame::build(999, {}));
        }
        ASSERT_TRUE(EventWait::until([] { return client().toBase().colNetQueue().isEmpty(); }));

        EXPECT_EQ(app().colProjs->Count(), 1);
        ASSERT_TRUE(app().curProj);
        EXPECT_EQ(app().curProj->iFromBase(), true);
        EXPECT_EQ(app().curProj == open, c.openFirst);
        if (!c.openFirst) {
            EXPECT_EQ(app().curProj->iFileName, "Данные_Базы.in4");
        }
        EXPECT_EQ(app().curProj->colPolygons.Count(), 1);
        EXPECT_TRUE(prompts.shown().empty());
    }
}

// A received text with records no object takes loads as any other; the base names them in
// its own warning once the queue is empty, not in the message of a file the user opens.
TEST_F(NetBaseClientTest, UnplacedRecordsOfAReceivedTextAreTheBasesWarning)
{
    QTcpSocket* peer = connectPeer();
    ASSERT_TRUE(peer);
    const QByteArray text = "DS=\"3221286400\",\r\nBL,\r\nBC=\"005\",\r\nNM=\"Сусід\",\r\nSR,\r\nSC=\"0023\",\r\n";
    peer->write(NetFrame::build(10, Cp1251::encode(QString::fromUtf8(text))) + NetFrame::build(999, {}));
    ASSERT_TRUE(EventWait::until([this] { return !prompts.shown().empty(); }));
    ASSERT_TRUE(app().curProj);
    EXPECT_EQ(app().curProj->BC_KvartalCadastr, "005");
    EXPECT_EQ(app().curProj->colPolygons.Item(1)->SC_NomUch, "0023");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "Не все записи текстов из сетевой базы размещены:\n"
                                       "текст 1:\n"
                                       "строка - 0: запись DS стоит до первого раздела\n"
                                       "строка - 3: код NM не относится к разделу BL");
    EXPECT_EQ(prompts.shown()[0].icon, Prompts::Icon::Warning);
}

// A frame cut short by the peer's close is forgotten: the first frame of the next
// connection arrives whole.
TEST_F(NetBaseClientTest, AFrameCutByADisconnectDoesNotEatTheNextConnectionsFirst)
{
    const QByteArray frame = NetFrame::build(10, fileBytes(kPlan));
    QTcpSocket* peer = connectPeer();
    ASSERT_TRUE(peer);
    peer->write(frame.first(frame.size() / 2));
    ASSERT_TRUE(EventWait::until([&] { return peer->bytesToWrite() == 0; }));
    ASSERT_TRUE(EventWait::until([] { return client().netService().bufferedBytes() > 0; }));
    peer->disconnectFromHost();
    ASSERT_TRUE(EventWait::until([] { return client().socket().state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(client().netService().bufferedBytes(), 0);

    peer = connectPeer();
    ASSERT_TRUE(peer);
    peer->write(frame);
    ASSERT_TRUE(EventWait::until([] { return client().toBase().colNetQueue().size() == 1; }));
    EXPECT_EQ(Cp1251::encode(client().toBase().colNetQueue().front()), fileBytes(kPlan));
    EXPECT_TRUE(prompts.shown().empty());
}

// Empty and binary texts followed by the load message make no "Данные_Базы.in4" projects;
// the user is told once.
TEST_F(NetBaseClientTest, TextsThatAreNotIn4MakeNoProjects)
{
    QTcpSocket* peer = connectPeer();
    ASSERT_TRUE(peer);
    peer->write(NetFrame::build(10, {}) + NetFrame::build(10, QByteArray("\x00\x01\x02\xff\xfe", 5)) +
                NetFrame::build(10, {}) + NetFrame::build(999, {}) + NetFrame::build(999, "\x00\x01"));
    ASSERT_TRUE(EventWait::until([this] { return !prompts.shown().empty(); }));
    // Time for a second message, were one to come.
    QTest::qWait(200);
    EXPECT_EQ(app().colProjs->Count(), 0);
    EXPECT_FALSE(app().curProj);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown()[0].text.contains("не является текстом IN4"));
}

// A peer that sends text after text and never the load message fills the queue up to its
// setting and no further; the user is told once, and memory stays near the cap.
TEST_F(NetBaseClientTest, TheReceiveQueueStopsAtItsCap)
{
    app().settings.NetQueueMaxBytes = 8 << 20;
    const QByteArray text = "BL,\r\nBC=\"1\",\r\n" + QByteArray(1 << 20, 'a');
    const QByteArray frame = NetFrame::build(10, text);
    QTcpSocket* peer = connectPeer();
    ASSERT_TRUE(peer);
    const PeakMemory memory;
    for (int i = 0; i < 40; ++i) {
        peer->write(frame);
        ASSERT_TRUE(EventWait::until([&] { return peer->bytesToWrite() == 0; }));
    }
    ASSERT_TRUE(EventWait::until([this] { return !prompts.shown().empty(); }));
    // Time for the queue to grow past its cap, were it to.
    QTest::qWait(100);
    // Each text of a mebibyte of letters takes two in the queue.
    EXPECT_EQ(client().toBase().colNetQueue().size(), 3);
    EXPECT_LE(client().toBase().queuedBytes(), 8 << 20);
    EXPECT_LT(memory.growth(), qint64(64) << 20);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown()[0].text.contains("(настройка NetQueueMaxBytes)"));
}

}  // namespace
