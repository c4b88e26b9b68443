/*
 * Writes test shapefiles by building GeoJSON text and converting it with ogr2ogr, and reads
 * shapefiles back by parsing the text that ogrinfo prints. The GeoJSON pieces nest: polygon gives
 * a geometry object, feature wraps it with string properties, featureCollection joins the
 * features, and fromGeoJson turns the result into a shapefile. read takes the lines before the
 * first feature as the layer's, then fills each feature's fields and geometry. Geometries are cut
 * into vertex sequences by counting parentheses.
 */
#include "OgrFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "ShpTestFiles.h"
#include "support/ExternalReader.h"

namespace OgrFiles {

namespace {

QString coordinates(const Ring& ring)
{
    QStringList vertices;
    // Seventeen significant digits in 'g' format let each double survive the trip through text
    // exactly.
    for (const auto& [x, y] : ring) vertices << QStringLiteral("[%1,%2]").arg(x, 0, 'g', 17).arg(y, 0, 'g', 17);
    return u'[' + vertices.join(u',') + u']';
}

// Numbers per vertex in a WKT text: "POLYGON Z" and "POLYGON M" carry three, "ZM" four.
int dimensionsOf(const QString& wkt)
{
    static const QRegularExpression kind(QStringLiteral(R"(^\s*[A-Z]+( ZM| Z| M)? )"));
    const QString suffix = kind.match(wkt).captured(1);
    // WKT with no suffix, as in POLYGON ((0 0, 0 1, ...)), carries two numbers per vertex.
    return suffix == QLatin1String(" ZM") ? 4 : suffix.isEmpty() ? 2 : 3;
}

// The innermost parenthesised sequences of a WKT geometry, grouped by the polygon of a
// multipolygon they belong to (every other geometry is one group).
std::vector<std::vector<Ring>> sequencesOf(const QString& wkt)
{
    const int dimensions = dimensionsOf(wkt);
    const bool multipolygon = wkt.trimmed().startsWith(QLatin1String("MULTIPOLYGON"));
    std::vector<std::vector<Ring>> groups(1);
    QString text;
    int depth = 0;
    bool groupStarted = false;
    for (const QChar c : wkt) {
        if (c == u'(') {
            ++depth;
            // In a multipolygon, depth 2 opens a polygon: the first one fills the group made up
            // front, and each later one starts a new group.
            if (multipolygon && depth == 2 && groupStarted) groups.emplace_back();
            if (multipolygon && depth == 2) groupStarted = true;
            text.clear();
        } else if (c == u')') {
            // Commas between vertices become blanks, so the numbers form one flat list read in
            // steps of the dimension count; for POLYGON Z the triple 1 2 3 gives the vertex (1,
            // 2).
            const QStringList numbers = text.simplified().replace(u',', u' ').split(u' ', Qt::SkipEmptyParts);
            if (!numbers.isEmpty()) {
                Ring ring;
                // The i + 1 bound keeps a trailing lone number from being read as half a vertex.
                for (qsizetype i = 0; i + 1 < numbers.size(); i += dimensions)
                    ring.emplace_back(numbers[i].toDouble(), numbers[i + 1].toDouble());
                groups.back().push_back(std::move(ring));
            }
            text.clear();
            --depth;
        } else {
            text += c;
        }
    }
    // A WKT with no parenthesised numbers, such as POLYGON EMPTY, leaves only the empty first
    // group, so the result is empty.
    if (groups.back().empty()) groups.pop_back();
    return groups;
}

bool isGeometry(const QString& line)
{
    // Only lines indented by two blanks and naming a point, line or polygon kind count as
    // geometry.
    static const QRegularExpression geometry(QStringLiteral(R"(^  (MULTI)?(POINT|LINESTRING|POLYGON)\b)"));
    return geometry.match(line).hasMatch();
}

}  // namespace

std::vector<Vertex> Feature::vertices() const
{
    std::vector<Vertex> all;
    for (const auto& polygon : polygons)
        for (const Ring& ring : polygon) all.insert(all.end(), ring.begin(), ring.end());
    return all;
}

QString featureCollection(const QStringList& features)
{
    return QStringLiteral(R"({"type":"FeatureCollection","features":[%1]})").arg(features.join(u",\n"));
}

QString feature(const QMap<QString, QString>& properties, const QString& geometry)
{
    QStringList pairs;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        pairs << QStringLiteral(R"("%1":"%2")").arg(it.key(), it.value());
    return QStringLiteral(R"({"type":"Feature","properties":{%1},"geometry":%2})").arg(pairs.join(u','), geometry);
}

QString polygon(const std::vector<Ring>& rings)
{
    QStringList parts;
    for (const Ring& ring : rings) parts << coordinates(ring);
    return QStringLiteral(R"({"type":"Polygon","coordinates":[%1]})").arg(parts.join(u','));
}

Ring square(double x, double y, double size)
{
    return {{x, y}, {x, y + size}, {x + size, y + size}, {x + size, y}, {x, y}};
}

void fromGeoJson(const QString& geojson, const QString& target, const QStringList& options)
{
    // chopped(4) drops ".shp", so the GeoJSON sits beside the shapefile under the same base name.
    const QString source = target.chopped(4) + QStringLiteral(".source.geojson");
    QFile file(source);
    // ASSERT in a void function returns on failure, so no conversion runs when the source cannot
    // be written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(geojson.toUtf8());
    file.close();
    // GeoJSON holds longitude and latitude, and GDAL gives the shapefile their system unless
    // told the coordinates are the metres of a local survey.
    const QStringList system = {QStringLiteral("-a_srs"), QString::fromLatin1(ShpTestFiles::LocalMetres)};
    const ExternalReader::Run run =
        ExternalReader::ogr2ogr(QStringList{QStringLiteral("-f"), QStringLiteral("ESRI Shapefile")} + system + options +
                                QStringList{target, source});
    ASSERT_TRUE(run.ok()) << run.errors.toStdString();
    // The source is removed only after a successful run; a failed ASSERT returns earlier and
    // leaves it on disk.
    QFile::remove(source);
}

View read(const QString& path, const QStringList& options)
{
    const ExternalReader::Run run = ExternalReader::ogrinfo(QStringList{QStringLiteral("-al")} + options + QStringList{path});
    static const QRegularExpression layerLine(QStringLiteral(R"(^([\w ]+): (.+)$)"));
    static const QRegularExpression field(QStringLiteral(R"(^  (\w+) \((\w+)\) = (.*)$)"));
    View view;
    std::vector<Feature>& features = view.features;
    for (const QString& line : run.output.split(u'\n')) {
        // A feature header opens a new feature, and only lines before the first one are taken as
        // layer lines.
        if (line.startsWith(QLatin1String("OGRFeature("))) features.emplace_back();
        if (features.empty()) {
            if (const auto match = layerLine.match(line); match.hasMatch())
                view.layer.insert(match.captured(1), match.captured(2).trimmed());
        } else if (const auto match = field.match(line); match.hasMatch()) {
            features.back().fields.insert(match.captured(1), {match.captured(2), match.captured(3)});
        } else if (isGeometry(line)) {
            features.back().polygons = sequencesOf(line.trimmed());
        }
    }
    return view;
}

}  // namespace OgrFiles
