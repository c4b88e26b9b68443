/*
 * Tests the placement and measurement of single-line texts. With FixedTextMeasurer each character
 * is half a height wide, times the width factor. An aligned text is placed about its alignment
 * point, while the insertion point keeps its z. A left-aligned text sits on its insertion point
 * and refuses an alignment point. Bad heights, factors, styles and alignments raise CadError.
 * FreeTypeTextMeasurer maps font names to Liberation files and measures in units of text height.
 */
#include <gtest/gtest.h>

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadError.h"
#include "platform/drawing/CadText.h"
#include "platform/drawing/FreeTypeTextMeasurer.h"
#include "support/FixedTextMeasurer.h"

namespace {

std::shared_ptr<CadDocument> measuredDrawing()
{
    auto drawing = CadDocument::create();
    drawing->setTextMeasurer(std::make_shared<FixedTextMeasurer>());
    return drawing;
}

struct Box {
    CadPoint low, high;
};

// Turns GetBoundingBox's two out-parameters into one value.
Box boxOf(const CadText& text)
{
    Box box;
    text.GetBoundingBox(box.low, box.high);
    return box;
}

// Ten characters at half a height each: 10 wide at height 2, 9 at the width factor 0.9.
TEST(TextTest, AlignmentPlacesTheTextAtItsAlignmentPointAndKeepsTheFieldCode)
{
    // The width is 10 × 0.5 × 2 × 0.9 = 9. Alignment 1 gives 50 - 4.5 = 45.5 and 2 gives 50 - 9 =
    // 41. Alignment 4 matches 1 along x.
    const struct {
        int horizontal;
        double left;
    } cases[] = {{1, 45.5}, {2, 41.0}, {4, 45.5}};
    for (const auto& c : cases) {
        auto drawing = measuredDrawing();
        const CadRef<CadText> text = drawing->ModelSpace().AddText(QStringLiteral("0123456789"), {0, 0, 25}, 2);
        text->setScaleFactor(0.9);
        text->setHorizontalAlignment(c.horizontal);
        text->setTextAlignmentPoint({50, 40, 7});
        const Box box = boxOf(*text);
        EXPECT_NEAR(box.low.x, c.left, 1e-9) << c.horizontal;
        EXPECT_NEAR(box.high.x - box.low.x, 9.0, 1e-9) << c.horizontal;
        // The alignment point's z of 7 leaves the insertion point's z of 25 as it was.
        EXPECT_EQ(text->InsertionPoint().z, 25.0) << c.horizontal;
        EXPECT_EQ(text->TextAlignmentPoint(), (CadPoint{50, 40, 7})) << c.horizontal;
        text->setTextString(QStringLiteral("01234"));
        // A shorter string is placed again about the same point: 5 × 0.5 × 2 × 0.9 = 4.5 wide.
        EXPECT_NEAR(boxOf(*text).high.x - boxOf(*text).low.x, 4.5, 1e-9);
    }
}

TEST(TextTest, LeftAlignedTextStaysAtItsInsertionPointAndHasNoAlignmentPoint)
{
    auto drawing = measuredDrawing();
    // Four characters at height 3 make a box 6 wide and 3 high, from (10, 20) to (16, 23).
    const CadRef<CadText> text = drawing->ModelSpace().AddText(QStringLiteral("abcd"), {10, 20, 0}, 3);
    const Box box = boxOf(*text);
    EXPECT_EQ(box.low, (CadPoint{10, 20, 0}));
    EXPECT_EQ(box.high, (CadPoint{16, 23, 0}));
    EXPECT_THROW(text->setTextAlignmentPoint({0, 0, 0}), CadError);
    // A quarter turn stands the 6 by 3 box upright: x runs from 10 - 3 = 7 to 10, and y from 20 to
    // 26.
    text->setRotation(M_PI / 2);
    EXPECT_NEAR(boxOf(*text).high.y, 26, 1e-9);
    EXPECT_NEAR(boxOf(*text).low.x, 7, 1e-9);
}

TEST(TextTest, RefusesSizesAndStylesItCannotTake)
{
    auto drawing = measuredDrawing();
    // A height of 0 is refused when the text is added; later, -1 is refused by setHeight.
    EXPECT_THROW(drawing->ModelSpace().AddText(QStringLiteral("a"), {}, 0), CadError);
    const CadRef<CadText> text = drawing->ModelSpace().AddText(QStringLiteral("a"), {}, 2);
    // Width factors 0, negative and 101 are refused.
    for (double factor : {0.0, -0.02, 101.0}) EXPECT_THROW(text->setScaleFactor(factor), CadError) << factor;
    EXPECT_THROW(text->setHeight(-1), CadError);
    // A style must exist first. It is then found without regard to case and stored with the
    // table's spelling.
    EXPECT_THROW(text->setStyleName(QStringLiteral("Печатный")), CadError);
    EXPECT_THROW(text->setHorizontalAlignment(6), CadError);
    drawing->TextStyles().Add(QStringLiteral("Печатный"));
    text->setStyleName(QStringLiteral("ПЕЧАТНЫЙ"));
    EXPECT_EQ(text->StyleName(), "Печатный");
}

// Arial and Times New Roman resolve to their metric twins; capitals are one height high.
TEST(TextTest, FreeTypeMeasuresWithTheMetricCompatibleFonts)
{
    FreeTypeTextMeasurer measurer;
    // The fourth field set to true gives the italic file, and a file name "arialbd.ttf" gives the
    // bold one.
    EXPECT_TRUE(measurer.resolvedFile({QStringLiteral("Arial"), {}, false, false}).contains(QStringLiteral("LiberationSans-Regular")));
    EXPECT_TRUE(measurer.resolvedFile({QStringLiteral("Times New Roman"), {}, false, true}).contains(QStringLiteral("LiberationSerif-Italic")));
    EXPECT_TRUE(measurer.resolvedFile({{}, QStringLiteral("arialbd.ttf"), false, false}).contains(QStringLiteral("LiberationSans-Bold")));
    // Results are in units of text height, so a capital H spans 0 to 1.
    const TextExtents capital = measurer.measure(QStringLiteral("H"), {QStringLiteral("Arial"), {}, false, false});
    EXPECT_NEAR(capital.top, 1.0, 0.01);
    EXPECT_NEAR(capital.bottom, 0.0, 0.01);
    const TextExtents narrow = measurer.measure(QStringLiteral("1111"), {QStringLiteral("Arial"), {}, false, false});
    const TextExtents wide = measurer.measure(QStringLiteral("ШШШШ"), {QStringLiteral("Arial"), {}, false, false});
    // Widths are per glyph: four Ш are more than 1.5 times as wide as four 1.
    EXPECT_GT(wide.right - wide.left, 1.5 * (narrow.right - narrow.left));
    const TextExtents shape = measurer.measure(QStringLiteral("H"), {{}, QStringLiteral("txt"), false, false});
    EXPECT_NEAR(shape.top, 1.0, 0.01);

    // This drawing sets no measurer, and halving the width factor still halves the box width.
    auto drawing = CadDocument::create();
    const CadRef<CadText> text = drawing->ModelSpace().AddText(QStringLiteral("Площадь"), {0, 0, 0}, 2.5);
    const double full = boxOf(*text).high.x - boxOf(*text).low.x;
    text->setScaleFactor(0.5);
    EXPECT_NEAR(boxOf(*text).high.x - boxOf(*text).low.x, full / 2, 1e-9);
}

}  // namespace
