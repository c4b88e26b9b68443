#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <gtest/gtest.h>

#include "FilledTemplate.h"
#include "PlanSheet.h"
#include "app/AppState.h"
#include "app/InitShell.h"
#include "app/cProjs.h"
#include "cad/stateact/GAktRun.h"
#include "model/mUgodie.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "support/SheetDxf.h"
#include "tree/mTreManipulate.h"

namespace {

// Sheets filled again over an earlier fill, compared entity by entity with the same sheet
// filled once on a fresh template: nothing of the earlier plan may stay, nothing be doubled.
// The plan draws everything it can: land uses, a restriction, an inner contour, point
// numbers and the coordinate table.
class RefilledSheetTest : public PlanSheet {
protected:
    void SetUp() override
    {
        PlanSheet::SetUp();
        Settings& settings = app().settings;
        settings.flagUgod = true;
        settings.flagNumPoints = true;
        settings.flagNumPointsVnutr = true;
        settings.flagTablKoord = true;
        settings.flagTablCoord_Lenght = true;
        settings.flagSklFio = false;
        cadastre(*project);
    }
    static void cadastre(mProj& quarter)
    {
        quarter.DS_KodKOATU = QStringLiteral("3222055100");
        quarter.SD_ZonaCadastr = QStringLiteral("01");
        quarter.BC_KvartalCadastr = QStringLiteral("002");
    }
    // A hexagon with a land use, a restriction and an inner contour, and a square apart with
    // a land use of its own: two documents of two owners. The hexagon has four neighbours
    // around it (five rows of the adjacency description), the square one (two rows), so the
    // square's act leaves rows of the hexagon's unused.
    void twoParcels()
    {
        addDocument({{0, 0}, {0, 10}, {10, 20}, {20, 10}, {20, 0}, {10, -10}}, QStringLiteral("Коваль Ганна Петрівна"),
                    QStringLiteral("0000015"));
        addLandUse({{0, 0}, {0, 10}, {5, 10}, {5, 0}}, mUgodie::kLandUse)->CN_KodUgF6Zem = QStringLiteral("35.1");
        addLandUse({{14, 0}, {14, 6}, {18, 6}, {18, 0}}, mUgodie::kRestriction);
        addInnerContour({{8, 2}, {8, 6}, {12, 6}, {12, 2}});
        addDocument({{40, 0}, {40, 30}, {70, 30}, {70, 0}}, QStringLiteral("Бондар Олег Іванович"),
                    QStringLiteral("0000016"));
        addLandUse({{40, 0}, {40, 15}, {55, 15}, {55, 0}}, mUgodie::kLandUse, 2)->CN_KodUgF6Zem = QStringLiteral("37");
        for (int i = 1; i <= 3; ++i) project->colUgodies.Item(i)->AL_PlosadUg = 0.01 * i;
        addAdjacent({{20, 0}, {10, -10}, {0, 0}}, QStringLiteral("землі запасу"));
        addAdjacent({{0, 0}, {0, 10}}, QStringLiteral("землі Адаменка"));
        addAdjacent({{0, 10}, {10, 20}}, QStringLiteral("землі Береста"));
        addAdjacent({{10, 20}, {20, 10}}, QStringLiteral("землі Гая"));
        addAdjacent({{70, 30}, {70, 0}, {40, 0}}, QStringLiteral("дорога"));
    }
    // A template of that kind with a few fields, saved under the name in a folder of its own.
    QString templateFile(const QString& name, const QString& templateLayer,
                         std::initializer_list<TemplateField> fields) const
    {
        QDir(folder.path()).mkpath(name);
        const QString path = QDir(folder.filePath(name)).filePath(QStringLiteral("лист.dxf"));
        const auto sheet = CadDocument::create();
        addTemplate(*sheet, templateLayer, fields);
        sheet->SaveAs(path);
        return path;
    }
    static void open(const QString& path)
    {
        app().cadHost().OpenDocument(path);
        ASSERT_TRUE(Init::StartAutoCad());
    }
    // The act of each document in turn on the open sheet, the table's corner picked there.
    void fill(std::initializer_list<int> documents, const CadPoint& tableCorner)
    {
        for (const int position : documents) {
            app().treMan().noteSelectedItem(project->colDocuments.Item(position)->Doc_ID);
            input.answerText(QString());
            input.answerPoint(tableCorner);
            mdlGAkt::MakeGAkt();
            EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
            EXPECT_TRUE(input.allAnswersUsed());
        }
    }
    QJsonArray saved(const QString& name) const
    {
        const QString path = folder.filePath(name);
        app().cad.acadDoc->SaveAs(path);
        return SheetDxf::entities(path);
    }
    // The sheet holds an entity of each kind ("TYPE/layer"), so that the comparison covers it.
    static void expectHolds(const QJsonArray& sheet, std::initializer_list<const char*> kinds)
    {
        for (const char* kind : kinds) {
            const QStringList typeAndLayer = QString::fromUtf8(kind).split(u'/');
            const bool held = std::any_of(sheet.begin(), sheet.end(), [&](const QJsonValue& entity) {
                return entity[0] == typeAndLayer[0] && entity[1] == typeAndLayer[1];
            });
            EXPECT_TRUE(held) << kind;
        }
    }
    static void expectSame(const QJsonArray& refilled, const QJsonArray& fresh, const char* what)
    {
        EXPECT_EQ(refilled.size(), fresh.size()) << what;
        for (qsizetype i = 0; i < std::min(refilled.size(), fresh.size()); ++i)
            if (refilled[i] != fresh[i]) {
                ADD_FAILURE() << what << ", entity " << i << ":\n  refilled "
                              << QJsonDocument(refilled[i].toArray()).toJson(QJsonDocument::Compact).toStdString()
                              << "\n  fresh    "
                              << QJsonDocument(fresh[i].toArray()).toJson(QJsonDocument::Compact).toStdString();
                return;
            }
    }
};

// Rows 3 to 5 and the description (27) are used by the hexagon's act and not by the
// square's: filled again for the square they read as on a fresh sheet, the template's own
// text on its hidden layer, as ezdxf reads them too.
TEST_F(RefilledSheetTest, A4AndA3SheetsFilledAgainEqualFreshOnes)
{
    const std::initializer_list<TemplateField> fields{{4, 30, 20},  {25, 30, 25}, {101, 30, 30}, {71, 30, 35},
                                                      {72, 30, 40}, {73, 30, 45}, {74, 30, 50},  {75, 30, 55},
                                                      {27, 30, 60, "Текст"}, {-351, 30, 65}};
    const struct {
        const char* what;
        const char* layer;
        CadPoint tableCorner;
    } sheets[] = {
        // The table's right border stands at x = 205, beyond the plan area.
        {"A4", "Формат А4(В)", {143, 120, 0}},
        // The table crosses the sheet's right edge: its right border stands off the sheet.
        {"A4, the table off the sheet's edge", "Формат А4(В)", {160, 120, 0}},
        {"A3", "Формат А3(Г)", {350, 200, 0}},
    };
    twoParcels();
    project->colPolygons.Item(1)->TX_OpisUch = QStringLiteral("опис шестикутника");
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.what);
        const QString kind = QString::fromUtf8(sheet.layer);
        const QString what = QString::fromUtf8(sheet.what);
        open(templateFile(QStringLiteral("fresh ") + what, kind, fields));
        fill({2}, sheet.tableCorner);
        const QJsonArray fresh = saved(QStringLiteral("fresh.dxf"));
        expectHolds(fresh, {"CIRCLE/Площадь угодий", "TEXT/Площадь угодий", "TEXT/Номер точек", "TEXT/Таблица координат",
                            "LINE/Таблица координат"});
        open(templateFile(QStringLiteral("refilled ") + what, kind, fields));
        fill({1}, sheet.tableCorner);
        EXPECT_EQ(ReadFields(readSheet()).one(75).first, QStringLiteral("Текст")) << "the hexagon uses row 5";
        // The sheet is saved and opened again, as a surveyor fills the next act another day.
        saved(QStringLiteral("first parcel.dxf"));
        open(folder.filePath(QStringLiteral("first parcel.dxf")));
        fill({2}, sheet.tableCorner);
        expectSame(saved(QStringLiteral("second parcel.dxf")), fresh, "another parcel");
        const QJsonObject refilledSheet = SheetDxf::read(folder.filePath(QStringLiteral("second parcel.dxf")));
        EXPECT_TRUE(refilledSheet["errors"].toArray().isEmpty()) << "the kept template texts are sound extended data";
        const ReadFields refilled(refilledSheet);
        for (const double unused : {73.0, 74.0, 75.0})
            EXPECT_EQ(refilled.one(unused), std::make_pair(QStringLiteral("Шаблон"), Placeholder)) << unused;
        EXPECT_EQ(refilled.one(27), std::make_pair(QStringLiteral("Текст"), Placeholder));
        fill({2}, sheet.tableCorner);
        expectSame(saved(QStringLiteral("same again.dxf")), fresh, "the same parcel again");
    }
}

// The batch fills one template-8 sheet for each open project in turn: the second project's
// sheet holds nothing of the first's.
TEST_F(RefilledSheetTest, Template8BatchSheetEqualsTheSheetOfItsProjectAlone)
{
    twoParcels();
    const auto first = project;
    const auto second = std::make_shared<mProj>(&app());
    cadastre(*second);
    project = second;
    addDocument({{100, 0}, {100, 30}, {125, 40}, {130, 0}}, QStringLiteral("Бондар Олег Іванович"),
                QStringLiteral("0000021"));
    project = first;
    first->colOwners.Item(2)->KF_INKfizOsobi = QStringLiteral("1234567890");
    app().settings.flagTablKoord = false;
    // Row 2 and the tax number (11) are the first project's alone.
    const std::initializer_list<TemplateField> fields{{25, 170, 20}, {6, 170, 40},  {10, 170, 70},
                                                      {26, 170, 110}, {72, 170, 130}, {11, 170, 150}};
    const QString batchName = QStringLiteral("3222055100_01_002_0021.dxf");
    QJsonArray sheets[2];
    for (const bool alone : {true, false}) {
        const QString folderName = alone ? QStringLiteral("alone") : QStringLiteral("after another");
        open(templateFile(folderName, QStringLiteral("Шаблон 8"), fields));
        app().colProjs = std::make_unique<cProjs>();
        if (!alone) app().colProjs->Add(first);
        app().colProjs->Add(second);
        mdlGAkt::MakeAllGAkt();
        sheets[alone] = SheetDxf::entities(QDir(folder.filePath(folderName)).filePath(batchName));
    }
    app().colProjs.reset();
    expectHolds(sheets[true], {"TEXT/Площадь", "TEXT/Номер точек", "LINE/Контур"});
    expectSame(sheets[false], sheets[true], "template 8");
    const ReadFields afterAnother(SheetDxf::read(QDir(folder.filePath(QStringLiteral("after another"))).filePath(batchName)));
    for (const double unused : {72.0, 11.0})
        EXPECT_EQ(afterAnother.one(unused), std::make_pair(QStringLiteral("Шаблон"), Placeholder)) << unused;
}

}  // namespace
