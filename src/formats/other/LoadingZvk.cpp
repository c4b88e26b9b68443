/*
 * Brings coordinate-catalogue files into a project through one clsZvkFile, m_file, which holds the
 * file read last. Every entry point first calls read. read opens the file, refuses one without
 * points or one whose contour is judged flawed, and keeps where its points go in the pool
 * (m_placement). takePoints, outlineMisfit and innerMisfit all work on that same last read, so
 * they must come after a successful read with no other read in between. ZagrUchastIzFaila turns a
 * file into a new parcel or land use by the parts of its name. ZagrUgIzFaila attaches a new land
 * use to a parcel, and ReloadMetriks and ReloadMetriksNew replace an existing point list only
 * after the fit check. Every dialog, message, progress step and yield goes through ZvkShell.
 */
#include "formats/other/LoadingZvk.h"

#include <QDir>
#include <QFileInfo>

#include "formats/ReadContour.h"
#include "formats/other/ZvkFileName.h"
#include "formats/other/ZvkRunReport.h"
#include "formats/other/ZvkShell.h"
#include "model/ContourMeasure.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"

namespace {

const QString kOpenTitle = QStringLiteral("Открытие файла");
const QString kLoadParcel = QStringLiteral("Загрузить участок");
const QString kLoadLandUse = QStringLiteral("Загрузить Угодье");
const QString kLoadMetric = QStringLiteral("Загрузить Метрику");
const QString kFolderPrompt = QStringLiteral("Укажите папку с каталогами участков...");
const QString kLoadFolder = QStringLiteral("Открыть набор участков");
const QString kOfParcel = QStringLiteral("участка");
const QString kOfLandUse = QStringLiteral("угодья");

// How a message names the object whose contours a file's fit is judged with.
QString ownerOf(const ContourObject& object)
{
    // Anything that is not an mPolygon is named as a land use in the message.
    return dynamic_cast<const mPolygon*>(&object) ? kOfParcel : kOfLandUse;
}

// The vertices of the object's inner contours, but for one left out (null: none).
std::vector<ReadContour::Vertices> verticesOf(const mProj& project, const ContourObject& object,
                                              const mVnutrKontur* leftOut = nullptr)
{
    std::vector<ReadContour::Vertices> vertices;
    // A null from innerContoursOf gives an empty list. leftOut is compared by pointer, so only
    // that exact contour object is dropped.
    if (const ContourMeasure::InnerContours* inner = ContourMeasure::innerContoursOf(object))
        for (const auto& contour : *inner)
            if (contour.get() != leftOut)
                vertices.push_back(ReadContour::verticesOf(project.colPoints, contour->ColMetric));
    return vertices;
}

// The file name less its extension (its last four characters); a name too short to have
// one is taken whole.
QString baseName(const QString& fileName)
{
    // "plot.zvk" becomes "plot". A name of exactly four characters, such as ".zvk", is kept whole
    // rather than becoming empty.
    return fileName.size() > 4 ? fileName.chopped(4) : fileName;
}

}  // namespace

bool LoadingZvk::OpenZvk(bool group, mProj* project, ZvkShell& shell)
{
    return group ? openFolder(project, shell) : openOne(project, shell);
}

bool LoadingZvk::openFolder(mProj* project, ZvkShell& shell)
{
    const QString folder = shell.browseFolder(kFolderPrompt);
    shell.yield();
    shell.setLastFolder(folder);
    if (folder.isEmpty()) return false;
    const bool filled = shell.fillPolygons();
    ZvkRunReport report;
    int read = 0;
    // Only files are listed, hidden ones included, sorted by name regardless of case, so parcels
    // and land uses are appended in that order.
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*.zvk")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    {
        // The wait window goes before the report is shown.
        const ZvkShell::Working working(shell, kLoadFolder);
        qint64 loaded = 0;
        for (const QString& name : names) {
            // The fill setting is read once before the wait window, so every file of the folder
            // uses the same value.
            const clsZvkFile::Result result = ZagrUchastIzFaila(project, folder, name, filled);
            if (result.ok())
                ++read;
            else
                report.skip(result.error);
            // Progress moves on for every file, whether it loaded or not: after the third of ten
            // files it reads 3 of 10.
            shell.reached(++loaded, names.size());
        }
    }
    if (!report.isEmpty())
        shell.message(report.text(QStringLiteral("Не загружены файлы:")), kOpenTitle, Prompts::Icon::Warning);
    // The result is true when at least one file loaded, even if others were skipped and reported.
    return read > 0;
}

bool LoadingZvk::openOne(mProj* project, ZvkShell& shell)
{
    const std::optional<QString> path = chooseFile(shell, kLoadParcel);
    if (!path) return false;
    // A path that names a folder fails this test just as a missing path does.
    if (!QFileInfo(*path).isFile()) {
        shell.message(QStringLiteral("Этот файл не существует"), kOpenTitle, Prompts::Icon::Critical);
        return false;
    }
    const QFileInfo file(*path);
    // The path is split into folder and name, and ZagrUchastIzFaila joins them again with
    // filePath. The name alone decides between parcel and land use.
    const clsZvkFile::Result result = ZagrUchastIzFaila(project, file.path(), file.fileName(), shell.fillPolygons());
    if (!result.ok()) shell.message(result.error, kOpenTitle, Prompts::Icon::Critical);
    return result.ok();
}

std::optional<QString> LoadingZvk::chooseFile(ZvkShell& shell, const QString& title)
{
    std::optional<QString> path = shell.chooseOpen(title);
    // A name of nothing but spaces counts as a cancel. yield runs only after a real choice.
    if (!path || path->trimmed().isEmpty()) return std::nullopt;
    shell.yield();
    return path;
}

clsZvkFile::Result LoadingZvk::ZagrUchastIzFaila(mProj* project, const QString& folder, const QString& fileName,
                                                 bool filled)
{
    if (!project) return {};
    const clsZvkFile::Result result = read(QDir(folder).filePath(fileName), *project);
    if (!result.ok()) return result;
    // An empty land-use part in the name makes a parcel. Any other value makes a land use.
    if (ZvkFileName::ParseZvkName(fileName).landUse.isEmpty())
        addParcel(*project, fileName, filled);
    else
        addLandUse(*project, fileName, filled);
    return {};
}

void LoadingZvk::addParcel(mProj& project, const QString& fileName, bool filled)
{
    const ZvkFileName::Parts parts = ZvkFileName::ParseZvkName(fileName);
    const auto parcel = project.colPolygons.Add();
    parcel->mVisible = true;
    parcel->mFilling = filled;
    const bool named = !parts.massive.isEmpty() || !parts.parcel.isEmpty();
    // With a massive or parcel part, FileName is the sourceName of those parts; otherwise it is
    // the base name of the file.
    parcel->FileName = named ? ZvkFileName::sourceName(parts.massive, parts.parcel) : baseName(fileName);
    parcel->ProektName = parts.parcel;
    parcel->MassiveName = parts.massive;
    const bool both = !parts.massive.isEmpty() && !parts.parcel.isEmpty();
    // When both parts are present they are joined with '0': massive "12" and parcel "5" give
    // "1205". With only a massive the parcel part is taken, which is empty.
    parcel->SC_NomUch = both ? parts.massive + u'0' + parts.parcel : parts.parcel;
    takePoints(project, parcel->ColMetric, true);
    // The area is measured as soon as the points are taken, with the parcel given and a null land
    // use.
    ContourMeasure::ComputeSq(&project, parcel.get(), nullptr);
}

void LoadingZvk::addLandUse(mProj& project, const QString& fileName, bool filled)
{
    const ZvkFileName::Parts parts = ZvkFileName::ParseZvkName(fileName);
    const auto landUse = project.colUgodies.Add(QString());
    landUse->StrOpis = mUgodie::kLandUse;
    landUse->mVisible = true;
    landUse->mFilling = filled;
    landUse->FileName = baseName(fileName);
    // LinkedFileName is built with the same sourceName call that gives a named parcel its FileName
    // in addParcel, so a land use and its parcel from the same folder carry matching names.
    landUse->LinkedFileName = ZvkFileName::sourceName(parts.massive, parts.parcel);
    landUse->MassiveName = parts.massive;
    // Every land use loaded this way gets index 1. ZagrUgIzFaila numbers them by their place in
    // the parcel's list instead.
    landUse->CI_IdUg = 1;
    landUse->LC_NomBudKv = parts.landUse;
    takePoints(project, landUse->ColMetric, true);
    ContourMeasure::ComputeSq(&project, nullptr, landUse.get());
}

bool LoadingZvk::ZagrUgIzFaila(mPolygon* parcel, mProj* project, ZvkShell& shell)
{
    if (!project) return false;
    const std::optional<QString> path = chooseFile(shell, kLoadLandUse);
    // The dialog shows before the parcel is checked. The file is read and judged before anything
    // is added, so a failed read leaves the project unchanged.
    if (!path || !parcel || !readReporting(*path, *project, shell)) return false;
    const auto landUse = project->colUgodies.Add(QString());
    landUse->mVisible = true;
    landUse->mFilling = shell.fillPolygons();
    // The land use's Ug_ID serves as both arguments of the parcel's list entry.
    parcel->ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
    landUse->Linked = true;
    // The land use's parcel, which the navigator and the removals look for.
    landUse->LinkPol = parcel->Pol_ID;
    landUse->StrOpis = mUgodie::kLandUse;
    // Count is taken after the add, so the parcel's first land use gets 1 and its third gets 3.
    landUse->CI_IdUg = qint16(parcel->ColUgodie.Count());
    landUse->LC_NomBudKv = QString::number(parcel->ColUgodie.Count());
    takePoints(*project, landUse->ColMetric, true);
    return true;
}

bool LoadingZvk::ReloadMetriks(mPolygon* parcel, mUgodie* landUse, mProj* project, ZvkShell& shell)
{
    if (!project) return false;
    const std::optional<QString> path = chooseFile(shell, kLoadMetric);
    if (!path || !readReporting(*path, *project, shell)) return false;
    // The file has already been read when this check fails, so the dialog and the read run even
    // with neither object.
    if (!parcel && !landUse) return false;
    // The parcel wins. landUse is passed on only when there is no parcel, so exactly one object
    // reaches replaceOutline and ComputeSq.
    return replaceOutline(*project, parcel, parcel ? nullptr : landUse, *path, shell);
}

bool LoadingZvk::replaceOutline(mProj& project, mPolygon* parcel, mUgodie* landUse, const QString& path,
                                ZvkShell& shell)
{
    // The cast gives both branches of the conditional the common type ContourObject.
    ContourObject& object = parcel ? static_cast<ContourObject&>(*parcel) : *landUse;
    if (const QString misfit = outlineMisfit(project, object); !misfit.isEmpty()) {
        shell.message(QStringLiteral("Файл %1: %2.").arg(path, misfit), kOpenTitle, Prompts::Icon::Critical);
        return false;
    }
    // The old list is cleared only after the fit check, so a refused file keeps the object's
    // points. Points already in the pool stay there.
    object.ColMetric.clear();
    takePoints(project, object.ColMetric, false);
    ContourMeasure::ComputeSq(&project, parcel, landUse);
    return true;
}

bool LoadingZvk::ReloadMetriksNew(mVnutrKontur* contour, const ContourObject& owner, mProj* project, ZvkShell& shell)
{
    if (!project) return false;
    const std::optional<QString> path = chooseFile(shell, kLoadMetric);
    if (!path) return false;
    const clsZvkFile::Result result = ReloadMetriksNewPath(contour, owner, project, *path);
    if (!result.ok()) shell.message(result.error, kOpenTitle, Prompts::Icon::Critical);
    // A null contour still lets the file be read and judged, but nothing is replaced, so the
    // result is false.
    return result.ok() && contour;
}

clsZvkFile::Result LoadingZvk::ReloadMetriksNewPath(mVnutrKontur* contour, const ContourObject& owner, mProj* project,
                                                    const QString& path)
{
    if (!project) return {};
    const clsZvkFile::Result result = read(path, *project);
    // With no contour the read result is returned as is, which is ok whenever the file itself was
    // good.
    if (!result.ok() || !contour) return result;
    if (const QString misfit = innerMisfit(*project, *contour, owner); !misfit.isEmpty())
        return {QStringLiteral("Файл %1: %2.").arg(path, misfit)};
    contour->ColMetric.clear();
    takePoints(*project, contour->ColMetric, false);
    ContourMeasure::ComputeSqObj(project, *contour);
    return {};
}

bool LoadingZvk::readReporting(const QString& path, const mProj& project, ZvkShell& shell)
{
    const clsZvkFile::Result result = read(path, project);
    if (!result.ok()) shell.message(result.error, kOpenTitle, Prompts::Icon::Critical);
    return result.ok();
}

// A catalogue holds plane coordinates in metres, as the export writes them, and names no
// coordinate system: one whose coordinates can only be degrees is refused as such.
clsZvkFile::Result LoadingZvk::read(const QString& path, const mProj& project)
{
    // Reset first, so that after a failed read takePoints gets a null placement rather than one
    // from an earlier file.
    m_placement.reset();
    clsZvkFile::Result result = m_file.OpenFile(path);
    if (!result.ok()) return result;
    if (m_file.PointCount() == 0) return {QStringLiteral("В файле %1 нет точек.").arg(path)};
    // The judging runs against this project's point pool, so the placement it returns only holds
    // for that pool.
    ReadContour::Judged judged = ReadContour().judgeWithoutSystem(m_file.X(), m_file.Y(), &project.colPoints);
    if (judged.flaw != ReadContour::Flaw::None)
        return {QStringLiteral("Файл %1: %2.").arg(path, ReadContour::reason(judged.flaw))};
    m_placement = std::move(judged.placement);
    return result;
}

void LoadingZvk::takePoints(mProj& project, QStringList& contour, bool withNames) const
{
    QStringList names;
    if (withNames)
        for (const QString& name : m_file.PointNames()) names << name.trimmed();
    // Keys are appended, not substituted: callers that replace a list clear it first. Without
    // withNames the name list stays empty.
    contour << ReadContour().pointKeys(project.colPoints, m_file.X(), m_file.Y(), names,
                                       m_placement ? &*m_placement : nullptr);
}

ReadContour::Vertices LoadingZvk::fileVertices() const
{
    // The vertices are copies of the coordinates read last, in file order.
    return {{m_file.X().begin(), m_file.X().end()}, {m_file.Y().begin(), m_file.Y().end()}};
}

QString LoadingZvk::outlineMisfit(const mProj& project, const ContourObject& object) const
{
    const std::vector<ReadContour::Vertices> inner = verticesOf(project, object);
    return ReadContour::reason(ReadContour().outlineFit(fileVertices(), inner), ownerOf(object));
}

QString LoadingZvk::innerMisfit(const mProj& project, const mVnutrKontur& contour, const ContourObject& owner) const
{
    // The contour being replaced is left out of the others, so it is not judged against its old
    // self. A new contour not yet in owner's list matches none, and all others are kept.
    const std::vector<ReadContour::Vertices> others = verticesOf(project, owner, &contour);
    const ReadContour::Vertices outline = ReadContour::verticesOf(project.colPoints, owner.ColMetric);
    return ReadContour::reason(ReadContour().innerFit(fileVertices(), outline, others), ownerOf(owner));
}
