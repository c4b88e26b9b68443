#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ShpTestFiles.h"
#include "formats/mIOfile.h"
#include "formats/other/LoadingShp.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "shell/ShpCommands.h"
#include "support/ExternalReader.h"
#include "support/ModelFixture.h"

using namespace ShpTestFiles;

namespace {

// The model space as ezdxf reads it: the audit, and every entity with its type, layer and
// coordinates (the vertices of a polyline, the location of a point).
const char* const EzdxfEntities = R"(
import sys, json, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
out = {'errors': [e.message for e in auditor.errors], 'entities': []}
for e in doc.modelspace():
  if e.dxftype() == 'LWPOLYLINE':
    where = [[x, y] for x, y in e.get_points('xy')] + [e.closed]
  elif e.dxftype() == 'POLYLINE':
    where = [[v.dxf.location.x, v.dxf.location.y] for v in e.vertices] + [e.is_closed]
  elif e.dxftype() == 'POINT':
    where = list(e.dxf.location)
  else:
    where = []
  out['entities'].append([e.dxftype(), e.dxf.layer, where])
print(json.dumps(out))
)";

// The shapefile command draws into the program's own CAD, attached as a CAD command does.
class ShpCadDxfTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        app().ioFiles = std::make_unique<mIOfile>();
        app().cad.acadApp = app().cadHost().shared_from_this();
    }
    void read(const std::vector<Shape>& shapes)
    {
        const QString path = folder.filePath("t.shp");
        writeShapes(path, shapes);
        app().ioFiles->LoadingShp().ReadShpGeometry(path);
    }
    QJsonObject saveAndRead(CadDocument& drawing)
    {
        const QString path = folder.filePath("drawing.dxf");
        drawing.SaveAs(path);
        const ExternalReader::Run run = ExternalReader::ezdxf(QString::fromUtf8(EzdxfEntities), {path});
        EXPECT_TRUE(run.ok()) << run.errors.toStdString();
        return QJsonDocument::fromJson(run.output.toUtf8()).object();
    }

    QTemporaryDir folder;
};

TEST_F(ShpCadDxfTest, ShapesLandInTheActiveDrawingAtTheirOwnCoordinates)
{
    const auto first = app().cadHost().NewDocument().get();
    const auto active = app().cadHost().NewDocument().get();
    read({polyline({{6300150.25, 5400100.5}, {6300180.75, 5400120.125}, {6300210, 5400090}}),
          point(6300155.5, 5400111.25), polyline({{1, 1}})});
    ShpCommands().AcadexpShp();

    EXPECT_EQ(first->ModelSpace().Count(), 0);
    const QJsonObject found = saveAndRead(*active);
    EXPECT_EQ(found["errors"].toArray().size(), 0) << QJsonDocument(found).toJson().toStdString();
    // The polyline of one vertex is refused by the CAD and skipped; the rest is drawn.
    const QJsonArray expected = {
        QJsonArray{"LWPOLYLINE", "0",
                   QJsonArray{QJsonArray{6300150.25, 5400100.5}, QJsonArray{6300180.75, 5400120.125},
                              QJsonArray{6300210.0, 5400090.0}, false}},
        QJsonArray{"POINT", "0", QJsonArray{6300155.5, 5400111.25, 0.0}},
    };
    EXPECT_EQ(found["entities"].toArray(), expected) << QJsonDocument(found).toJson().toStdString();
    EXPECT_TRUE(app().ioFiles->LoadingShp().shapes().empty());
}

// Without a CAD attached, or with its drawings closed, the shapes are skipped silently and
// the table is still emptied.
TEST_F(ShpCadDxfTest, WithoutAnOpenDrawingNothingIsDrawnAndNothingIsTold)
{
    for (const bool attached : {true, false}) {
        if (!attached) app().cad.acadApp.reset();
        read({polyline({{0, 0}, {5, 5}}), point(1, 2)});
        ShpCommands().AcadexpShp();
        EXPECT_EQ(app().cadHost().documentCount(), 0);
        EXPECT_TRUE(app().ioFiles->LoadingShp().shapes().empty());
        EXPECT_TRUE(prompts.shown().empty());
    }
}

// A drawing opened after the first conversion is found by the next one.
TEST_F(ShpCadDxfTest, ADrawingOpenedLaterIsDrawnInto)
{
    read({point(3, 4)});
    ShpCommands().AcadexpShp();
    const auto drawing = app().cadHost().NewDocument().get();
    read({point(7, 8)});
    ShpCommands().AcadexpShp();
    const QJsonObject found = saveAndRead(*drawing);
    EXPECT_EQ(found["entities"].toArray(), (QJsonArray{QJsonArray{"POINT", "0", QJsonArray{7.0, 8.0, 0.0}}}));
}

}  // namespace
