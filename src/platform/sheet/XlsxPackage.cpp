#include "platform/sheet/XlsxPackage.h"

#include <QFile>
#include <algorithm>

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
// the checksum as it inflates), a stretch at a time, each stretch handed to `check` when
// there is one; nothing when it cannot be read or the check refuses a stretch. The buffer
// is taken uninitialised, so a part refused early costs only the stretches unpacked.
std::optional<QByteArray> readEntry(zip_t* archive, zip_uint64_t index, const XlsxPackage::StretchCheck& check)
{
    constexpr zip_uint64_t kStretch = 1 << 20;
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return std::nullopt;
    Entry entry(zip_fopen_index(archive, index, 0));
    if (!entry) return std::nullopt;
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < qint64(stat.size)) {
        const zip_uint64_t wanted = std::min(kStretch, stat.size - zip_uint64_t(done));
        const zip_int64_t got = zip_fread(entry.get(), bytes.data() + done, wanted);
        if (got <= 0) return std::nullopt;
        if (check && !check(bytes.constData() + done, qsizetype(got))) return std::nullopt;
        done += got;
    }
    return bytes;
}

}  // namespace

// The file's bytes and the archive opened on them; the parts not yet unpacked come from here.
struct XlsxPackage::Source {
    QByteArray bytes;
    Archive archive;
};

XlsxPackage::XlsxPackage() = default;
XlsxPackage::~XlsxPackage() = default;
XlsxPackage::XlsxPackage(XlsxPackage&&) noexcept = default;
XlsxPackage& XlsxPackage::operator=(XlsxPackage&&) noexcept = default;

std::optional<XlsxPackage> XlsxPackage::read(const QString& path, QString* error, const PackageLimits& limits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nothing(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    if (file.size() > limits.maxTotalBytes) return nothing(error, QStringLiteral("%1: файл слишком велик").arg(path));
    auto source = std::make_unique<Source>();
    source->bytes = file.readAll();
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* buffer = zip_source_buffer_create(source->bytes.constData(), zip_uint64_t(source->bytes.size()), 0, &zipError);
    if (buffer) source->archive.reset(zip_open_from_source(buffer, ZIP_RDONLY | ZIP_CHECKCONS, &zipError));
    if (buffer && !source->archive) zip_source_free(buffer);
    const QString reason = QString::fromUtf8(zip_error_strerror(&zipError));
    zip_error_fini(&zipError);
    if (!source->archive) return nothing(error, QStringLiteral("%1: %2").arg(path, reason));
    XlsxPackage package;
    QString refused;
    if (!package.takeEntries(*source, limits, refused)) return nothing(error, QStringLiteral("%1: %2").arg(path, refused));
    package.m_source = std::move(source);
    return package;
}

// The entries of the file with the sizes their headers state, checked against the limits
// before any is unpacked.
bool XlsxPackage::takeEntries(Source& source, const PackageLimits& limits, QString& refused)
{
    zip_t* archive = source.archive.get();
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > limits.maxParts) return fail(&refused, QStringLiteral("слишком много частей"));
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return fail(&refused, archiveError(archive));
        const QString name = QString::fromUtf8(stat.name);
        if (name.endsWith(u'/')) continue;  // a folder entry
        total += qint64(std::min<zip_uint64_t>(stat.size, zip_uint64_t(limits.maxTotalBytes) + 1));
        if (qint64(stat.size) > limits.maxPartBytes || total > limits.maxTotalBytes)
            return fail(&refused, QStringLiteral("часть %1 слишком велика").arg(name));
        if (!m_stored.contains(name)) m_order.append(name);
        m_stored.insert(name, quint64(i));
    }
    return true;
}

QByteArray XlsxPackage::part(const QString& name, const StretchCheck& check) const
{
    if (const auto set = m_parts.constFind(name); set != m_parts.constEnd())
        return !check || check(set->constData(), set->size()) ? *set : QByteArray();
    const auto stored = m_stored.constFind(name);
    if (stored == m_stored.constEnd() || !m_source) return {};
    zip_t* archive = m_source->archive.get();
    return readEntry(archive, *stored, check).value_or(QByteArray());
}

qint64 XlsxPackage::partSize(const QString& name) const
{
    if (const auto set = m_parts.constFind(name); set != m_parts.constEnd()) return set->size();
    const auto stored = m_stored.constFind(name);
    zip_stat_t stat;
    if (stored == m_stored.constEnd() || !m_source || zip_stat_index(m_source->archive.get(), *stored, 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
        return 0;
    return qint64(stat.size);
}

void XlsxPackage::setPart(const QString& name, QByteArray bytes)
{
    if (!contains(name)) m_order.append(name);
    m_stored.remove(name);
    m_parts.insert(name, std::move(bytes));
}

void XlsxPackage::removePart(const QString& name)
{
    m_parts.remove(name);
    m_stored.remove(name);
    m_order.removeAll(name);
}

// The part's bytes for the new file: those set, or the file's entry as it stands, not
// unpacked on the way.
zip_source_t* XlsxPackage::sourceOf(zip_t* target, const QString& name) const
{
    if (const auto set = m_parts.constFind(name); set != m_parts.constEnd())
        return zip_source_buffer(target, set->constData(), zip_uint64_t(set->size()), 0);
    return zip_source_zip(target, m_source->archive.get(), m_stored.value(name), ZIP_FL_COMPRESSED, 0, -1);
}

bool XlsxPackage::write(const QString& path, QString* error) const
{
    QStringList order = m_order;
    // Readers that stream the package expect the list of content types first.
    if (order.removeAll(QStringLiteral("[Content_Types].xml"))) order.prepend(QStringLiteral("[Content_Types].xml"));
    ZipInMemory archive;
    for (const QString& name : order)
        if (!archive.add(name, sourceOf(archive.archive(), name)))
            return fail(error, QStringLiteral("%1: %2").arg(path, archive.error()));
    const std::optional<QByteArray> bytes = archive.finish();
    if (!bytes) return fail(error, QStringLiteral("%1: %2").arg(path, archive.error()));
    const QString reason = AtomicFile::writeWhole(path, *bytes);
    return reason.isEmpty() || fail(error, QStringLiteral("%1: %2").arg(path, reason));
}
