#include "shell/ShpCommands.h"

#include <exception>

#include "app/AppState.h"
#include "app/Init.h"
#include "app/ServiceDialogs.h"
#include "app/ShpIn4AppWriter.h"
#include "cad/CadShpDrawing.h"
#include "formats/mIOfile.h"
#include "formats/other/LoadingShp.h"
#include "formats/other/ShpColumn.h"
#include "model/mProj.h"
#include "platform/EventLoopYield.h"
#include "platform/ui/Prompts.h"
#include "shell/FileCommands.h"
#include "tree/EditRefresh.h"
#include "tree/ProjectEdit.h"

namespace {

const QString ShapefileOpenTitle = QStringLiteral("Открытие файла");

LoadingShp& reader()
{
    return app().ioFiles->LoadingShp();
}

void tellFailure(const QString& failure, Prompts::Icon icon = Prompts::Icon::Warning)
{
    if (!failure.isEmpty()) app().prompts().message(failure, ShapefileOpenTitle, icon);
}

// Everything a reading has to tell, in one message.
void tellNotes(QStringList notes)
{
    notes.removeAll(QString());
    tellFailure(notes.join(u'\n'));
}

void tellError(const std::exception& error)
{
    app().prompts().message(QString::fromUtf8(error.what()), Init::AppTitle(), Prompts::Icon::Critical);
}

// Runs the import; an error that ends it is told.
template <class Import>
void tellingErrors(Import import)
{
    try {
        import();
    } catch (const std::exception& error) {
        tellError(error);
    }
}

// The path less its last four characters (the extension of a three-letter one), to which
// the files that belong with it add theirs.
QString stemOf(const QString& path)
{
    return path.left(std::max<qsizetype>(path.size() - 4, 0));
}

void yieldOnce()
{
    EventLoopYield()();
}

// Runs the import and tells whether it added to the project. An import only adds objects and
// points, so a count that grew tells that the project changed; a cancelled dialog, or a file
// that yields nothing, leaves every count as it was.
template <class Import>
bool addsTo(const mProj& project, Import import)
{
    const auto count = [&project] {
        return project.colDocuments.Count() + project.colPolygons.Count() + project.colOwners.Count()
               + project.colUgodies.Count() + project.colSmejnik.Count() + project.colPoints.Count();
    };
    const auto before = count();
    import();
    return count() != before;
}

// Reads the shapes of the file at path into the reader's table, what to tell into failure;
// false, the refusal told, for a file not in plane metres.
bool readShapes(const QString& path, QString& failure)
{
    reader().ReadShpGeometry(path, &failure);
    if (!reader().refused()) return true;
    tellFailure(failure, Prompts::Icon::Critical);
    return false;
}

}  // namespace

// --- Menu items ---------------------------------------------------------------------------

void ShpCommands::ImportSHP()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (project && addsTo(*project, [this] { ReadSHPf(); })) EditRefresh::changed(0);
}

void ShpCommands::ImportSHPproj()
{
    importIntoNewProject(ShpColumn::parcelFields());
}

void ShpCommands::ImportSHPprojNew()
{
    importIntoNewProject(ShpColumn::ownerFields());
}

// An error that ends the import is told; the new project stays, marked modified when the
// import put anything into it.
void ShpCommands::importIntoNewProject(std::span<const ShpColumn> columns)
{
    const std::shared_ptr<mProj> project = FileCommands().makeNewProject();
    if (!project) return;
    if (addsTo(*project, [&] { tellingErrors([&] { readProjShp(columns); }); })) EditRefresh::changed(0);
}

void ShpCommands::ImportSHPprojFolder()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return;
    if (addsTo(*project, [this] { tellingErrors([this] { ReadProjSHPVector(); }); })) EditRefresh::changed(0);
}

// The reader draws into the program's CAD unless another drawing was attached to it.
void ShpCommands::AcadexpShp()
{
    if (!app().curProj) return;
    if (!reader().cadDrawing()) reader().attachCad(std::make_unique<CadShpDrawing>());
    reader().ConvertShpAcad();
}

// --- Imports ------------------------------------------------------------------------------

std::optional<QString> ShpCommands::chooseExistingFile(const QString& title, const QString& filter)
{
    CdlgEx& dialog = app().dlgFiles;
    dialog.prepare(title, filter, app().settings.pathFolder);
    dialog.ShowOpen();
    if (dialog.CancelError) return std::nullopt;
    app().settings.FullFilename = dialog.FileName;
    app().settings.pathFolder = dialog.FilePath;
    if (dialog.FileName.trimmed().isEmpty()) return std::nullopt;
    yieldOnce();
    if (!dialog.FileExist) {
        app().prompts().message(QStringLiteral("Этот файл не существует"), ShapefileOpenTitle, Prompts::Icon::Critical);
        return std::nullopt;
    }
    return dialog.FileName;
}

void ShpCommands::ReadSHPf()
{
    const std::optional<QString> path =
        chooseExistingFile(QStringLiteral("Загрузить SHP файл"), QStringLiteral("Файлы SHP (*.shp)|*.shp"));
    if (!path) return;
    QString failure;
    if (!readShapes(*path, failure)) return;
    QStringList notes{failure};
    if (const std::shared_ptr<mProj> project = app().curProj)
        notes << reader().ShapesToProj(*project, Init::GetFillPolygons()).notices();
    tellNotes(notes);
    // The object tree shows the new parcels at once, not only at its next rebuild.
    EditRefresh::refresh(EditRefresh::Tree | EditRefresh::Parcels | EditRefresh::PlanZoomAll);
}

void ShpCommands::ReadProjSHP()
{
    readProjShp(ShpColumn::parcelFields());
}

void ShpCommands::ReadProjSHPnew()
{
    readProjShp(ShpColumn::ownerFields());
}

void ShpCommands::readProjShp(std::span<const ShpColumn> columns)
{
    LoadShpDbf(columns);
    EditRefresh::refresh(EditRefresh::Parcels | EditRefresh::Owners | EditRefresh::PlanZoomAll | EditRefresh::Tree);
}

void ShpCommands::LoadShpDbf(std::span<const ShpColumn> columns)
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return;
    const std::optional<QString> path =
        chooseExistingFile(QStringLiteral("Загрузить DBF файл"), QStringLiteral("Файлы DBF (*.dbf)|*.dbf"));
    if (!path) return;
    // The shapes are read before the table, so that a file refused adds no record.
    QString failure;
    if (!readShapes(stemOf(*path) + QStringLiteral(".shp"), failure)) return;
    project->setIFullFileName(stemOf(*path) + QStringLiteral(".in4"));
    const LoadingShp::RecordsRead read =
        LoadingShp::ReadDbfRecords(*path, *project, columns, Init::GetFillPolygons());
    if (!read.readable) {
        tellFailure(LoadingShp::unreadableFile(*path), Prompts::Icon::Critical);
        return;
    }
    yieldOnce();
    QStringList notes = read.notices;
    notes << failure << reader().PairPolygonsWithParcels(*project, read.records).notices();
    tellNotes(notes);
}

// --- Project folders ------------------------------------------------------------------------

void ShpCommands::ReadProjSHPVector()
{
    const std::shared_ptr<mProj> project = app().curProj;
    // A cancel, or a folder that yields nothing, links nothing either.
    if (!project || !addsTo(*project, [this] { LoadShpFolder(); })) return;
    // The windows show what the folder added, linked or not; ImportSHPprojFolder marks the
    // project changed.
    ProjectEdit::linkDefaults(*project);
    EditRefresh::refresh(EditRefresh::Windows | EditRefresh::PlanZoomAll);
}

void ShpCommands::LoadShpFolder()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return;
    const QString folder = mdlApiFunction::BrowseFolder(QStringLiteral("Укажите папку проекта ArcView..."));
    yieldOnce();
    if (folder.isEmpty()) return;
    // One shapefile of the folder refused refuses the folder: its tables' records would
    // otherwise come in without the contours that belong to them.
    if (const QStringList refused = reader().FolderRefusals(folder); !refused.isEmpty()) {
        tellFailure(refused.join(u'\n'), Prompts::Icon::Critical);
        return;
    }
    LoadingShp::FolderRead read = reader().ReadDaoLandUses(folder, *project, Init::GetFillPolygons());
    yieldOnce();
    reader().LoadFolderContours(*project, read);
    tellFailure(read.failures.join(u'\n'));
}

// --- Conversion into IN4 files ------------------------------------------------------------

void ShpCommands::ReadSHPfExpToin4()
{
    const QString formerName = app().settings.FullFilename;
    const std::optional<QString> path =
        chooseExistingFile(QStringLiteral("Загрузить SHP файл"), QStringLiteral("Файлы SHP (*.shp)|*.shp"));
    if (!path) return;
    LoadingShp::In4Run run;
    {
        ShpIn4AppWriter writer;
        run = reader().ReadSHPfExpToin4(*path, writer, Init::GetFillPolygons());
    }
    app().settings.FullFilename = formerName;
    tellNotes(run.failures + run.notices);
    if (!run.renamed.isEmpty())
        app().prompts().message(
            QStringLiteral("Записи с одинаковым кадастровым номером записаны в файлы с другими именами:\n") +
                run.renamed.join(u'\n'),
            Init::AppTitle(), Prompts::Icon::Warning);
}
