/*
 * Writes ZIP packages through libzip from a list of entries that the add methods queue and write()
 * adds in order. Each entry holds either its bytes or a count of zero bytes that a libzip function
 * source produces while the package is written, so a large entry is never held whole. Flags on an
 * entry choose stored or best-level deflate compression and Unix symbolic-link attributes. bytes()
 * writes the package into a temporary folder and reads it back. withUnpackedSizes patches such
 * bytes afterwards, rewriting the size fields of every header.
 */
#include "support/ZipBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <zip.h>

namespace {

// A libzip source of zero bytes, made as they are read.
struct Zeros {
    // The number of zero bytes the entry holds.
    zip_uint64_t size = 0;
    // Bytes handed out since the last open; it is reset on each open so libzip can read the entry
    // again from the start.
    zip_uint64_t offset = 0;
    // Kept for libzip's error queries; zerosSource initialises it and the FREE command finishes
    // it.
    zip_error_t error;
};

// libzip calls this for each step of the entry's data, passing the command to carry out; state is
// the Zeros made by zerosSource. Each case returns what libzip expects for that command: 0 when
// done, a byte count for reads and stat, and -1 for any command not listed as supported.
zip_int64_t zerosCallback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* zeros = static_cast<Zeros*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN: zeros->offset = 0; return 0;
    case ZIP_SOURCE_READ: {
        // Hands out at most what is left. With size 10 and offset 8, a read of 4096 gives 2 bytes;
        // the next read gives 0, which tells libzip the data has ended.
        const zip_uint64_t count = std::min(length, zeros->size - zeros->offset);
        std::memset(data, 0, count);
        zeros->offset += count;
        return zip_int64_t(count);
    }
    case ZIP_SOURCE_CLOSE: return 0;
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = zeros->size;
        // Only the size is marked valid, so libzip knows the unpacked size before reading; the
        // return value is the number of bytes filled in.
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: return zip_error_to_data(&zeros->error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&zeros->error);
        // Once the source exists, libzip owns the Zeros and deletes it here when it lets the
        // source go.
        delete zeros;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // The list of commands handled above; -1 ends the list.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default: return -1;
    }
}

zip_source_t* zerosSource(zip_t* archive, qint64 size)
{
    auto* zeros = new Zeros;
    zeros->size = zip_uint64_t(size);
    zip_error_init(&zeros->error);
    zip_source_t* source = zip_source_function(archive, zerosCallback, zeros);
    // When libzip makes no source, no FREE will come, so the Zeros is deleted here; write() then
    // sees null and fails.
    if (!source) delete zeros;
    return source;
}

}  // namespace

ZipBuilder& ZipBuilder::add(const QString& name, const QByteArray& content)
{
    m_entries.append({name, content});
    return *this;
}

ZipBuilder& ZipBuilder::addStored(const QString& name, const QByteArray& content)
{
    // Fields go in declaration order: name, content, zeros, stored, link.
    m_entries.append({name, content, 0, true});
    return *this;
}

ZipBuilder& ZipBuilder::addZeros(const QString& name, qint64 size, bool stored)
{
    // Content stays empty, and the zeros are made while writing. A size of 0 is not above zero, so
    // write() adds an empty buffer entry instead.
    m_entries.append({name, {}, size, stored});
    return *this;
}

ZipBuilder& ZipBuilder::addLink(const QString& name, const QByteArray& target)
{
    // The target's bytes become the entry's content; the link flag marks it for Unix link
    // attributes in write().
    m_entries.append({name, target, 0, false, true});
    return *this;
}

bool ZipBuilder::write(const QString& path) const
{
    int error = 0;
    // ZIP_TRUNCATE replaces any package already at the path.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    for (const Entry& entry : m_entries) {
        // libzip copies the buffer when the package is closed; keep it alive until then.
        zip_source_t* source = entry.zeros > 0 ? zerosSource(archive, entry.zeros)
                                               : zip_source_buffer(archive, entry.content.constData(),
                                                                   zip_uint64_t(entry.content.size()), 0);
        // The index is -1 both when no source was made and when libzip refuses the entry, so both
        // take the failure path below.
        const zip_int64_t index = source ? zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        bool ok = index >= 0;
        if (ok && entry.stored) ok = zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0;
        // Zero entries that are not stored are deflated at level 9; other entries keep libzip's
        // default compression.
        if (ok && entry.zeros > 0 && !entry.stored) ok = zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 9) == 0;
        if (ok && entry.link)
            ok = zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, 0120777u << 16) == 0;
        if (!ok) {
            // An added entry's source belongs to the archive, and discarding the archive lets it
            // go. A source the archive refused must be freed here.
            if (index < 0) zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // Nothing reaches the file until close, so a failure to write shows up here.
    return zip_close(archive) == 0;
}

QByteArray ZipBuilder::bytes() const
{
    // The folder and the package in it are removed when the method returns, after the bytes are
    // read. A failed write or read gives empty bytes.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("package.zip"));
    if (!write(path)) return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ZipBuilder::withUnpackedSizes(QByteArray package, quint32 size)
{
    // Finds the end-of-central-directory record by its signature, searching from the end. Bytes
    // without one are returned unchanged.
    const qsizetype end = package.lastIndexOf(QByteArrayView("PK\x05\x06", 4));
    if (end < 0) return package;
    const auto read16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(package.constData() + at); };
    const auto read32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(package.constData() + at); };
    const auto write32 = [&](qsizetype at, quint32 value) { qToLittleEndian(value, package.data() + at); };
    // Offset 16 of the end record holds where the central directory starts, and offset 10 holds
    // the total entry count.
    qsizetype central = read32(end + 16);
    for (int entry = 0; entry < read16(end + 10); ++entry) {
        write32(central + 24, size);
        // In a central header, offset 24 is the unpacked size and offset 42 is the start of the
        // entry's local header, whose unpacked size sits at offset 22.
        write32(qsizetype(read32(central + 42)) + 22, size);
        // A central header is 46 fixed bytes followed by a name, an extra field and a comment,
        // whose lengths are at offsets 28, 30 and 32. An entry "a.txt" with no extra field or
        // comment moves to the next header 51 bytes on.
        central += 46 + read16(central + 28) + read16(central + 30) + read16(central + 32);
    }
    return package;
}
