/*
 * Tests, through parameterised cases, two text steps of the IN4 reader: the normaliser that turns
 * a reversed quarter key "BC,BL" into "BL,BC", and the two line splitters. splitFileText picks the
 * line end a text uses, while splitAtCrLf splits at CR LF alone. Each case's name becomes the test
 * name through the lambda passed at instantiation.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include "formats/in4/In4LineSplitter.h"
#include "platform/text/clsTextUtil.h"

namespace {

// Copies each view into an owned QString, so the splitters' lists of views can be compared by
// value with an expected QStringList.
QStringList texts(const QList<QStringView>& views)
{
    QStringList list;
    for (QStringView v : views) list << v.toString();
    return list;
}

struct NormaliseCase {
    const char* name;
    QString input;
    QString expected;
};

class NormaliseIn4 : public ::testing::TestWithParam<NormaliseCase> {};

// Only a whole key at the start of a line is turned, whether it follows CR LF, LF with leading
// blanks or a lone CR, including at the end of the text. The same letters inside a quoted value,
// inside a longer key such as "BLX", or in other combined keys like "SR,SC" stay as they are.
TEST_P(NormaliseIn4, TurnsOnlyTheReversedQuarterKey)
{
    EXPECT_EQ(clsTextUtil().NormalizeIn4(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NormaliseIn4,
    ::testing::Values(
        NormaliseCase{"ReversedWithValue", "#h\r\nBC,BL=\"001\",\r\nDS=\"x\",\r\n", "#h\r\nBL,BC=\"001\",\r\nDS=\"x\",\r\n"},
        NormaliseCase{"ReversedSectionLineWithBlanks", "  BC,BL,\nSR,SC=\"1\"", "  BL,BC,\nSR,SC=\"1\""},
        NormaliseCase{"ReversedAtEndOfText", "DS=1\rBC,BL", "DS=1\rBL,BC"},
        NormaliseCase{"InsideAValue", "CM=\"BC,BL\",\r\n", "CM=\"BC,BL\",\r\n"},
        NormaliseCase{"LongerKey", "BC,BLX=1\r\n", "BC,BLX=1\r\n"},
        NormaliseCase{"CombinedKeysStay", "SR,SC=\"1\"\r\nCL,CI=2,LC=\"2\"\r\n", "SR,SC=\"1\"\r\nCL,CI=2,LC=\"2\"\r\n"},
        NormaliseCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct SplitCase {
    const char* name;
    QString text;
    QStringList fileLines;
    QStringList baseLines;
};

class SplitIn4Lines : public ::testing::TestWithParam<SplitCase> {};

// As the cases show, a text holding any CR LF splits only there, and stray CR or LF stay inside
// lines. Without one, "a\rb\nc" splits at the CR alone. A trailing end gives a final empty line,
// and empty text gives no lines.
TEST_P(SplitIn4Lines, ChoosesTheLineEndOfTheText)
{
    EXPECT_EQ(texts(In4LineSplitter::splitFileText(GetParam().text)), GetParam().fileLines);
    EXPECT_EQ(texts(In4LineSplitter::splitAtCrLf(GetParam().text)), GetParam().baseLines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitIn4Lines,
    ::testing::Values(
        SplitCase{"CrLf", "a\r\nb\r\n", {"a", "b", ""}, {"a", "b", ""}},
        SplitCase{"CrLfKeepsStrayEnds", "a\nx\r\nb\rc", {"a\nx", "b\rc"}, {"a\nx", "b\rc"}},
        SplitCase{"CrAlone", "a\rb\r", {"a", "b", ""}, {"a\rb\r"}},
        SplitCase{"CrBeforeLf", "a\rb\nc", {"a", "b\nc"}, {"a\rb\nc"}},
        SplitCase{"LfAlone", "a\nb", {"a", "b"}, {"a\nb"}},
        SplitCase{"OneLine", "a", {"a"}, {"a"}},
        SplitCase{"Empty", "", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
