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

// The system says the same for a file the user may not write and for a folder he may not
// add the new file to; an existing target he may not write is the file's refusal, as the
// writer checks it (by the rights the file system applies to him, not to the process).
QString rightsRefusal(const QString& path)
{
    if (QFileInfo::exists(path) && !AtomicFile::userMayWrite(path)) return QStringLiteral("нет права записи в файл");
    return QStringLiteral("нет права записи в папку");
}

// The usual refusals in the program's words, by the system's code; none: the rights'.
const struct {
    int code;
    const char* words;
} kKnownRefusals[] = {
    {EACCES, nullptr},
    {EPERM, nullptr},
    {ENAMETOOLONG, "имя файла длиннее, чем допускает файловая система"},
    {ENOSPC, "на диске нет места"},
    {EDQUOT, "исчерпана квота диска"},
    {EROFS, "диск только для чтения"},
    {ENOENT, "папка не найдена"},
    {EISDIR, "на месте файла папка"},
    {EIO, "ошибка ввода-вывода диска"},
};

// The writer's failure names the file and gives the system's own (English) words, then what
// the write left of the file when it wrote in place ("; файл оставлен как был; прежнее
// содержимое файла сохранено в …"). The usual refusals are told in the program's words
// instead of the system's, what follows them as it came, so that the copy of the file's last
// whole content stays named; anything else as it came.
QString reasonOf(const QString& failure, const QString& path)
{
    for (const auto& known : kKnownRefusals) {
        const QString system = QString::fromLocal8Bit(std::strerror(known.code));
        const qsizetype at = failure.indexOf(system);
        if (at < 0) continue;
        const QString words = known.words ? QString::fromUtf8(known.words) : rightsRefusal(path);
        // The same refusal may come again after it (the note that could not record it).
        return words + failure.mid(at + system.size()).replace(system, words);
    }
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

ShpIn4Writer::Written ShpIn4AppWriter::write(const std::shared_ptr<mProj>& project, const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // A folder that cannot be opened for its one sync has its files synced each on its own.
    const AtomicFile::FolderSync& sync = m_folders.try_emplace(folder, folder).first->second;
    app().ioFiles->SavingIn4().setSyncToDisk(!sync.opened());
    QString target = path;
    const SavingIn4::Outcome outcome = app().ioFiles->SavingIn4().WriteIN4File(project, target);
    if (!outcome.backup.isEmpty()) m_backups[path] = outcome.backup;
    if (!outcome.ok()) return {reasonOf(outcome.error, target), {}};
    return {{}, outcome.warnings};
}

QString ShpIn4AppWriter::backupOf(const QString& path) const
{
    const auto found = m_backups.find(path);
    return found == m_backups.end() ? QString() : found->second;
}

QString ShpIn4AppWriter::finish()
{
    for (auto& [folder, sync] : m_folders)
        if (const QString failure = sync.opened() ? sync.sync() : QString(); !failure.isEmpty())
            return reasonOf(failure, folder);
    return {};
}
