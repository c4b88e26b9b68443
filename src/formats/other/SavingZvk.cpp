/*
 * Writes parcels, land uses and inner contours to catalogue files through one clsZvkFile, m_file.
 * handOver loads a contour's points into m_file and SaveFile then writes it, so each write
 * replaces what m_file held before. WriteCollZvk writes every parcel and each of its land uses
 * into a chosen folder. It collects the written and failed files in the report of a FolderRun and
 * shows that report once, after the wait window has closed. WriteZvk and WriteZvkNew write the
 * given contours to one file chosen in the save dialog and stop at the first failure.
 */
#include "formats/other/SavingZvk.h"

#include <QDir>
#include <QFileInfo>

#include "formats/other/ZvkFileName.h"
#include "formats/other/ZvkRunReport.h"
#include "formats/other/ZvkShell.h"
#include "model/mProj.h"

namespace {

const QString kSaveTitle = QStringLiteral("Сохранить участок");
const QString kFolderTitle = QStringLiteral("Сохранить набор участков");
const QString kSaveFolderPrompt = QStringLiteral("Укажите папку для сохранения участков...");
const QString kTitle = QStringLiteral("Каталог координат");
const QString kComment = QStringLiteral("Файл синтезирован системой 'Сартол'");

QString notWritten(const QString& path, const QString& reason)
{
    return QStringLiteral("Файл %1 не записан: %2.").arg(path, reason);
}

}  // namespace

// The state shared by all the writes of one folder run: the project that keys are looked up in,
// the target folder and the report that gathers each file's outcome.
struct SavingZvk::FolderRun {
    const mProj& project;
    QDir folder;
    ZvkRunReport report;
};

void SavingZvk::WriteCollZvk(mProj* project, ZvkShell& shell)
{
    if (!project) return;
    const QString folder = shell.browseFolder(kSaveFolderPrompt);
    if (folder.isEmpty()) return;
    FolderRun run{*project, QDir(folder), {}};
    {
        // The wait window goes before the report is shown.
        const ZvkShell::Working working(shell, kFolderTitle);
        // Progress counts parcels, not files, so a parcel's land-use files do not move it.
        const qint64 parcels = project->colPolygons.Count();
        qint64 written = 0;
        for (const auto& parcel : project->colPolygons) {
            writeParcelFiles(run, *parcel);
            shell.reached(++written, parcels);
        }
    }
    if (!run.report.isEmpty())
        shell.message(run.report.text(QStringLiteral("Не записаны:")), kFolderTitle, Prompts::Icon::Warning);
}

void SavingZvk::writeParcelFiles(FolderRun& run, const mPolygon& parcel)
{
    const QString& massive = parcel.MassiveName;
    // The number in the file name is ProektName, or SC_NomUch when ProektName is empty.
    const QString number = parcel.ProektName.isEmpty() ? parcel.SC_NomUch : parcel.ProektName;
    // The outline is written with the short coordinates (X_Short, Y_Short), while land uses below
    // and single-file saves use the full ones.
    writeToFolder(run, parcel.ColMetric, Rounding::AsPrinted, ZvkFileName::MakeZvkName(massive, number, {}));
    for (const QString& key : parcel.ColUgodie.keys()) {
        const auto landUse = run.project.colUgodies.Item(key);
        // A land-use key with no land use in the project is skipped without entering the report.
        if (!landUse) continue;
        // Built from CI_IdUg and CN_KodUgF6Zem: index 2 with code "A" gives "2 (A)".
        const QString part = QString::number(landUse->CI_IdUg) + QStringLiteral(" (") + landUse->CN_KodUgF6Zem + u')';
        writeToFolder(run, landUse->ColMetric, Rounding::Full, ZvkFileName::MakeZvkName(massive, number, part));
    }
}

void SavingZvk::writeToFolder(FolderRun& run, const QStringList& contour, Rounding rounding, const QString& name)
{
    const QString fileName = ZvkFileName::safeFileName(name) + QStringLiteral(".zvk");
    const clsZvkFile::Result result =
        writeContour(run.project, contour, rounding, run.folder.filePath(fileName), Durability::ManyFiles);
    if (result.ok())
        run.report.written(fileName);
    else
        run.report.skip(result.error);
}

void SavingZvk::WriteZvk(mPolygon* parcel, mUgodie* landUse, mProj* project, ZvkShell& shell)
{
    QList<const QStringList*> contours;
    if (parcel) contours.append(&parcel->ColMetric);
    if (landUse) contours.append(&landUse->ColMetric);
    writeChosen(contours, project, shell);
}

void SavingZvk::WriteZvkNew(mVnutrKontur* contour, mProj* project, ZvkShell& shell)
{
    QList<const QStringList*> contours;
    if (contour) contours.append(&contour->ColMetric);
    writeChosen(contours, project, shell);
}

void SavingZvk::writeChosen(const QList<const QStringList*>& contours, mProj* project, ZvkShell& shell)
{
    const std::optional<QString> target = chooseTarget(shell);
    // A target whose base name is blank, such as "  .zvk", writes nothing. The project is checked
    // only after the dialog and yield.
    if (!target || QFileInfo(*target).completeBaseName().trimmed().isEmpty()) return;
    shell.yield();
    if (!project) return;
    for (const QStringList* contour : contours) {
        const clsZvkFile::Result result = writeContour(*project, *contour, Rounding::Full, *target, Durability::Synced);
        if (!result.ok()) {
            shell.message(result.error, kSaveTitle, Prompts::Icon::Critical);
            return;
        }
    }
}

std::optional<QString> SavingZvk::chooseTarget(ZvkShell& shell)
{
    for (;;) {
        const std::optional<QString> chosen = shell.chooseSave(kSaveTitle);
        if (!chosen) return std::nullopt;
        // The last three characters become "zvk", so "plot.txt" is saved as "plot.zvk". A name
        // shorter than three characters is kept whole.
        const QString target = chosen->size() >= 3 ? chosen->chopped(3) + QStringLiteral("zvk") : *chosen;
        if (!QFileInfo::exists(target)) return target;
        // The existence check uses the renamed target. No reopens the dialog, and Cancel gives up
        // without writing.
        switch (shell.ask(QStringLiteral("Файл ") + target + QStringLiteral(" уже существует, перезаписать?"))) {
        case Prompts::Answer::Yes: return target;
        case Prompts::Answer::No: continue;
        case Prompts::Answer::Cancel: return std::nullopt;
        }
    }
}

clsZvkFile::Result SavingZvk::writeContour(const mProj& project, const QStringList& contour, Rounding rounding,
                                           const QString& path, Durability durability)
{
    // An empty contour is refused before m_file is touched.
    if (contour.isEmpty()) return {notWritten(path, QStringLiteral("в контуре нет точек"))};
    const QString reason = handOver(project, contour, rounding);
    if (!reason.isEmpty()) return {notWritten(path, reason)};
    return m_file.SaveFile(path, durability == Durability::Synced);
}

QString SavingZvk::handOver(const mProj& project, const QStringList& contour, Rounding rounding)
{
    QList<double> x;
    QList<double> y;
    QStringList names;
    x.reserve(contour.size());
    y.reserve(contour.size());
    names.reserve(contour.size());
    for (const QString& key : contour) {
        const auto point = project.colPoints.Item_ID(key);
        // A key missing from the pool stops the hand-over before m_file is changed, so nothing
        // half-filled is saved. The reason quotes the key.
        if (!point) return QStringLiteral("в проекте нет точки «%1»").arg(key);
        x.append(rounding == Rounding::AsPrinted ? point->X_Short() : point->X_Full());
        y.append(rounding == Rounding::AsPrinted ? point->Y_Short() : point->Y_Full());
        names.append(point->p_Id);
    }
    m_file.setY(std::move(y));
    m_file.setX(std::move(x));
    m_file.setPointNames(std::move(names));
    m_file.setTitle(kTitle);
    m_file.setComment(kComment);
    // The point count is the contour's size, the same as the length of each list just set.
    m_file.setPointCount(contour.size());
    return {};
}
