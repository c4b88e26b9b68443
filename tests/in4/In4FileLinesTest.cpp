#include <QBuffer>
#include <QStringList>
#include <gtest/gtest.h>

#include "formats/in4/In4FileLines.h"
#include "formats/in4/In4LineSplitter.h"
#include "platform/text/Cp1251.h"

namespace {

// The bytes as an open file.
class BytesFile : public QBuffer {
public:
    explicit BytesFile(const QByteArray& bytes)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }
};

QStringList linesOf(In4FileLines& lines)
{
    QStringList texts;
    while (lines.nextBlock())
        for (QStringView line : lines.blockLines()) texts << line.toString();
    return texts;
}

QStringList blockWiseLines(const QByteArray& bytes)
{
    BytesFile file(bytes);
    In4FileLines lines(file);
    return linesOf(lines);
}

QStringList wholeTextLines(const QByteArray& bytes)
{
    const QString text = Cp1251::decode(bytes);
    QStringList texts;
    for (QStringView line : In4LineSplitter::splitFileText(text)) texts << line.toString();
    return texts;
}

// Lines of every length up to a hundred and some, Cyrillic among them, up past several
// blocks of the reader.
QString manyLines(const QString& lineEnd, int count)
{
    QString text;
    for (int i = 0; i < count; ++i) text += QString(i % 113, i % 3 ? QChar(u'ж') : QChar(u'a')) + lineEnd;
    return text;
}

struct BlockCase {
    const char* name;
    QString text;
    // Bytes no text encodes to, read instead of the text.
    QByteArray bytes = {};
};

// Every byte value on lines of their own and between them, over several blocks.
QByteArray everyByte()
{
    QByteArray bytes;
    for (int line = 0; line < 2000; ++line) {
        for (int value = 0; value < 256; ++value) bytes.append(char((value + line) % 256));
        bytes.append("\r\n");
    }
    return bytes;
}

void PrintTo(const BlockCase& blockCase, std::ostream* out)
{
    *out << blockCase.name;
}

class In4FileLinesCases : public ::testing::TestWithParam<BlockCase> {};

// Whatever the blocks, the lines are those of the whole text cut at once.
TEST_P(In4FileLinesCases, GiveTheLinesOfTheWholeText)
{
    const QByteArray bytes = GetParam().bytes.isEmpty() ? Cp1251::encode(GetParam().text) : GetParam().bytes;
    const QStringList expected = wholeTextLines(bytes);
    EXPECT_EQ(blockWiseLines(bytes), expected);
    BytesFile file(bytes);
    EXPECT_EQ(In4FileLines(file).count(), expected.size());
}

const QString kBlock(In4FileLines::kBlockBytes - 1, u'a');

INSTANTIATE_TEST_SUITE_P(
    Cases, In4FileLinesCases,
    ::testing::Values(BlockCase{"Empty", ""}, BlockCase{"OneLineWithoutEnd", "BL,BC=\"001\""},
                      BlockCase{"EndsInCrLf", "a\r\nb\r\n"}, BlockCase{"CrLfKeepsStrayEnds", "a\nx\r\nb\rc"},
                      BlockCase{"ManyCrLf", manyLines("\r\n", 8000)}, BlockCase{"ManyCr", manyLines("\r", 8000)},
                      BlockCase{"ManyLf", manyLines("\n", 8000) + "tail"},
                      // A CR LF across the block's nominal end, a lone CR just before it.
                      BlockCase{"CrLfAcrossTheBlockEnd", kBlock + "\r\nb\r\nc"},
                      BlockCase{"LoneCrAtTheBlockEnd", kBlock + "\rb\r\nc"},
                      BlockCase{"LineLongerThanTwoBlocks", "a\r\n" + kBlock + kBlock + kBlock + "\r\nz\r\n"},
                      BlockCase{"EveryByteValue", "", everyByte()}),
    [](const auto& info) { return std::string(info.param.name); });

// The marker is found wherever it lies, across the end of a block read too.
TEST(In4FileLinesTest, TellWhetherTheBytesHoldTheMarker)
{
    const QByteArray block(In4FileLines::kBlockBytes - 2, 'a');
    const std::pair<QByteArray, bool> cases[] = {
        {block + "BC,BL\r\n", true}, {"x\r\nBC,BL", true}, {block + "BC,B\r\nL", false}, {QByteArray(), false}};
    for (const auto& [bytes, holds] : cases) {
        BytesFile file(bytes);
        In4FileLines lines(file, "BC,BL");
        EXPECT_EQ(lines.holdsMarker(), holds) << bytes.right(8).toStdString();
        // The survey leaves the file to be read from its start.
        EXPECT_EQ(linesOf(lines), wholeTextLines(bytes));
    }
}

}  // namespace
