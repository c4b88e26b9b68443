/*
 * Draws whole parcel plans on an opened template and reads the saved sheet back as ezdxf does:
 * counts per layer and entity type, texts, line ends and hatches. The fixture builds a hexagon
 * bordered by a second document and an adjacent parcel, optionally holding land uses, a
 * restriction, a lease and an inner contour. It picks the act's parcel with actOn and runs
 * DefineSmegEx, DefineSmegNano or DefineSmeg. Settings flags decide which parts are drawn, and an
 * answered point places the coordinate table's upper-left corner.
 */
#include <QJsonArray>
#include <cmath>
#include <gtest/gtest.h>

#include "PlanSheet.h"
#include "app/AppState.h"
#include "cad/mdlAcadPlanADD.h"
#include "cad/stateact/DefineSmeg.h"
#include "cad/stateact/GAktState.h"
#include "model/mUgodie.h"
#include "support/SheetDxf.h"

namespace {

const QString Owner = QStringLiteral("Коваль Ганна Петрівна");
const QString Neighbour = QStringLiteral("Шевченко Тарас Григорович");
const QString Reserve = QStringLiteral("землі запасу");

class ParcelPlanTest : public PlanSheet {
protected:
    // A hexagon whose sides 1–2 and 2–3 border a second document and 5–6, 6–1 an adjacent
    // parcel; 3–4 and 4–5 border nothing: stretches start at vertices 1, 3 and 5.
    void hexagonBetweenTwo()
    {
        addDocument({{0, 0}, {0, 10}, {10, 20}, {20, 10}, {20, 0}, {10, -10}}, Owner);
        addDocument({{0, 0}, {-10, 10}, {0, 30}, {10, 20}, {0, 10}}, Neighbour);
        addAdjacent({{20, 0}, {10, -10}, {0, 0}}, Reserve);
    }
    // What lies inside the hexagon: a land use along its west side, a restriction, a lease
    // and an inner contour of four vertices.
    void hexagonContents()
    {
        // The land use shares the hexagon's side (0, 0)–(0, 10), so only its other three sides are
        // drawn. The inner contour's vertices are numbered on after the six boundary ones, 7 to
        // 10.
        addLandUse({{0, 0}, {0, 10}, {5, 10}, {5, 0}}, mUgodie::kLandUse)->CN_KodUgF6Zem = QStringLiteral("001.01");
        addLandUse({{14, 0}, {14, 6}, {18, 6}, {18, 0}}, mUgodie::kRestriction);
        addLandUse({{6, 12}, {8, 14}, {10, 12}}, mUgodie::kLease);
        addInnerContour({{8, 2}, {8, 6}, {12, 6}, {12, 2}});
    }
    std::vector<QString> rows() const
    {
        const SheetState& s = app().sheet;
        // This parcel's rows are the last smegRowsLast entries, after any earlier parcel's rows.
        return {s.smegRowText.end() - s.smegRowsLast, s.smegRowText.end()};
    }
    static QJsonArray strings(const QStringList& list) { return QJsonArray::fromStringList(list); }
    // The distance from the sheet point (x, y) to the nearest boundary vertex on the sheet.
    static double fromNearestVertex(double x, double y)
    {
        const SheetState& s = app().sheet;
        double nearest = 1e9;
        for (size_t k = 0; k < s.koorUchX.size(); ++k) {
            // koorUchX/Y hold the boundary in world units, and onSheet maps each point to the
            // sheet before measuring.
            const CadPoint v = onSheet(s.koorUchX[k], s.koorUchY[k]);
            nearest = std::min(nearest, std::hypot(x - v.x, y - v.y));
        }
        return nearest;
    }
    static double width(const QJsonArray& lines)
    {
        double left = 1e9, right = -1e9;
        for (const auto& line : lines)
            for (int end : {0, 2}) {
                left = std::min(left, line[end].toDouble());
                right = std::max(right, line[end].toDouble());
            }
        return right - left;
    }
};

TEST_F(ParcelPlanTest, WholePlanAsEzdxfReadsIt)
{
    hexagonBetweenTwo();
    hexagonContents();
    app().settings.flagUgod = true;
    app().settings.flagNumPointsVnutr = true;
    app().settings.flagTablKoord = true;
    app().settings.flagTablCoord_Lenght = true;
    openTemplate();
    actOn(1);
    // This point becomes the table's upper-left corner.
    input.answerPoint({130, 120, 0});
    mdlGAkt::DefineSmegEx();
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    EXPECT_FALSE(app().sheet.flagCadError);
    EXPECT_EQ(input.prompts().last(), QStringLiteral("\r\nУкажите левый верхний угол таблицы: "));
    // The second document's row carries its owner's shortened name, the bare stretch from vertex 3
    // gets "-", and the adjacent parcel's row keeps its name as stored.
    EXPECT_EQ(rows(), (std::vector<QString>{"землі гр.Шевченка Т.Г.", "-", Reserve}));
    // The three letters А, Б and В were used, so the next is Г.
    EXPECT_EQ(gakt().gaLetter, QStringLiteral("Г"));
    // Ten points: the six boundary vertices and the inner contour's four.
    EXPECT_EQ(app().sheet.koorCount, 10);

    const QJsonObject sheet = readSheet();
    EXPECT_TRUE(sheet["errors"].toArray().isEmpty());
    // Table texts number seven plus four for each of the ten points.
    SheetDxf::expectCounts(sheet["counts"].toObject(),
                           {
                               {"Формат А4(В)/LWPOLYLINE", 2},
                               {"Текст/TEXT", 1},
                               {"Пункт/CIRCLE", 6},
                               {"Контур/LINE", 6},
                               {"Площадь/TEXT", 1},
                               {"Промеры/TEXT", 6},
                               {"Смежества/LINE", 3},
                               {"Смежества/TEXT", 3},
                               {"Контур угодий/LINE", 3},  // its side on the parcel is left out
                               {"Площадь угодий/CIRCLE", 1},
                               {"Площадь угодий/TEXT", 2},
                               {"Контур ограничений/LINE", 4},
                               {"Штриховка ограничений/HATCH", 1},
                               {"Площадь ограничений/TEXT", 1},
                               {"Контур вкрапленных/LINE", 4},
                               {"Номер точек вкрапленных/TEXT", 4},
                               {"Площадь вкрапленных/TEXT", 1},
                               {"Таблица координат/TEXT", 7 + 10 * 4},
                               {"Таблица координат/LINE", 9},
                           });  // nothing of the lease

    const QJsonObject texts = sheet["texts"].toObject();
    EXPECT_EQ(texts["Смежества"].toArray(), strings({"А", "Б", "В"}));
    EXPECT_EQ(texts["Номер точек вкрапленных"].toArray(), strings({"7", "8", "9", "10"}));
    EXPECT_EQ(texts["Площадь угодий"].toArray()[0], "1/001.01");
    // The single ANSI31 hatch belongs to the restriction.
    EXPECT_EQ(sheet["hatches"].toArray(), QJsonArray({QJsonArray({"ANSI31", 1})}));
    // With its length column the table spans 62 units; without it, 48.
    EXPECT_DOUBLE_EQ(width(sheet["lines"].toObject()["Таблица координат"].toArray()), 62);
}

TEST_F(ParcelPlanTest, TicksRunFromHalfAUnitToFiveAndAHalfFromTheirVertex)
{
    hexagonBetweenTwo();
    openTemplate();
    actOn(1);
    mdlGAkt::DefineSmegEx();
    const QJsonArray ticks = readSheet()["lines"].toObject()["Смежества"].toArray();
    ASSERT_EQ(ticks.size(), 3);
    for (const auto& tick : ticks) {
        // Each tick runs from 0.5 to 5.5 sheet units away from its vertex.
        EXPECT_NEAR(fromNearestVertex(tick[0].toDouble(), tick[1].toDouble()), 0.5, 1e-9);
        EXPECT_NEAR(fromNearestVertex(tick[2].toDouble(), tick[3].toDouble()), 5.5, 1e-9);
    }
}

TEST_F(ParcelPlanTest, LettersRunOnThroughTheActsParcelsAndWrapAfterTheLast)
{
    hexagonBetweenTwo();
    openTemplate();
    // Starting at Ю, parcel 1's three stretches take Ю, Я and, after the wrap, А, leaving Б.
    // Parcel 2's two stretches then take Б and В.
    gakt().gaLetter = QStringLiteral("Ю");
    actOn(1);
    mdlGAkt::DefineSmegEx();
    EXPECT_EQ(gakt().gaLetter, QStringLiteral("Б"));
    actOn(2);
    mdlGAkt::DefineSmegEx();
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    EXPECT_EQ(readSheet()["texts"].toObject()["Смежества"].toArray(), strings({"Ю", "Я", "А", "Б", "В"}));
    EXPECT_EQ(gakt().gaLetter, QStringLiteral("Г"));
    // Five rows in all: parcel 1's three, then parcel 2's two, with its bare stretch first and the
    // hexagon's owner second.
    EXPECT_EQ(app().sheet.smegRowCount, 5);
    EXPECT_EQ(app().sheet.smegRowText,
              (std::vector<QString>{"землі гр.Шевченка Т.Г.", "-", Reserve, "-", "землі гр.Коваль Г.П."}));
}

TEST_F(ParcelPlanTest, StoredOrderNumbersTheBoundaryWithTheInsertedVertexOnItsSide)
{
    // Stored counter-clockwise; the neighbour's corner (10, 5) lies on the side 2–3.
    addDocument({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, Owner);
    addDocument({{10, 5}, {10, 15}, {20, 15}, {20, 5}}, Neighbour);
    openTemplate();
    actOn(1);
    mdlGAkt::DefineSmegEx();
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    // The neighbour's corner is inserted between (10, 0) and (10, 10), and the boundary stays in
    // its stored counter-clockwise order.
    EXPECT_EQ(app().sheet.koorX, (std::vector<double>{0, 10, 10, 10, 0}));
    EXPECT_EQ(app().sheet.koorY, (std::vector<double>{0, 0, 5, 10, 10}));
    // Walking the stored way the neighbour starts at (10, 5), nobody at (10, 10).
    EXPECT_EQ(rows(), (std::vector<QString>{"землі гр.Шевченка Т.Г.", "-"}));
    const QJsonObject sheet = readSheet();
    EXPECT_EQ(sheet["texts"].toObject()["Смежества"].toArray(), strings({"А", "Б"}));
    const QJsonArray ticks = sheet["lines"].toObject()["Смежества"].toArray();
    ASSERT_EQ(ticks.size(), 2);
    const CadPoint inserted = onSheet(10, 5);
    // The first tick starts 0.5 from the inserted vertex, where the neighbour's stretch begins.
    EXPECT_NEAR(std::hypot(ticks[0][0].toDouble() - inserted.x, ticks[0][1].toDouble() - inserted.y), 0.5, 1e-9);
}

TEST_F(ParcelPlanTest, TypedPathDrawsEveryLandUseAlikeAndLeavesInnerContoursUnnumbered)
{
    hexagonBetweenTwo();
    hexagonContents();
    app().settings.flagUgod = true;
    app().settings.flagNumPointsVnutr = true;
    app().settings.flagTablKoord = true;
    app().settings.flagTablCoord_Lenght = false;
    openTemplateInNanoCad();
    actOn(1);
    input.answerPoint({130, 120, 0});
    mdlGAkt::DefineSmegNano();
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    EXPECT_EQ(input.prompts().last(), QStringLiteral("Укажите левый верхний угол таблицы"));
    // Only six points, because this path leaves the inner contour unnumbered.
    EXPECT_EQ(app().sheet.koorCount, 6);
    EXPECT_EQ(app().sheet.sheetField, 133);
    const QJsonObject sheet = readSheet();
    const QJsonObject counts = sheet["counts"].toObject();
    for (const char* absent : {"Контур вкрапленных/LINE", "Номер точек вкрапленных/TEXT", "Площадь/TEXT",
                               "Контур угодий/LINE", "Штриховка ограничений/HATCH", "Площадь угодий/CIRCLE"})
        EXPECT_FALSE(counts.contains(QString::fromUtf8(absent))) << absent;
    // The parcel's six sides, the inner contour's four, the land uses' sides off the parcel.
    EXPECT_EQ(counts["Контур/LINE"].toInt(), 6 + 4 + 3 + 4 + 3);
    // The parcel's area, six side lengths, the three land uses' areas and the inner one's; then
    // the table, on the layer left current, with its length column.
    const QJsonArray measures = sheet["texts"].toObject()["Промеры"].toArray();
    // 1 + 6 + 3 + 1 + 7 + 6 * 4 covers the parcel's area, six lengths, three land-use areas and
    // the inner contour's area. The rest is the table: seven texts plus four per point.
    EXPECT_EQ(measures.size(), 1 + 6 + 3 + 1 + 7 + 6 * 4);
    // Index 7 is the first land-use area, after the parcel's area and the six lengths: 5 × 10 =
    // 50, shown as 0.0050.
    EXPECT_EQ(measures[7], "0.0050");
    // The lease triangle has base 4 and height 2, so its area of 4 shows as 0.0004.
    EXPECT_EQ(measures[9], "0.0004");  // the lease
    EXPECT_EQ(sheet["texts"].toObject()["Смежества"].toArray(), strings({"А", "Б", "В"}));
    // Although flagTablCoord_Lenght is off, this path draws the 62-wide table with lengths.
    EXPECT_DOUBLE_EQ(width(sheet["lines"].toObject()["Промеры"].toArray()), 62);
}

TEST_F(ParcelPlanTest, TableWithoutLengthsIsNarrower)
{
    hexagonBetweenTwo();
    app().settings.flagTablKoord = true;
    app().settings.flagTablCoord_Lenght = false;
    openTemplate();
    actOn(1);
    input.answerPoint({130, 120, 0});
    mdlGAkt::DefineSmegEx();
    // Without the length column the table is 48 wide, 14 narrower than 62.
    EXPECT_DOUBLE_EQ(width(readSheet()["lines"].toObject()["Таблица координат"].toArray()), 48);
}

TEST_F(ParcelPlanTest, PlanWithoutCadReferencesAttachesButKeepsAnAttachedNanoCad)
{
    hexagonBetweenTwo();
    openTemplateInNanoCad();
    const auto typed = app().cad.nanoDoc;
    actOn(1);
    // DefineSmeg keeps the nanoCAD document already attached rather than replacing it, and still
    // draws the three ticks.
    mdlGAkt::DefineSmeg();
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    EXPECT_TRUE(app().cad.flagNanoReady);
    EXPECT_EQ(app().cad.nanoDoc, typed);
    EXPECT_EQ(readSheet()["counts"].toObject()["Смежества/LINE"].toInt(), 3);
}

TEST_F(ParcelPlanTest, InnerContourClosedOnItsFirstVertexDrawsAndNumbersEachVertexOnce)
{
    hexagonBetweenTwo();
    // The fifth vertex repeats the first and is dropped. That leaves four sides, numbers 7 to 10,
    // and ten points in all.
    addInnerContour({{8, 2}, {8, 6}, {12, 6}, {12, 2}, {8, 2}});
    app().settings.flagNumPointsVnutr = true;
    openTemplate();
    actOn(1);
    mdlGAkt::DefineSmegEx();
    const QJsonObject sheet = readSheet();
    EXPECT_EQ(sheet["counts"].toObject()["Контур вкрапленных/LINE"].toInt(), 4);
    EXPECT_EQ(sheet["texts"].toObject()["Номер точек вкрапленных"].toArray(), strings({"7", "8", "9", "10"}));
    EXPECT_EQ(app().sheet.koorCount, 10);
}

}  // namespace
