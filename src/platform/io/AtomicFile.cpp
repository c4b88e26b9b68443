#include "platform/io/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/io/ChosenLinks.h"
#include "platform/io/CompanionFile.h"
#include "platform/io/FileNameLimit.h"
#include "platform/io/FileRights.h"
#include "platform/io/PlainFile.h"
#include "platform/io/SystemReason.h"

namespace {

// Free copy names taken by others while a copy was being named, before a save gives up.
constexpr int kCopyNameAttempts = 100;

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// What stands at path, the path's last link followed or not; none when nothing does.
std::optional<struct stat> statusAt(const QString& path, bool followLink)
{
    struct stat found {};
    const QByteArray name = encoded(path);
    if ((followLink ? ::stat(name.constData(), &found) : ::lstat(name.constData(), &found)) != 0) return std::nullopt;
    return found;
}

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// While a write in place is unfinished the file may be broken: every failure names the copy
// of its last whole content, and the copy an earlier note names, which is left where it is.
QString namingTheCopies(const QString& reason, const QString& copy, const UnfinishedWrite& earlier)
{
    QString told = reason;
    if (!copy.isEmpty()) told += QStringLiteral("; прежнее содержимое файла сохранено в %1").arg(shownPath(copy));
    if (const QString left = earlier.copyLeft(copy); !left.isEmpty()) told += QStringLiteral("; ") + left;
    return told;
}

const QString& linkRefusal()
{
    static const QString text = QStringLiteral("это символическая ссылка, запись через неё не выполняется");
    return text;
}

bool mayWrite(const QString& path, int how = W_OK)
{
    return ::faccessat(AT_FDCWD, encoded(path).constData(), how, AT_EACCESS) == 0;
}

// The reason the file at target cannot be written, or empty; path becomes the file written:
// the target, or where the user's link at it leads, and standing what stands there (none
// when nothing does). One look at the name tells a link, a folder, a file and its rights; a
// converter writing thousands of files pays for every further look.
QString nameRefusal(const QString& target, QString& path, std::optional<struct stat>& standing)
{
    path = target;
    standing.reset();
    if (target.isEmpty()) return QStringLiteral("не задано имя файла");
    standing = statusAt(target, false);
    if (standing && S_ISLNK(standing->st_mode)) {
        if (!ChosenLinks::holds(target)) return linkRefusal();
        path = ChosenLinks::resolved(target);
        if (path.isEmpty()) return systemReason(ELOOP);
        standing = statusAt(path, true);
    }
    if (standing && S_ISDIR(standing->st_mode)) return QStringLiteral("это папка");
    if (standing && !mayWrite(path)) return systemReason(errno);
    return {};
}

// The new content is made beside the file: the reason no file can be made in its folder, or
// empty.
QString folderRefusal(const QString& folder)
{
    return mayWrite(folder, W_OK | X_OK) ? QString() : systemReason(errno);
}

// The reason target cannot be written, or empty; path becomes the file written.
QString refusalFor(const QString& target, QString& path)
{
    std::optional<struct stat> standing;
    const QString refused = nameRefusal(target, path, standing);
    return refused.isEmpty() ? folderRefusal(QFileInfo(path).absolutePath()) : refused;
}

bool samePath(const QString& one, const QString& other)
{
    return QFileInfo(one).absoluteFilePath() == QFileInfo(other).absoluteFilePath();
}

// A visible name beside path that nothing has yet, for a copy of its content.
QString freeCopyName(const QString& path)
{
    for (int number = 0;; ++number) {
        const QString name = UnfinishedWrite::copyName(path, number);
        if (!AtomicFile::nameTaken(name)) return name;
    }
}

// The rename itself lives in the folder's entry; syncing the folder keeps it over a crash.
void syncFolder(const QString& path)
{
    const int fd = ::open(encoded(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicFile::AtomicFile(QString target) : m_target(std::move(target)) {}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::injected(Stage stage)
{
    return WriteFaults::failsAt(stage, m_target);
}

bool AtomicFile::userMayWrite(const QString& path)
{
    return mayWrite(path);
}

bool AtomicFile::isLink(const QString& path)
{
    const std::optional<struct stat> standing = statusAt(path, false);
    return standing && S_ISLNK(standing->st_mode);
}

bool AtomicFile::nameTaken(const QString& path)
{
    return QFileInfo::exists(path) || isLink(path);
}

bool AtomicFile::fail(const QString& reason)
{
    m_error = namingTheCopies(reason, m_namedCopy, m_earlier);
    discard();
    return false;
}

bool AtomicFile::failWith(int code)
{
    return fail(systemReason(code));
}

void AtomicFile::discard()
{
    m_device.reset();
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty()) ::unlink(encoded(m_temporary).constData());
    m_temporary.clear();
}

QFileDevice* AtomicFile::device()
{
    if (m_fd < 0) return nullptr;
    if (!m_device) {
        m_device = std::make_unique<QFile>();
        m_device->open(m_fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    }
    return m_device.get();
}

QString AtomicFile::refusalOf(const QString& target)
{
    QString path;
    const QString refused = refusalFor(target, path);
    if (refused.isEmpty()) return refused;
    UnfinishedWrite earlier;
    earlier.read(FileNameLimit::placeOf(path), {});
    return namingTheCopies(refused, earlier.governingCopy(), earlier);
}

bool AtomicFile::open()
{
    discard();
    m_error.clear();
    m_backupError.clear();
    m_backupMade.clear();
    m_written = 0;
    m_inPlace = false;
    std::optional<struct stat> standing;
    QString refused = nameRefusal(m_target, m_path, standing);
    // The note's name and the temporary one are made in one folder, by its one limit.
    const FileNameLimit::Place place = FileNameLimit::placeOf(m_path);
    if (refused.isEmpty()) refused = folderRefusal(place.folder);
    m_earlier.read(place, m_backup);
    m_namedCopy = m_earlier.governingCopy();
    if (!refused.isEmpty()) return fail(refused);
    if (injected(Stage::Open)) return failWith(EACCES);
    // The file written has the rights of what stands there, as the look at it found them.
    const QString principal = m_rightsFrom.isEmpty() ? m_path : m_rightsFrom;
    m_like = m_rightsFrom.isEmpty() ? standing : FileRights::of(principal);
    // A new file has no attributes to carry.
    m_attributes = m_like ? ExtendedAttributes::of(principal) : ExtendedAttributes();
    m_place = place;
    return createTemporary(!standing) && takeRights();
}

// A file that replaces nothing is made under no name and takes the target's name only once
// it is whole: nothing is left beside it by a failure or a kill, and a run of thousands of
// new files pays for one name each, not for a name and a rename.
bool AtomicFile::createTemporary(bool nothingStands)
{
    const mode_t mode = FileRights::creationMode(m_like);
    m_fd = nothingStands ? CompanionFile::createUnnamed(m_place.folder, mode) : -1;
    if (m_fd < 0) m_fd = CompanionFile::createHiddenBeside(m_place, mode, m_temporary);
    return m_fd >= 0 || failWith(errno);
}

bool AtomicFile::takeRights()
{
    if (!m_like) return true;
    if (!m_rightsFrom.isEmpty()) return FileRights::takeAsCompanion(m_fd, *m_like, m_attributes) || failWith(errno);
    // Someone else's file cannot be given back to him, nor can a file whose access list or
    // attributes a new one cannot carry be replaced without losing them: it is written in
    // place, and the temporary file stays private meanwhile.
    m_inPlace = !FileRights::takeOwnerAndGroup(m_fd, *m_like) || !m_attributes.giveTo(m_fd);
    return m_inPlace || FileRights::takeMode(m_fd, m_like->st_mode) || failWith(errno);
}

bool AtomicFile::write(const char* data, qint64 size)
{
    if (m_fd < 0) return false;
    if (injected(Stage::Write)) return failWith(ENOSPC);
    if (!PlainFile::writeAll(m_fd, data, size)) return failWith(errno);
    m_written += size;
    return true;
}

bool AtomicFile::commit()
{
    if (m_fd < 0) {
        if (m_error.isEmpty()) m_error = QStringLiteral("файл не открыт для записи");
        return false;
    }
    if (injected(Stage::Flush)) return failWith(ENOSPC);
    if (m_device && m_device->error() != QFileDevice::NoError) return fail(m_device->errorString());
    if (m_sync && injected(Stage::Sync)) return failWith(EIO);
    if (m_sync && ::fsync(m_fd) != 0) return failWith(errno);
    if (m_lastStep && !nameTemporary()) return false;
    // An unnamed file stays open until it has its name: it could not be named once closed.
    if (!m_temporary.isEmpty() && !closeTemporary()) return false;
    if (m_lastStep) {
        if (const QString reason = m_lastStep(m_temporary); !reason.isEmpty()) return fail(reason);
    }
    // The target may have turned into a link while we wrote.
    const std::optional<struct stat> standing = statusAt(m_path, false);
    if (standing && S_ISLNK(standing->st_mode)) return fail(linkRefusal());
    if (injected(Stage::Rename)) return failWith(EACCES);
    return m_inPlace ? writeInPlace() : moveIntoPlace(standing);
}

bool AtomicFile::nameTemporary()
{
    if (m_fd < 0 || !m_temporary.isEmpty()) return true;
    const int code = CompanionFile::linkHiddenBeside(m_fd, m_place, m_temporary);
    return code == 0 || failWith(code);
}

const QString& AtomicFile::temporaryPath()
{
    nameTemporary();
    return m_temporary;
}

bool AtomicFile::closeTemporary()
{
    m_device.reset();
    const int fd = m_fd;
    m_fd = -1;
    // Some file systems (NFS) report a failed write only here.
    if (::close(fd) != 0) return failWith(errno);
    return true;
}

// standing: what stands at the file written, looked at just now: no link.
bool AtomicFile::moveIntoPlace(const std::optional<struct stat>& standing)
{
    backUpTarget(standing);
    if (!placeTemporary(standing)) return false;
    m_temporary.clear();
    if (m_sync) syncFolder(m_path);
    m_earlier.end();
    return true;
}

bool AtomicFile::placeTemporary(const std::optional<struct stat>& standing)
{
    if (m_temporary.isEmpty()) {
        // Unnamed, the whole file takes the target's name at once.
        const int code = standing ? EEXIST : CompanionFile::linkTo(m_fd, m_path);
        if (code == 0) return closeTemporary();
        if (code != EEXIST) return failWith(code);
        // Something took the name meanwhile: it is replaced as a rename replaces it.
        if (!nameTemporary() || !closeTemporary()) return false;
    }
    return ::rename(encoded(m_temporary).constData(), encoded(m_path).constData()) == 0 || failWith(errno);
}

// The file is written through the descriptor it was found under, and so is what it held put
// back: a name looked up again may lead elsewhere by then.
bool AtomicFile::writeInPlace()
{
    QString found;
    const PlainFile fresh = PlainFile::open(m_temporary, PlainFile::Access::Read, &found);
    if (!fresh.isOpen()) return fail(found.isEmpty() ? systemReason(ENOENT) : found);
    const PlainFile target = PlainFile::open(m_path, PlainFile::Access::ReadWrite, &found);
    if (!target.isOpen()) return fail(found.isEmpty() ? systemReason(ENOENT) : QStringLiteral("на месте файла находится ") + found);
    CompanionFile copy;
    if (!copyOldContent(target, copy) || !noteWriteInPlace(target, copy, fresh)) return false;
    const int failed = PlainFile::copyContent(fresh, target.fd(), [this] { return WriteFaults::failsAt(Stage::InPlace, m_path); });
    if (failed != 0) return putBack(target, copy, fresh, failed);
    removeOwnCopy(copy);
    m_earlier.end();
    discard();
    return true;
}

// While an earlier note governs, the copy it names holds what the file holds, and this write's
// copy only serves to put it back. Otherwise the copy is the backup when one is due, under a
// free name where a note's copy keeps the backup's.
bool AtomicFile::copyOldContent(const PlainFile& target, CompanionFile& copy)
{
    if (!m_namedCopy.isEmpty()) {
        backUpTarget(statusAt(m_path, true));
        QString reason = copy.create(m_path);
        copy.dropName();
        if (reason.isEmpty()) reason = copy.fill(target);
        if (reason.isEmpty()) return true;
        return fail(QStringLiteral("копия прежнего содержимого не создана: %1; файл оставлен как был").arg(reason));
    }
    // Where a note stands that does not count, a note of this write may not take its place:
    // the copy then takes a name no later save replaces, and the backup is made apart.
    const bool intoBackup = backupDue() && (backupDisplaced() || !m_earlier.distrusted());
    if (!intoBackup) backUpTarget(statusAt(m_path, true));
    if (const QString reason = keepCopy(copy, target, intoBackup); !reason.isEmpty()) {
        const QString meant = intoBackup && !backupDisplaced() ? m_backup : freeCopyName(m_path);
        return fail(QStringLiteral("копия прежнего содержимого %1 не создана: %2; файл оставлен как был").arg(shownPath(meant), reason));
    }
    return true;
}

QString AtomicFile::keepCopy(CompanionFile& copy, const PlainFile& source, bool intoBackup)
{
    QString reason = copy.create(m_path);
    if (reason.isEmpty()) reason = copy.takeRightsOf(*m_like, m_attributes);
    if (reason.isEmpty()) reason = copy.fill(source);
    if (reason.isEmpty()) reason = nameCopy(copy, intoBackup);
    return reason;
}

// The backup is replaced as every save replaces it; where it may not be, the copy takes a
// name of its own, and the user learns that the backup was not made. Where a note's copy keeps
// the backup's name, the backup takes a free one.
QString AtomicFile::nameCopy(CompanionFile& copy, bool intoBackup)
{
    if (intoBackup && !backupDisplaced()) {
        QString backup;
        QString refused = refusalFor(m_backup, backup);
        if (refused.isEmpty()) {
            const int code = copy.giveName(m_backup, true);
            if (code == 0) {
                m_backupMade = m_backup;
                return {};
            }
            refused = systemReason(code);
        }
        m_backupError = QStringLiteral("резервная копия %1 не создана: %2").arg(shownPath(m_backup), refused);
        intoBackup = false;
    }
    for (int attempt = 0; attempt < kCopyNameAttempts; ++attempt) {
        const QString name = freeCopyName(m_path);
        const int code = copy.giveName(name, false);
        if (code == 0 && intoBackup) m_backupMade = name;
        if (code != EEXIST) return code == 0 ? QString() : systemReason(code);
    }
    return systemReason(EEXIST);
}

bool AtomicFile::noteWriteInPlace(const PlainFile& target, CompanionFile& copy, const PlainFile& fresh)
{
    // An earlier note that governs stays: it names the copy of what the file holds.
    if (!m_namedCopy.isEmpty()) return true;
    // So does one whose copy keeps its name: once a note of this write took its place, a later
    // save would replace that copy with a backup. This write's copy has a name no save replaces.
    if (!m_earlier.keptCopy().isEmpty()) {
        m_namedCopy = copy.name();
        return true;
    }
    if (const QString reason = m_earlier.begin(target, copy, fresh, *m_like, m_attributes); !reason.isEmpty()) {
        removeOwnCopy(copy);
        return fail(QStringLiteral("запись не начата: %1; файл оставлен как был").arg(reason));
    }
    m_namedCopy = copy.name();
    return true;
}

// The old content put back, the file opens as it was; the copy and the note stay all the same,
// the note recording what the file now holds: once another save changes the file, the note
// governs no later save, which then copies the file afresh. A copy no note of this write names
// could not be told by a later save from one someone else planted, and would stay for good:
// the file being whole again, it goes now.
bool AtomicFile::putBack(const PlainFile& target, const CompanionFile& copy, const PlainFile& fresh, int reason)
{
    const bool restored =
        PlainFile::copyContent(copy.file(), target.fd(), [this] { return WriteFaults::failsAt(Stage::InPlace, m_path); }) == 0;
    if (!copy.name().isEmpty() && !copy.file().isNamedBy(copy.name())) {
        // Someone took the copy's name: what stands there now is not what this write kept.
        m_namedCopy.clear();
        if (!restored) nameTheOldContentAgain(target, copy, fresh);
    } else if (restored && !copy.name().isEmpty() && !m_earlier.begun()) {
        // No note of this write names the copy, and the file is whole as it was: the copy goes.
        if (!isBackup(copy.name())) copy.file().removeName(copy.name());
        if (m_backupMade == copy.name()) m_backupMade.clear();
        m_namedCopy.clear();
        if (!m_earlier.noteCounts()) m_earlier.end();
    }
    QString told = systemReason(reason) + (restored ? QStringLiteral("; файл оставлен как был")
                                                    : QStringLiteral("; файл записан не полностью"));
    if (const QString unrecorded = m_earlier.noteWhatIsLeft(target); !unrecorded.isEmpty())
        told += QStringLiteral("; ") + unrecorded;
    return fail(told);
}

void AtomicFile::nameTheOldContentAgain(const PlainFile& target, const CompanionFile& copy, const PlainFile& fresh)
{
    CompanionFile again;
    if (!keepCopy(again, copy.file(), false).isEmpty()) return;
    if (m_earlier.begin(target, again, fresh, *m_like, m_attributes).isEmpty()) m_namedCopy = again.name();
}

// What this write made goes, never the backup; and only while its name still leads to it.
void AtomicFile::removeOwnCopy(const CompanionFile& copy) const
{
    if (!copy.name().isEmpty() && !isBackupMade(copy.name())) copy.file().removeName(copy.name());
}

bool AtomicFile::isBackup(const QString& path) const
{
    return !m_backup.isEmpty() && samePath(path, m_backup);
}

bool AtomicFile::isBackupMade(const QString& path) const
{
    return isBackup(path) || (!m_backupMade.isEmpty() && samePath(path, m_backupMade));
}

bool AtomicFile::backupDue() const
{
    return !m_backup.isEmpty() && backsUpTarget();
}

bool AtomicFile::backupDisplaced() const
{
    return isBackup(m_earlier.keptCopy());
}

bool AtomicFile::backsUpTarget() const
{
    return QFileInfo(m_backupSource).canonicalFilePath() == QFileInfo(m_path).canonicalFilePath();
}

// written: what stands at the file written now, its links followed (none: nothing); the
// source, when it is that file, needs no look of its own. Whatever a note says, what the
// file holds is backed up: only where the copy a governing note names is the backup, it holds
// that already; where a note's copy keeps the backup's name, the backup takes a free one.
void AtomicFile::backUpTarget(const std::optional<struct stat>& written)
{
    if (m_backup.isEmpty()) return;
    const bool sourceIsFile =
        m_backupSource == m_path ? written && S_ISREG(written->st_mode) : QFileInfo(m_backupSource).isFile();
    if (!sourceIsFile || (backsUpTarget() && isBackup(m_earlier.governingCopy()))) return;
    const QString into = backupDisplaced() ? freeCopyName(m_path) : m_backup;
    if (const QString reason = backUp(m_backupSource, into, m_sync); !reason.isEmpty())
        m_backupError = QStringLiteral("резервная копия %1 не создана: %2").arg(shownPath(into), reason);
    else
        m_backupMade = into;
}

QStringList AtomicFile::warnings() const
{
    QStringList sentences;
    if (!m_backupError.isEmpty()) sentences << QStringLiteral("Файл %1 записан, но %2.").arg(shownPath(m_target), m_backupError);
    if (const QString& taken = m_earlier.placeTaken(); !taken.isEmpty())
        sentences << QStringLiteral("Файл %1 записан, но %2; это оставлено как есть.").arg(shownPath(m_target), taken);
    const QString left = m_earlier.copyLeft();
    if (!left.isEmpty() && !m_backupMade.isEmpty() && !isBackup(m_backupMade))
        sentences << QStringLiteral("Файл %1 записан; его прежнее содержимое сохранено в %2, так как %3.")
                         .arg(shownPath(m_target), shownPath(m_backupMade), left);
    else if (!left.isEmpty())
        sentences << QStringLiteral("Файл %1 записан, но %2.").arg(shownPath(m_target), left);
    return sentences;
}

// A backup takes the rights of the file it copies, whatever an older one had.
QString AtomicFile::backUp(const QString& source, const QString& backup, bool syncToDisk)
{
    AtomicFile out(backup);
    out.setRightsFrom(source);
    out.setSyncToDisk(syncToDisk);
    return copyInto(source, out);
}

QString AtomicFile::writeWhole(const QString& path, const QByteArray& bytes, bool syncToDisk)
{
    AtomicFile file(path);
    file.setSyncToDisk(syncToDisk);
    if (file.open() && file.write(bytes) && file.commit()) return {};
    return file.errorString();
}

QString AtomicFile::copyWhole(const QString& source, const QString& target)
{
    AtomicFile out(target);
    return copyInto(source, out);
}

QString AtomicFile::copyInto(const QString& source, AtomicFile& out)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return in.errorString();
    if (!out.open()) return out.errorString();
    QByteArray chunk;
    while (!in.atEnd()) {
        chunk = in.read(1 << 20);
        if (in.error() != QFileDevice::NoError) return in.errorString();
        if (!out.write(chunk)) return out.errorString();
    }
    if (!out.commit()) return out.errorString();
    return {};
}

AtomicFile::FolderSync::FolderSync(const QString& folder) : m_folder(folder)
{
    m_fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

AtomicFile::FolderSync::~FolderSync()
{
    if (m_fd >= 0) ::close(m_fd);
}

QString AtomicFile::FolderSync::sync()
{
    if (m_fd < 0) return systemReason(EBADF);
    if (WriteFaults::failsAt(Stage::Sync, m_folder)) return systemReason(EIO);
    if (::syncfs(m_fd) != 0 || ::fsync(m_fd) != 0) return systemReason(errno);
    return {};
}
