/*
 * Reads a ZIP package in two passes. statEntries first reads every header and refuses the package
 * when the entry count, an entry's stated size or the running total passes the Limits. Only then
 * does load inflate each file entry with readEntry. save rebuilds the archive in memory from the
 * entries in their order and hands the bytes to AtomicFile. data, contains and setData find parts
 * by exact name with a linear scan, and fail records the message and returns false for the callers
 * to return.
 */
#include "platform/wordproc/ZipPackage.h"

#include <QFile>

#include "platform/ZipHandles.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/ZipInMemory.h"

namespace {
using ZipHandles::Archive;
using EntryFile = ZipHandles::Entry;

// The whole entry, read no further than its stated size (libzip checks that size and the
// checksum as it inflates, so a header that lies fails the read).
bool readEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t size, QByteArray& out)
{
    EntryFile file(zip_fopen_index(archive, index, 0));
    if (!file) return false;
    out.resize(qsizetype(size));
    // zip_fread may deliver fewer bytes than asked, so the read loops. It asks only for the bytes
    // still missing, so it never writes past `out`, and an error or an early end (0 or less) fails
    // the read.
    for (qint64 done = 0; done < qint64(size);) {
        const zip_int64_t read = zip_fread(file.get(), out.data() + done, size - zip_uint64_t(done));
        if (read <= 0) return false;
        done += read;
    }
    return true;
}

// The parts the engines parse: their DOM takes several times their size.
bool isXmlPart(const QString& name)
{
    return name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) || name.endsWith(QLatin1String(".rels"), Qt::CaseInsensitive);
}

}  // namespace

struct ZipPackage::Stated {
    zip_uint64_t index;
    QString name;
    zip_uint64_t size;
};

bool ZipPackage::fail(const QString& error)
{
    m_lastError = error;
    return false;
}

bool ZipPackage::load(const QString& path)
{
    // Cleared first, so a failed load leaves no parts and no error from an earlier call.
    m_entries.clear();
    m_lastError.clear();
    int openError = 0;
    Archive archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &openError));
    if (!archive) return fail(QStringLiteral("файл не является документом (ZIP-пакетом)"));
    std::vector<Stated> stated;
    // statEntries has already set lastError when it returns false.
    if (!statEntries(archive.get(), stated)) return false;
    std::vector<Entry> entries;
    for (const Stated& entry : stated) {
        entries.push_back({entry.name, {}});
        if (!readEntry(archive.get(), entry.index, entry.size, entries.back().data))
            return fail(QStringLiteral("часть \"%1\" не читается").arg(entry.name));
    }
    m_entries = std::move(entries);
    return true;
}

// The entries with the sizes their headers state, checked against the caps before anything
// is unpacked, so a small file that unpacks to gigabytes costs nothing.
bool ZipPackage::statEntries(zip_t* archive, std::vector<Stated>& stated)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > m_limits.maxEntries) return fail(QStringLiteral("слишком много частей в документе"));
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return fail(QStringLiteral("оглавление документа не читается"));
        const QString name = stat.name ? QString::fromUtf8(stat.name) : QString();
        // Directory entries are skipped and never held.
        if (name.endsWith(u'/')) continue;
        const qint64 cap = isXmlPart(name) ? m_limits.maxXmlEntrySize : m_limits.maxEntrySize;
        // Each size is clamped to one past the total cap before it is added, so even a stated size
        // near 2^64 cannot overflow `total`. Such an entry alone pushes the total past the cap,
        // and the package is refused.
        total += qint64(std::min<zip_uint64_t>(stat.size, zip_uint64_t(m_limits.maxTotalSize) + 1));
        // With the default caps, a 100 MiB ".xml" part is refused by the 64 MiB XML cap, though a
        // non-XML part of that size would pass.
        if (stat.size > zip_uint64_t(cap) || total > m_limits.maxTotalSize)
            return fail(QStringLiteral("часть \"%1\" слишком велика: %2 байт в распакованном виде").arg(name).arg(stat.size));
        stated.push_back({zip_uint64_t(i), name, stat.size});
    }
    return true;
}

bool ZipPackage::save(const QString& path)
{
    m_lastError.clear();
    ZipInMemory archive;
    for (const Entry& entry : m_entries)
        if (!archive.add(entry.name, entry.data, entry.name == QLatin1String("mimetype")))
            return fail(QStringLiteral("не удалось записать часть \"%1\"").arg(entry.name));
    const std::optional<QByteArray> bytes = archive.finish();
    if (!bytes) return fail(QStringLiteral("не удалось собрать документ"));
    const QString reason = AtomicFile::writeWhole(path, *bytes);
    // True on success; otherwise fail stores the reason and the expression yields false.
    return reason.isEmpty() || fail(reason);
}

bool ZipPackage::contains(const QString& name) const
{
    return data(name) != nullptr;
}

// The pointer refers into m_entries and is good only until setData adds a part (the vector may
// reallocate) or load replaces the parts.
const QByteArray* ZipPackage::data(const QString& name) const
{
    for (const Entry& entry : m_entries)
        if (entry.name == name) return &entry.data;
    return nullptr;
}

void ZipPackage::setData(const QString& name, const QByteArray& data)
{
    // Only the first entry with that name changes.
    for (Entry& entry : m_entries) {
        if (entry.name == name) {
            entry.data = data;
            return;
        }
    }
    m_entries.push_back({name, data});
}
