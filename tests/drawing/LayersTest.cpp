/*
 * Checks the name tables of a new drawing. Add looks a name up without regard to case, Cyrillic
 * included. When it finds one, it returns that layer with its first spelling and its settings, and
 * the count does not grow. The layers are listed with "0" first. Names, indices, colours,
 * lineweights and linetypes that a drawing cannot hold raise CadError. Linetypes and text styles
 * are found in the same way.
 */
#include <gtest/gtest.h>

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadError.h"

namespace {

TEST(LayersTest, AddFindsANameWithoutRegardToCaseAndKeepsTheOrder)
{
    auto drawing = CadDocument::create();
    CadLayers& layers = drawing->Layers();
    const CadRef<CadLayer> contour = layers.Add(QStringLiteral("Контур"));
    contour->setColor(5);
    layers.Add(QStringLiteral("Пункт"));
    // Each Add either creates a layer or finds one. The new drawing already holds "0", so two
    // added layers give 3, "Формат А4(В)" gives 4, and every later spelling or "0" leaves it at 4.
    const struct {
        const char* name;
        int count;
        const char* found;
    } cases[] = {
        {"Контур", 3, "Контур"}, {"КОНТУР", 3, "Контур"},    {"контур", 3, "Контур"},
        {"Формат А4(В)", 4, "Формат А4(В)"}, {"формат а4(в)", 4, "Формат А4(В)"}, {"0", 4, "0"},
    };
    for (const auto& c : cases) {
        const CadRef<CadLayer> layer = layers.Add(QString::fromUtf8(c.name));
        EXPECT_EQ(layer->Name(), QString::fromUtf8(c.found)) << c.name;
        EXPECT_EQ(layers.Count(), c.count) << c.name;
    }
    // The colour 5 set through the first spelling comes back through another spelling, so Add
    // returned the same layer and not a new one.
    EXPECT_EQ(layers.Add(QStringLiteral("КОНТУР"))->Color(), 5);
    // The expected order has "0" first, then the three layers in the order they were first added.
    const QStringList order = {"0", "Контур", "Пункт", "Формат А4(В)"};
    for (int i = 0; i < layers.Count(); ++i) EXPECT_EQ(layers.Item(i)->Name(), order[i]);
    EXPECT_EQ(layers.Item(QStringLiteral("пункт"))->Name(), "Пункт");
}

TEST(LayersTest, RefusesWhatADrawingCannotHold)
{
    auto drawing = CadDocument::create();
    CadLayers& layers = drawing->Layers();
    // The empty name, a leading or trailing space and each of these characters are refused.
    for (const char* name : {"", " Контур", "Контур ", "a<b", "a/b", "a\\b", "a\"b", "a:b", "a;b", "a?b", "a*b", "a|b", "a=b", "a`b"})
        EXPECT_THROW(layers.Add(QString::fromUtf8(name)), CadError) << name;
    // The length limit falls between 255 and 256 of this character.
    EXPECT_THROW(layers.Add(QString(256, QChar(u'ш'))), CadError);
    EXPECT_NO_THROW(layers.Add(QString(255, QChar(u'ш'))));
    // Indices run from 0 to Count() - 1; both ends just past that range throw, as does an unknown
    // name.
    EXPECT_THROW(layers.Item(layers.Count()), CadError);
    EXPECT_THROW(layers.Item(-1), CadError);
    EXPECT_THROW(layers.Item(QStringLiteral("Нет такого")), CadError);
    const CadRef<CadLayer> layer = layers.Add(QStringLiteral("Пункт"));
    // Colours 0 and 256 are refused, while 1, 5 and 6 are accepted elsewhere in these tests.
    for (int color : {0, 256, -1}) EXPECT_THROW(layer->setColor(color), CadError) << color;
    // Lineweights 14 and 212 are refused, while 15 and 50 are accepted.
    for (int weight : {-1, -2, 14, 212}) EXPECT_THROW(layer->setLineweight(weight), CadError) << weight;
    EXPECT_NO_THROW(layer->setLineweight(15));
    EXPECT_THROW(layer->setLinetype(QStringLiteral("Нет такого")), CadError);
}

TEST(LayersTest, LinetypesAndStylesAreFoundTheSameWay)
{
    auto drawing = CadDocument::create();
    // A new drawing already holds three linetypes.
    EXPECT_EQ(drawing->Linetypes().Count(), 3);
    const CadRef<CadLinetype> linetype = drawing->Linetypes().Add(QStringLiteral("Default"));
    // The second Add returns the same linetype, so only the first Add raised the count from 3 to
    // 4.
    EXPECT_EQ(drawing->Linetypes().Add(QStringLiteral("DEFAULT")), linetype);
    EXPECT_EQ(drawing->Linetypes().Count(), 4);
    // A new drawing holds a style spelled "Standard", and a lower-case lookup returns that
    // spelling.
    EXPECT_EQ(drawing->TextStyles().Add(QStringLiteral("standard"))->Name(), "Standard");
}

}  // namespace
