/*
 * Gives the CAD tests a drawing and a sheet state to work on. SetUp forces the C locale and
 * TearDown restores the locale saved when the fixture was built. attachAutoCad hands a template
 * document to the CAD host before starting AutoCAD, while attachNanoCad starts nanoCAD first and
 * then adds layers to the drawing it attached. setContour and placePlan write straight into the
 * shared sheet state that the routines under test read.
 */
#include "SheetFixture.h"

#include "app/InitShell.h"
#include "cad/mdlNanoCad.h"
#include "platform/drawing/CadApplication.h"

void SheetFixture::SetUp()
{
    CadFixture::SetUp();
    // With the C locale a number text reads "12.35", not with a comma, so the expected strings
    // hold; a test wanting another locale sets it after SetUp.
    QLocale::setDefault(QLocale::c());
}

void SheetFixture::TearDown()
{
    // Restored before the base teardown, the reverse of SetUp, so a Ukrainian locale set by one
    // test does not reach the next.
    QLocale::setDefault(m_savedLocale);
    CadFixture::TearDown();
}

namespace {

void addLayers(CadDocument& drawing, const QStringList& layers)
{
    for (const QString& name : layers) drawing.Layers().Add(name);
}

}  // namespace

CadDocument& SheetFixture::attachAutoCad(const QStringList& layers)
{
    auto sheetTemplate = CadDocument::create(QStringLiteral("Шаблон.dxf"));
    addLayers(*sheetTemplate, layers);
    app().cadHost().adopt(sheetTemplate);
    EXPECT_TRUE(Init::StartAutoCad());
    // Drops the wait-indicator events logged by the start, so a test sees only those of the
    // routine it calls.
    wait.events.clear();
    return drawing();
}

CadDocument& SheetFixture::attachNanoCad(const QStringList& layers)
{
    EXPECT_TRUE(mdlNanoCad::InitNanoCad());
    addLayers(drawing(), layers);
    wait.events.clear();
    return drawing();
}

void SheetFixture::setContour(const Vertices& vertices)
{
    sheet().koorX = eastings(vertices);
    sheet().koorY = northings(vertices);
    sheet().koorCount = int(vertices.size());
}

std::vector<double> SheetFixture::eastings(const Vertices& vertices)
{
    std::vector<double> x;
    for (const auto& vertex : vertices) x.push_back(vertex.first);
    return x;
}

std::vector<double> SheetFixture::northings(const Vertices& vertices)
{
    std::vector<double> y;
    for (const auto& vertex : vertices) y.push_back(vertex.second);
    return y;
}

void SheetFixture::placePlan(double scale, double centreX, double centreY, double worldX, double worldY)
{
    sheet().planScale = scale;
    sheet().sheetCentreX = centreX;
    sheet().sheetCentreY = centreY;
    // Offsets are kept in sheet units, e.g. worldX 1150 at scale 5 gives 230.
    sheet().sheetOffsetX = worldX / scale;
    sheet().sheetOffsetY = worldY / scale;
}
