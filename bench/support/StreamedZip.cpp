/*
 * Packs ZIP entries from a libzip source callback that makes each entry's head, repeated unit and
 * tail on demand, and unpacks packages in 1 MiB pieces. write gives each entry its own heap Stream
 * through zip_source_function. libzip opens, stats, reads and finally frees that Stream during
 * zip_close, so the bytes exist only while they are being compressed.
 */
#include "support/StreamedZip.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <zip.h>

namespace StreamedZip {

namespace {

// One entry's bytes, made as libzip reads them.
struct Stream {
    Entry entry;
    qint64 position = 0;

    // An empty unit adds nothing whatever repeat says, which also keeps copy from taking a
    // remainder by zero.
    qint64 units() const { return entry.unit.isEmpty() ? 0 : entry.unit.size() * entry.repeat; }
    qint64 size() const { return entry.head.size() + units() + entry.tail.size(); }

    // Copies the bytes from a position of the whole, as many as fit, one piece at a time.
    qint64 copy(qint64 from, char* out, qint64 length) const
    {
        // Inside the repeated part the offset is taken modulo the unit: with a 4-byte head and a
        // 3-byte unit, position 11 is offset 1 of the unit. Each call stops at the end of its
        // piece.
        if (from < entry.head.size()) return copyOf(entry.head, from, out, length);
        if (from < entry.head.size() + units())
            return copyOf(entry.unit, (from - entry.head.size()) % entry.unit.size(), out, length);
        return copyOf(entry.tail, from - entry.head.size() - units(), out, length);
    }

    static qint64 copyOf(const QByteArray& piece, qint64 from, char* out, qint64 length)
    {
        const qint64 count = std::min(length, piece.size() - from);
        std::memcpy(out, piece.constData() + from, std::size_t(count));
        return count;
    }

    zip_int64_t read(char* out, zip_uint64_t length)
    {
        // Clamps the request to what is left, so a read at the end returns 0, which is the end of
        // the entry for libzip. The loop crosses piece boundaries until the request is met.
        const qint64 wanted = std::min<qint64>(qint64(length), size() - position);
        for (qint64 done = 0; done < wanted;) done += copy(position + done, out + done, wanted - done);
        position += wanted;
        return wanted;
    }
};

zip_int64_t callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* stream = static_cast<Stream*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // Rewinds on each open, so the entry can be read again.
        stream->position = 0;
        return 0;
    case ZIP_SOURCE_READ:
        return stream->read(static_cast<char*>(data), length);
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = zip_uint64_t(stream->size());
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_FREE:
        // The Stream belongs to the source from here; this is where it is deleted.
        delete stream;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    case ZIP_SOURCE_ERROR:
    default:
        return -1;
    }
}

}  // namespace

bool write(const QString& path, const std::vector<Entry>& entries)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return false;
    for (const Entry& entry : entries) {
        auto* stream = new Stream{entry};
        zip_source_t* source = zip_source_function(archive, callback, stream);
        // Without a source nothing else would free the stream. With one, zip_source_free on
        // failure reaches the FREE command, which deletes it.
        if (!source) delete stream;
        if (!source || zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source) zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    if (zip_close(archive) == 0) return true;
    zip_discard(archive);
    return false;
}

qint64 unpackAll(const QString& path, const std::function<void(const QByteArray&)>& eachEntry)
{
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr);
    if (!archive) return -1;
    qint64 unpacked = 0;
    QByteArray piece(1 << 20, Qt::Uninitialized);
    // Once any entry fails, unpacked is -1 and the loop stops there.
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0) && unpacked >= 0; ++i) {
        zip_file_t* entry = zip_fopen_index(archive, zip_uint64_t(i), 0);
        zip_int64_t got = entry ? 0 : -1;
        QByteArray whole;
        while (entry && (got = zip_fread(entry, piece.data(), zip_uint64_t(piece.size()))) > 0) {
            unpacked += got;
            if (eachEntry) whole.append(piece.constData(), qsizetype(got));
        }
        if (got < 0) unpacked = -1;
        if (entry) zip_fclose(entry);
        // got is 0 only after a read to the entry's end, so a failed entry never reaches
        // eachEntry.
        if (eachEntry && got == 0) eachEntry(whole);
    }
    zip_close(archive);
    return unpacked;
}

}  // namespace StreamedZip
