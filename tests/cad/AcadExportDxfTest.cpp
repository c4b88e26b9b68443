/*
 * Builds one quarter containing a parcel, an inner contour, two land uses and an adjacent line. It
 * exports the quarter through the nanoCAD attach and saves the drawing as a DXF file in a
 * temporary folder, then has two outside readers parse that file. SetUp does the whole export
 * before each test, so the tests only read path. The ezdxf script reports audit errors, layer
 * colours, per-layer polyline counts and extended data as JSON, while ogrinfo's text output is
 * searched for layer names and texts. Together they show that the saved file, not just the drawing
 * in memory, keeps layers, closure and Cyrillic extended data.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "CadFixture.h"
#include "ExportProject.h"
#include "cad/AcadExport.h"
#include "cad/mdlNanoCad.h"
#include "app/cProjs.h"
#include "platform/drawing/CadDocument.h"
#include "support/ExternalReader.h"

namespace {

// The layers with their colours, the number of polylines per layer with how many are closed,
// and the extended data of every polyline that has some.
const char* const EzdxfExport = R"(
import sys, json, ezdxf
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
out = {'errors': [e.message for e in doc.audit().errors],
       'layers': {l.dxf.name: l.color for l in doc.layers}, 'counts': {}, 'xdata': []}
for e in msp.query('LWPOLYLINE'):
  count = out['counts'].setdefault(e.dxf.layer, [0, 0])
  count[0] += 1
  count[1] += 1 if e.closed else 0
  for app in ['Квартал', 'Участок', 'Угодье', 'Оренда', 'Ограничение', 'Внутренний полигон', 'Смежник']:
    if e.has_xdata(app):
      out['xdata'].append([app] + [value for code, value in e.get_xdata(app)])
print(json.dumps(out, ensure_ascii=False))
)";

class AcadExportDxfTest : public CadFixture, protected ExportProject {
protected:
    // The order matters: newProject needs the project collection to exist, and AcadExportProj
    // writes into app().cad.acadDoc, which only InitNanoCad fills before SaveAs writes it to disk.
    void SetUp() override
    {
        CadFixture::SetUp();
        app().colProjs = std::make_unique<cProjs>();
        auto& project = newProject("3222410100", "01", "001");
        project.ColMetric = square(0, 0, 100);
        auto& document = addDocument(project, "1,01.02.2024,ТОВ Геодезист,Петренко П.П.", "1,01.02.2024,12,-");
        addOwner(project, document, "Іванов Іван Іванович");
        // The number 70123 comes back in the extended data as the last part 0123 of the cadastral
        // number checked below.
        auto& parcel = addParcel(project, "70123", square(10, 10, 40), &document);
        addInnerContour(project, parcel, square(20, 20, 5));
        // The land-use code is written into the extended data as "Код по ф.6-зем.: 001.01".
        addLandUse(project, parcel, mUgodie::kLandUse, square(10, 10, 20)).CN_KodUgF6Zem = "001.01";
        // The sublease is drawn but carries no extended data, which is why five xdata rows are
        // expected, not six.
        addLandUse(project, parcel, mUgodie::kSublease, square(30, 30, 10));
        addAdjacent(project, "Петров П.П.", {point(project, 0, 0), point(project, 0, 100)});
        ASSERT_TRUE(mdlNanoCad::InitNanoCad());
        mdlAcad::AcadExportProj();
        // A Cyrillic file name also exercises saving and reading through a non-ASCII path.
        path = folder.filePath(QStringLiteral("квартал.dxf"));
        app().cad.acadDoc->SaveAs(path);
    }

    // QTemporaryDir removes the folder, and the saved file with it, when the fixture is destroyed.
    QTemporaryDir folder;
    QString path;
};

TEST_F(AcadExportDxfTest, EzdxfFindsTheLayersPolylinesAndCyrillicExtendedData)
{
    // The script gets the saved file as sys.argv[1] from the argument list.
    const ExternalReader::Run run = ExternalReader::ezdxf(QString::fromUtf8(EzdxfExport), {path});
    ASSERT_TRUE(run.ok()) << run.errors.toStdString();
    const QJsonObject out = QJsonDocument::fromJson(run.output.toUtf8()).object();
    EXPECT_TRUE(out["errors"].toArray().isEmpty());
    const QJsonObject layers = out["layers"].toObject();
    // The default layer 0 is left unchecked; only the six layers the export adds are compared.
    for (const auto& [name, colour] : {std::pair{"Квартал", 6}, {"Угодье", 3}, {"Полигон", 1}, {"Смежники", 2},
                                       {"Точки", 5}, {"Информация", 7}})
        EXPECT_EQ(layers[QString::fromUtf8(name)].toInt(), colour) << name;
    const QJsonObject counts = out["counts"].toObject();
    // Each count is [polylines, closed ones]: the quarter outline is one closed polyline, Угодье
    // holds the land use and the sublease, Полигон the parcel and its inner contour, and the
    // adjacent line is the only open one.
    EXPECT_EQ(counts["Квартал"].toArray(), (QJsonArray{1, 1}));
    EXPECT_EQ(counts["Угодье"].toArray(), (QJsonArray{2, 2}));
    EXPECT_EQ(counts["Полигон"].toArray(), (QJsonArray{2, 2}));
    EXPECT_EQ(counts["Смежники"].toArray(), (QJsonArray{1, 0}));
    const QJsonArray xdata = out["xdata"].toArray();
    ASSERT_EQ(xdata.size(), 5);  // not the sublease
    // The application, then the nine texts.
    EXPECT_EQ(xdata[1].toArray()[1].toString(), "3222410100:01:001:0123");
    EXPECT_EQ(xdata[1].toArray()[2].toString(), "Код по ф.6-зем.: 001.01");
    EXPECT_EQ(xdata[3].toArray()[0].toString(), "Участок");
    EXPECT_EQ(xdata[3].toArray()[2].toString(), "Іванов Іван Іванович");
    EXPECT_EQ(xdata[3].toArray().size(), 10);
    EXPECT_EQ(xdata[4].toArray()[2].toString(), "Петров П.П.");
}

TEST_F(AcadExportDxfTest, OgrinfoReadsTheLayersAndExtendedData)
{
    // -al lists every feature. The raw code values option makes the DXF driver include unprocessed
    // group values, which is where the extended data texts show up.
    const ExternalReader::Run run = ExternalReader::ogrinfo(
        {QStringLiteral("-al"), QStringLiteral("--config"), QStringLiteral("DXF_INCLUDE_RAW_CODE_VALUES"),
         QStringLiteral("TRUE"), path});
    ASSERT_TRUE(run.ok()) << run.errors.toStdString();
    // Six features match the 1 + 2 + 2 + 1 polylines counted per layer by the ezdxf test.
    EXPECT_TRUE(run.output.contains(QStringLiteral("Feature Count: 6"))) << run.output.toStdString();
    // Точки and Информация hold no entity here, so only the four layers with polylines can appear
    // as feature attributes.
    for (const char* layer : {"Квартал", "Угодье", "Полигон", "Смежники"})
        EXPECT_TRUE(run.output.contains(QStringLiteral("Layer (String) = ") + QString::fromUtf8(layer))) << layer;
    for (const char* text : {"Внутренний полигон", "3222410100:01:001:0123", "Іванов Іван Іванович", "Петров П.П."})
        EXPECT_TRUE(run.output.contains(QString::fromUtf8(text))) << text;
}

}  // namespace
