#include "platform/wordproc/ZipPackage.h"

#include <QFile>

#include "platform/ZipHandles.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/ZipInMemory.h"

namespace {
using ZipHandles::Archive;
using EntryFile = ZipHandles::Entry;

// Reads at most `limit` bytes; a longer entry is refused whatever its header claims.
bool readEntry(zip_t* archive, zip_uint64_t index, qint64 limit, QByteArray& out)
{
    EntryFile file(zip_fopen_index(archive, index, 0));
    if (!file) return false;
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
        if (read < 0) return false;
        if (read == 0) return true;
        if (out.size() + read > limit) return false;
        out.append(buffer, qsizetype(read));
    }
}

}  // namespace

bool ZipPackage::fail(const QString& error)
{
    m_lastError = error;
    return false;
}

bool ZipPackage::load(const QString& path)
{
    m_entries.clear();
    m_lastError.clear();
    int openError = 0;
    Archive archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &openError));
    if (!archive) return fail(QStringLiteral("файл не является документом (ZIP-пакетом)"));
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > m_limits.maxEntries) return fail(QStringLiteral("слишком много частей в документе"));
    qint64 total = 0;
    std::vector<Entry> entries;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        Entry entry{raw ? QString::fromUtf8(raw) : QString(), {}};
        if (entry.name.endsWith(u'/')) continue;
        if (!readEntry(archive.get(), zip_uint64_t(i), std::min(m_limits.maxEntrySize, m_limits.maxTotalSize - total), entry.data))
            return fail(QStringLiteral("часть \"%1\" не читается или слишком велика").arg(entry.name));
        total += entry.data.size();
        entries.push_back(std::move(entry));
    }
    m_entries = std::move(entries);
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
    return reason.isEmpty() || fail(reason);
}

bool ZipPackage::contains(const QString& name) const
{
    return data(name) != nullptr;
}

const QByteArray* ZipPackage::data(const QString& name) const
{
    for (const Entry& entry : m_entries)
        if (entry.name == name) return &entry.data;
    return nullptr;
}

void ZipPackage::setData(const QString& name, const QByteArray& data)
{
    for (Entry& entry : m_entries) {
        if (entry.name == name) {
            entry.data = data;
            return;
        }
    }
    m_entries.push_back({name, data});
}
