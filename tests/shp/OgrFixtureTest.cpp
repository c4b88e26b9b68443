#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "formats/other/LoadingShp.h"
#include "formats/other/ShpColumn.h"
#include "formats/other/cDBF.h"

// The fixture was written by GDAL's ogr2ogr from parcels.geojson beside it:
//   ogr2ogr -f "ESRI Shapefile" -lco ENCODING=CP1251 parcels.shp parcels.geojson -nlt POLYGON
// and is compared with what GDAL's ogrinfo reads from it.

namespace {

const QString kFixture = QStringLiteral(SARTOL_TEST_DATA "/shp/ogr/parcels");

struct OgrField {
    QString type;
    QString value;
};
struct OgrFeature {
    QMap<QString, OgrField> fields;
    std::vector<double> coordinates;  // x, y, x, y ...
};

std::vector<double> numbersIn(const QString& wkt)
{
    static const QRegularExpression number(QStringLiteral(R"(-?\d+(\.\d+)?([eE][+-]?\d+)?)"));
    std::vector<double> numbers;
    for (const auto& match : number.globalMatch(wkt)) numbers.push_back(match.captured().toDouble());
    return numbers;
}

// The features as "ogrinfo -al -q" lists them: fields "  NAME (Type) = value", then the
// geometry as WKT.
std::vector<OgrFeature> ogrinfoFeatures(const QString& path)
{
    QProcess ogrinfo;
    ogrinfo.start(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-q"), path});
    EXPECT_TRUE(ogrinfo.waitForFinished(60000)) << "ogrinfo did not run";
    EXPECT_EQ(ogrinfo.exitCode(), 0);
    static const QRegularExpression field(QStringLiteral(R"(^  (\w+) \((\w+)\) = (.*)$)"));
    std::vector<OgrFeature> features;
    for (const QString& line : QString::fromUtf8(ogrinfo.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(QLatin1String("OGRFeature("))) features.emplace_back();
        if (features.empty()) continue;
        if (const auto match = field.match(line); match.hasMatch())
            features.back().fields.insert(match.captured(1), {match.captured(2), match.captured(3)});
        else if (line.startsWith(QLatin1String("  POLYGON")) || line.startsWith(QLatin1String("  MULTIPOLYGON")))
            features.back().coordinates = numbersIn(line);
    }
    return features;
}

// Our value against GDAL's: texts without their padding, numbers by value, dates without
// GDAL's separators, a null as blanks (GDAL writes a null date as zeros).
void expectSameValue(const QString& ours, const OgrField& theirs, const QString& where)
{
    const std::string context = where.toStdString();
    if (theirs.value == QLatin1String("(null)")) {
        EXPECT_TRUE(QString(ours).remove(u'0').trimmed().isEmpty()) << context;
    } else if (theirs.type == QLatin1String("String")) {
        EXPECT_EQ(LoadingShp::DbfText(ours), theirs.value) << context;
    } else if (theirs.type == QLatin1String("Date")) {
        EXPECT_EQ(ours, QString(theirs.value).remove(u'/')) << context;
    } else {
        EXPECT_DOUBLE_EQ(ours.trimmed().toDouble(), theirs.value.toDouble()) << context;
    }
}

void expectSameVertices(const LoadingShp::Shape& shape, const std::vector<double>& theirs, std::size_t row)
{
    if (theirs.empty()) {
        EXPECT_EQ(shape.type, LoadingShp::NullShape) << row;
        return;
    }
    EXPECT_EQ(shape.type, LoadingShp::Polygon) << row;
    ASSERT_EQ(shape.X.size() * 2, theirs.size()) << row;
    for (std::size_t i = 0; i < shape.X.size(); ++i) {
        EXPECT_NEAR(shape.X[i], theirs[2 * i], 1e-6) << row << " vertex " << i;
        EXPECT_NEAR(shape.Y[i], theirs[2 * i + 1], 1e-6) << row << " vertex " << i;
    }
}

TEST(OgrFixtureTest, RecordsFieldsAndVerticesAreThoseGdalReads)
{
    const std::vector<OgrFeature> features = ogrinfoFeatures(kFixture + QStringLiteral(".shp"));
    ASSERT_EQ(features.size(), 3u);

    cDBF table;
    ASSERT_TRUE(table.InitDBF(kFixture + QStringLiteral(".dbf")));
    EXPECT_EQ(table.recordCount(), 3);
    LoadingShp reader;
    ASSERT_TRUE(reader.ReadShpGeometry(kFixture + QStringLiteral(".shp")));
    ASSERT_EQ(reader.shapes().size(), 3u);

    for (std::size_t row = 0; row < features.size(); ++row, table.MoveNext()) {
        ASSERT_EQ(features[row].fields.size(), 5) << row;
        for (auto field = features[row].fields.cbegin(); field != features[row].fields.cend(); ++field)
            expectSameValue(ShpColumn::text(table.GetFieldName(field.key())), field.value(),
                            QStringLiteral("record %1, %2").arg(row + 1).arg(field.key()));
        expectSameVertices(reader.shapes()[row], features[row].coordinates, row);
    }
    EXPECT_TRUE(table.Eof());
}

}  // namespace
