/*
 * Builds a ZIP archive in a libzip buffer source rather than in a file. The constructor opens an
 * archive over an empty buffer, and add registers parts. finish closes the archive so that libzip
 * writes everything into the buffer, then copies the buffer out. Once finish succeeds the archive
 * handle is gone, and any failure leaves its reason in error().
 */
#include "platform/io/ZipInMemory.h"

namespace {

QByteArray sourceBytes(zip_source_t* source)
{
    zip_stat_t stat;
    // Any failure to open, stat or read gives an empty array, which finish reports as an archive
    // not made.
    if (zip_source_open(source) < 0) return {};
    QByteArray bytes;
    if (zip_source_stat(source, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        bytes.resize(qsizetype(stat.size));
        // A short read drops everything rather than hand back a partial archive.
        if (zip_source_read(source, bytes.data(), stat.size) != zip_int64_t(stat.size)) bytes.clear();
    }
    zip_source_close(source);
    return bytes;
}

}  // namespace

ZipInMemory::ZipInMemory()
{
    zip_error_t error;
    zip_error_init(&error);
    m_buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    // Without a buffer the archive stays null, and every later call fails with the out-of-memory
    // message.
    if (!m_buffer) return;
    m_archive = zip_open_from_source(m_buffer, ZIP_TRUNCATE, nullptr);
    // The archive releases its hold on the buffer when it closes; the bytes are read after.
    if (m_archive) zip_source_keep(m_buffer);
}

ZipInMemory::~ZipInMemory()
{
    // An archive is still open here only when finish was never called or zip_close failed;
    // discarding it writes nothing.
    if (m_archive) zip_discard(m_archive);
    if (m_buffer) zip_source_free(m_buffer);
}

bool ZipInMemory::fail(const QString& reason)
{
    m_error = reason;
    return false;
}

bool ZipInMemory::add(const QString& name, const QByteArray& bytes, bool stored)
{
    if (!m_archive) return fail(QStringLiteral("нет памяти для архива"));
    // With flag 0, libzip does not free the bytes, which stay the caller's.
    zip_source_t* source = zip_source_buffer(m_archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
    if (!source) return fail(QString::fromUtf8(zip_strerror(m_archive)));
    const zip_int64_t index = addSource(name, source);
    if (index < 0) return false;
    const zip_int32_t method = stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    // Compression is set on the entry after it is added, because the call needs the entry's index.
    if (zip_set_file_compression(m_archive, zip_uint64_t(index), method, 0) != 0)
        return fail(QString::fromUtf8(zip_strerror(m_archive)));
    return true;
}

bool ZipInMemory::add(const QString& name, zip_source_t* source)
{
    if (!m_archive) {
        // The source is freed here too, so that its ownership passes to this object in every case.
        if (source) zip_source_free(source);
        return fail(QStringLiteral("нет памяти для архива"));
    }
    if (!source) return fail(QString::fromUtf8(zip_strerror(m_archive)));
    return addSource(name, source) >= 0;
}

zip_int64_t ZipInMemory::addSource(const QString& name, zip_source_t* source)
{
    const zip_int64_t index = zip_file_add(m_archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        fail(QStringLiteral("часть \"%1\" не добавлена: %2").arg(name, QString::fromUtf8(zip_strerror(m_archive))));
    }
    return index;
}

std::optional<QByteArray> ZipInMemory::finish()
{
    if (!m_archive) {
        fail(QStringLiteral("нет памяти для архива"));
        return std::nullopt;
    }
    if (zip_close(m_archive) < 0) {
        fail(QString::fromUtf8(zip_strerror(m_archive)));
        return std::nullopt;
    }
    // Cleared so that the destructor does not discard an archive already closed.
    m_archive = nullptr;
    QByteArray bytes = sourceBytes(m_buffer);
    if (bytes.isEmpty()) {
        fail(QStringLiteral("архив не собран"));
        return std::nullopt;
    }
    return bytes;
}
