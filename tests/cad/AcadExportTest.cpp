/*
 * Drives mdlAcad's export into the drawing host that CadFixture provides and inspects the
 * resulting drawing in memory, with no file involved. drawnIn flattens each polyline of model
 * space into a Drawn row holding layer, closure, 2D coordinates and extended data texts, so tests
 * can compare whole sequences in drawing order. Each test starts from an empty project list.
 * attachAndExport attaches through nanoCAD first, because the export writes into the drawing that
 * the attach stores in app().cad. Further tests call AcadExportCommand and AcadExport directly and
 * check the prompts and wait-window events the fixture records, including the refusal after the
 * drawing is closed.
 */
#include <gtest/gtest.h>

#include "CadFixture.h"
#include "ExportProject.h"
#include "app/InitShell.h"
#include "app/ReaderOptions.h"
#include "cad/AcadExport.h"
#include "cad/AcadExportCommand.h"
#include "cad/mdlNanoCad.h"
#include "formats/in4/LoadingIn4.h"
#include "app/cProjs.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadPolyline.h"
#include "support/SyntheticQuarter.h"

// Lets googletest print QString values in failure messages as quoted UTF-8. It has to sit at
// global scope, beside QString, for googletest's argument-dependent lookup to find it.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// What the export left in the drawing: one row per polyline.
struct Drawn {
    QString layer;
    bool closed = false;
    // Flat x, y pairs as the polyline returns them; a closed polyline repeats its first vertex at
    // the end.
    std::vector<double> xy;
    QStringList xdata;  // the application first, then the texts
};

std::vector<Drawn> drawnIn(CadDocument& drawing)
{
    std::vector<Drawn> out;
    for (const auto& entity : drawing.ModelSpace().entities()) {
        // Entities other than polylines are skipped, so row indexes count polylines only.
        const auto* polyline = dynamic_cast<const CadPolyline*>(entity.get());
        if (!polyline) continue;
        std::vector<int> codes;
        QVariantList values;
        polyline->GetXData(QString(), codes, values);
        QStringList texts;
        // Group codes are dropped and every value becomes text, numbers included, so expectations
        // compare strings only.
        for (const QVariant& value : values) texts << value.toString();
        out.push_back({polyline->Layer(), polyline->Closed(), polyline->Coordinates(), texts});
    }
    return out;
}

QStringList layersOf(const std::vector<Drawn>& drawn)
{
    QStringList layers;
    for (const Drawn& d : drawn) layers << d.layer;
    return layers;
}

class AcadExportTest : public CadFixture, protected ExportProject {
protected:
    void SetUp() override
    {
        CadFixture::SetUp();
        app().colProjs = std::make_unique<cProjs>();
    }

    // Uses EXPECT rather than ASSERT because googletest's ASSERT macros only work in functions
    // returning void. If the attach fails, the export still runs and the test fails later.
    CadDocument& attachAndExport()
    {
        EXPECT_TRUE(mdlNanoCad::InitNanoCad());
        mdlAcad::AcadExportProj();
        return *app().cad.acadDoc;
    }
};

// The exporter's vertex arrays are x, y, 0 triples, and a closed ring appends its first vertex
// again.
TEST(VertexArrays, ClosedRepeatsTheFirstVertexAndOpenDoesNot)
{
    const std::vector<double> x{1, 3, 5}, y{2, 4, 6};
    // (1,2), (3,4), (5,6) give nine values, then 1, 2, 0 again for twelve. The open form stops at
    // nine, and empty input gives an empty array in both forms.
    EXPECT_EQ(mdlAcad::KoorToArrayClosed(x, y), (std::vector<double>{1, 2, 0, 3, 4, 0, 5, 6, 0, 1, 2, 0}));
    EXPECT_EQ(mdlAcad::KoorToArrayOpen(x, y), (std::vector<double>{1, 2, 0, 3, 4, 0, 5, 6, 0}));
    EXPECT_TRUE(mdlAcad::KoorToArrayClosed({}, {}).empty());
    EXPECT_TRUE(mdlAcad::KoorToArrayOpen({}, {}).empty());
}

TEST_F(AcadExportTest, MakesTheSixLayersWithTheirColoursInOrder)
{
    CadDocument& drawing = attachAndExport();
    QStringList names;
    std::vector<int> colours;
    for (int i = 0; i < drawing.Layers().Count(); ++i) {
        names << drawing.Layers().Item(i)->Name();
        colours.push_back(drawing.Layers().Item(i)->Color());
    }
    // Layer 0 is the drawing's own default and comes first; the export appends its six layers
    // after it.
    EXPECT_EQ(names, (QStringList{"0", "Квартал", "Угодье", "Полигон", "Смежники", "Точки", "Информация"}));
    EXPECT_EQ(colours, (std::vector<int>{7, 6, 3, 1, 2, 5, 7}));
}

// Inner contours come before their holder and land on the holder's layer; a sublease has no
// extended data; only the adjacent parcel stays open.
TEST_F(AcadExportTest, DrawsEachKindOnItsLayerInTheOrderOfTheExport)
{
    auto& project = newProject("3222410100", "01", "001");
    project.ColMetric = square(0, 0, 100);
    auto& parcel = addParcel(project, "70123", square(10, 10, 40));
    addInnerContour(project, parcel, square(20, 20, 5));
    auto& landUse = addLandUse(project, parcel, mUgodie::kLandUse, square(10, 10, 20));
    addInnerContour(project, landUse, square(12, 12, 2));
    addLandUse(project, parcel, mUgodie::kSublease, square(30, 30, 10));
    addAdjacent(project, "Сусід", {point(project, 0, 0), point(project, 0, 100)});

    // Within a layer each holder's inner contours come first: the land use's inner contour, then
    // the land use and the sublease on Угодье, then the parcel's inner contour and the parcel on
    // Полигон.
    const std::vector<Drawn> drawn = drawnIn(attachAndExport());
    EXPECT_EQ(layersOf(drawn),
              (QStringList{"Квартал", "Угодье", "Угодье", "Угодье", "Полигон", "Полигон", "Смежники"}));
    QStringList applications;
    std::vector<bool> closed;
    for (const Drawn& d : drawn) {
        applications << (d.xdata.isEmpty() ? QString("-") : d.xdata.front());
        closed.push_back(d.closed);
    }
    EXPECT_EQ(applications, (QStringList{"Квартал", "Внутренний полигон", "Угодье", "-", "Внутренний полигон",
                                          "Участок", "Смежник"}));
    EXPECT_EQ(closed, (std::vector<bool>{true, true, true, true, true, true, false}));
    // The adjacent line has two points and, being open, no repeated vertex.
    EXPECT_EQ(drawn.back().xy, (std::vector<double>{0, 0, 0, 100}));
    // drawn[4] is the parcel's inner contour square(20, 20, 5): four corners, then 20, 20 again to
    // close it.
    EXPECT_EQ(drawn[4].xy, (std::vector<double>{20, 20, 25, 20, 25, 25, 20, 25, 20, 20}));
    // acadEnt is left pointing at the last entity added, here the adjacent line.
    EXPECT_EQ(app().cad.acadEnt.lock(), app().cad.acadDoc->ModelSpace().entities().back());
    // The view shows the whole drawing.
    EXPECT_DOUBLE_EQ(app().cad.acadDoc->view().centreX, 50.0);
    EXPECT_DOUBLE_EQ(app().cad.acadDoc->view().width, 100.0);
}

TEST_F(AcadExportTest, ExtendedDataOfEachKindCarriesTheCadastralNumbers)
{
    auto& project = newProject("3222410100", "01", "001");
    project.ColMetric = square(0, 0, 100);
    auto& document = addDocument(project, "1,01.02.2024,ТОВ Геодезист,Петренко П.П.", "1,Державний акт,-,-");
    addOwner(project, document, "ТОВ \"Колос\"");
    auto& parcel = addParcel(project, "70123", square(10, 10, 40), &document);
    parcel.setAS_L({"0.1600"});
    parcel.setAD_L({"с. Красилівка", "вул. Лісова", "12", ""});
    auto& landUse = addLandUse(project, parcel, mUgodie::kLease, square(10, 10, 20));
    landUse.CN_KodUgF6Zem = "001.01";
    landUse.setAL_L({"0.0400"});
    addInnerContour(project, landUse, square(12, 12, 2));
    auto& bare = addParcel(project, "12", square(60, 60, 10));
    addAdjacent(project, "Петров П.П.", {point(project, 0, 0), point(project, 0, 100)});

    const std::vector<Drawn> drawn = drawnIn(attachAndExport());
    ASSERT_EQ(drawn.size(), 6u);
    // Each row holds the application name followed by nine texts, and empty entries still count
    // toward the nine.
    const QString q = "3222410100:01:001";
    EXPECT_EQ(drawn[0].xdata, (QStringList{"Квартал", q, "", "", "", "", "", "", "", ""}));
    // An inner contour carries its holder parcel's full number, not a number of its own.
    EXPECT_EQ(drawn[1].xdata, (QStringList{"Внутренний полигон", q + ":0123", "", "", "", "", "", "", "", ""}));
    // A lease is written under the Оренда application, with the land-use code line and its area
    // next to the number.
    EXPECT_EQ(drawn[2].xdata,
              (QStringList{"Оренда", q + ":0123", "Код по ф.6-зем.: 001.01", "0.0400", "", "", "", "", "", ""}));
    // Quotes in names are escaped as the IN4 record has them.
    EXPECT_EQ(drawn[3].xdata, (QStringList{"Участок", q + ":0123", "ТОВ \\\"Колос\\\"", "0.1600",
                                           "с. Красилівка,вул. Лісова,12,-", "1,01.02.2024,ТОВ Геодезист,Петренко П.П.",
                                           parcel.LE_L(), q, "0123", "1,Державний акт,-,-"}));
    // Without a document or owner their entries stay empty; a short number is taken whole.
    EXPECT_EQ(drawn[4].xdata, (QStringList{"Участок", q + ":12", "", "0.0000", bare.AD_L(), "", bare.LE_L(), q, "12", ""}));
    // An adjacent line has no cadastral number; its name is the third entry.
    EXPECT_EQ(drawn[5].xdata, (QStringList{"Смежник", "", "Петров П.П.", "", "", "", "", "", "", ""}));
}

TEST_F(AcadExportTest, ALandUseOutsideAnyParcelLeavesTheNumberEmpty)
{
    auto& project = newProject("1", "2", "3");
    auto& landUse = addLandUse(project, mUgodie::kRestriction, square(0, 0, 10));
    // The link names a polygon key that no parcel in the project has, so no holder number is
    // found.
    landUse.LinkPol = "P_99999";
    const std::vector<Drawn> drawn = drawnIn(attachAndExport());
    ASSERT_EQ(drawn.size(), 1u);
    // The code line keeps its fixed prefix even though the land use has no code.
    EXPECT_EQ(drawn[0].xdata.mid(0, 3), (QStringList{"Ограничение", "", "Код по ф.6-зем.: "}));
}

TEST_F(AcadExportTest, EveryOpenProjectIsDrawnInListOrderAndTheCurrentOneStays)
{
    auto& first = newProject("1", "1", "1");
    first.ColMetric = square(0, 0, 10);
    auto& second = newProject("2", "2", "2");
    addParcel(second, "5", square(100, 100, 10));
    // The second project is made current to show that the export, which walks every project, puts
    // the current one back.
    app().curProj = app().colProjs->Item(1);
    const auto current = app().curProj;

    const std::vector<Drawn> drawn = drawnIn(attachAndExport());
    ASSERT_EQ(drawn.size(), 2u);
    // The first project has an outline but no parcels, and the second has a parcel but no outline,
    // so each yields exactly one row.
    EXPECT_EQ(drawn[0].xdata.mid(0, 2), (QStringList{"Квартал", "1:1:1"}));
    EXPECT_EQ(drawn[1].xdata.mid(0, 2), (QStringList{"Участок", "2:2:2:5"}));
    EXPECT_EQ(app().curProj, current);
}

// A project without a quarter outline draws the rest; a contour without points is left out.
TEST_F(AcadExportTest, EmptyContoursGetNoPolyline)
{
    auto& project = newProject("1", "1", "1");
    addParcel(project, "1", {});
    addParcel(project, "2", square(0, 0, 10));
    addAdjacent(project, "x", {});
    // Only parcel 2 has points, and with no outline set no quarter row is drawn.
    EXPECT_EQ(layersOf(drawnIn(attachAndExport())), QStringList{"Полигон"});
}

// A 16-bit vertex count once dropped contours of more than 10,921 points without a word, and a
// key missing from the pool became a vertex at (0, 0).
TEST_F(AcadExportTest, LongContoursAreDrawnWholeAndMissingPointsAreLeftOut)
{
    auto& project = newProject("1", "1", "1");
    QStringList ring;
    for (int i = 0; i < 11000; ++i) ring << point(project, 1000 + i, 2000 + (i % 2));
    addAdjacent(project, "довгий", ring);
    // 10000 ring points plus the first again make 10001 keys, and closing repeats the first once
    // more: 10002 vertices.
    addParcel(project, "1", QStringList(ring.mid(0, 10000)) << ring.front());
    // "немає" is not a key in the point pool, so three vertices remain; closing adds 500, 500
    // again, giving eight values.
    addParcel(project, "2", {point(project, 500, 500), "немає", point(project, 510, 500), point(project, 510, 510)});

    const std::vector<Drawn> drawn = drawnIn(attachAndExport());
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].xy.size(), 2u * 10002);  // the closing vertex is repeated
    EXPECT_EQ(drawn[1].xy, (std::vector<double>{500, 500, 510, 500, 510, 510, 500, 500}));
    // The adjacent line keeps all 11000 points, with no vertex added since it stays open.
    EXPECT_EQ(drawn[2].xy.size(), 2u * 11000);
    EXPECT_FALSE(drawn[2].closed);
}

// A refused step is skipped and the next one runs: extended data past the format's limit.
TEST_F(AcadExportTest, RefusedExtendedDataLeavesTheClosedPolyline)
{
    auto& project = newProject("1", "1", "1");
    // Parcels are drawn before adjacent lines, so drawn[0] is the parcel with the oversized
    // address and drawn[1] the adjacent line with the oversized name.
    addAdjacent(project, QString(20000, QChar(u'ж')), {point(project, 0, 0), point(project, 5, 5)});
    auto& parcel = addParcel(project, "1", square(0, 0, 5));
    parcel.setAD_L({QString(20000, QChar(u'я'))});
    const std::vector<Drawn> drawn = drawnIn(attachAndExport());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(drawn[0].xdata.isEmpty());
    EXPECT_TRUE(drawn[0].closed);
    EXPECT_TRUE(drawn[1].xdata.isEmpty());
}

// Parcels go to the attached drawing only (nanoCAD's when the setting allows it); inner
// contours always to the active drawing.
TEST_F(AcadExportTest, WithoutAnAttachedCadOnlyInnerContoursAreDrawn)
{
    auto& project = newProject("1", "1", "1");
    auto& parcel = addParcel(project, "1", square(0, 0, 10));
    addInnerContour(project, parcel, square(2, 2, 2));
    ASSERT_TRUE(mdlNanoCad::InitNanoCad());
    // The setting is turned off after the attach, so acadDoc is still there, and the single
    // polyline found is the inner contour.
    app().settings.flagNanoCad = false;
    mdlAcad::AcadExportProj();
    EXPECT_EQ(drawnIn(*app().cad.acadDoc).size(), 1u);
}

TEST_F(AcadExportTest, AQuarterReadFromAFileIsDrawnWithItsRecords)
{
    LoadingIn4 reader;
    // SARTOL_TEST_DATA is the test data folder given to the build.
    const auto project = reader.OpenIn4(QStringLiteral(SARTOL_TEST_DATA "/in4/two_documents.in4"), ReaderOptions::in4()).project;
    ASSERT_TRUE(project);
    app().colProjs->Add(project);
    const std::vector<Drawn> drawn = drawnIn(attachAndExport());
    EXPECT_EQ(layersOf(drawn).count("Квартал"), 1);
    EXPECT_EQ(layersOf(drawn).count("Полигон"), project->colPolygons.Count());
    EXPECT_EQ(layersOf(drawn).count("Угодье"), project->colUgodies.Count());
    EXPECT_EQ(layersOf(drawn).count("Смежники"), project->colSmejnik.Count());
    const auto parcel = std::find_if(drawn.begin(), drawn.end(), [](const Drawn& d) { return d.layer == "Полигон"; });
    ASSERT_NE(parcel, drawn.end());
    EXPECT_EQ(parcel->xdata.mid(0, 5), (QStringList{"Участок", "3221810100:01:012:0001", "Іванов Іван Іванович",
                                                     "0.5000", "с. Красилівка,вул. Лісова,12,3"}));
    // Entries 7 and 8 hold the quarter number and the parcel's own part separately.
    EXPECT_EQ(parcel->xdata.mid(7, 2), (QStringList{"3221810100:01:012", "0001"}));
}

// The command attaches to a drawing that is open, else opens nanoCAD's, else says so.
TEST_F(AcadExportTest, CommandTellsWhenNoCadIsFound)
{
    app().settings.flagNanoCad = false;
    AcadExportCommand::mnuAcadexp_Click();
    // The first prompt comes from the failed AutoCAD attach, the second from the command once
    // nanoCAD is not tried either.
    EXPECT_EQ(prompts.texts(), (QStringList{"Ошибка инициализации AutoCad", "AutoCad или nanoCad не найден"}));
    EXPECT_EQ(prompts.shown()[1].title, "Сартол");
    // No drawing was opened along the way.
    EXPECT_EQ(app().cadHost().documentCount(), 0);
}

TEST_F(AcadExportTest, CommandExportsIntoANewDrawingAndThenIntoTheOpenOne)
{
    auto& project = newProject("1", "1", "1");
    addParcel(project, "1", square(0, 0, 10));
    // With no drawing open, the AutoCAD attach fails quietly, and nanoCAD opens a new drawing.
    AcadExportCommand::mnuAcadexp_Click();
    ASSERT_EQ(app().cadHost().documentCount(), 1);
    EXPECT_TRUE(app().cad.flagNanoReady);
    // The second click finds that drawing open and attaches to it the AutoCAD way, so no second
    // document appears.
    AcadExportCommand::mnuAcadexp_Click();
    EXPECT_TRUE(app().cad.flagAcadReady);
    EXPECT_EQ(app().cadHost().documentCount(), 1);
    // The parcel is drawn twice, once per click, because each export appends to the same drawing.
    EXPECT_EQ(drawnIn(*app().cadHost().document(0)).size(), 2u);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(AcadExportTest, ARefusalOutsideTheObjectsIsToldWithTheWaitWindowGone)
{
    ASSERT_TRUE(mdlNanoCad::InitNanoCad());
    // After closing, the export's first call on the drawing throws CadError, as CadAttachTest
    // shows.
    app().cadHost().CloseDocument(app().cad.acadDoc);
    // Events from the attach are cleared so that only the export's own wait window is compared.
    wait.events.clear();
    // The error is caught outside the per-object steps: one prompt appears, and the wait window is
    // still hidden.
    mdlAcad::AcadExport();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].title, "Сартол");
    EXPECT_EQ(wait.events, QStringList({QStringLiteral("show: Экспорт в AutoCad/nanoCad | Пожалуйста, подождите..."),
                                        QStringLiteral("hide")}));
}

// A quarter of 600 parcels with their land uses: the wait window counts up and goes.
TEST_F(AcadExportTest, AnExportOfAQuarterShowsItsProgress)
{
    SyntheticQuarterSpec spec;
    spec.parcelsPerRow = 30;
    spec.rows = 20;
    // 30 parcels per row times 20 rows gives the 600 parcels.
    const auto quarter = readSyntheticQuarter(spec);
    ASSERT_TRUE(quarter);
    app().colProjs->Add(quarter);
    ASSERT_TRUE(mdlNanoCad::InitNanoCad());
    wait.events.clear();
    mdlAcad::AcadExport();
    EXPECT_TRUE(prompts.shown().empty());
    ASSERT_GE(wait.events.size(), 4);
    EXPECT_EQ(wait.events.first(), QStringLiteral("show: Экспорт в AutoCad/nanoCad | Пожалуйста, подождите..."));
    // The second line of the wait window reports progress, passing 50% partway through.
    EXPECT_TRUE(wait.events.contains(QStringLiteral("line2: Выполнено - 50%"))) << wait.events.join('\n').toStdString();
    EXPECT_EQ(wait.events.last(), QStringLiteral("hide"));
}

}  // namespace
