#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "OgrFiles.h"
#include "ShpCommandsFixture.h"

class MDIfrmMain;
class frmMetrics;
class mPolygon;
class mProj;
class mUgodie;

// A quarter of the test's own in SK-63 and every caller that makes a contour from a file
// run on it as the user runs them (the shapefile commands, the catalogue loads of the parcel
// navigator and the metrics editor), with what a run can change: every open project and
// every file of a folder.
class QuarterFixture : public ShpCommandsFixture {
public:
    using Ring = OgrFiles::Ring;

    static constexpr double East = 4254000, North = 5539000;  // a corner in SK-63, in metres

    // Longitude and latitude of a place east and north of (30.52° E, 50.45° N), by the
    // lengths of a degree there.
    static OgrFiles::Vertex inDegreesAt(double east, double north);
    static Ring inDegrees(const Ring& metres);
    // The rectangle from the corner, run clockwise and closed.
    static Ring rectangle(double west, double south, double east, double north);

    // The catalogue loads: an inner contour of the quarter's parcel by the metrics editor's
    // dialog, as a reload of the inner contour chosen, from a folder; the parcel navigator's
    // reload of the parcel's and of the land use's outline, its open of one catalogue and of
    // a folder of them, and its load of a land use of the parcel.
    enum class Way { Add, Open, Folder, ParcelOutline, LandUseOutline, OpenOne, OpenFolder, LandUse };
    static const char* nameOf(Way way);

protected:
    void TearDown() override;

    // What a read can change: every open project but an empty one (a cancelled import
    // leaves one), a line a thing, and every file of the folder with its bytes (the files,
    // not the links: a link may lead where no read ends).
    static QStringList world(const QString& folder);
    static QStringList filesOf(const QString& folder);

    // What a run did: the messages shown, and the world of the folder (a name in the
    // test's folder) before and after.
    struct Outcome {
        QString told;
        QStringList before;
        QStringList after;
    };
    Outcome outcome(const QString& folder, const std::function<void()>& run);

    // A current project of its own, unmodified, with a parcel of 10 by 10 m from the corner,
    // its inner contour of a metre square near its south-west corner, and a land use of the
    // same outline with an inner contour of its own.
    std::shared_ptr<mProj> quarter();
    // The main window with the metrics editor open, its outlets those of the program.
    frmMetrics& metricsEditor();

    // The shapefile command of that name (ShpCommandsFixture::importBy) on the ".shp" at shp:
    // "table", "owner", "folder", "coordinates" or "converter".
    void runShapefileCommand(const std::string& command, const QString& shp);

    // One of the catalogue loads on the catalogue at file.
    void runCatalogueLoad(Way way, const QString& file);
    // The metrics editor's loads (Add, Open, Folder), on the quarter's parcel.
    void runEditorLoad(Way way, const QString& file);

    static inline const Ring InnerSquare = rectangle(1, 1, 2, 2);

    std::unique_ptr<MDIfrmMain> window;
    std::shared_ptr<mPolygon> parcel;
    std::shared_ptr<mUgodie> landUse;
};
