/*
 * Tests the drawing helpers of mdlAcadFunction and mdlNanoCad against a drawing opened by
 * InitNanoCad in SetUp. Each helper adds one entity to model space on the active layer. The
 * late-bound helpers keep that entity in app().cad.acadEnt and the typed twins keep it in nanoEnt.
 * Text helpers are measured through the fixture's measurer, which makes a text half its height
 * wide per character. Refused adds must throw CadError and leave the kept entity as it was.
 */
#include <functional>
#include <gtest/gtest.h>

#include "CadFixture.h"
#include "cad/mdlAcadFunction.h"
#include "cad/mdlNanoCad.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadCircle.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadLine.h"
#include "platform/drawing/CadText.h"

namespace {

class DrawingPrimitivesTest : public CadFixture {
protected:
    void SetUp() override
    {
        CadFixture::SetUp();
        // A fatal failure here stops gtest before the test body runs, so no test works without a
        // drawing.
        ASSERT_TRUE(mdlNanoCad::InitNanoCad());
        drawing = app().cad.acadDoc;
        // AlignFitText looks its style up by name, and an unknown name throws. The refused-add
        // test relies on that.
        drawing->TextStyles().Add(QStringLiteral("Печатный"));
        // The new layer becomes active, so every entity the tests make lands on "Промеры".
        drawing->setActiveLayer(drawing->Layers().Add(QStringLiteral("Промеры")));
    }
    // Only valid right after a text helper has run; otherwise acadEnt holds some other entity.
    CadText& lastText() { return *app().cad.acadEnt.as<CadText>(); }
    // With the fixed measurer, "12.34" at height 2 is 5 characters × 1 = 5 wide at factor 1.
    double widthOf(const CadText& text)
    {
        CadPoint low, high;
        text.GetBoundingBox(low, high);
        return high.x - low.x;
    }

    CadRef<CadDocument> drawing;
};

TEST_F(DrawingPrimitivesTest, CirclesAndLinesAreKeptForTheCaller)
{
    // AddPointCircle takes its radius from this setting, not from an argument.
    app().settings.RadiusA = 0.75;
    mdlAcadFunction::AddPointCircle({10, 20, 0});
    const CadRef<CadCircle> point = app().cad.acadEnt.as<CadCircle>();
    ASSERT_FALSE(point.isNothing());
    EXPECT_EQ(point->Radius(), 0.75);
    EXPECT_EQ(point->Layer(), "Промеры");
    // 5.5 is exact as a float, so the radius can be compared with EXPECT_EQ.
    mdlAcadFunction::AddCircleR({10, 20, 0}, 5.5f);
    EXPECT_EQ(app().cad.acadEnt.as<CadCircle>()->Radius(), 5.5);
    mdlAcadFunction::AddLineAcad({0, 0, 0}, {3, 4, 0});
    EXPECT_EQ(app().cad.acadEnt.as<CadLine>()->EndPoint(), (CadPoint{3, 4, 0}));
    // Three entities so far: the point circle, the circle and the line.
    EXPECT_EQ(drawing->ModelSpace().Count(), 3);
    // A caller goes on with the entity just made.
    drawing->Layers().Add(QStringLiteral("Контур"));
    // acadEnt refers to the entity held in model space, so the layer change shows on Item(2), the
    // line.
    app().cad.acadEnt->setLayer(QStringLiteral("Контур"));
    EXPECT_EQ(drawing->ModelSpace().Item(2)->Layer(), "Контур");
}

TEST_F(DrawingPrimitivesTest, TextWithoutAlignmentStaysAtItsInsertionPoint)
{
    // Alignment 0 keeps the insertion point and sets no alignment point.
    mdlAcadFunction::AddTextAcad(QStringLiteral("12.34"), {10, 20, 0}, 2.0f, 0);
    EXPECT_EQ(lastText().InsertionPoint(), (CadPoint{10, 20, 0}));
    EXPECT_EQ(lastText().HorizontalAlignment(), 0);
    EXPECT_FALSE(lastText().hasAlignmentPoint());
    // Centred: the given point becomes the alignment point and the insertion point moves left by
    // half the width, 10 − 5/2 = 7.5.
    mdlAcadFunction::AddTextAcad(QStringLiteral("12.34"), {10, 20, 0}, 2.0f, 1);
    EXPECT_EQ(lastText().HorizontalAlignment(), 1);
    EXPECT_EQ(lastText().TextAlignmentPoint(), (CadPoint{10, 20, 0}));
    EXPECT_NEAR(lastText().InsertionPoint().x, 10 - widthOf(lastText()) / 2, 1e-9);
    // Right-aligned: the insertion point moves left by the whole width, 10 − 5 = 5.
    mdlAcadFunction::AddTextAcad(QStringLiteral("12.34"), {10, 20, 0}, 2.0f, 2);
    EXPECT_NEAR(lastText().InsertionPoint().x, 10 - widthOf(lastText()), 1e-9);
}

// The text "0123456789abcdefghij" at height 1.05 is 10.5 wide at the factor 1.
TEST_F(DrawingPrimitivesTest, FittedTextIsNarrowedInStepsOfTwoHundredths)
{
    // The factor starts at 0.9999 and drops by 0.02 while the width exceeds a non-zero limit.
    // Widths are 10.29 at 0.98, 10.08 at 0.96 and 9.87 at 0.94, so a limit of 10 ends at 0.94 and
    // 10.4 ends at 0.98.
    const QString text = QStringLiteral("0123456789abcdefghij");
    const struct {
        double limit;
        double factor;
    } cases[] = {
        {10.0, 0.94},     // 10.29 and 10.08 are not below 10
        {0.0, 0.9999},    // no limit
        {10.5, 0.9999},   // as wide as the limit: not narrowed
        {20.0, 0.9999},   // fits
        {10.4, 0.98},
        {0.01, 0.02},     // cannot get narrow enough: stops at the floor
    };
    for (const auto& c : cases) {
        // Each call adds a new text, so lastText is always the one of this case.
        mdlAcadFunction::AlignFitText(text, {50, 50, 0}, 1.05f, QStringLiteral("Печатный"), c.limit, 0);
        EXPECT_NEAR(lastText().ScaleFactor(), c.factor, 1e-9) << c.limit;
        EXPECT_EQ(lastText().StyleName(), "Печатный");
    }
}

TEST_F(DrawingPrimitivesTest, FittedTextIsAlignedBeforeItIsMeasured)
{
    // Centred on x = 50 with a limit of 10, the narrowed box must still be centred on 50.
    mdlAcadFunction::AlignFitText(QStringLiteral("0123456789abcdefghij"), {50, 50, 0}, 1.05f, QStringLiteral("Печатный"), 10, 1);
    EXPECT_EQ(lastText().HorizontalAlignment(), 1);
    CadPoint low, high;
    lastText().GetBoundingBox(low, high);
    EXPECT_NEAR((low.x + high.x) / 2, 50, 1e-9);
    EXPECT_LT(high.x - low.x, 10);
}

// The twins draw in nanoDoc and keep nanoEnt; acadEnt stays as it was.
TEST_F(DrawingPrimitivesTest, TypedTwinsKeepTheirEntityApart)
{
    // Each twin adds exactly one entity; the loop checks that it is appended and kept in nanoEnt.
    const std::pair<const char*, std::function<void()>> twins[] = {
        {"circle", [] { mdlAcadFunction::AddPointCircleNano({1, 1, 0}); }},
        {"text", [] { mdlNanoCad::AddCadText(QStringLiteral("5"), {1, 1, 0}, 2.0f, 0); }},
        {"fitted text", [] { mdlAcadFunction::AlignFitTextNano(QStringLiteral("5"), {1, 1, 0}, 2.0f, QStringLiteral("Печатный"), 0, 0); }},
        {"line", [] { mdlAcadFunction::AddLineNano({1, 1, 0}, {2, 2, 0}); }},
    };
    // Sets acadEnt through the late-bound path, so any change by a twin would be seen.
    mdlAcadFunction::AddLineAcad({0, 0, 0}, {1, 0, 0});
    const CadRef<CadEntity> lateBound = app().cad.acadEnt;
    for (const auto& [what, draw] : twins) {
        const int before = drawing->ModelSpace().Count();
        draw();
        EXPECT_EQ(drawing->ModelSpace().Count(), before + 1) << what;
        // The new entity is the last item, at index `before`.
        EXPECT_EQ(app().cad.nanoEnt, drawing->ModelSpace().Item(before)) << what;
        EXPECT_EQ(app().cad.acadEnt, lateBound) << what;
    }
}

TEST_F(DrawingPrimitivesTest, ARefusedAddKeepsThePreviousEntityAndGoesToTheCaller)
{
    mdlAcadFunction::AddLineAcad({0, 0, 0}, {1, 0, 0});
    const CadRef<CadEntity> line = app().cad.acadEnt;
    // A zero radius and a zero height are refused and throw before the kept entity is replaced.
    EXPECT_THROW(mdlAcadFunction::AddCircleR({0, 0, 0}, 0.0f), CadError);
    EXPECT_THROW(mdlAcadFunction::AddTextAcad(QStringLiteral("x"), {0, 0, 0}, 0.0f, 0), CadError);
    EXPECT_EQ(app().cad.acadEnt, line);
    // An unknown style name also throws.
    EXPECT_THROW(mdlAcadFunction::AlignFitText(QStringLiteral("x"), {}, 2.0f, QStringLiteral("Нет стиля"), 0, 0), CadError);
    // With no document, even a valid line has nowhere to go and throws.
    app().cad.acadDoc.reset();
    EXPECT_THROW(mdlAcadFunction::AddLineAcad({0, 0, 0}, {1, 0, 0}), CadError);
}

}  // namespace
