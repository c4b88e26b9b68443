/*
 * Tests the coordinate table drawn from the contour vertices, in its late-bound form and in its
 * nanoCAD twin. Each test sets the contour through prepare, draws the table at Corner with a given
 * width, and reads every text and line back as offsets from that corner: x to the right and depth
 * downward. Expected positions can therefore be read straight off the table layout. The header
 * fills depths 0 to 8, the rows start at depth 11 and follow every 4 units, and each row's length
 * sits 2 below the row.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>

#include "SheetFixture.h"
#include "cad/SheetCoordinateTable.h"
#include "platform/drawing/CadLine.h"
#include "platform/drawing/CadText.h"

namespace {

const CadPoint Corner{300, 250, 0};

// A text or a line as "x,depth" from the corner, rounded to hundredths.
QString at(const CadPoint& point)
{
    // Rounding to hundredths keeps floating-point noise out of the strings, and the y difference
    // is reversed so that depth grows downward. For example, (314.999, 238) reads "15,12".
    return QStringLiteral("%1,%2").arg(std::round((point.x - Corner.x) * 100) / 100).arg(std::round((Corner.y - point.y) * 100) / 100);
}

class CoordinateTableTest : public SheetFixture {
protected:
    void prepare(const Vertices& points, bool nano = false)
    {
        if (nano) attachNanoCad();
        else attachAutoCad();
        // The late-bound table draws on its own layer while the twin draws on the current one, so
        // a separate current layer tells the two apart.
        drawing().setActiveLayer(drawing().Layers().Add(QStringLiteral("Текущий")));
        drawing().TextStyles().Add(QStringLiteral("Печатный"));  // the texts only name it
        setContour(points);
    }
    // "text@x,depth" for each text, in drawing order.
    QStringList texts(const QString& layer)
    {
        QStringList out;
        for (const auto& text : on<CadText>(layer)) {
            // Every call to texts also checks the alignment, the height of 2 and the style of each
            // text.
            EXPECT_EQ(text->HorizontalAlignment(), 1);
            EXPECT_NEAR(text->Height(), 2, 1e-9);
            EXPECT_EQ(text->StyleName(), "Печатный");
            out << text->TextString() + u'@' + at(text->TextAlignmentPoint());
        }
        return out;
    }
    QStringList lines(const QString& layer)
    {
        QStringList out;
        for (const auto& line : on<CadLine>(layer)) out << at(line->StartPoint()) + QStringLiteral("-") + at(line->EndPoint());
        return out;
    }
    static const Vertices& fourPoints()
    {
        // The sides are 30 and 40 long; the fractional eastings show rounding to two places,
        // 5000.123 becoming 5000.12.
        static const Vertices points{{5000.123, 4000.5}, {5030.123, 4000.5}, {5030.123, 4040.5}, {5000.123, 4040.5}};
        return points;
    }
};

const QStringList WithLengthsHead{"№№@4,3", "з/п@4,6", "Довжина@15,3", "лінії@15,6", "Координати@42,3", "X@32,7", "Y@52,7"};

// Rows at depths 11, 15, 19 and 23, their lengths on the seams below, the bottom at 27; the
// column "X" holds the northing and the last row's length is the closing line.
TEST_F(CoordinateTableTest, OpenContourWithLineLengths)
{
    // Row 1's length, 30.00, is the side from (5000.123, 4000.5) to (5030.123, 4000.5) at depth
    // 13; row 4's 40.00 closes back to vertex 1.
    app().settings.flagTablCoord_Lenght = true;
    prepare(fourPoints());
    mdlAcadFunction::DrawTablKoor(Corner, 62);
    QStringList expected = WithLengthsHead;
    expected << "1@4,11" << "30.00@15,13" << "4000.50@32,11" << "5000.12@52,11"
             << "2@4,15" << "40.00@15,17" << "4000.50@32,15" << "5030.12@52,15"
             << "3@4,19" << "30.00@15,21" << "4040.50@32,19" << "5030.12@52,19"
             << "4@4,23" << "40.00@15,25" << "4040.50@32,23" << "5000.12@52,23";
    EXPECT_EQ(texts("Таблица координат"), expected);
    // The frame's bottom at 27 is 11 + 4 × 4; the line from x 22 at depth 4 splits the header
    // under "Координати" into X and Y.
    EXPECT_EQ(lines("Таблица координат"), (QStringList{"0,0-62,0", "0,8-62,8", "22,4-62,4", "0,0-0,27", "8,0-8,27",
                                                        "22,0-22,27", "62,0-62,27", "42,4-42,27", "0,27-62,27"}));
    EXPECT_EQ(drawing().ActiveLayer()->Name(), "Таблица координат");
    for (const auto& entity : drawing().ModelSpace().entities()) EXPECT_EQ(entity->extents().min.z, 0);
}

TEST_F(CoordinateTableTest, WithoutLineLengthsTheTableIsNarrower)
{
    app().settings.flagTablCoord_Lenght = false;
    prepare({{5000, 4000}, {5030, 4000}, {5030, 4040}});
    mdlAcadFunction::DrawTablKoor(Corner, 48);
    const QStringList found = texts("Таблица координат");
    // Without lengths, X and Y move left to 18 and 38, the split falls at 28, and three rows end
    // the frame at 23.
    EXPECT_EQ(found.mid(0, 5), (QStringList{"№№@4,3", "з/п@4,6", "Координати@28,3", "X@18,7", "Y@38,7"}));
    EXPECT_EQ(found.mid(5, 3), (QStringList{"1@4,11", "4000.00@18,11", "5000.00@38,11"}));
    EXPECT_EQ(found.size(), 5 + 3 * 3);
    EXPECT_EQ(lines("Таблица координат"), (QStringList{"0,0-48,0", "0,8-48,8", "8,4-48,4", "0,0-0,23", "8,0-8,23",
                                                        "48,0-48,23", "28,4-28,23", "0,23-48,23"}));
}

// A last point equal to the first gets no row; one equal in one coordinate only does.
TEST_F(CoordinateTableTest, RepeatedLastPointGetsNoRowOfItsOwn)
{
    app().settings.flagTablCoord_Lenght = true;
    const struct {
        Vertices points;
        int rows;
        const char* lastLength;
    } cases[] = {
        {{{0, 0}, {30, 0}, {30, 40}, {0, 0}}, 3, "50.00"},
        {{{0, 0}, {30, 0}, {30, 40}, {0, 7}}, 4, "7.00"},
        {{{0, 0}, {30, 0}, {30, 40}, {9, 0}}, 4, "9.00"},
        {{{0, 0}}, 0, nullptr},
    };
    for (const auto& c : cases) {
        prepare(c.points);
        mdlAcadFunction::DrawTablKoor(Corner, 62);
        const QStringList found = texts("Таблица координат");
        // Seven header texts, plus four texts per row.
        EXPECT_EQ(found.size(), 7 + 4 * c.rows);
        if (c.lastLength) {
            // Each row writes its number, length, X and Y in that order, so the third text from
            // the end is the last row's length.
            EXPECT_TRUE(found[found.size() - 3].startsWith(QString::fromLatin1(c.lastLength)))
                << found.join(' ').toStdString();
        }
        // The bottom follows the number of points, not of rows: the first case has three rows yet
        // ends at 27, and the single point ends at 15 with no row.
        const double bottom = 11 + 4 * double(c.points.size());
        EXPECT_EQ(lines("Таблица координат").last(), QStringLiteral("0,%1-62,%1").arg(bottom));
    }
}

// The typed twin draws on the current layer, always with lengths, its line under
// "Координати" running to the given width.
TEST_F(CoordinateTableTest, NanoTwinAlwaysHasLengthsAndKeepsTheLayer)
{
    app().settings.flagTablCoord_Lenght = false;
    prepare(fourPoints(), true);
    mdlAcadFunction::DrawTablKoorNano(Corner, 62);
    EXPECT_EQ(texts("Текущий").mid(0, 7), WithLengthsHead);
    EXPECT_EQ(texts("Текущий").size(), 7 + 16);
    EXPECT_EQ(lines("Текущий").mid(0, 3), (QStringList{"0,0-62,0", "0,8-62,8", "22,4-62,4"}));
    EXPECT_EQ(drawing().ActiveLayer()->Name(), "Текущий");
    prepare(fourPoints(), true);
    // Only the line under "Координати" follows the new width, now ending at 70.
    mdlAcadFunction::DrawTablKoorNano(Corner, 70);
    EXPECT_EQ(lines("Текущий")[2], "22,4-70,4");
}

TEST_F(CoordinateTableTest, NumbersFollowTheCoordinateFormatAndTheLocale)
{
    app().settings.flagTablCoord_Lenght = true;
    app().settings.okrCoord = QStringLiteral("0.000");
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    // The side (3, 4) has length 5, shown with two places as "5,00", while the coordinates take
    // the three places of okrCoord; the Ukrainian locale writes a decimal comma.
    prepare({{5000.1234, 4000.5}, {5003.1234, 4004.5}});
    mdlAcadFunction::DrawTablKoor(Corner, 62);
    EXPECT_EQ(texts("Таблица координат").mid(7, 4), (QStringList{"1@4,11", "5,00@15,13", "4000,500@32,11", "5000,123@52,11"}));
}

// Past the 8,192 rows a 16-bit row offset held.
TEST_F(CoordinateTableTest, LongListsHaveNoRowLimit)
{
    app().settings.flagTablCoord_Lenght = false;
    Vertices points;
    // The last point is (8999, 17998). Its row lies at depth 11 + 4 × 8999 = 36007 and the bottom
    // at 36011, and the Y column shows the pair's first value, 8999.00.
    for (int i = 0; i < 9000; ++i) points.emplace_back(i, 2 * i);
    prepare(points);
    mdlAcadFunction::DrawTablKoor(Corner, 48);
    EXPECT_EQ(texts("Таблица координат").last(), "8999.00@38,36007");  // the easting of point 9000
    EXPECT_EQ(lines("Таблица координат").last(), "0,36011-48,36011");
}

}  // namespace
