/*
 * Base operations on the current project and the two shared record sets. SaveProjToBase checks the
 * project, writes its file with the writer that matches how it was read, reads that file back as a
 * base record, stores it and takes the new id. Both searches clear the sets, load every hit into
 * the IN4 or XML set, then show the base manager and redraw the plan through the app's hooks.
 * DelProjFromBase moves the project's file into "fordelited" and then deletes its record, moving
 * the file back if that fails. CreateBase and CheckPathBase pick and check the base file and set
 * the folder that stored names resolve against.
 */
#include "base/mdlBaseRefr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/AppState.h"
#include "app/DopFunction.h"
#include "app/ProjectViews.h"
#include "app/ServiceDialogs.h"
#include "app/ShellWindow.h"
#include "base/BaseShared.h"
#include "base/OwnRecord.h"
#include "base/StoredName.h"
#include "base/clsIn4Set.h"
#include "base/clsMenBase.h"
#include "base/clsXmlSet.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "formats/xml/SavingXML.h"
#include "model/mProj.h"
#include "platform/EventLoopYield.h"
#include "platform/io/AtomicFile.h"
#include "platform/text/InitText.h"
#include "platform/ui/Prompts.h"

namespace mdlBaseRefr {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

void tell(const QString& text, Prompts::Icon icon = Prompts::Icon::Information)
{
    app().prompts().message(text, Init::AppTitle(), icon);
}

void call(const std::function<void()>& hook)
{
    // A hook may be unset; an empty std::function is skipped rather than called, which would
    // throw.
    if (hook) hook();
}

// --- Saving -------------------------------------------------------------------------------

bool acceptable(const mProj& project)
{
    // The KOATUU code must have exactly 10 characters once spaces are removed ("12 345 67890"
    // counts 10), and the project must hold exactly one polygon.
    return QString(project.DS_KodKOATU).remove(u' ').size() == 10 && project.colPolygons.Count() == 1;
}

void refuse()
{
    tell(QStringList{QStringLiteral("Для записи в базу должны быть заполнены поля КОАТУУ"),
                     QStringLiteral("Неполные исходные данные"), QStringLiteral("Количество участков в проекте больше 1"),
                     QStringLiteral("Подсистема анализа исходных данных")}
             .join(kCrLf));
}

// Writes the project as its reader read it: the XML writer for a project read from XML,
// the IN4 writer (which hands a name ending in "xml" to the XML writer) otherwise. The
// file written, or empty after the failure was shown or when the user chose not to lose
// the parcels an XML file holds beyond the project's one.
QString writeProject(const std::shared_ptr<mProj>& project, QString fullFilename)
{
    // A non-XML project is also treated as XML when its target name ends in "xml" in any case,
    // such as "plot.XML", so it too gets the loss question.
    const bool asXml = project->xmlLoad || fullFilename.right(3).toLower() == QStringLiteral("xml");
    const QString question = asXml ? SavingXML::lossQuestion(*project, fullFilename) : QString();
    // Any answer but Yes, including closing the dialog, cancels before anything is written.
    if (!question.isEmpty() && app().prompts().askYesNoDefaultNo(question, Init::AppTitle()) != Prompts::Answer::Yes)
        return {};
    QString error;
    QStringList warnings;
    if (project->xmlLoad) {
        SavingXML& writer = app().ioFiles->SavingXML();
        writer.lProj = project;
        const SavingXML::Outcome outcome = writer.SaveXmlGis6(fullFilename);
        // The returned name always ends in "xml": "plot.in4" becomes "plot.xml".
        fullFilename = fullFilename.chopped(3) + QStringLiteral("xml");
        error = outcome.error;
        warnings = outcome.warnings;
    } else {
        const SavingIn4::Outcome outcome = app().ioFiles->SavingIn4().WriteIN4File(project, fullFilename);
        error = outcome.error;
        warnings = outcome.warnings;
    }
    if (!error.isEmpty()) {
        tell(QStringLiteral("Ошибка сохранения!\n") + error, Prompts::Icon::Critical);
        return {};
    }
    // Warnings are shown, but the file still counts as written.
    if (!warnings.isEmpty()) tell(warnings.join(u'\n'), Prompts::Icon::Warning);
    return fullFilename;
}

bool storeRecord(mProj& project, const BaseRecord& record)
{
    clsMenBase& base = menBase();
    // For a pFake project from the base with an id, the old record is replaced. The project is
    // then marked not from the base with id 0, and takeStoredId gives it the new id.
    if (project.pFake && project.iFromBase() && project.Id_iBase != 0) {
        // Stored first, the old record deleted in the same transaction: a failed store
        // keeps it.
        if (!base.SaveRecordReplacing(record, project.Id_iBase)) return false;
        project.setIFromBase(false);
        project.Id_iBase = 0;
        return true;
    }
    // Otherwise a project from the base passes its id and any other project passes 0.
    return base.SaveRecord(record, project.iFromBase() ? project.Id_iBase : 0);
}

void takeStoredId(mProj& project)
{
    bool isNumber = false;
    // The id comes back as text; a non-number leaves the project's id and state as they were.
    const qint32 id = menBase().LastId().toInt(&isNumber);
    if (!isNumber) return;
    project.Id_iBase = id;
    project.refrState();
}

void storeWritten(mProj& project, const QString& file)
{
    const std::shared_ptr<BaseRecord> record = OwnRecord::read(file);
    if (!record || !storeRecord(project, *record)) {
        // A null record means the file could not be read; otherwise the base's last error explains
        // the failed store.
        const QString reason = record ? menBase().LastError() : QStringLiteral("Файл не читается: ") + file;
        tell(QStringLiteral("Файл не сохранен в базе") + kCrLf + reason, Prompts::Icon::Critical);
        return;
    }
    takeStoredId(project);
}

// --- Searching ----------------------------------------------------------------------------

// One hit into the shared set of its kind, by the exact ending of its name; a name not of
// the base's own form is passed over, its reason added to refused.
void loadHit(const QString& name, const QString& id, QStringList& refused)
{
    QString refusal;
    // The name resolves against the base folder; an empty path comes with the refusal text.
    const QString path = StoredName::resolve(app().baseFolder, name, id.toLongLong(), &refusal);
    if (path.isEmpty()) {
        refused << refusal;
        return;
    }
    std::shared_ptr<BaseRecord> record;
    // The suffix check is case-sensitive, and a name ending in neither is dropped with no refusal
    // listed.
    if (name.endsWith(QStringLiteral("in4")))
        record = in4Set().RecordFromFile(path);
    else if (name.endsWith(QStringLiteral("xml")))
        record = xmlSet().RecordFromFile(path);
    // The record keeps its base id as given by the search.
    if (record) record->lidendBase = id;
}

void setFilling(bool filling)
{
    in4Set().Filling = filling;
    xmlSet().Filling = filling;
}

// Every search replaces the records of both sets, whatever it found.
void loadHits(const QStringList& names, const QStringList& ids, const std::function<void(float)>& progress)
{
    in4Set().Clear();
    xmlSet().Clear();
    setFilling(true);
    EventLoopYield letEventsRun;
    // Progress runs from 0 to 100 over the last index: five names give 0, 25, 50, 75 and 100. A
    // single name gives upper 0, so nothing is reported and there is no division by zero.
    const qsizetype upper = names.size() - 1;
    QStringList refused;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Events run only when a progress callback was given; SearchBaseByExtent passes none, so
        // its loading never yields.
        if (progress) letEventsRun();
        loadHit(names[i], ids.value(i), refused);
        if (progress && upper > 0) progress(static_cast<float>(i) * 100.0F / static_cast<float>(upper));
    }
    setFilling(false);
    if (!refused.isEmpty()) tell(QStringLiteral("Записи базы пропущены:") + kCrLf + refused.join(kCrLf), Prompts::Icon::Warning);
}

QRectF extentBox(const mProj::Extent& extent)
{
    return QRectF(QPointF(extent.minX, extent.minY), QPointF(extent.maxX, extent.maxY));
}

// --- Deleting -----------------------------------------------------------------------------

// "fordelited" beside the base file, made when it is not there.
QString deletedFolder()
{
    // Backslashes become slashes so that a Windows-style base path splits into its folder on every
    // platform: "C:\db\arkhin4.mdb" gives "C:/db/fordelited".
    const QString folder = QFileInfo(QString(app().settings.PathBase).replace(u'\\', u'/')).dir().filePath(
        QStringLiteral("fordelited"));
    if (DopFunction::EnsureFolder(folder)) return folder;
    tell(QStringLiteral("Не удалось найти или создать папку для удаленных файлов.") + kCrLf + QStringLiteral("Создайте папку ")
         + kCrLf + folder + kCrLf + QStringLiteral(" в ручную и попробуйте повторить команду"));
    return {};
}

// The name itself when free, else the first free "name_1.ext", "name_2.ext"...: a file
// deleted earlier under the same name is kept.
QString freeTarget(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    const QFileInfo name(fileName);
    const QString suffix = name.suffix().isEmpty() ? QString() : u'.' + name.suffix();
    QString target = dir.filePath(fileName);
    // With "plot.in4" and "plot_1.in4" taken, the target is "plot_2.in4". A name without a suffix
    // gets no dot ("plot_1"), and inner dots stay ("a.b.xml" gives "a.b_1.xml").
    for (int n = 1; AtomicFile::nameTaken(target); ++n)
        target = dir.filePath(name.completeBaseName() + u'_' + QString::number(n) + suffix);
    return target;
}

bool moveFile(const QString& from, const QString& to)
{
    QFile file(from);
    if (file.rename(to)) return true;
    tell(QStringLiteral("Не удалось переместить файл") + kCrLf + from + kCrLf + QStringLiteral("в") + kCrLf + to + kCrLf
             + file.errorString(),
         Prompts::Icon::Critical);
    return false;
}

// The record goes after its file was moved; a record that cannot go takes its file back.
void deleteRecord(mProj& project, const QString& moved)
{
    if (menBase().DeleteRecord(project.Id_iBase)) {
        project.setIFromBase(false);
        return;
    }
    // Moves the file back to the path it came from; the message tells where the file is now.
    const bool back = QFile::rename(moved, project.iFullFileName());
    const QString why = menBase().LastError();
    tell(QStringLiteral("Не удалось удалить запись из базы.") + kCrLf + (why.isEmpty() ? QString() : why + kCrLf)
             + (back ? QStringLiteral("Файл оставлен на прежнем месте.") : QStringLiteral("Файл находится в ") + moved),
         Prompts::Icon::Critical);
}

// --- Base path ----------------------------------------------------------------------------

// The default base, in the user's folder, is made the first time it is looked for.
void seedDefaultBase()
{
    const QString path = app().settings.PathBase;
    // Only the default path is created here; a missing path the user chose is left to the check.
    if (path == app().defaultPathBase() && !QFileInfo::exists(path)) clsMenBase::CreateBase(path);
}

}  // namespace

void SaveProjToBase()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return;
    if (!acceptable(*project)) return refuse();
    // The wait pointer stays up until the function returns.
    const ProjectViews::WaitPointer wait;
    app().settings.FullFilename = project->iFullFileName();
    const QString written = writeProject(project, app().settings.FullFilename);
    // An empty name means the failure was already shown or the user declined; the project's file
    // name is left unchanged.
    if (written.isEmpty()) return;
    app().settings.FullFilename = written;
    project->setIFullFileName(written);
    // The project's own file holds it now, as after Save, whatever the base makes of it.
    project->markWritten(written);
    storeWritten(*project, written);
}

void SearchBaseByExtent()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return;
    const mProj::Extent extent = project->GetBoundingBox();
    QStringList ids, names;
    // An empty extent runs no search, but loadHits still clears both sets, so the manager shows
    // nothing found.
    if (!extent.empty) menBase().SearchByBox(extentBox(extent), ids, names);
    loadHits(names, ids, {});
    call(app().hooks.redrawPlan);
    ShowBaseManager();
}

void SearchBase(const QString& text, qint16 kind, const std::function<void(float)>& progress)
{
    QString searched = text;
    // Colons are dropped for a cadastral search: "1234:56:789" becomes "123456789".
    if (kind == clsMenBase::CadastralNumber) searched.remove(u':');
    QStringList names, ids;
    menBase().SearchByText(searched, names, ids, kind);
    // Without a callback a do-nothing one is passed, so a text search always lets events run while
    // it loads.
    loadHits(names, ids, progress ? progress : [](float) {});
    ShowBaseManager();
    call(app().hooks.redrawPlan);
}

void DelProjFromBase()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return;
    if (!app().prompts().askOkCancel(QStringLiteral("Вы пытаетесь удалить файл из базы данных") + kCrLf
                                         + QStringLiteral("Данные будут удалены, файл помещен в папку для удаленных"),
                                     Init::AppTitle()))
        return;
    // The confirmation comes first; a project not from the base is refused only after it.
    if (!project->iFromBase())
        return tell(QStringLiteral("Файл не загружен из базы. Чтобы удалить данный участок, откройте его из базы"));
    const QString folder = deletedFolder();
    if (folder.isEmpty()) return;
    const QString target = freeTarget(folder, project->iFileName);
    if (!moveFile(project->iFullFileName(), target)) return;
    // With id 0 the file is moved but no record is deleted.
    if (project->Id_iBase != 0) deleteRecord(*project, target);
}

void ShowBaseManager()
{
    call(app().hooks.showBaseManager);
}

void CreateBase()
{
    const QString folder = mdlApiFunction::BrowseFolder(QStringLiteral("Укажите папку для размещения базы..."));
    // Runs pending events once after the dialog closes, before anything else is done.
    EventLoopYield()();
    if (folder.isEmpty()) return;
    QString& pathBase = app().settings.PathBase;
    // The settings take the new path before it is checked, so a failure below still leaves it set,
    // and flagBaseExists then records the result of CheckPathBase.
    pathBase = QDir(folder).filePath(QStringLiteral("arkhin4.mdb"));
    if (!QFileInfo::exists(pathBase)) {
        const QString error = clsMenBase::CreateBase(pathBase);
        if (!error.isEmpty()) tell(QStringLiteral("Не удалось создать базу") + kCrLf + error, Prompts::Icon::Critical);
    } else if (!menBase().CheckBase(pathBase)) {
        tell(QStringLiteral("Файл ") + pathBase + QStringLiteral(" не является базой данных Сартола"), Prompts::Icon::Critical);
    }
    app().flagBaseExists = CheckPathBase();
}

bool CheckPathBase()
{
    AppState& state = app();
    seedDefaultBase();
    const auto folder = DopFunction::CheckPathBase(state.settings.PathBase,
                                                   [](const QString& path) { return menBase().CheckBase(path); });
    // When the check fails, the base folders keep their earlier values.
    if (!folder) return false;
    state.baseFolder = *folder;
    menBase().FolderBase = *folder;
    // The status bar is updated only when the main window exists.
    if (state.mainWindow) state.mainWindow->statusUpdate();
    return true;
}

}  // namespace mdlBaseRefr
