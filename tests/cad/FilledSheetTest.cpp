/*
 * Runs the full sequence of sheet steps for one parcel on an A4 portrait template that is saved,
 * reopened and attached as the late-bound CAD. The result is checked three ways: the sheet state
 * after the steps, the saved DXF against a golden file byte for byte, and the entities, texts,
 * hatches and styles read back through SheetDxf. Every test starts with a fresh current project
 * and with point numbers and table lengths switched on.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SheetFixture.h"
#include "support/SheetTemplate.h"
#include "app/InitShell.h"
#include "cad/PlanPlacement.h"
#include "cad/SheetAreas.h"
#include "cad/SheetContours.h"
#include "cad/SheetCoordinateTable.h"
#include "cad/SheetLabels.h"
#include "cad/SheetScale.h"
#include "cad/mdlAcadPlanADD.h"
#include "model/mProj.h"
#include "model/mVnutrKontur.h"
#include "platform/drawing/CadApplication.h"
#include "support/GoldenFile.h"
#include "support/SheetDxf.h"

namespace {

using Vertices = SheetFixture::Vertices;

// A clockwise parcel of six points with an inner contour, a land use along its west side
// and a restriction along its east side.
const Vertices Parcel{{5000, 3000}, {5000, 3150}, {5120, 3160}, {5200, 3100}, {5190, 2990}, {5100, 2980}};
// Lies wholly inside Parcel, at 30 × 30 metres.
const Vertices Inner{{5110, 3040}, {5110, 3070}, {5140, 3070}, {5140, 3040}};
// Shares the parcel side from (5000, 3000) to (5000, 3150).
const Vertices LandUse{{5000, 3000}, {5000, 3150}, {5090, 3100}, {5090, 3010}};
// Shares the parcel side from (5200, 3100) to (5190, 2990).
const Vertices Restriction{{5200, 3100}, {5190, 2990}, {5150, 3000}, {5150, 3080}};

class FilledSheetTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        // Both flags are on in every test; the expected counts include point numbers and a
        // coordinate table.
        app().settings.flagNumPoints = true;
        app().settings.flagTablCoord_Lenght = true;
        project = std::make_shared<mProj>();
        app().curProj = project;
    }

    // The template saved and opened again in the CAD, attached as AutoCAD.
    void openTemplate()
    {
        // Files live in the temporary folder and go with it when the fixture is destroyed.
        const QString path = folder.filePath(QStringLiteral("Шаблон А4.dxf"));
        saveA4PortraitTemplate(path);
        app().cadHost().OpenDocument(path);
        // An ASSERT in a void helper returns only from the helper, so the test body goes on after
        // a failure here.
        ASSERT_TRUE(Init::StartAutoCad());
    }

    void loadContour(const Vertices& vertices)
    {
        setContour(vertices);
        // The contour goes to the koorUg lists as well as to koorX/koorY.
        sheet().koorUgX = sheet().koorX;
        sheet().koorUgY = sheet().koorY;
    }

    // The steps of the state act for one parcel, in its order.
    void fillSheet()
    {
        mdlAcadPlanADD::InitScaleList();
        mdlAcadPlanADD::DefinePlanCenter();
        setContour(Parcel);
        // The parcel contour is also kept in the koorUch lists.
        sheet().koorUchX = sheet().koorX;
        sheet().koorUchY = sheet().koorY;
        // The empty answer to the scale prompt leaves the proposed 2000, recorded as planScale 2.
        input.answerText(QString());
        mdlAcadFunction::DefineScale();
        mdlAcadFunction::DrawKontur();
        mdlAcadFunction::DrawPlosad(QStringLiteral("Площадь"));
        mdlAcadFunction::DrawPromery();
        drawInnerContour();
        drawLandUses();
        // The inner contour and the land uses replaced the contour lists, so the parcel is loaded
        // again before the table is drawn.
        setContour(Parcel);
        mdlAcadFunction::DrawTablKoor({24, 130, 0}, 62);
    }

    void drawInnerContour()
    {
        auto inner = std::make_shared<mVnutrKontur>();
        // The points go into the project pool so DrawPlosadObj can look them up by key.
        for (const auto& [x, y] : Inner) inner->ColMetric << project->colPoints.Add(x, y)->p_Id;
        setContour(Inner);
        drawing().setActiveLayer(drawing().Layers().Add(QStringLiteral("Контур вкрапленных")));
        // k % 4 wraps the last side: k = 4 draws from vertex 3 back to vertex 0.
        for (int k = 1; k <= 4; ++k) {
            CadPoint a{}, b{};
            // World to sheet at the plan scale; for example, x = 5100 at scale 2 falls on sheet x
            // 86.
            a.x = mdlAcadPlanADD::ToSheetX(sheet().koorX[size_t(k - 1)], sheet().planScale);
            a.y = mdlAcadPlanADD::ToSheetY(sheet().koorY[size_t(k - 1)], sheet().planScale);
            b.x = mdlAcadPlanADD::ToSheetX(sheet().koorX[size_t(k % 4)], sheet().planScale);
            b.y = mdlAcadPlanADD::ToSheetY(sheet().koorY[size_t(k % 4)], sheet().planScale);
            mdlAcadFunction::AddLineCut(a, b);
        }
        mdlAcadFunction::DrawPlosadObj(*inner, QStringLiteral("Площадь вкрапленных"));
    }

    void drawLandUses()
    {
        loadContour(LandUse);
        // A new layer is set before each outline so that land use and restriction end up on
        // separate layers.
        sheet().layerUgKontur = drawing().Layers().Add(QStringLiteral("Контур угодий"));
        mdlAcadFunction::DrawKonturObmeg(QStringLiteral("Угодья"));
        mdlAcadFunction::DrawPlosadKrug(QStringLiteral("1/001.00"), QStringLiteral("1.3500"), QStringLiteral("Площадь угодий"));
        loadContour(Restriction);
        sheet().layerUgKontur = drawing().Layers().Add(QStringLiteral("Контур ограничений"));
        mdlAcadFunction::DrawKonturObmeg(QStringLiteral("Ограничение"));
        mdlAcadFunction::DrawPlosad(QStringLiteral("Площадь ограничений"));
    }

    QString saveSheet()
    {
        const QString path = folder.filePath(QStringLiteral("Лист.dxf"));
        // Returns the path so the caller can read or parse the saved file.
        drawing().SaveAs(path);
        return path;
    }

    std::shared_ptr<mProj> project;
    QTemporaryDir folder;
};

TEST_F(FilledSheetTest, StepsRunWithoutFailureAndPlaceThePlanOnTheTemplate)
{
    openTemplate();
    fillSheet();
    EXPECT_FALSE(sheet().flagCadError);
    EXPECT_TRUE(prompts.shown().empty()) << prompts.texts().join('\n').toStdString();
    // 110 is the field that the A4(В) template gives the late-bound routine.
    EXPECT_EQ(sheet().sheetField, 110);
    EXPECT_EQ(sheet().planScale, 2);
    EXPECT_EQ(input.prompts(), QStringList{"\r\nВведите масштаб (2000) : "});
    // The world point (5100, 3070) falls on the sheet centre (86, 205) found for A4(В).
    EXPECT_DOUBLE_EQ(mdlAcadPlanADD::ToSheetX(5100, 2), 86);
    EXPECT_DOUBLE_EQ(mdlAcadPlanADD::ToSheetY(3070, 2), 205);
}

TEST_F(FilledSheetTest, FilledSheetMatchesItsGoldenFile)
{
    openTemplate();
    fillSheet();
    QFile file(saveSheet());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // Compared byte for byte, so any change in the written DXF shows here.
    EXPECT_EQ(written, goldenFile(QStringLiteral("cad/sheet_a4v.dxf"), written));
}

TEST_F(FilledSheetTest, EzdxfReadsTheFilledSheet)
{
    openTemplate();
    fillSheet();
    const QJsonObject found = SheetDxf::read(saveSheet());
    EXPECT_TRUE(found["errors"].toArray().isEmpty());
    // Six contour lines and circles match the six parcel points. The table texts are seven plus
    // four for each of the six points.
    SheetDxf::expectCounts(found["counts"].toObject(), {
        {"Формат А4(В)/LWPOLYLINE", 2},  {"Текст/TEXT", 1},
        {"Пункт/CIRCLE", 6},             {"Контур/LINE", 6},
        {"Площадь/TEXT", 1},             {"Промеры/TEXT", 6},
        {"Номер точек/TEXT", 6},         {"Контур вкрапленных/LINE", 4},
        {"Площадь вкрапленных/TEXT", 1}, {"Контур угодий/LINE", 3},  // its side on the parcel is left out
        {"Площадь угодий/CIRCLE", 1},    {"Площадь угодий/TEXT", 2},
        {"Контур ограничений/LINE", 3},  {"Штриховка ограничений/HATCH", 1},
        {"Площадь ограничений/TEXT", 1}, {"Таблица координат/TEXT", 7 + 6 * 4},
        {"Таблица координат/LINE", 9},
    });  // the hatch boundary is gone
    const QJsonObject texts = found["texts"].toObject();
    // By the shoelace formula the parcel is 30 900 m², written as 3.0900 ha.
    EXPECT_EQ(texts["Площадь"].toArray(), QJsonArray({"3.0900"}));
    EXPECT_EQ(texts["Площадь угодий"].toArray(), QJsonArray({"1/001.00", "1.3500"}));
    EXPECT_EQ(texts["Номер точек"].toArray(), QJsonArray({"1", "2", "3", "4", "5", "6"}));
    EXPECT_TRUE(texts["Таблица координат"].toArray().contains("Координати"));
    EXPECT_EQ(found["hatches"].toArray(), QJsonArray({QJsonArray({"ANSI31", 1})}));
    EXPECT_TRUE(found["styles"].toArray().contains("Печатный"));
}

}  // namespace
