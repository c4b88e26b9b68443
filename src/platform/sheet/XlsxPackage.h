#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

struct zip;
struct zip_source;
using zip_t = struct zip;
using zip_source_t = struct zip_source;

// How much of a package from outside is read at most.
struct PackageLimits {
    qint64 maxPartBytes = qint64(256) << 20;
    qint64 maxTotalBytes = qint64(1) << 30;
    int maxParts = 10000;
};

// The parts of a workbook package (a ZIP file) by their names inside it. A file from outside
// is checked against fixed limits on the sizes its headers state before anything is
// unpacked, so a crafted package cannot exhaust the memory; a part is unpacked only when it
// is asked for, so a workbook of several large sheets costs only what is used of it. Writing
// keeps the order of the parts read and adds new ones at the end; a part never unpacked is
// copied as it stands in the file.
class XlsxPackage {
public:
    XlsxPackage();
    ~XlsxPackage();
    XlsxPackage(XlsxPackage&&) noexcept;
    XlsxPackage& operator=(XlsxPackage&&) noexcept;

    // Nothing, with the reason, when the file is no readable package within the limits.
    static std::optional<XlsxPackage> read(const QString& path, QString* error, const PackageLimits& limits = {});

    bool contains(const QString& name) const { return m_parts.contains(name) || m_stored.contains(name); }
    // Told each stretch of a part as it is unpacked; false refuses the part.
    using StretchCheck = std::function<bool(const char* data, qsizetype size)>;

    // The part's bytes, unpacked anew from the file each time for a part not set since; empty
    // when there is no such part, it does not unpack to the size its header states, or
    // `check` refused a stretch of it. Each stretch is told to the check as it is unpacked
    // (a part set is one stretch), so a part refused costs neither the memory of the rest of
    // its bytes nor the time of unpacking them.
    QByteArray part(const QString& name, const StretchCheck& check = {}) const;
    // The part's size unpacked, as its header states it for a part not set since; 0 when
    // there is no such part.
    qint64 partSize(const QString& name) const;
    void setPart(const QString& name, QByteArray bytes);
    void removePart(const QString& name);
    const QStringList& names() const { return m_order; }

    // Writes every part into path. The package is built in memory and reaches the disk
    // through the write helper, so a failure leaves the old file.
    bool write(const QString& path, QString* error) const;

private:
    struct Source;
    bool takeEntries(Source& source, const PackageLimits& limits, QString& refused);
    zip_source_t* sourceOf(zip_t* target, const QString& name) const;

    std::unique_ptr<Source> m_source;          // the file read, for the parts not unpacked
    QHash<QString, quint64> m_stored;          // such parts, by their index in the file
    QStringList m_order;
    QHash<QString, QByteArray> m_parts;        // the parts set
};
