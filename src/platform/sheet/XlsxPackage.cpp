#include "platform/sheet/XlsxPackage.h"

#include <QFile>

#include "platform/ZipHandles.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/ZipInMemory.h"

namespace {

using ZipHandles::Archive;
using ZipHandles::Entry;

QString archiveError(zip_t* archive)
{
    return QString::fromUtf8(zip_strerror(archive));
}

QString openError(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

bool fail(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
}

std::nullopt_t nothing(QString* error, const QString& text)
{
    fail(error, text);
    return std::nullopt;
}

// The whole entry, read no further than its stated size (libzip checks that size and
// the checksum as it inflates).
std::optional<QByteArray> readEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t size)
{
    Entry entry(zip_fopen_index(archive, index, 0));
    if (!entry) return std::nullopt;
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < qint64(size)) {
        const zip_int64_t got = zip_fread(entry.get(), bytes.data() + done, size - zip_uint64_t(done));
        if (got <= 0) return std::nullopt;
        done += got;
    }
    return bytes;
}

}  // namespace

std::optional<XlsxPackage> XlsxPackage::read(const QString& path, QString* error, const PackageLimits& limits)
{
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) return nothing(error, QStringLiteral("%1: %2").arg(path, openError(code)));
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > limits.maxParts) return nothing(error, QStringLiteral("%1: слишком много частей").arg(path));
    XlsxPackage package;
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return nothing(error, QStringLiteral("%1: %2").arg(path, archiveError(archive.get())));
        const QString name = QString::fromUtf8(stat.name);
        if (name.endsWith(u'/')) continue;  // a folder entry
        total += qint64(stat.size);
        if (qint64(stat.size) > limits.maxPartBytes || total > limits.maxTotalBytes)
            return nothing(error, QStringLiteral("%1: часть %2 слишком велика").arg(path, name));
        std::optional<QByteArray> bytes = readEntry(archive.get(), zip_uint64_t(i), stat.size);
        if (!bytes) return nothing(error, QStringLiteral("%1: часть %2 не читается").arg(path, name));
        package.setPart(name, std::move(*bytes));
    }
    return package;
}

void XlsxPackage::setPart(const QString& name, QByteArray bytes)
{
    if (!m_parts.contains(name)) m_order.append(name);
    m_parts.insert(name, std::move(bytes));
}

void XlsxPackage::removePart(const QString& name)
{
    m_parts.remove(name);
    m_order.removeAll(name);
}

bool XlsxPackage::write(const QString& path, QString* error) const
{
    QStringList order = m_order;
    // Readers that stream the package expect the list of content types first.
    if (order.removeAll(QStringLiteral("[Content_Types].xml"))) order.prepend(QStringLiteral("[Content_Types].xml"));
    ZipInMemory archive;
    for (const QString& name : order)
        if (!archive.add(name, *m_parts.constFind(name))) return fail(error, QStringLiteral("%1: %2").arg(path, archive.error()));
    const std::optional<QByteArray> bytes = archive.finish();
    if (!bytes) return fail(error, QStringLiteral("%1: %2").arg(path, archive.error()));
    const QString reason = AtomicFile::writeWhole(path, *bytes);
    return reason.isEmpty() || fail(error, QStringLiteral("%1: %2").arg(path, reason));
}
