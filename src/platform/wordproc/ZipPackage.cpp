#include "platform/wordproc/ZipPackage.h"

#include <QFile>
#include <QSaveFile>

#include "platform/ZipHandles.h"

namespace {
using ZipHandles::Archive;
using EntryFile = ZipHandles::Entry;

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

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

bool addEntry(zip_t* archive, const ZipPackage::Entry& entry)
{
    zip_source_t* source = zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
    if (!source) return false;
    const zip_int64_t index = zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const zip_int32_t method = entry.name == QLatin1String("mimetype") ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(archive, zip_uint64_t(index), method, 0) == 0;
}

QByteArray sourceBytes(zip_source_t* source)
{
    zip_stat_t stat;
    if (zip_source_open(source) < 0) return {};
    QByteArray bytes;
    if (zip_source_stat(source, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        bytes.resize(qsizetype(stat.size));
        if (zip_source_read(source, bytes.data(), stat.size) != zip_int64_t(stat.size)) bytes.clear();
    }
    zip_source_close(source);
    return bytes;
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
    zip_error_t error;
    zip_error_init(&error);
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!buffer) return fail(QStringLiteral("нет памяти для документа"));
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    if (!archive) return fail(QStringLiteral("не удалось собрать документ"));
    zip_source_keep(buffer.get());  // the archive releases its hold on close; the bytes are read after
    for (const Entry& entry : m_entries) {
        if (!addEntry(archive, entry)) {
            zip_discard(archive);
            return fail(QStringLiteral("не удалось записать часть \"%1\"").arg(entry.name));
        }
    }
    if (zip_close(archive) < 0) {
        zip_discard(archive);
        return fail(QStringLiteral("не удалось собрать документ"));
    }
    const QByteArray bytes = sourceBytes(buffer.get());
    if (bytes.isEmpty()) return fail(QStringLiteral("не удалось собрать документ"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(file.errorString());
    return true;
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
