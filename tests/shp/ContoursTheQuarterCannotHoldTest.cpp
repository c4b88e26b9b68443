#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

#include "GdalRecordReading.h"
#include "OgrFiles.h"
#include "QuarterFixture.h"
#include "ShpTestFiles.h"
#include "formats/mIOfile.h"
#include "formats/other/LoadingShp.h"

// A contour from outside is taken only where the quarter can hold it. The quarter holds plane
// coordinates in metres: a shapefile in degrees, by its ".prj" or by coordinates that can
// only be degrees, is refused by every shapefile command and by the converter. An inner
// contour read from a catalogue must lie in its object's outline, apart from the object's
// other inner contours, and an outline read must hold them. Each refusal is told with its
// reason and leaves every open project and every file as they were; the same reading that
// fits is taken, and GDAL judges each figure as the program does.

// The test's own names, apart from those of the folder's other tests in one unit.
namespace quarter_cannot_hold {
namespace {

const QByteArray Wgs84 = R"(GEOGCS["GCS_WGS_1984",DATUM["D_WGS_1984",SPHEROID["WGS_1984",6378137.0,)"
                         R"(298.257223563]],PRIMEM["Greenwich",0.0],UNIT["Degree",0.0174532925199433]])";

// The file's ring as GDAL reads it with its ".prj": valid or not, and its area on the
// ellipsoid (square metres).
struct EllipsoidReading {
    bool valid = false;
    double area = 0;
};

EllipsoidReading ellipsoidReading(const QString& shp)
{
    const auto features = OgrFiles::read(shp, {"-dialect", "SQLite", "-sql",
                                               "SELECT ST_IsValid(geometry) AS V, ST_Area(geometry, 1) AS A "
                                               "FROM zemdil"})
                              .features;
    if (features.size() != 1) return {};
    return {features[0].fields["V"].value == "1", features[0].fields["A"].value.toDouble()};
}

class ContoursTheQuarterCannotHoldTest : public QuarterFixture {
protected:
    // A row of the table: what it gives the program, what it must tell (a part of the
    // message; none where the reading fits and changes the project), and what GDAL must
    // read of the same figure.
    struct Row {
        std::string name;
        std::function<Outcome()> act;
        QString told;
        std::function<void()> asGdalReadsIt = nullptr;
    };

    // --- A shapefile in degrees ---

    std::vector<Row> degreeRows()
    {
        struct File {
            std::string name;
            Ring ring;
            double hectares;  // in the metres it stands for
        };
        const File files[] = {
            {"a strip of 300 by 40 m", inDegrees({{0, 0}, {0, 40}, {300, 40}, {300, 0}, {0, 0}}), 1.2},
            {"a field of 250 by 200 m", inDegrees({{0, 0}, {0, 200}, {250, 200}, {250, 0}, {0, 0}}), 5.0},
            {"the field with a 5 m notch",
             inDegrees({{0, 0}, {0, 200}, {250, 200}, {250, 0}, {105, 0}, {105, 10}, {100, 10}, {100, 0}, {0, 0}}),
             4.995},
        };
        std::vector<Row> rows;
        for (const File& file : files)
            for (const bool withPrj : {true, false})
                for (const std::string command : {"table", "owner", "folder", "coordinates", "converter"})
                    rows.push_back(degreeRow(file.name, file.ring, file.hectares, withPrj, command));
        return rows;
    }

    Row degreeRow(const std::string& name, const Ring& ring, double hectares, bool withPrj, const std::string& command)
    {
        const QString folder = QStringLiteral("shp%1").arg(++m_folders);
        const QString shp = path(folder + QStringLiteral("/zemdil.shp"));
        Row row{name + (withPrj ? ", WGS 84 by its .prj, " : ", without a .prj, ") + command,
                [=, this] {
                    ShpTestFiles::writeZemdil(
                        path(folder),
                        {{ring}, QString::number(hectares), QStringLiteral("300"), withPrj ? Wgs84 : QByteArray()});
                    ShpTestFiles::writeFile(path(folder + QStringLiteral("/kept.in4")), "kept");
                    quarter();
                    const Outcome made = outcome(folder, [&] { runShapefileCommand(command, shp); });
                    // Nothing is left for the CAD export of the shapefile read last to draw.
                    EXPECT_TRUE(app().ioFiles->LoadingShp().shapes().empty());
                    return made;
                },
                QStringLiteral("Файл %1 ").arg(native(shp)) +
                    (withPrj ? QStringLiteral("задан в географических координатах (WGS 84, Degree)")
                             : QStringLiteral("без описания системы координат (.prj)"))};
        if (withPrj)
            row.asGdalReadsIt = [shp, hectares] {
                const EllipsoidReading theirs = ellipsoidReading(shp);
                EXPECT_TRUE(theirs.valid);
                // The degrees stand for the metres by the lengths of a degree at the place, which
                // the ellipsoid gives a few thousandths differently.
                EXPECT_NEAR(theirs.area / 10000, hectares, hectares * 0.005);
            };
        return row;
    }

    // --- Contours read from a catalogue ---

    std::vector<Row> catalogueRows()
    {
        const QString crosses = QStringLiteral("внутренний контур пересекает внешний контур участка");
        const QString outside = QStringLiteral("внутренний контур лежит вне внешнего контура участка");
        const QString overInner = QStringLiteral("внутренний контур накладывается на другой внутренний контур участка");
        const QString leftOut = QStringLiteral("внутренний контур %1 не лежит внутри нового внешнего контура");
        const Ring halfOutside = rectangle(5, 2, 15, 8), away = rectangle(50, 2, 56, 8), inside = rectangle(4, 4, 8, 8),
                   overTheOther = rectangle(1.5, 1.5, 3.5, 3.5);
        const Ring missingTheOther = rectangle(3, 0, 13, 10), holdingTheOther = rectangle(0, 0, 12, 12);
        std::vector<Row> rows;
        for (const Way way : {Way::Add, Way::Open, Way::Folder}) {
            rows.push_back(
                catalogueRow("a 10 by 6 m ring half outside its 10 by 10 m parcel", halfOutside, way, crosses));
            rows.push_back(catalogueRow("a 6 by 6 m ring 40 m away from its parcel", away, way, outside));
            rows.push_back(catalogueRow("a 4 by 4 m ring inside its parcel", inside, way, {}));
            // Reloading the inner contour it lies over replaces that one: nothing else is there.
            rows.push_back(catalogueRow("a ring over the parcel's other inner contour", overTheOther, way,
                                        way == Way::Open ? QString() : overInner));
        }
        for (const auto& [way, owner] : {std::pair{Way::ParcelOutline, "участка"}, {Way::LandUseOutline, "угодья"}}) {
            rows.push_back(catalogueRow("an outline that leaves the inner contour out", missingTheOther, way,
                                        leftOut.arg(QString::fromUtf8(owner))));
            rows.push_back(catalogueRow("an outline that holds the inner contour", holdingTheOther, way, {}));
        }
        return rows;
    }

    Row catalogueRow(const std::string& name, const Ring& ring, Way way, const QString& reason)
    {
        const QString folder = QStringLiteral("zvk%1").arg(++m_folders);
        const bool outline = way == Way::ParcelOutline || way == Way::LandUseOutline;
        Row row{name + ", " + nameOf(way),
                [=, this] {
                    const QString file = writeCatalogue(ring, folder);
                    quarter();
                    return outcome(folder, [&] { runCatalogueLoad(way, file); });
                },
                reason.isEmpty() ? QString() : QStringLiteral("Файл %1: %2.").arg(path(folder + "/ring.zvk"), reason)};
        // GDAL's figure: the parcel with its inner contour and the ring as another, or the
        // ring as the parcel's outline round its inner contour.
        // The format runs holes counterclockwise.
        const Ring hole = ShpTestFiles::reversed(InnerSquare), ringAsHole = ShpTestFiles::reversed(ring);
        const std::vector<Ring> figure = outline ? std::vector<Ring>{ring, hole}
                                         : way == Way::Open
                                             ? std::vector<Ring>{rectangle(0, 0, 10, 10), ringAsHole}
                                             : std::vector<Ring>{rectangle(0, 0, 10, 10), hole, ringAsHole};
        const QString gdal = path(folder + QStringLiteral("/gdal"));
        row.asGdalReadsIt = [figure, gdal, fits = reason.isEmpty()] {
            EXPECT_EQ(GdalRecordReading::of(gdal, {figure}).at(0).valid, fits);
        };
        return row;
    }

    int m_folders = 0;
};

// Each row: a shapefile in degrees (a strip, a field, the field with a notch; by a WGS 84
// ".prj" and without one) through every shapefile command and the converter, and a ring read
// from a catalogue as an inner contour (by the metrics editor's dialog, as a reload of the
// inner contour chosen, from a folder) or as an outline (the parcel navigator's reload of a
// parcel's and a land use's catalogue). A refusal names the file and why, and leaves every
// open project, the folder's files (a converter writes no IN4 file) and the shape table the
// CAD export draws as they were; a reading that fits changes the project and tells nothing.
TEST_F(ContoursTheQuarterCannotHoldTest, AContourIsTakenOnlyWhereTheQuarterCanHoldIt)
{
    std::vector<Row> rows = degreeRows();
    for (Row& row : catalogueRows()) rows.push_back(std::move(row));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome made = row.act();
        if (row.told.isEmpty()) {
            EXPECT_TRUE(made.told.isEmpty()) << made.told.toStdString();
            EXPECT_NE(made.after, made.before);
        } else {
            EXPECT_TRUE(made.told.startsWith(row.told)) << made.told.toStdString();
            EXPECT_EQ(made.after, made.before);
        }
        if (row.asGdalReadsIt) row.asGdalReadsIt();
    }
}

}  // namespace
}  // namespace quarter_cannot_hold
