#include "app/ShpIn4AppWriter.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "app/AppState.h"
#include "app/Init.h"
#include "app/InitShell.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "platform/io/AtomicFile.h"

namespace {

bool says(const QString& failure, int code)
{
    return failure.contains(QString::fromLocal8Bit(std::strerror(code)));
}

// The system says the same for a file the user may not write and for a folder he may not
// add the new file to; an existing target he may not write is the file's refusal, as the
// writer checks it (by the rights the file system applies to him, not to the process).
QString rightsRefusal(const QString& path)
{
    if (QFileInfo::exists(path) && !AtomicFile::userMayWrite(path)) return QStringLiteral("нет права записи в файл");
    return QStringLiteral("нет права записи в папку");
}

// The writer's failure names the file and gives the system's own (English) words last; the
// usual refusals are told in the program's words instead, anything else as it came.
QString reasonOf(const QString& failure, const QString& path)
{
    if (says(failure, EACCES) || says(failure, EPERM)) return rightsRefusal(path);
    static const struct {
        int code;
        const char* words;
    } known[] = {
        {ENAMETOOLONG, "имя файла длиннее, чем допускает файловая система"},
        {ENOSPC, "на диске нет места"},
        {EDQUOT, "исчерпана квота диска"},
        {EROFS, "диск только для чтения"},
        {ENOENT, "папка не найдена"},
        {EISDIR, "на месте файла папка"},
        {EIO, "ошибка ввода-вывода диска"},
    };
    for (const auto& reason : known)
        if (says(failure, reason.code)) return QString::fromUtf8(reason.words);
    if (failure.endsWith(QStringLiteral("это папка"))) return QStringLiteral("на месте файла папка");
    return failure;
}

}  // namespace

ShpIn4AppWriter::ShpIn4AppWriter()
{
    Init::SetBusy(true);
}

ShpIn4AppWriter::~ShpIn4AppWriter()
{
    app().ioFiles->SavingIn4().setSyncToDisk(true);
    Init::SetBusy(false);
}

std::shared_ptr<mProj> ShpIn4AppWriter::newProject()
{
    return std::make_shared<mProj>(&app());
}

QString ShpIn4AppWriter::write(const std::shared_ptr<mProj>& project, const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // A folder that cannot be opened for its one sync has its files synced each on its own.
    const AtomicFile::FolderSync& sync = m_folders.try_emplace(folder, folder).first->second;
    app().ioFiles->SavingIn4().setSyncToDisk(!sync.opened());
    QString target = path;
    const SavingIn4::Outcome outcome = app().ioFiles->SavingIn4().WriteIN4File(project, target);
    return outcome.ok() ? QString() : reasonOf(outcome.error, target);
}

QString ShpIn4AppWriter::finish()
{
    for (auto& [folder, sync] : m_folders)
        if (const QString failure = sync.opened() ? sync.sync() : QString(); !failure.isEmpty())
            return reasonOf(failure, folder);
    return {};
}
