/*
 * Checks NetFrame's building, length checking, reading and start finding, and the reassembly in
 * mdlNetService that cuts frames out of a TCP byte stream. As the cases show, a frame is a code in
 * angle brackets, a ten-digit length of the whole frame, three empty fields and the content, each
 * followed by "~", and it ends with "~~~~". Reassembly hands each content item on with its code,
 * and the fixture records it as "code:item". Most reassembly cases also check that no bytes remain
 * buffered, including after bad, cut-short or oversized input.
 */
#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

#include "base/net/NetFrame.h"
#include "base/net/mdlNetService.h"
#include "platform/text/Cp1251.h"

namespace {

QByteArray cp1251(const char* utf8)
{
    // Literals are written in UTF-8 in the source and encoded to the bytes that travel on the
    // wire.
    return Cp1251::encode(QString::fromUtf8(utf8));
}

TEST(NetFrameTest, FramesCarryTheCodeInThreeDigitsAndTheirOwnLength)
{
    struct Case {
        qint32 code;
        const char* text;
        const char* frame;
    };
    // For "abc": "<003>~" is 6, the length field with "~" is 13, three empty fields are 9, "<abc>"
    // is 5 and the end marker is 4, giving 37; an empty text gives 34, and a four-digit code is
    // kept whole.
    const Case cases[] = {
        {3, "abc", "<003>~<0000000037>~<>~<>~<>~<abc>~~~~"},
        {3, "", "<003>~<0000000034>~<>~<>~<>~<>~~~~"},
        {999, "", "<999>~<0000000034>~<>~<>~<>~<>~~~~"},
        {1234, "x", "<1234>~<0000000036>~<>~<>~<>~<x>~~~~"},
        // Windows-1251: one byte a letter, so the length in characters is the length in bytes.
        {10, "Поле\r\n", "<010>~<0000000040>~<>~<>~<>~<Поле\r\n>~~~~"},
    };
    for (const Case& c : cases) {
        const QByteArray frame = NetFrame::build(c.code, cp1251(c.text));
        EXPECT_EQ(frame, cp1251(c.frame)) << c.frame;
        EXPECT_EQ(NetFrame::declaredLength(frame), frame.size()) << c.frame;
        const auto message = NetFrame::read(frame);
        ASSERT_TRUE(message) << c.frame;
        EXPECT_EQ(message->code, c.code);
        EXPECT_EQ(message->items, QStringList{QString::fromUtf8(c.text)});
    }
}

TEST(NetFrameTest, ReadingTakesTheCodeFromFieldZeroAndEveryContentField)
{
    struct Case {
        const char* frame;
        qint32 code;
        QStringList items;
    };
    // The code is read leniently: "<10>" and a bare "010" both give 10, and a non-number "<x>"
    // gives 0 instead of a refusal.
    const Case cases[] = {
        {"<10>~<0000000035>~<>~<>~<>~<ab>~~~~", 10, {"ab"}},
        {"<x>~<0000000034>~<>~<>~<>~<ab>~~~~", 0, {"ab"}},
        {"010~<0000000034>~<>~<>~<>~<ab>~~~~", 10, {"ab"}},
        // A text holding "~" arrives as several fields; fields of fewer than two characters are skipped.
        {"<010>~<0000000043>~<>~<>~<>~<ab>~<cd>~x~~~~", 10, {"ab", "cd"}},
        {"<010>~<0000000031>~<>~<>~<>~~~~", 10, {}},
    };
    for (const Case& c : cases) {
        const auto message = NetFrame::read(QByteArray(c.frame));
        ASSERT_TRUE(message) << c.frame;
        EXPECT_EQ(message->code, c.code) << c.frame;
        EXPECT_EQ(message->items, c.items) << c.frame;
    }
}

TEST(NetFrameTest, FramesThatDoNotStateTheirLengthAreRefused)
{
    // Refused are a length that disagrees with the size, a length field of other than ten digits
    // or not all digits, a frame with too few fields, and a wrong end marker.
    for (const char* frame : {
             "<003>~<0000000036>~<>~<>~<>~<abc>~~~~",  // one short of what it says
             "<003>~<000000037>~<>~<>~<>~<abcd>~~~~",  // eleven characters
             "<003>~<00000000ab>~<>~<>~<>~<abc>~~~~",
             "<003>~<0000000023>~<>~<>~~~~",  // four fields
             "<003>~<0000000037>~<>~<>~<>~<abc>~~~x",
         })
        EXPECT_FALSE(NetFrame::read(QByteArray(frame))) << frame;
}

// Reassembly: the pieces as TCP may deliver them, and what is handed on, "code:item".
class NetReassemblyTest : public ::testing::Test {
protected:
    QStringList feed(const std::vector<QByteArray>& pieces)
    {
        // Returns everything delivered so far, including earlier feeds, since delivered is not
        // cleared here.
        for (const QByteArray& piece : pieces) service.OnSocketData(piece);
        return delivered;
    }

    mdlNetService::Deliver record()
    {
        // Each delivery is recorded as "code:item", for example "10:abc".
        return [this](qint32 code, const QString& item) { delivered << QString("%1:%2").arg(code).arg(item); };
    }

    QStringList delivered;
    // Declared after delivered, so the list the recorder writes to is built before the service.
    mdlNetService service{record()};
};

// kAbc is a 37-byte frame with code 10; kLoad is the empty 34-byte frame with code 999.
const QByteArray kAbc = "<010>~<0000000037>~<>~<>~<>~<abc>~~~~";
const QByteArray kLoad = "<999>~<0000000034>~<>~<>~<>~<>~~~~";

TEST_F(NetReassemblyTest, FramesAreCutFromTheStreamHoweverItIsChunked)
{
    struct Case {
        const char* name;
        std::vector<QByteArray> pieces;
        QStringList expected;
    };
    // Each case sends its pieces in order; a frame with a wrong or too short declared length is
    // dropped without swallowing the good frame that follows.
    const Case cases[] = {
        {"three pieces", {kAbc.first(10), kAbc.sliced(10, 20), kAbc.sliced(30)}, {"10:abc"}},
        {"split marker", {kAbc.chopped(2), "~~", kLoad}, {"10:abc", "999:"}},
        {"one byte at a time", [] {
             std::vector<QByteArray> bytes;
             for (char c : kAbc) bytes.emplace_back(1, c);
             return bytes;
         }(), {"10:abc"}},
        {"two frames in one piece", {kAbc + kLoad}, {"10:abc", "999:"}},
        {"a frame and the start of the next", {kAbc + kLoad.first(7), kLoad.sliced(7)}, {"10:abc", "999:"}},
        {"wrong length, then a good frame", {"<010>~<0000000099>~<>~<>~<>~<abc>~~~~" + kLoad}, {"999:"}},
        {"too short a length, then a good frame", {"<010>~<0000000030>~<>~<>~<>~<abc>~", "~~~", kAbc}, {"10:abc"}},
        {"garbage without a header, then a good frame", {"no frame here~~~~", kAbc}, {"10:abc"}},
        {"a text holding ~", {"<010>~<0000000041>~<>~<>~<>~<ab>~<cd>~~~~"}, {"10:ab", "10:cd"}},
        // A frame that stops short does not take the next one with it, whether the next
        // completes its declared length or not.
        {"cut short, then a good frame", {"<010>~<0000000100>~<>~<>~<>~<ab", kAbc}, {"10:abc"}},
        {"cut short past its length, then a good frame in pieces",
         {"<010>~<0000000040>~<>~<>~<>~<abcdefgh", kAbc.first(12), kAbc.sliced(12)}, {"10:abc"}},
        {"oversized without its marker, then a good frame",
         {"<010>~<0099999999>~<>~<>~<>~<" + QByteArray(4096, 'a'), kAbc, kLoad}, {"10:abc", "999:"}},
        {"oversized, the good frame split in the start", {"<010>~<0099999999>~<>~<>~<>~<aaaa" + kAbc.first(9), kAbc.sliced(9)},
         {"10:abc"}},
    };
    for (const Case& c : cases) {
        delivered.clear();
        // A new service per case, so nothing buffered by one case reaches the next.
        mdlNetService fresh{record()};
        for (const QByteArray& piece : c.pieces) fresh.OnSocketData(piece);
        EXPECT_EQ(delivered, c.expected) << c.name;
        EXPECT_EQ(fresh.bufferedBytes(), 0) << c.name;
    }
}

TEST_F(NetReassemblyTest, AFramePassedItsDeclaredLengthIsDroppedBeforeItsMarkerArrives)
{
    // Declared as 40 bytes, yet over 100 bytes arrive without a marker, so the buffer is cut back
    // to at most MaxPartialStart.
    feed({"<010>~<0000000040>~<>~<>~<>~<" + QByteArray(100, 'a')});
    EXPECT_LE(service.bufferedBytes(), NetFrame::MaxPartialStart);
    // The late tail and its marker no longer form a frame; only the good frame after them is
    // delivered.
    EXPECT_EQ(feed({"aaa>~~~~", kAbc}), QStringList{"10:abc"});
}

TEST_F(NetReassemblyTest, TheBufferIsBoundedAndDroppedOnOverflow)
{
    // A declared length above the bound is refused at once.
    feed({"<010>~<0099999999>~<>~<>~<>~<" + QByteArray(4096, 'a')});
    EXPECT_LE(service.bufferedBytes(), NetFrame::MaxPartialStart);
    EXPECT_EQ(feed({"a>~~~~", kAbc}), QStringList{"10:abc"});

    // Without a header to go by, what passes the bound without a marker is dropped.
    delivered.clear();
    const QByteArray mebibyte(1 << 20, 'a');
    // MaxBytes / 1 MiB + 1 mebibytes are sent, so the headerless total passes MaxBytes.
    for (int i = 0; i <= NetFrame::MaxBytes / mebibyte.size(); ++i) service.OnSocketData(mebibyte);
    EXPECT_LE(service.bufferedBytes(), NetFrame::MaxPartialStart);
    EXPECT_EQ(feed({"~~~~", kAbc}), QStringList{"10:abc"});
}

TEST_F(NetReassemblyTest, ClearingForgetsACutFrame)
{
    // Twenty bytes leave a partial frame that clear() must discard.
    feed({kAbc.first(20)});
    service.clear();
    EXPECT_EQ(service.bufferedBytes(), 0);
    EXPECT_EQ(feed({kLoad}), QStringList{"999:"});
}

TEST(NetFrameStartTest, OnlyAWholeCanonicalStartIsFound)
{
    struct Case {
        const char* bytes;
        qsizetype from;
        qsizetype found;
    };
    // Only a bracketed all-digit code followed by a whole ten-digit length and its "~" counts;
    // searching from 1 skips the start at 0 and finds the next one at 22.
    const Case cases[] = {
        {"<010>~<0000000037>~", 0, 0},
        {"xx<1>~<0000000037>~<", 0, 2},
        {"<010>~<0000000037>~<>~<010>~<0000000037>~", 1, 22},
        {"<010>~<000000037>~", 0, -1},   // nine digits
        {"<010>~<0000000037>", 0, -1},   // not yet whole
        {"<>~<0000000037>~", 0, -1},     // no code
        {"<01a>~<0000000037>~", 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(NetFrame::findStart(QByteArray(c.bytes), c.from), c.found) << c.bytes;
}

TEST_F(NetReassemblyTest, PiecesArrivingWhileAFrameIsHandledAreKeptForTheNext)
{
    // Handling a code-10 text lets events run, in which the next frame arrives.
    mdlNetService* self = nullptr;
    // Set after construction because the handler needs the object's address; on code 10 it pushes
    // the rest of kLoad into the same service while that service is still delivering.
    mdlNetService reentrant{[&, deliver = record()](qint32 code, const QString& item) {
        deliver(code, item);
        if (code == 10) self->OnSocketData(kLoad.sliced(5));
    }};
    self = &reentrant;
    reentrant.OnSocketData(kAbc + kLoad.first(5));
    // The bytes that arrived during handling are joined with the five already buffered, so the
    // second frame is delivered and the buffer ends empty.
    EXPECT_EQ(delivered, (QStringList{"10:abc", "999:"}));
    EXPECT_EQ(reentrant.bufferedBytes(), 0);
}

}  // namespace
