/*
 * Lets a command choose an .xlsx workbook and read it into memory under a cancellable wait window.
 * For writing, a name that does not exist yet gets a new workbook. The command later saves the
 * workbook back and opens it with the desktop handler. attach stores the chosen path in the app
 * state, so the next dialog proposes it, and attachSheet adds the active worksheet. Failures are
 * told to the user here, so callers only test for null.
 */
#include "office/ExcelApp.h"

#include <QDir>
#include <QFileInfo>

#include "app/AppState.h"
#include "app/Init.h"
#include "model/mProj.h"
#include "platform/io/ChosenLinks.h"
#include "platform/sheet/Workbook.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitProgress.h"

namespace {

const QString kFilter = QStringLiteral("Книга Excel (*.xlsx)|*.xlsx");

// The last workbook of the run; before the first, one named after the current project.
QString proposedPath()
{
    const AppState& state = app();
    // lastWorkbook is set only after a successful read, so a failed choice is not proposed again.
    if (!state.lastWorkbook.isEmpty()) return state.lastWorkbook;
    if (state.curProj && !state.curProj->iFullFileName().isEmpty()) {
        const QFileInfo project(state.curProj->iFullFileName());
        // A project "/data/q12.prj" proposes "/data/q12.xlsx".
        return project.dir().filePath(project.completeBaseName() + QStringLiteral(".xlsx"));
    }
    return QDir::home().filePath(QStringLiteral("Книга.xlsx"));
}

std::optional<QString> askForWorkbook(ExcelApp::Access access)
{
    const QFileInfo proposed(proposedPath());
    Prompts::FileRequest request;
    request.save = access == ExcelApp::Access::Write;
    request.confirmOverwrite = false;  // the workbook is changed, not replaced
    request.title = QStringLiteral("Книга Excel");
    request.filter = kFilter;
    request.initialFolder = proposed.absolutePath();
    request.proposedName = proposed.fileName();
    const std::optional<Prompts::FileChoice> choice = app().prompts().chooseFile(request);
    // A closed dialog and an empty selection are both treated as cancelling.
    if (!choice || choice->paths.isEmpty()) return std::nullopt;
    QString path = choice->paths.front();
    // "plan" becomes "plan.xlsx"; "Plan.XLSX" is kept, since the test ignores case.
    if (!path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) path += QStringLiteral(".xlsx");
    // Only a path picked in a save dialog is reported to ChosenLinks.
    if (request.save) ChosenLinks::pickedInSaveDialog({path});
    return path;
}

void tell(const QString& text)
{
    app().prompts().message(text, Init::AppTitle(), Prompts::Icon::Warning);
}

struct Opened {
    std::unique_ptr<Workbook> workbook;
    bool cancelled = false;  // the user stopped the reading
    QString error;
};

// The wait window shows how far the reading got and takes Esc; it is gone before the user
// is told anything. The workbook is the one just chosen, so its name, which would not fit
// the window, is not repeated.
Opened openWithProgress(const QString& path)
{
    // The progress object lives only in this function, so its window is gone before load() shows
    // any message.
    WaitProgress progress(app().waitWindow(), QStringLiteral("Чтение книги Excel"), WaitProgress::Cancel::Offered);
    Opened opened;
    // The reader gets the progress report callback and a predicate that polls Esc.
    opened.workbook = Workbook::open(path, &opened.error, {}, {progress.report(), [&progress] { return progress.cancelled(); }});
    // Counted as cancelled only when no workbook came back. A read that finished despite a late
    // Esc keeps its workbook.
    opened.cancelled = !opened.workbook && progress.cancelled();
    return opened;
}

Opened load(const QString& path, ExcelApp::Access access)
{
    // For Write, a missing file yields a new in-memory workbook; nothing reaches the disk until
    // saveAndShow.
    if (!QFileInfo::exists(path)) {
        if (access == ExcelApp::Access::Write) return {Workbook::create(QStringLiteral("Лист1")), false, {}};
        // For Read, a missing file gives an empty Opened with cancelled false, so attach reports a
        // failure rather than a cancel.
        tell(QStringLiteral("Этот файл не существует\n") + path);
        return {};
    }
    Opened opened = openWithProgress(path);
    // A cancelled read is not reported; any other failure shows the reader's error.
    if (!opened.workbook && !opened.cancelled) tell(QStringLiteral("Книга Excel не читается:\n") + opened.error);
    return opened;
}

}  // namespace

ExcelApp::ExcelApp(QString path, std::unique_ptr<Workbook> workbook)
    : m_path(std::move(path))
    , m_workbook(std::move(workbook))
{
}

ExcelApp::~ExcelApp() = default;

ExcelApp::Attached ExcelApp::attach(Access access)
{
    const std::optional<QString> path = askForWorkbook(access);
    // Closing the dialog is reported as cancelled, which callers use to stay silent.
    if (!path) return {nullptr, true};
    Opened opened = load(*path, access);
    if (!opened.workbook) return {nullptr, opened.cancelled};
    app().lastWorkbook = *path;
    // The constructor is private, so std::make_shared cannot reach it and the object is created
    // with new.
    return {std::shared_ptr<ExcelApp>(new ExcelApp(*path, std::move(opened.workbook))), false};
}

ExcelApp::AttachedSheet ExcelApp::attachSheet(Access access)
{
    const Attached attached = attach(access);
    // Null both when attach failed and when the active sheet is not a worksheet. The two are told
    // apart below by whether attached.app is set.
    Worksheet* sheet = attached.app ? attached.app->activeSheet() : nullptr;
    if (sheet) return {attached.app, sheet};
    // A cancelled choice is the user's answer, not a missing Excel: nothing to tell.
    if (attached.app) app().prompts().message(QStringLiteral("Excel не найден"), Init::AppTitle());
    return {};
}

Worksheet* ExcelApp::activeSheet() const
{
    // m_workbook is never null: the constructor is reached only from attach with a loaded or
    // created workbook.
    return m_workbook->activeSheet();
}

bool ExcelApp::saveAndShow()
{
    // The lock file is checked before saving, so nothing is written while another program holds
    // the workbook.
    if (const QString lock = lockFile(m_path); !lock.isEmpty()) {
        tell(QStringLiteral("Книга %1 открыта в другой программе (%2).\nЗакройте её и повторите команду: в книгу ничего не записано.")
                 .arg(QDir::toNativeSeparators(m_path), QFileInfo(lock).fileName()));
        return false;
    }
    QString error;
    if (!m_workbook->save(m_path, &error)) {
        tell(QStringLiteral("Книга Excel не записана:\n") + error);
        return false;
    }
    // The file is shown only after a successful save.
    app().prompts().showDocument(m_path);
    return true;
}

QString ExcelApp::lockFile(const QString& path)
{
    const QFileInfo workbook(path);
    // For "plan.xlsx" the candidates are "~$plan.xlsx" and ".~lock.plan.xlsx#" in the same folder;
    // the first that exists is returned.
    for (const QString& name : {QStringLiteral("~$") + workbook.fileName(), QStringLiteral(".~lock.") + workbook.fileName() + u'#'}) {
        const QString lock = workbook.dir().filePath(name);
        if (QFileInfo::exists(lock)) return lock;
    }
    return {};
}
