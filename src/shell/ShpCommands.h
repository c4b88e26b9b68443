#pragma once

#include <QString>
#include <optional>
#include <span>

struct ShpColumn;

// The shapefile imports of the File menu's submenu "Импортировать". They ask through
// app().prompts() and the shared file dialog, work on app().curProj with the shapefile
// reader of app().ioFiles, and bring the views up to date through EditRefresh. No widget
// is needed. A shapefile not in plane metres (LoadingShp::refused) is told with why and
// what to do, and each command then reads nothing from its table and writes no file.
class ShpCommands {
public:
    // Each import marks the project modified when it put anything into it: a cancelled
    // dialog, or a file that yields nothing, leaves the project as its file holds it.
    // "Импортировать SHP (только координаты)": with a current project, ReadSHPf.
    void ImportSHP();
    // "Импортировать SHP": a new empty project becomes current and ReadProjSHP builds it.
    void ImportSHPproj();
    // "Импортировать SHP (поля GIS)": the same with ReadProjSHPnew.
    void ImportSHPprojNew();
    // The hidden folder item of "Импортировать": with a current project,
    // ReadProjSHPVector. An error that ends the import is told; so is a shapefile of the
    // folder not in plane metres, and then no table of the folder is read.
    void ImportSHPprojFolder();
    // "в AutoCad shp" of "Экспортировать": with a current project, the shape table of the
    // shapefile read last goes into the attached CAD drawing (LoadingShp::ConvertShpAcad):
    // the program's own CAD (CadShpDrawing) unless another drawing is attached.
    void AcadexpShp();

    // Asks for a ".shp" file and adds its polygons as parcels and its polylines as
    // adjacent parcels to the current project (LoadingShp::ShapesToProj). What could not be
    // read, what went beyond one contour per record and the records that made nothing are
    // told in one message.
    void ReadSHPf();
    // Asks for a dBase table whose columns carry IN4 field codes; every record becomes a
    // document, a parcel and an owner of the current project, and every polygon of the
    // shapefile of the same name the contour of the parcel of the same position. The
    // project takes the table's name with ".in4". What the table's reader noticed, what
    // could not be read, what the polygons made beyond one contour each and every record
    // left without a contour (with why) is told in one message.
    void ReadProjSHP();
    // The same for a table with the owner columns of GIS tables.
    void ReadProjSHPnew();
    // Asks for the folder of a shapefile project and adds its tables to the current
    // project (LoadShpFolder), then, when they added anything, places the land uses in the
    // parcels whose numbers they carry (ProjectEdit::linkDefaults) and refreshes the views.
    void ReadProjSHPVector();
    // Asks for a ".shp" file and writes one IN4 file per record of the dBase table beside
    // it (LoadingShp::ReadSHPfExpToin4). The program is busy meanwhile; afterwards the
    // project that was current is current again and FullFilename names its file again.
    // Files that could not be read or written, what the table's reader noticed, what became
    // of holes and further parts and the records written without a contour are told in one
    // message at the end, records whose file took another name in another.
    void ReadSHPfExpToin4();

private:
    void importIntoNewProject(std::span<const ShpColumn> columns);
    void readProjShp(std::span<const ShpColumn> columns);
    void LoadShpDbf(std::span<const ShpColumn> columns);
    void LoadShpFolder();
    // The open dialog with that title and filter; the chosen path once it names a file.
    std::optional<QString> chooseExistingFile(const QString& title, const QString& filter);
};
