#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "GdalRecordReading.h"
#include "OgrFiles.h"
#include "ShpCommandsFixture.h"
#include "ShpTestFiles.h"
#include "app/In4Opening.h"
#include "app/XmlOpening.h"
#include "app/cProjs.h"
#include "formats/mIOfile.h"
#include "formats/other/LoadingZvk.h"
#include "model/ContourMeasure.h"
#include "model/mProj.h"
#include "model/mVnutrKontur.h"
#include "platform/text/Cp1251.h"
#include "tree/ParcelCatalogue.h"
#include "tree/ZvkAppShell.h"

// Every import that makes a contour from a file's coordinates passes one rule: the five
// shapefile commands and every catalogue operation, each given the same rings, against
// GDAL's reading of them; and every caller that adds a vertex read from a file to a point
// pool, with vertices a millimetre apart.

namespace {

using OgrFiles::Ring;

constexpr double East = 4254000, North = 5539000;  // a corner in SK-63, in metres

// The ring's vertices taken from the corner in SK-63.
Ring fromTheCorner(Ring ring)
{
    for (auto& [x, y] : ring) x += East, y += North;
    return ring;
}

// One ring of the table, closed by repeating its first vertex; crossing: it crosses itself,
// GDAL calls it invalid, and every import refuses it with that reason.
struct RingRow {
    std::string name;
    Ring ring;
    bool crossing = false;
};

std::vector<RingRow> ringRows()
{
    return {
        {"the figure eight 1 (4254000, 5539000), 2 (4254050, 5539050), 3 (4254100, 5539150), "
         "4 (4254000, 5539150), 5 = 2, 6 (4254100, 5539000)",
         fromTheCorner({{0, 0}, {50, 50}, {100, 150}, {0, 150}, {50, 50}, {100, 0}, {0, 0}}), true},
        {"the bow-tie of the corners (4254000, 5539000), (4254000, 5539100), (4254100, 5539020), "
         "(4254100, 5539080)",
         fromTheCorner({{0, 0}, {0, 100}, {100, 20}, {100, 80}, {0, 0}}), true},
        {"a 1 ha square with a loop inside it through a vertex, run the same way round",
         fromTheCorner(ShpTestFiles::squareThroughLoop({{20, 40}, {80, 40}})), true},
        {"a 1 ha square with a hole opened to it at a vertex",
         fromTheCorner(ShpTestFiles::squareThroughLoop({{80, 40}, {20, 40}}))},
        {"two lobes that meet at a vertex",
         fromTheCorner({{0, 0}, {0, 100}, {50, 50}, {100, 100}, {100, 0}, {50, 50}, {0, 0}})},
    };
}

// What an import made of a file's ring: the area (hectares) of the contour it made or gave
// an object, none when it made none and changed none; what it told, in messages or as its
// result; the points it added to the project's pool; the distinct points of the contour and
// the vertices it runs through.
struct Made {
    std::optional<double> hectares;
    QString told;
    int pointsAdded = 0;
    int distinctPoints = 0;
    Ring vertices = {};
};

int distinct(const QStringList& keys)
{
    return int(QSet<QString>(keys.begin(), keys.end()).size());
}

// The distinct point numbers of the IN4 files of a folder: the points the converter wrote.
int writtenPoints(const QString& folder)
{
    static const QRegularExpression number(QStringLiteral(R"re(NP="([^"]*)")re"));
    QSet<QString> numbers;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.in4")}, QDir::Files)) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (const auto& found : number.globalMatch(Cp1251::decode(file.readAll()))) numbers << found.captured(1);
    }
    return int(numbers.size());
}

class ReadContoursTest : public ShpCommandsFixture {
protected:
    using Import = std::function<Made(const Ring&, const QString& folder)>;
    const std::vector<std::string> ShapefileCommands = {"table", "owner", "folder", "converter", "coordinates"};

    // The five shapefile commands (ShpCommandsFixture::importBy), the record's one ring
    // being the parcel's contour. The converter's points are those of the file it wrote.
    Made byShapefile(const std::string& command, const Ring& ring, const QString& folder)
    {
        ShpTestFiles::writeZemdil(path(folder), {{ring}, QStringLiteral("0.5"), QStringLiteral("300")});
        const std::shared_ptr<mProj> project = importBy(command, folder + QStringLiteral("/zemdil.shp"));
        Made made{std::nullopt, messages().join(u'\n'), project ? project->colPoints.Count() : 0};
        const auto parcel = project ? project->colPolygons.Item(1) : nullptr;
        if (!parcel || parcel->ColMetric.isEmpty()) return made;
        made.hectares = hectaresOf(*project, parcel->ColMetric);
        made.distinctPoints = command == "converter" ? writtenPoints(path(folder)) : distinct(parcel->ColMetric);
        made.vertices = vertices(*project, parcel->ColMetric);
        return made;
    }

    // A current project of its own, with a parcel of a square of two kilometres round the
    // corner and its land use of the same square, and the parcel's inner contour of a small
    // square that every ring of the tables holds: what the catalogue operations work on, so
    // that a sound ring fits as the parcel's new outline and as its new inner contour alike.
    std::shared_ptr<mProj> catalogueProject()
    {
        const auto project = std::make_shared<mProj>(&app());
        app().curProj = project;
        app().colProjs->Add(project);
        const auto square = [&](double west, double south, double size) {
            QStringList keys;
            for (const auto& [x, y] : Ring{{0, 0}, {0, size}, {size, size}, {size, 0}})
                keys << project->colPoints.Add(East + west + x, North + south + y)->p_Id;
            return keys;
        };
        const auto parcel = project->colPolygons.Add();
        parcel->ColMetric = square(-1000, -1000, 2000);
        const auto landUse = project->colUgodies.Add();
        landUse->ColMetric = parcel->ColMetric;
        parcel->ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
        landUse->Linked = true;
        landUse->LinkPol = parcel->Pol_ID;
        auto inner = std::make_shared<mVnutrKontur>();
        inner->Vn_ID = QStringLiteral("c1");
        inner->ColMetric = square(8, 48, 4);
        parcel->ColVn.Add(inner->Vn_ID, inner);
        return project;
    }

    // How a catalogue operation is given its file: in the open dialog, as the folder chosen in
    // the folder browser, or as a path from the metrics editor's own folder browser.
    enum class Given { File, Folder, Path };
    // A catalogue operation on a catalogue project: what it reads, what it runs (giving what
    // it returns to be told, where it returns that rather than showing it), and the contour it
    // makes or replaces (none while it has made none).
    struct CatalogueOperation {
        std::string name;
        Given given;
        std::function<QString(mProj&, const QString& path)> run;
        std::function<const QStringList*(mProj&)> contour;
    };

    Made byCatalogue(const Ring& ring, const QString& folder, const CatalogueOperation& operation)
    {
        const QString file = writeCatalogue(ring, folder);
        const std::shared_ptr<mProj> project = catalogueProject();
        const QStringList* before = operation.contour(*project);
        const QStringList was = before ? *before : QStringList();
        const int points = project->colPoints.Count();
        prompts.clear();
        if (operation.given == Given::File) prompts.answerFile(file);
        if (operation.given == Given::Folder) prompts.answerText(QFileInfo(file).path());
        const QString returned = operation.run(*project, file);
        const QStringList* after = operation.contour(*project);
        Made made{std::nullopt, (messages() << returned).join(u'\n'), project->colPoints.Count() - points};
        if (after && (!before || *after != was)) {
            made.hectares = hectaresOf(*project, *after);
            made.distinctPoints = distinct(*after);
        }
        return made;
    }

    static double hectaresOf(const mProj& project, const QStringList& keys)
    {
        return ContourMeasure::measureClosed(project, keys).area / 10000;
    }

    static mPolygon& firstParcel(mProj& project) { return *project.colPolygons.Item(1); }
    static mVnutrKontur& innerContour(mProj& project) { return *firstParcel(project).ColVn.Item(1); }
    static LoadingZvk& loader() { return app().ioFiles->LoadingZvk(); }

    // The contours a catalogue operation makes or replaces.
    static const QStringList* newParcel(mProj& project)
    {
        const int count = project.colPolygons.Count();
        return count > 1 ? &project.colPolygons.Item(count)->ColMetric : nullptr;
    }
    static const QStringList* newLandUse(mProj& project)
    {
        const auto& uses = firstParcel(project).ColUgodie;
        const auto added = uses.Count() > 1 ? project.colUgodies.Item(uses.keyAt(2)) : nullptr;
        return added ? &added->ColMetric : nullptr;
    }
    static const QStringList* parcelContour(mProj& project) { return &firstParcel(project).ColMetric; }
    static const QStringList* landUseContour(mProj& project) { return &project.colUgodies.Item(1)->ColMetric; }
    static const QStringList* innerContourKeys(mProj& project) { return &innerContour(project).ColMetric; }

    // Every catalogue operation, as the parcel navigator and the metrics editor run it.
    static std::vector<CatalogueOperation> catalogueOperations()
    {
        const auto shown = [](const std::function<void(mProj&)>& run) {
            return [run](mProj& project, const QString&) {
                run(project);
                return QString();
            };
        };
        return {
            {"a catalogue, one file", Given::File, shown([](mProj&) { ParcelCatalogue::LoadZvk(false); }), newParcel},
            {"a folder of catalogues", Given::Folder, shown([](mProj&) { ParcelCatalogue::LoadZvk(true); }), newParcel},
            {"a catalogue as a parcel's land use", Given::File,
             shown([](mProj& project) { ParcelCatalogue::LoadUg(firstParcel(project).Pol_ID, {}); }), newLandUse},
            {"a parcel's catalogue", Given::File,
             shown([](mProj& project) { ParcelCatalogue::ReloadMetrPol(firstParcel(project).Pol_ID); }), parcelContour},
            {"a land use's catalogue", Given::File,
             shown([](mProj& project) { ParcelCatalogue::ReloadMetrUg(project.colUgodies.Item(1)->Ug_ID); }),
             landUseContour},
            {"an inner contour's catalogue", Given::File, shown([](mProj& project) {
                 ZvkAppShell shell;
                 loader().ReloadMetriksNew(&innerContour(project), firstParcel(project), &project, shell);
             }),
             innerContourKeys},
            {"inner contours of a folder of catalogues", Given::Path,
             [](mProj& project, const QString& path) {
                 return loader()
                     .ReloadMetriksNewPath(&innerContour(project), firstParcel(project), &project, path)
                     .error;
             },
             innerContourKeys},
        };
    }

    // Every import that makes a contour from a file's coordinates, by name.
    std::vector<std::pair<std::string, Import>> imports()
    {
        std::vector<std::pair<std::string, Import>> all;
        for (const std::string& command : ShapefileCommands)
            all.emplace_back(command, [this, command](const Ring& ring, const QString& folder) {
                return byShapefile(command, ring, folder);
            });
        for (auto& catalogue : catalogueImports()) all.push_back(std::move(catalogue));
        return all;
    }

    std::vector<std::pair<std::string, Import>> catalogueImports()
    {
        std::vector<std::pair<std::string, Import>> all;
        for (const CatalogueOperation& operation : catalogueOperations())
            all.emplace_back(operation.name, [this, operation](const Ring& ring, const QString& folder) {
                return byCatalogue(ring, folder, operation);
            });
        return all;
    }
};

// Each ring of the table, given to every import that makes a contour from a file's
// coordinates (the five shapefile commands; a catalogue imported alone or with its folder,
// as a parcel's land use, and as the new contour of a parcel, a land use or an inner
// contour, through the dialog and from a folder), and held against GDAL's reading of the
// same ring. A ring that crosses itself, a vertex it passes twice included, which GDAL calls
// invalid, is refused by every import with the reason "самопересечение контура": no contour
// is made or replaced, no point added. A ring that only touches itself is read by every
// import as the land it covers, GDAL's area made valid (GDAL calls it invalid too, and its
// reading made valid parts it into an outer ring and its hole, or into the lobes).
TEST_F(ReadContoursTest, EveryImportRefusesARingThatCrossesItselfAndReadsOneThatTouchesItselfAsGdal)
{
    const QString crossing = QStringLiteral("самопересечение контура");
    const std::vector<RingRow> rows = ringRows();
    std::vector<std::vector<Ring>> records;
    for (const RingRow& row : rows) records.push_back({row.ring});
    const std::vector<GdalRecordReading::Reading> readings = GdalRecordReading::of(path("gdal"), records);
    int folder = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        if (rows[i].crossing) {
            EXPECT_FALSE(readings[i].valid) << "as GDAL reads it";
        }
        for (const auto& [name, import] : imports()) {
            SCOPED_TRACE(name);
            const Made made = import(rows[i].ring, QString::number(++folder));
            if (rows[i].crossing) {
                EXPECT_FALSE(made.hectares);
                EXPECT_TRUE(made.told.contains(crossing)) << made.told.toStdString();
                EXPECT_EQ(made.pointsAdded, 0);
            } else {
                ASSERT_TRUE(made.hectares);
                EXPECT_NEAR(*made.hectares, readings[i].area() / 10000, 0.00005);
                EXPECT_FALSE(made.told.contains(crossing)) << made.told.toStdString();
            }
        }
    }
}

// A square of 100 m run clockwise from its south-west corner, with one more vertex `apart`
// metres north of that corner, closed: the corner once more as a file's rounding may leave
// it, or a corner of its own. at places a vertex given in metres east and north of the
// corner.
Ring squareWithVertexBeside(double apart, const std::function<OgrFiles::Vertex(double, double)>& at)
{
    return {at(0, 0), at(0, apart), at(0, 100), at(100, 100), at(100, 0), at(0, 0)};
}

OgrFiles::Vertex inSk63At(double east, double north)
{
    return {East + east, North + north};
}

class ReadVerticesTest : public ReadContoursTest {
protected:
    // An IN4 file of one parcel of the ring's vertices, less its closing one, numbered 1, 2 …
    Made byIn4(const Ring& ring, const QString& folder)
    {
        QString text = QStringLiteral("BL,\nBC=\"001\",\nSR,\nSC=\"0001\",\n");
        for (std::size_t i = 0; i + 1 < ring.size(); ++i)
            text += QStringLiteral("N=%1,NP=\"%1\",X=%2,Y=%3,MX=0.00,MY=0.00,\n")
                        .arg(i + 1)
                        .arg(ring[i].second, 0, 'f', 4)
                        .arg(ring[i].first, 0, 'f', 4);
        const QString file = written(folder, QStringLiteral("parcel.in4"), Cp1251::encode(text));
        return opened(In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(file));
    }

    // An exchange file of one parcel of the ring's vertices, its points named 1, 2 …
    Made byXml(const Ring& ring, const QString& folder)
    {
        QString points, line;
        for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
            points += QStringLiteral("<Point><UIDP>%1</UIDP><X>%2</X><Y>%3</Y></Point>")
                          .arg(i + 1)
                          .arg(ring[i].second, 0, 'f', 4)
                          .arg(ring[i].first, 0, 'f', 4);
            line += QStringLiteral("<P>%1</P>").arg(i + 1);
        }
        const QString text =
            QStringLiteral(
                R"(<?xml version="1.0" encoding="utf-8"?><UkrainianCadastralExchangeFile><InfoPart><MetricInfo>)"
                R"(<PointInfo>%1</PointInfo><Polyline><PL><ULID>1</ULID><Points>%2<P>1</P></Points></PL></Polyline>)"
                R"(</MetricInfo><CadastralZoneInfo><CadastralQuarters><CadastralQuarterInfo><Parcels><ParcelInfo>)"
                R"(<ParcelMetricInfo><Externals><Boundary><Lines><Line><ULID>1</ULID></Line></Lines></Boundary>)"
                R"(</Externals></ParcelMetricInfo></ParcelInfo></Parcels></CadastralQuarterInfo></CadastralQuarters>)"
                R"(</CadastralZoneInfo></InfoPart></UkrainianCadastralExchangeFile>)")
                .arg(points, line);
        const QString file = written(folder, QStringLiteral("parcel.xml"), text.toUtf8());
        return opened(XmlOpening(app().ioFiles->LoadingXML()).OpenXml(file));
    }

    QString written(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(path(folder));
        const QString file = path(folder + u'/' + name);
        ShpTestFiles::writeFile(file, bytes);
        return file;
    }

    static Made opened(const std::shared_ptr<mProj>& project)
    {
        const auto parcel = project ? project->colPolygons.Item(1) : nullptr;
        if (!parcel) return {};
        return {hectaresOf(*project, parcel->ColMetric), {}, project->colPoints.Count(), distinct(parcel->ColMetric)};
    }
};

// Every caller that adds a vertex read from a file to a project's pool (each shapefile
// command, every catalogue operation, the opening of an IN4 and of an exchange file), given
// a square with one more vertex beside its corner. Two read vertices are one point only
// within a millimetre (a shapefile in degrees never gets this far: it is refused). An
// exchange file names its points, and they stay as it names them.
TEST_F(ReadVerticesTest, TwoReadVerticesAreOnePointOnlyWithinAMillimetreOnTheGround)
{
    struct Row {
        std::string name;
        double apart;  // metres
    };
    const Row rows[] = {{"in SK-63, 0.5 mm apart", 0.0005}, {"in SK-63, 2 mm apart", 0.002}};
    std::vector<std::pair<std::string, Import>> inMetres = catalogueImports();
    inMetres.emplace_back("an IN4 file opened",
                          [this](const Ring& ring, const QString& folder) { return byIn4(ring, folder); });
    inMetres.emplace_back("an exchange file opened",
                          [this](const Ring& ring, const QString& folder) { return byXml(ring, folder); });
    int folder = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Ring ring = squareWithVertexBeside(row.apart, inSk63At);
        const int expected = row.apart < 0.001 ? 4 : 5;
        for (const std::string& command : ShapefileCommands) {
            SCOPED_TRACE(command);
            EXPECT_EQ(byShapefile(command, ring, QString::number(++folder)).distinctPoints, expected);
        }
        for (const auto& [name, caller] : inMetres) {
            SCOPED_TRACE(name);
            const bool named = name == "an exchange file opened";
            EXPECT_EQ(caller(ring, QString::number(++folder)).distinctPoints, named ? 5 : expected);
        }
    }
}

// Where the program adds a vertex to a project's pool, by the file that does it: the rule's
// one seam for every contour read from a file's coordinates (catalogues, shapefiles), which
// adds the points the judgement placed (PointPlacement, reached through ReadContour), the
// openings of an IN4 file (in metres, its own contours) and of an exchange file (its points
// named), and the plan and the metrics editor, where a user draws or types a point. Any
// other call would add vertices around the rule the tables above hold every import to.
TEST(ReadVerticesSourcesTest, EveryVertexJoinsAPoolThroughOneOfTheKnownCallers)
{
    const QStringList known = {
        "formats/in4/LoadingIn4.cpp: Add",
        "formats/xml/XmlMetricReader.cpp: AddXML",
        "geometry/gui/frmMetricsCommands.cpp: AddApart",
        "model/PointPlacement.cpp: Add",
        "model/PointPlacement.cpp: AddApart",
        "plan/AdjacentLine.cpp: Add",
        "plan/ContourTransform.cpp: Add",
        "plan/PointInsertion.cpp: Add",
    };
    const QString sources = QStringLiteral(SARTOL_TEST_DATA "/../../src");
    const QRegularExpression pool(QStringLiteral(R"(\bcPoints\s*[&*]\s*(\w+))"));
    QStringList found;
    QDirIterator files(sources, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString relative = QDir(sources).relativeFilePath(file);
        if (relative.startsWith(QLatin1String("model/cPoints"))) continue;
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(source.readAll());
        QStringList names = {QStringLiteral("colPoints")};
        for (const auto& declared : pool.globalMatch(text)) names << declared.captured(1);
        const QRegularExpression adding(QStringLiteral(R"(\b(%1)\s*(\.|->)\s*(Add\w*)\s*\()").arg(names.join(u'|')));
        for (const auto& call : adding.globalMatch(text)) found << relative + QStringLiteral(": ") + call.captured(3);
    }
    found.removeDuplicates();
    found.sort();
    QStringList expected = known;
    expected.sort();
    EXPECT_EQ(found, expected) << found.join(u'\n').toStdString();
}

}  // namespace
