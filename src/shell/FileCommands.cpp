#include "shell/FileCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>
#include <exception>

#include "app/AppState.h"
#include "app/DopFunction.h"
#include "app/In4Opening.h"
#include "app/Init.h"
#include "app/InitShell.h"
#include "app/ProjectViews.h"
#include "app/SaveWaitWindow.h"
#include "app/XmlOpening.h"
#include "app/cProjs.h"
#include "base/BaseShared.h"
#include "base/clsIn4Set.h"
#include "base/clsXmlSet.h"
#include "cad/in4split/In4Split.h"
#include "formats/mIOfile.h"
#include "formats/xml/SavingXML.h"
#include "model/mProj.h"
#include "platform/HeapPages.h"
#include "platform/io/ChosenLinks.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitProgress.h"
#include "tree/EditRefresh.h"

namespace {

constexpr int AnswerYes = 6;
constexpr int AnswerNo = 7;

const QString OpenTitle = QStringLiteral("Открытие файла");
const QString NotThere = QStringLiteral("Этот файл не существует");
const QString SaveFailed = QStringLiteral("Ошибка сохранения!");

Prompts& prompts()
{
    return app().prompts();
}

bool hasExtension(const QString& name, const QString& ext)
{
    return DopFunction::ExtensionDot(name) >= 0 && DopFunction::GetFileExt(name).compare(ext, Qt::CaseInsensitive) == 0;
}

// The name without a ".in4" or ".xml" ending, as the save dialog proposes it.
QString withoutExchangeExtension(const QString& name)
{
    if (hasExtension(name, QStringLiteral("in4")) || hasExtension(name, QStringLiteral("xml")))
        return name.left(DopFunction::ExtensionDot(name));
    return name;
}

// The name with the extension in place of its own (or added), unless it ends so already in
// whatever case the user typed it: "ODD.XML" stays "ODD.XML", never a second file "ODD.xml".
QString withExchangeEnding(const QString& name, const QString& extension)
{
    return hasExtension(name, extension) ? name : Init::ChangeExt(name, extension, true);
}

void busy(bool on)
{
    Init::SetBusy(on);
}

void showWarnings(const QStringList& warnings)
{
    if (!warnings.isEmpty()) prompts().message(warnings.join(u'\n'), Init::AppTitle(), Prompts::Icon::Warning);
}

void reportSaveFailure(const QString& details)
{
    prompts().message(SaveFailed + u'\n' + details, Init::AppTitle(), Prompts::Icon::Critical);
}

// A file named without the dialog (on the command line, in the recent list, in a folder
// run) that is not there is refused as the dialog refuses one, with its path added.
bool fileIsThere(const QString& path)
{
    if (QFileInfo(path).isFile()) return true;
    prompts().message(NotThere + u'\n' + QDir::toNativeSeparators(path), OpenTitle, Prompts::Icon::Critical);
    return false;
}

QString alreadyOpenText(const QStringList& files)
{
    return (files.size() == 1 ? QStringLiteral("Этот файл уже открыт, показан его проект:\n")
                              : QStringLiteral("Эти файлы уже открыты, показаны их проекты:\n")) +
           files.join(u'\n');
}

// "Файл <name>" CR LF " уже существует, перезаписать?" with Yes, No and Cancel.
int askOverwrite(const QString& fileName)
{
    Init::AskUser(QStringLiteral("Файл ") + fileName + QStringLiteral("\r\n уже существует, перезаписать?"), 1);
    return app().msgAnswer;
}

// Before an XML save that leaves parcels out, the user says whether to go on.
bool xmlLossAccepted(const mProj& project, const QString& target)
{
    if (!hasExtension(target, QStringLiteral("xml"))) return true;
    const QString question = SavingXML::lossQuestion(project, target);
    return question.isEmpty() || prompts().askYesNoDefaultNo(question, Init::AppTitle()) == Prompts::Answer::Yes;
}

// The end of a pass over the open projects: the project current before it is current again.
void makeCurrentAgain(const std::shared_ptr<mProj>& project)
{
    app().setCurrentProject(project);
    if (project) app().settings.FullFilename = project->iFullFileName();
}

// A file of the project was written: the project says whether it still holds what its own
// file lacks (an export to another file leaves it changed).
void noteWritten(mProj& project, const QString& file)
{
    project.markWritten(file);
    app().flagModify = project.iPrModify();
}

// The folder of a file's path when it is there, else the fallback.
QString startFolder(const QString& path, const QString& fallback)
{
    const QFileInfo info(path);
    return info.isAbsolute() && info.dir().exists() ? info.absolutePath() + u'/' : fallback;
}

// What a join of the open files took, and what it left out and why.
QString unionReport(const QStringList& joined, const QStringList& asStored, const QStringList& left)
{
    QStringList lines;
    lines << QStringLiteral("Объединены: ") + (joined.isEmpty() ? QStringLiteral("нет файлов") : joined.join(QStringLiteral(", ")));
    if (!asStored.isEmpty())
        lines << QStringLiteral("Взяты сохранённые версии, несохранённые изменения не вошли: ") + asStored.join(QStringLiteral(", "));
    if (!left.isEmpty()) lines << QStringLiteral("Не объединены:") << left;
    return lines.join(u'\n');
}

}  // namespace

// --- Making and opening projects ----------------------------------------------------

std::shared_ptr<mProj> FileCommands::makeNewProject()
{
    Settings& settings = app().settings;
    if (settings.pathFolder.trimmed().isEmpty()) settings.pathFolder = QDir::homePath();
    settings.FileName = Settings::defaultFileName();
    settings.FullFilename = QDir(settings.pathFolder).filePath(settings.FileName);
    auto project = std::make_shared<mProj>(&app());
    project->setIFullFileName(settings.FullFilename);
    app().setCurrentProject(project);
    app().colProjs->Add(project);
    ProjectViews::showNewProject();
    app().flagModify = false;
    project->CreateXMLF();
    return project;
}

void FileCommands::New()
{
    makeNewProject();
}

void FileCommands::Open()
{
    const ProjectViews::WaitPointer wait;
    const bool opened = OpenIn4(QString());
    ProjectViews::refresh();
    if (opened) showOpenedProject();
    ProjectViews::emptyMetricEditor();
}

// The tree's first node, the quarter, is selected with its editor filled, as if clicked.
void FileCommands::showOpenedProject()
{
    if (app().curProj) ProjectViews::clickTreeNode(app().curProj->old_State);
}

bool FileCommands::OpenIn4(const QString& name)
{
    if (!name.isEmpty()) return fileIsThere(name) && openEach({name});
    const std::optional<QStringList> chosen = chooseFilesToOpen();
    if (!chosen) return false;
    QStringList readable;
    for (const QString& path : *chosen) {
        if (const QFileInfo info(path); info.isFile() && info.isReadable())
            readable << path;
        else
            prompts().message(NotThere, OpenTitle, Prompts::Icon::Critical);
    }
    return openEach(readable);
}

// Each file becomes a project of its own, the last one current. A file that is open
// already is not read a second time: two projects of one file would each save over the
// other's work. Its project is brought forward instead, and the user is told once.
bool FileCommands::openEach(const QStringList& paths)
{
    bool opened = false;
    QStringList openAlready;
    for (const QString& path : paths) {
        // A new project only bears its default name: it is no file's project until saved.
        if (const std::shared_ptr<mProj> project = app().colProjs->projectOfFile(path);
            project && !isDefaultName(project->iFullFileName())) {
            app().colProjs->ActivProj(project);
            openAlready << QDir::toNativeSeparators(project->iFullFileName());
            opened = true;
            continue;
        }
        opened = openAsNewProject(path) || opened;
    }
    if (!openAlready.isEmpty()) prompts().message(alreadyOpenText(openAlready), OpenTitle);
    return opened;
}

// The open dialog of the exchange files, where the user may choose several; nothing when
// cancelled. The folder of the choice becomes the folder the next dialog starts in.
std::optional<QStringList> FileCommands::chooseFilesToOpen()
{
    Settings& settings = app().settings;
    Prompts::FileRequest request;
    request.title = QStringLiteral("Открыть обменный файл");
    request.filter = QStringLiteral("Все обменные файлы (*.in4, *.xml)|*.in4;*.xml|Обменные файлы IN4 (*.in4)|*.in4|"
                                    "Обменные Файлы XML  (*.xml)|*.xml");
    request.initialFolder = settings.pathFolder.isEmpty() ? app().programFolder : settings.pathFolder;
    request.multiSelect = true;
    const std::optional<Prompts::FileChoice> choice = prompts().chooseFile(request);
    if (!choice || choice->paths.isEmpty()) return std::nullopt;
    settings.pathFolder = QFileInfo(choice->paths.first()).absolutePath() + u'/';
    return choice->paths;
}

bool FileCommands::openAsNewProject(const QString& path)
{
    Settings& settings = app().settings;
    const std::shared_ptr<mProj> previous = app().curProj;
    const QString previousName = settings.FullFilename;
    settings.FullFilename = path;
    const std::shared_ptr<mProj> project = readExchangeFile(path);
    if (!project) {
        // A file that could not be read opens nothing: no empty project under its name
        // that a later save would write over it.
        app().setCurrentProject(previous);
        settings.FullFilename = previousName;
        return false;
    }
    app().setCurrentProject(project);
    app().colProjs->Add(project);
    ProjectViews::zoomPlanAll();
    return true;
}

std::shared_ptr<mProj> FileCommands::readExchangeFile(const QString& path)
{
    const ProjectViews::WaitPointer wait;
    busy(true);
    const auto done = qScopeGuard([] { busy(false); });
    if (path.right(3).compare(QStringLiteral("in4"), Qt::CaseInsensitive) == 0)
        return In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(path);
    return XmlOpening(app().ioFiles->LoadingXML()).OpenXml(path);
}

void FileCommands::OpenCommandLine(const QString& path)
{
    const bool opened = OpenIn4(path);
    ProjectViews::refresh();
    if (opened) showOpenedProject();
}

void FileCommands::OpenFileGroup()
{
    const std::optional<QString> folder =
        prompts().chooseFolder(QStringLiteral("Укажите папку с файлами in4..."), app().settings.pathFolder);
    if (!folder || folder->isEmpty()) return;
    const QDir dir(*folder);
    QStringList exchangeFiles;
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
        const QString ending = file.right(3);
        if (ending.compare(QStringLiteral("xml"), Qt::CaseInsensitive) == 0 ||
            ending.compare(QStringLiteral("in4"), Qt::CaseInsensitive) == 0)
            exchangeFiles << dir.filePath(file);
    }
    openEach(exchangeFiles);
    if (app().curProj) ProjectViews::refresh();
}

void FileCommands::AddFileToProj()
{
    CdlgEx& dialog = app().dlgFiles;
    dialog.prepare(QStringLiteral("Загрузить IN4"), QStringLiteral("Файлы IN4 (*.in4)|*.in4"), app().settings.pathFolder);
    dialog.ShowOpen();
    if (dialog.CancelError) return;
    app().settings.pathFolder = dialog.FilePath;
    if (!dialog.FileExist) {
        prompts().message(NotThere, OpenTitle, Prompts::Icon::Critical);
        return;
    }
    bool added = false;
    {
        const ProjectViews::WaitPointer wait;
        busy(true);
        const auto done = qScopeGuard([] { busy(false); });
        added = In4Opening(app().ioFiles->LoadingIn4()).OpenIn4Add(dialog.FileName);
    }
    if (!app().curProj) return;
    ProjectViews::refresh();
    // The file's objects are in the project, not in the project's file.
    if (added) EditRefresh::changed(0);
}

void FileCommands::OpenRecent(int index)
{
    const QString path = app().recentFiles.entries().value(index);
    if (path.isEmpty()) return;
    const ProjectViews::WaitPointer wait;
    const bool opened = OpenIn4(path);
    ProjectViews::refresh();
    if (!opened) return;
    showOpenedProject();
    // The project may be one that was open already under another name of the file.
    Settings& settings = app().settings;
    settings.FullFilename = app().curProj->iFullFileName();
    settings.FileName = app().curProj->iFileName;
    settings.pathFolder = path.left(path.size() - QFileInfo(path).fileName().size());
}

void FileCommands::SplitProj()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return;
    const ProjectViews::WaitPointer wait;
    try {
        In4Split::Outcome outcome;
        {
            busy(true);
            const auto done = qScopeGuard([] { busy(false); });
            outcome = In4Split(app().ioFiles->SavingIn4()).WriteIN4Razdel(*project);
        }
        openSplitFiles(outcome.written);
        if (const QString report = outcome.report(); !report.isEmpty())
            prompts().message(report, Init::AppTitle(), Prompts::Icon::Warning);
    } catch (const std::exception& failure) {
        reportSaveFailure(QString::fromUtf8(failure.what()));
    }
    ProjectViews::refresh();
}

void FileCommands::openSplitFiles(const QStringList& files)
{
    WaitProgress progress(app().waitWindow(), QStringLiteral("Открытие файлов"));
    for (qsizetype i = 0; i < files.size(); ++i) {
        openAsNewProject(files.at(i));
        progress.reached(i + 1, files.size());
    }
}

void FileCommands::UnionProj()
{
    // What is read is each file as stored: an open project's unsaved changes are not
    // joined, and only what an IN4 file holds can be added; the user is told both.
    QStringList files;
    QStringList asStored;
    QStringList left;
    for (const auto& project : *app().colProjs) {
        const QString file = project->iFullFileName();
        const QString name = QFileInfo(file).fileName();
        if (!QFileInfo(file).isFile())
            left << name + QStringLiteral(" — файл ещё не сохранён");
        else if (!hasExtension(file, QStringLiteral("in4")))
            left << name + QStringLiteral(" — объединяются только файлы IN4");
        else {
            files << file;
            if (project->iPrModify()) asStored << name;
        }
    }
    makeNewProject();
    QStringList joined;
    for (const QString& file : files) {
        const ProjectViews::WaitPointer wait;
        busy(true);
        const auto done = qScopeGuard([] { busy(false); });
        if (In4Opening(app().ioFiles->LoadingIn4()).OpenIn4Add(file))
            joined << QFileInfo(file).fileName();
        else
            left << QFileInfo(file).fileName() + QStringLiteral(" — ошибка чтения");
    }
    if (!app().curProj) return;
    ProjectViews::refresh();
    // The joined project is in no file until it is saved.
    if (!joined.isEmpty()) EditRefresh::changed(0);
    prompts().message(unionReport(joined, asStored, left), Init::AppTitle(),
                      left.isEmpty() && asStored.isEmpty() ? Prompts::Icon::Information : Prompts::Icon::Warning);
}

// --- Saving ---------------------------------------------------------------------------

bool FileCommands::isDefaultName(const QString& fullFilename)
{
    return fullFilename.contains(Settings::defaultFileName()) || fullFilename.contains(QStringLiteral("Данные_Базы.in4"));
}

void FileCommands::AddFileHistory(const QString& path)
{
    if (path.isEmpty()) return;
    app().recentFiles.add(path);
    if (app().hooks.recentFilesChanged) app().hooks.recentFilesChanged();
}

void FileCommands::Save()
{
    const ProjectViews::WaitPointer wait;
    saveCurrentProject(false, true);
}

void FileCommands::SaveAs()
{
    const ProjectViews::WaitPointer wait;
    saveCurrentProject(true, true);
}

bool FileCommands::saveCurrentProject(bool asNewFile, bool checked)
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return false;
    app().settings.FullFilename = project->iFullFileName();
    if (checked && app().settings.flagAnalizSave && app().hooks.checkIn4BeforeSave) app().hooks.checkIn4BeforeSave();
    const bool written = asNewFile || isDefaultName(app().settings.FullFilename) ? WriteAsIN4() : WriteIN4();
    if (!written) return false;
    AddFileHistory(app().settings.FullFilename);
    noteWritten(*project, app().settings.FullFilename);
    return true;
}

// The name the project is saved under is the user's: opened, or chosen in the dialog. When
// it is a link, the file it leads to is written and the link stays.
SavingIn4::Outcome FileCommands::write(QString& fullFilename)
{
    const ChosenLinks usersOwn({fullFilename});
    busy(true);
    const auto done = qScopeGuard([] { busy(false); });
    const SaveWaitWindow wait(fullFilename);
    return app().ioFiles->SavingIn4().WriteIN4File(app().curProj, fullFilename);
}

// The written file's name (its ending as the writer gave it) becomes the project's.
void FileCommands::takeWrittenName(const QString& fullFilename)
{
    Settings& settings = app().settings;
    settings.FullFilename = fullFilename;
    app().curProj->setIFullFileName(fullFilename);
    settings.FileName = app().curProj->iFileName;
}

bool FileCommands::WriteIN4()
{
    return writeUnder(app().settings.FullFilename);
}

// The project written under the name, once a save that loses parcels is accepted; the
// name the writer gave becomes the project's.
bool FileCommands::writeUnder(QString target)
{
    if (!xmlLossAccepted(*app().curProj, target)) return false;
    const SavingIn4::Outcome outcome = write(target);
    if (!outcome.ok()) {
        reportSaveFailure(outcome.error);
        return false;
    }
    takeWrittenName(target);
    showWarnings(outcome.warnings);
    return true;
}

bool FileCommands::WriteAsIN4()
{
    Settings& settings = app().settings;
    CdlgEx& dialog = app().dlgFiles;
    QString proposed = withoutExchangeExtension(settings.FullFilename);
    dialog.FilterIndex = hasExtension(settings.FullFilename, QStringLiteral("xml")) ? 1 : 2;
    for (;;) {
        dialog.DialogTitle = QStringLiteral("Сохранить обменный файл");
        dialog.Filter = QStringLiteral("Обменные Файлы XML  (*.xml)|*.xml|Обменные файлы IN4 (*.in4)|*.in4");
        // The dialog starts where the file is, with its type (the user's choice on a retry).
        dialog.InitDir = startFolder(proposed, settings.pathFolder);
        dialog.FileName = proposed;
        // The question whether to replace a file is the program's own, below: once.
        dialog.ShowSave(CdlgEx::Overwrite::CallerAsks);
        if (dialog.CancelError) return false;
        const QString chosen = dialog.FileName;
        // The writer picks the format by the ending; any ending other than ".xml" is IN4.
        const QString target =
            withExchangeEnding(chosen, hasExtension(chosen, QStringLiteral("xml")) ? QStringLiteral("xml") : QStringLiteral("in4"));
        settings.pathFolder = dialog.FilePath;
        if (QFileInfo(target).isFile()) {
            const int answer = askOverwrite(QDir::toNativeSeparators(target));
            if (answer == AnswerNo) {
                proposed = withoutExchangeExtension(chosen);
                continue;
            }
            if (answer != AnswerYes) return false;
        }
        return writeUnder(target);
    }
}

void FileCommands::saveAllFromIn4Toxml()
{
    prompts().message(QStringLiteral("Внимание!!!! Все ин4 которые были загружены будут безусловно сохранены в "
                                     "формате хмл, кроме уже сохраненных ранее."),
                      Init::AppTitle());
    if (app().colProjs->Count() == 0) return;
    const auto restore = qScopeGuard([remembered = app().curProj] { makeCurrentAgain(remembered); });
    QStringList failures;
    // What each file leaves out of its project is told once, after the pass, like the failures.
    QStringList warnings;
    for (const auto& project : *app().colProjs) {
        app().setCurrentProject(project);
        QString target = withExchangeEnding(project->iFullFileName(), QStringLiteral("xml"));
        app().settings.FullFilename = target;
        if (QFileInfo(target).isFile()) {
            const int answer = askOverwrite(QDir::toNativeSeparators(target));
            if (answer == AnswerNo) continue;
            if (answer != AnswerYes) break;
        }
        if (!xmlLossAccepted(*project, target)) continue;
        const SavingIn4::Outcome outcome = write(target);
        if (outcome.ok()) {
            // Only a project whose own file is the XML file is saved by it.
            noteWritten(*project, target);
            warnings << outcome.warnings;
        } else {
            failures << outcome.error;
        }
    }
    if (!failures.isEmpty()) reportSaveFailure(failures.join(u'\n'));
    showWarnings(warnings);
}

// --- Closing ----------------------------------------------------------------------------

FileCommands::SaveAnswer FileCommands::askToSave(const mProj& project, bool checked)
{
    Init::AskUser(QStringLiteral("Сохранить изменения ?\n") + project.iFullFileName(), 1);
    if (app().msgAnswer == AnswerNo) return SaveAnswer::Discarded;
    if (app().msgAnswer == AnswerYes && saveCurrentProject(false, checked)) return SaveAnswer::Saved;
    // Cancelled, or the save wrote nothing: the user has not chosen to lose the changes.
    app().flagExitCancel = true;
    return SaveAnswer::Cancelled;
}

void FileCommands::CloseCurrentProj()
{
    closeCurrentProject();
    HeapPages::releaseFree();
}

void FileCommands::closeCurrentProject()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return;
    try {
        app().flagExitCancel = false;
        app().settings.FullFilename = project->iFullFileName();
        if (project->iPrModify() && askToSave(*project, true) == SaveAnswer::Cancelled) return;
        // Only the project whose row is selected is closed.
        if (!app().colProjs->isSelected(*project)) return;
        app().colProjs->Remove(project);
    } catch (const std::exception&) {
        prompts().message(QStringLiteral("Ошибка удаления"), Init::AppTitle());
    }
}

void FileCommands::SaveAll()
{
    app().flagExitCancel = false;
    if (app().colProjs->Count() == 0) return;
    const std::shared_ptr<mProj> remembered = app().curProj;
    const auto restore = qScopeGuard([remembered] { makeCurrentAgain(remembered); });
    for (const auto& project : *app().colProjs) {
        app().setCurrentProject(project);
        app().settings.FullFilename = project->iFullFileName();
        try {
            // The check run shows its findings over the project on show: only the
            // remembered one's save runs it. A project whose save the user declined keeps
            // its changes, and the next close asks again.
            if (project->iPrModify() && askToSave(*project, project == remembered) == SaveAnswer::Cancelled) return;
        } catch (const std::exception&) {
            // A step that fails leaves this project as it is; the pass goes on.
        }
    }
}

void FileCommands::CloseAllProj()
{
    SaveAll();
    if (app().flagExitCancel) return;
    app().colProjs->Clear();
    app().settings.useHomeFolderWhenNoFolder();
    releaseCurrentProject();
    // The base records leave the plan with the projects.
    in4Set().Clear();
    xmlSet().Clear();
    ProjectViews::rebuildForCurrent();
    ProjectViews::zoomPlanAll();
    HeapPages::releaseFree();
}

void FileCommands::releaseCurrentProject()
{
    app().setCurrentProject(nullptr);
    app().flagModify = false;
}
