#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

struct zip;
using zip_t = struct zip;

// The parts of a ZIP package (an .odt or .docx file) held in memory, in the order the file
// lists them. A user's document is untrusted: the number of entries and the unpacked size of
// each entry (an XML part, which is parsed, has a cap of its own) and of the whole, as the
// package's headers state them, are checked before anything is unpacked, so a packed bomb
// is refused at once instead of filling the memory; an entry that unpacks to more than its
// header states fails to read.
class ZipPackage {
public:
    struct Entry {
        QString name;
        QByteArray data;
    };

    struct Limits {
        int maxEntries = 10000;
        qint64 maxEntrySize = 256LL * 1024 * 1024;
        qint64 maxTotalSize = 1024LL * 1024 * 1024;
        qint64 maxXmlEntrySize = 64LL * 1024 * 1024;
    };

    ZipPackage() = default;
    explicit ZipPackage(const Limits& limits) : m_limits(limits) {}

    // Replaces the held parts with those of the file; false with lastError() when the file
    // is no readable package or passes a cap.
    bool load(const QString& path);
    // Writes the parts in their order to a temporary file beside `path`, then puts it in
    // place, so a failed write leaves the file as it was. The entry "mimetype" is stored
    // uncompressed, as OpenDocument requires of its first entry.
    bool save(const QString& path);

    bool contains(const QString& name) const;
    const QByteArray* data(const QString& name) const;
    // Sets a part's content; a new part goes to the end.
    void setData(const QString& name, const QByteArray& data);
    const std::vector<Entry>& entries() const { return m_entries; }
    const QString& lastError() const { return m_lastError; }

private:
    struct Stated;
    bool fail(const QString& error);
    bool statEntries(zip_t* archive, std::vector<Stated>& stated);
    Limits m_limits;
    std::vector<Entry> m_entries;
    QString m_lastError;
};
