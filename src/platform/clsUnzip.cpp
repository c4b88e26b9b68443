#include "platform/clsUnzip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <vector>

#include "platform/ZipHandles.h"
#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace {
using ZipHandles::Archive;
using ZipHandles::Entry;

constexpr qint64 kPieceBytes = 64 * 1024;
constexpr qint64 kSmallPieceBytes = 4 * 1024;
// What unpacking one entry costs beside its bytes (a file made, written and renamed), as
// bytes written in the same time: a package of many small files shows its progress by them.
constexpr qint64 kEntryWeight = 64 * 1024;
// How often the progress is told while the package's directory is read.
constexpr std::chrono::milliseconds kOpenPoll{10};
constexpr int kEntriesBetweenReports = 64;

// One entry to unpack, as its header tells it.
struct PlannedEntry {
    zip_uint64_t index = 0;
    QString name;
    QString relative;
    bool folder = false;
    qint64 size = 0;
    qint64 packed = 0;
};

QStringList pathSteps(const QString& entryName)
{
    QString name = entryName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool isDirectoryEntry(const QString& entryName)
{
    return entryName.endsWith(QLatin1Char('/')) || entryName.endsWith(QLatin1Char('\\'));
}

bool matchesMask(const QString& fileName, const QString& mask)
{
    // "*.*" takes names without a dot too, as the mask always has on the systems the
    // packages come from.
    if (mask.isEmpty() || mask == QLatin1String("*") || mask == QLatin1String("*.*")) return true;
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(mask),
                                     QRegularExpression::CaseInsensitiveOption);
    return pattern.match(fileName).hasMatch();
}

// A Unix symbolic link stored as an entry: unpacked, it could point anywhere.
bool isLinkEntry(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) < 0) return false;
    constexpr zip_uint32_t kTypeMask = 0170000;
    constexpr zip_uint32_t kLink = 0120000;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & kTypeMask) == kLink;
}

qint64 clamped(zip_uint64_t value)
{
    return qint64(std::min<zip_uint64_t>(value, zip_uint64_t(INT64_MAX)));
}

QString withSetting(const QString& text, const QString& setting)
{
    return setting.isEmpty() ? text : QStringLiteral("%1 (настройка %2)").arg(text, setting);
}

QString totalRefusal(const clsUnzip::Limits& limits)
{
    return withSetting(QStringLiteral("распакованные файлы заняли бы больше %1 байт").arg(limits.maxTotalBytes),
                       limits.totalSetting);
}

QString ratioRefusal(const QString& name, const clsUnzip::Limits& limits)
{
    return withSetting(QStringLiteral("файл «%1» распаковывается более чем в %2 раз больше своего сжатого размера "
                                      "(так устроены «zip-бомбы»)")
                           .arg(name)
                           .arg(limits.maxRatio),
                       limits.ratioSetting);
}

bool ratioPassed(qint64 unpacked, qint64 packed, const clsUnzip::Limits& limits)
{
    return unpacked > limits.graceBytes && unpacked / std::max<qint64>(packed, 1) > limits.maxRatio;
}

// libzip's reasons in the program's words; the system's reason where the system failed,
// and libzip's own (English) words for a reason a package from a server does not meet.
QString libzipReason(zip_error_t* error)
{
    struct Reason {
        int code;
        const char* words;
    };
    static constexpr Reason kReasons[] = {
        {ZIP_ER_NOZIP, "это не ZIP-архив"},
        {ZIP_ER_INCONS, "оглавление архива не сходится с его содержимым"},
        {ZIP_ER_EOF, "архив обрывается раньше своего конца"},
        {ZIP_ER_CRC, "контрольная сумма не сходится"},
        {ZIP_ER_ZLIB, "сжатые данные повреждены"},
        {ZIP_ER_COMPRESSED_DATA, "сжатые данные повреждены"},
        {ZIP_ER_COMPNOTSUPP, "способ сжатия не поддерживается"},
        {ZIP_ER_ENCRNOTSUPP, "файл зашифрован"},
        {ZIP_ER_NOPASSWD, "файл зашифрован"},
        {ZIP_ER_MULTIDISK, "многотомные архивы не поддерживаются"},
        {ZIP_ER_MEMORY, "не хватает памяти"},
    };
    const int code = zip_error_code_zip(error);
    for (const Reason& reason : kReasons)
        if (reason.code == code) return QString::fromUtf8(reason.words);
    if (zip_error_system_type(error) == ZIP_ET_SYS) return QString::fromLocal8Bit(std::strerror(zip_error_code_system(error)));
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

// What one call made: files, and folders that were not there. Undone when the call fails:
// the files first, then the folders, deepest first.
class Made {
public:
    explicit Made(const QString& root) : m_root(root) {}
    ~Made()
    {
        if (!m_kept) undo();
    }
    Made(const Made&) = delete;
    Made& operator=(const Made&) = delete;

    // The reason a folder below the root cannot be used, or empty once it exists. A step
    // that is a link or a file is refused, the root included: what is unpacked stays below
    // the root.
    QString makeFolders(const QString& relative)
    {
        QString path = m_root;
        for (const QString& step : pathSteps(relative)) {
            if (step != QLatin1String(".")) path += u'/' + step;
            if (m_ready.contains(path)) continue;
            if (AtomicFile::isLink(path)) return QStringLiteral("папка %1 — символическая ссылка").arg(QDir::toNativeSeparators(path));
            if (!ensureFolder(path)) return QStringLiteral("не удалось создать папку %1").arg(QDir::toNativeSeparators(path));
            m_ready.insert(path);
        }
        return {};
    }
    void addFile(const QString& path) { m_files << path; }
    // A file that was there before: kept whatever comes, and counted as unpacked.
    void addReplaced(const QString& path) { m_replaced << path; }
    QStringList files() const { return m_files + m_replaced; }
    void keep() { m_kept = true; }

private:
    // Makes the folder and the missing ones above it, noting each.
    bool ensureFolder(const QString& path)
    {
        const QFileInfo info(path);
        if (info.isDir()) return true;
        if (AtomicFile::nameTaken(path)) return false;
        const QString parent = info.absolutePath();
        if (parent != path && !ensureFolder(parent)) return false;
        if (!QDir().mkdir(path)) return false;
        m_folders << path;
        return true;
    }
    void undo()
    {
        for (const QString& file : m_files) QFile::remove(file);
        for (auto folder = m_folders.crbegin(); folder != m_folders.crend(); ++folder) QDir().rmdir(*folder);
    }

    QString m_root;
    QStringList m_files;
    QStringList m_replaced;
    QStringList m_folders;
    // Folders this call has checked or made: many files in one folder check it once.
    QSet<QString> m_ready;
    bool m_kept = false;
};

// What one call works with while it unpacks.
struct Run {
    zip_t* archive = nullptr;
    QString folder;
    const clsUnzip::Limits& limits;
    Made& made;
    const ProgressReport& progress;
    const std::function<bool()>& stop;
    // Bytes unpacked by the call so far, every file counted.
    qint64 total = 0;
    // The work the planned entries make (their bytes and kEntryWeight for each), and what
    // of it is done.
    qint64 work = 0;
    qint64 workDone = 0;
    qint64 reportedAt = 0;
    int sinceReport = 0;
};

QString notWritten(const PlannedEntry& entry, const AtomicFile& out)
{
    return QStringLiteral("не удалось записать «%1»: %2").arg(entry.name, out.errorString());
}

// Streams one entry into the open writer, keeping the limits as the bytes come. Committing
// is left to the caller. The reason, or empty.
QString copyEntry(Run& run, const PlannedEntry& entry, AtomicFile& out)
{
    Entry file(zip_fopen_index(run.archive, entry.index, 0));
    if (!file) return QStringLiteral("файл «%1» в пакете не читается: %2").arg(entry.name, libzipReason(zip_get_error(run.archive)));
    if (!out.open()) return notWritten(entry, out);
    // A small entry needs no large buffer (each would be zeroed for nothing).
    std::vector<char> piece(std::size_t(std::clamp<qint64>(entry.size + 1, kSmallPieceBytes, kPieceBytes)));
    qint64 unpacked = 0;
    for (;;) {
        const zip_int64_t read = zip_fread(file.get(), piece.data(), piece.size());
        if (read < 0)
            return QStringLiteral("файл «%1» в пакете не читается: %2").arg(entry.name, libzipReason(zip_file_get_error(file.get())));
        if (read == 0) break;
        unpacked += read;
        run.total += read;
        if (run.total > run.limits.maxTotalBytes) return totalRefusal(run.limits);
        if (ratioPassed(unpacked, entry.packed, run.limits)) return ratioRefusal(entry.name, run.limits);
        if (!out.write(piece.data(), read)) return notWritten(entry, out);
    }
    return {};
}

// Tells how far the call got, every few entries or megabytes rather than for each.
void report(Run& run, qint64 entryBytes)
{
    constexpr qint64 kBytesBetween = 4 << 20;
    run.workDone += entryBytes + kEntryWeight;
    if (!run.progress) return;
    if (++run.sinceReport < kEntriesBetweenReports && run.total - run.reportedAt < kBytesBetween) return;
    run.sinceReport = 0;
    run.reportedAt = run.total;
    run.progress(std::min(run.workDone, run.work), run.work);
}

// Unpacks one file entry: a new file is kept at once (and removed by `made` on a refusal);
// a file already there gets its writer back in `replacement`, to be committed once every
// entry has unpacked. The reason, or empty.
QString unpackFile(Run& run, const PlannedEntry& entry, std::unique_ptr<AtomicFile>& replacement)
{
    const QString path = QDir(run.folder).filePath(entry.relative);
    const bool replacing = QFileInfo::exists(path);
    auto out = std::make_unique<AtomicFile>(path);
    // A new file waits for the one sync of the file system at the end: a sync per file
    // would wait on the disk for each of many small files. A file it replaces is synced
    // first, so a crash cannot leave it empty.
    out->setSyncToDisk(replacing);
    if (const QString refusal = copyEntry(run, entry, *out); !refusal.isEmpty()) return refusal;
    if (replacing) {
        replacement = std::move(out);
        return {};
    }
    if (!out->commit()) return notWritten(entry, *out);
    run.made.addFile(path);
    return {};
}

// Unpacks the planned entries below the folder. A file already there is replaced only once
// every entry has unpacked, so a refusal leaves it as it was (its new content waits in its
// writer's temporary file). The reason, or empty.
QString unpackPlanned(Run& run, const std::vector<PlannedEntry>& plan)
{
    std::vector<std::unique_ptr<AtomicFile>> replacements;
    for (const PlannedEntry& entry : plan) {
        if (run.stop && run.stop()) return QStringLiteral("распаковка прервана пользователем");
        QString refusal = run.made.makeFolders(entry.folder ? entry.relative : QFileInfo(entry.relative).path());
        if (refusal.isEmpty() && !entry.folder) {
            std::unique_ptr<AtomicFile> replacement;
            refusal = unpackFile(run, entry, replacement);
            if (replacement) replacements.push_back(std::move(replacement));
        }
        if (!refusal.isEmpty()) return refusal;
        report(run, entry.size);
    }
    for (const auto& out : replacements) {
        if (!out->commit())
            return QStringLiteral("не удалось записать %1: %2").arg(QDir::toNativeSeparators(out->target()), out->errorString());
        run.made.addReplaced(out->target());
    }
    return {};
}

// The nearest folder at or above path that exists: where the room is measured.
QString existingFolder(QString path)
{
    while (!QFileInfo(path).isDir() && QFileInfo(path).absolutePath() != path) path = QFileInfo(path).absolutePath();
    return path;
}

// The reason the disk has no room for what the entries declare, or empty. Each file takes
// whole blocks of the disk.
QString roomRefusal(const std::vector<PlannedEntry>& plan, const QString& folder)
{
    const QStorageInfo disk(existingFolder(folder));
    if (!disk.isValid() || disk.bytesAvailable() < 0) return {};
    const qint64 block = std::max(disk.blockSize(), 1);
    qint64 needed = 0;
    for (const PlannedEntry& entry : plan) needed += (entry.size + block - 1) / block * block;
    if (needed <= disk.bytesAvailable()) return {};
    return QStringLiteral("%1: распакованные файлы займут %2 байт, а в папке %3 свободно %4 байт")
        .arg(QString::fromLocal8Bit(std::strerror(ENOSPC)))
        .arg(needed)
        .arg(QDir::toNativeSeparators(folder))
        .arg(disk.bytesAvailable());
}

// What the call wrote reaches the disk in one go.
QString syncDisk(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
    const int synced = ::syncfs(fd);
    const int code = errno;
    ::close(fd);
    return synced == 0 ? QString() : QStringLiteral("распакованные файлы не записаны на диск: %1").arg(QString::fromLocal8Bit(std::strerror(code)));
}

// The entries to unpack, each checked by its header; the reason a package is refused
// before anything is written, or empty.
QString planEntries(zip_t* archive, const QString& mask, const clsUnzip::Limits& limits, std::vector<PlannedEntry>& plan,
                    const ProgressReport& progress)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    qint64 declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        if (progress && i % kEntriesBetweenReports == 0) progress(0, 0);
        PlannedEntry entry;
        entry.index = zip_uint64_t(i);
        const char* raw = zip_get_name(archive, entry.index, ZIP_FL_ENC_GUESS);
        entry.name = raw ? QString::fromUtf8(raw) : QString();
        if (!clsUnzip::isSafeEntryPath(entry.name))
            return QStringLiteral("путь «%1» в пакете ведет за пределы папки распаковки").arg(entry.name);
        if (isLinkEntry(archive, entry.index)) return QStringLiteral("«%1» в пакете — символическая ссылка").arg(entry.name);
        entry.relative = pathSteps(entry.name).join(QLatin1Char('/'));
        entry.folder = isDirectoryEntry(entry.name);
        if (!entry.folder && !matchesMask(QFileInfo(entry.relative).fileName(), mask)) continue;
        zip_stat_t stat;
        if (zip_stat_index(archive, entry.index, 0, &stat) < 0)
            return QStringLiteral("файл «%1» в пакете не читается: %2").arg(entry.name, libzipReason(zip_get_error(archive)));
        entry.size = clamped(stat.size);
        entry.packed = clamped(stat.comp_size);
        declared = clamped(zip_uint64_t(declared) + zip_uint64_t(entry.size));
        if (declared > limits.maxTotalBytes) return totalRefusal(limits);
        if (ratioPassed(entry.size, entry.packed, limits)) return ratioRefusal(entry.name, limits);
        plan.push_back(entry);
    }
    return {};
}

// The work of unpacking the planned entries, as Run counts it.
qint64 workOf(const std::vector<PlannedEntry>& plan)
{
    qint64 work = 0;
    for (const PlannedEntry& entry : plan) work += entry.size + kEntryWeight;
    return work;
}

// libzip reads the package's whole directory when it opens it, and asks the system for the
// time zone for every entry's date: a package of a hundred thousand entries takes a second
// or more. The directory is read on a helper thread while the progress, told that nothing
// is done yet, keeps the windows painted.
ZipHandles::Archive openArchive(const QString& zipPath, int& openError, const ProgressReport& progress)
{
    const QByteArray path = QFile::encodeName(zipPath);
    auto opened = std::async(std::launch::async, [&path, &openError] {
        return zip_open(path.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &openError);
    });
    while (opened.wait_for(kOpenPoll) != std::future_status::ready)
        if (progress) progress(0, 0);
    return Archive(opened.get());
}

}  // namespace

bool clsUnzip::isSafeEntryPath(const QString& entryName)
{
    if (entryName.isEmpty()) return false;
    if (entryName.startsWith(QLatin1Char('/')) || entryName.startsWith(QLatin1Char('\\'))) return false;
    if (entryName.contains(QLatin1Char(':'))) return false;  // drive letters and alternate streams
    const QStringList steps = pathSteps(entryName);
    if (steps.isEmpty()) return false;
    for (const QString& step : steps) {
        if (step == QLatin1String("..")) return false;
    }
    return true;
}

bool clsUnzip::fail(const QString& error)
{
    m_lastError = error;
    m_extracted.clear();
    return false;
}

bool clsUnzip::UnzipFiles(const QString& zipPath, const QString& mask, const QString& folder)
{
    return UnzipFiles(zipPath, mask, folder, Limits());
}

bool clsUnzip::UnzipFiles(const QString& zipPath, const QString& mask, const QString& folder, const Limits& limits)
{
    m_lastError.clear();
    m_extracted.clear();

    int openError = 0;
    const Archive archive = openArchive(zipPath, openError, m_progress);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, openError);
        const QString reason = libzipReason(&error);
        zip_error_fini(&error);
        return fail(QStringLiteral("файл не открывается как ZIP-архив: %1").arg(reason));
    }
    std::vector<PlannedEntry> plan;
    QString refusal = planEntries(archive.get(), mask, limits, plan, m_progress);
    if (refusal.isEmpty()) refusal = roomRefusal(plan, folder);
    if (!refusal.isEmpty()) return fail(refusal);

    Made made(QDir(folder).absolutePath());
    Run run{archive.get(), folder, limits, made, m_progress, m_stop};
    run.work = workOf(plan);
    refusal = made.makeFolders(QStringLiteral("."));
    if (refusal.isEmpty()) refusal = unpackPlanned(run, plan);
    if (refusal.isEmpty()) refusal = syncDisk(QDir(folder).absolutePath());
    if (!refusal.isEmpty()) return fail(refusal);
    if (m_progress) m_progress(run.work, run.work);
    made.keep();
    m_extracted = made.files();
    return true;
}
