#include <QImage>
#include <algorithm>
#include <string>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/drawing/AciColors.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadEntity.h"
#include "platform/drawing/CadForeignEntity.h"
#include "platform/drawing/CadRenderer.h"
#include "platform/drawing/CadViewport.h"
#include "platform/drawing/DxfReader.h"
#include "support/ExternalReader.h"
#include "support/FixedTextMeasurer.h"

namespace {

// A template of another program, made by ezdxf: each kind the engine keeps without modelling
// on a layer of its own colour, and texts placed by their alignment point, whose insertion
// point ezdxf leaves at that point.
const char* const EzdxfShapes = R"(
import sys, ezdxf
from ezdxf.enums import TextEntityAlignment
doc = ezdxf.new('R2013')
msp = doc.modelspace()
for name, colour in [('ARC', 1), ('ELLIPSE', 2), ('SPLINE', 3), ('POLYLINE', 4), ('MTEXT', 5), ('INSERT', 6),
                     ('DIMENSION', 30), ('CENTRED', 140), ('RIGHT', 8), ('SOLID', 11)]:
    doc.layers.add(name, color=colour)
msp.add_arc((20, 20), 10, 0, 180, dxfattribs={'layer': 'ARC'})
msp.add_ellipse((60, 20), major_axis=(15, 0), ratio=0.5, dxfattribs={'layer': 'ELLIPSE'})
msp.add_open_spline([(90, 10), (100, 30), (110, 10), (120, 30)], dxfattribs={'layer': 'SPLINE'})
msp.add_polyline2d([(10, 50), (30, 50), (30, 70)], dxfattribs={'layer': 'POLYLINE'})
msp.add_mtext('Перший\\Pдругий {\\H2;рядок}', dxfattribs={'layer': 'MTEXT', 'insert': (60, 60), 'char_height': 3,
              'attachment_point': 5})
block = doc.blocks.new('Знак', base_point=(5, 0))
block.add_line((5, 0), (15, 0))
block.add_circle((15, 0), 2)
msp.add_blockref('Знак', (100, 60), dxfattribs={'layer': 'INSERT', 'rotation': 90, 'xscale': 2, 'yscale': 2})
msp.add_linear_dim(base=(10, 95), p1=(10, 90), p2=(50, 90), dxfattribs={'layer': 'DIMENSION'}).render()
msp.add_text('Центр', dxfattribs={'layer': 'CENTRED', 'height': 4}).set_placement(
    (100, 100), align=TextEntityAlignment.CENTER)
msp.add_text('Справа', dxfattribs={'layer': 'RIGHT', 'height': 4}).set_placement(
    (100, 110), align=TextEntityAlignment.BOTTOM_RIGHT)
msp.add_solid([(110, 40), (120, 40), (110, 50), (120, 48)], dxfattribs={'layer': 'SOLID'})
doc.saveas(sys.argv[1])
)";

struct Expected {
    const char* layer;
    CadBox box;
    double tolerance;
};

// Texts are measured by FixedTextMeasurer: half a height per character.
const Expected Shapes[] = {
    {"ARC", {{10, 20, 0}, {30, 30, 0}}, 1e-6},
    {"ELLIPSE", {{45, 12.5, 0}, {75, 27.5, 0}}, 1e-6},
    {"SPLINE", {{90, 10, 0}, {120, 30, 0}}, 1e-6},
    {"POLYLINE", {{10, 50, 0}, {30, 70, 0}}, 1e-9},
    // Two lines 5 apart, the block of 8 centred on the insertion point; the height switch
    // and the braces are not shown.
    {"MTEXT", {{51, 56, 0}, {69, 64, 0}}, 1e-9},
    // The block's base point on (100, 60), twice the size, turned a quarter.
    {"INSERT", {{96, 60, 0}, {104, 84, 0}}, 1e-6},
    // Its extension lines from 10 to 50 up to the line at 95, the measurement one unit high
    // in the middle of that line.
    {"DIMENSION", {{10, 90, 0}, {50, 95.5, 0}}, 1e-9},
    {"CENTRED", {{95, 100, 0}, {105, 104, 0}}, 1e-9},
    {"RIGHT", {{88, 110, 0}, {100, 114, 0}}, 1e-9},
    // Corners in the order 1, 2, 4, 3 round its outline.
    {"SOLID", {{110, 40, 0}, {120, 50, 0}}, 1e-9},
};

class ForeignShapesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = folder.filePath(QStringLiteral("чужий шаблон.dxf"));
        const ExternalReader::Run make = ExternalReader::ezdxf(QString::fromUtf8(EzdxfShapes), {path});
        ASSERT_TRUE(make.ok()) << make.errors.toStdString();
        DxfReader::Result read = DxfReader::read(path);
        ASSERT_TRUE(read.document) << read.error.toStdString();
        drawing = read.document;
    }
    CadBox shownOn(const char* layer) const
    {
        CadBox box;
        for (const auto& entity : drawing->ModelSpace().entities())
            if (entity->Layer() == QLatin1String(layer)) box.add(entity->extents());
        return box;
    }

    QTemporaryDir folder;
    std::shared_ptr<CadDocument> drawing;
};

TEST_F(ForeignShapesTest, EachKindShowsWhereItsGeometryLies)
{
    drawing->setTextMeasurer(std::make_shared<FixedTextMeasurer>());
    for (const Expected& e : Shapes) {
        const CadBox box = shownOn(e.layer);
        ASSERT_FALSE(box.isEmpty()) << e.layer;
        EXPECT_NEAR(box.min.x, e.box.min.x, e.tolerance) << e.layer;
        EXPECT_NEAR(box.min.y, e.box.min.y, e.tolerance) << e.layer;
        EXPECT_NEAR(box.max.x, e.box.max.x, e.tolerance) << e.layer;
        EXPECT_NEAR(box.max.y, e.box.max.y, e.tolerance) << e.layer;
    }
}

// A solid's outline runs round its corners, not across them, and the dimension shows its two
// arrowheads (solids of its block) with its lines.
TEST_F(ForeignShapesTest, SolidsShowTheirOutline)
{
    std::vector<std::vector<QPointF>> solid;
    size_t dimensionPaths = 0;
    for (const auto& entity : drawing->ModelSpace().entities()) {
        const auto* foreign = dynamic_cast<const CadForeignEntity*>(entity.get());
        if (!foreign) continue;
        if (entity->Layer() == QLatin1String("SOLID")) solid = foreign->shown().paths;
        if (entity->Layer() == QLatin1String("DIMENSION")) dimensionPaths = foreign->shown().paths.size();
    }
    const std::vector<std::vector<QPointF>> outline{{{110, 40}, {120, 40}, {120, 48}, {110, 50}, {110, 40}}};
    EXPECT_EQ(solid, outline);
    EXPECT_EQ(dimensionPaths, 6u);
}

// Painted without smoothing in the typefaces of the workspace, each kind's colour lies within
// what it shows and nowhere else, and the aligned texts stand by their alignment point.
TEST_F(ForeignShapesTest, EachKindIsPaintedInItsPlace)
{
    drawing->setView({65, 60, 130, 120});
    QImage image(520, 480, QImage::Format_RGB32);
    image.fill(Qt::black);
    const CadViewport viewport(drawing->view(), QSizeF(image.size()));
    {
        QPainter painter(&image);
        CadRenderer().render(*drawing, viewport, painter);
    }
    const double alignment = viewport.toScreen(100, 0).x();
    for (const Expected& e : Shapes) {
        const CadBox box = shownOn(e.layer);
        const QRgb colour = AciColors::colour(drawing->Layers().Item(QString::fromLatin1(e.layer))->Color(), Qt::white).rgb();
        const QRectF place =
            QRectF(viewport.toScreen(box.min.x, box.max.y), viewport.toScreen(box.max.x, box.min.y)).adjusted(-3, -3, 3, 3);
        int inside = 0, outside = 0;
        double left = image.width(), right = 0, sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != colour) continue;
                ++(place.contains(x, y) ? inside : outside);
                left = std::min(left, double(x)), right = std::max(right, double(x)), sum += x;
            }
        EXPECT_GT(inside, 0) << e.layer;
        EXPECT_EQ(outside, 0) << e.layer;
        if (std::string(e.layer) == "CENTRED") {
            EXPECT_NEAR(sum / inside, alignment, 6.0);
        }
        if (std::string(e.layer) == "RIGHT") {
            EXPECT_NEAR(right, alignment, 4.0) << left;
        }
    }
}

}  // namespace
