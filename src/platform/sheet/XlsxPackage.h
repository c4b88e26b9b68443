#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// How much of a package from outside is read at most.
struct PackageLimits {
    qint64 maxPartBytes = qint64(256) << 20;
    qint64 maxTotalBytes = qint64(1) << 30;
    int maxParts = 10000;
};

// The parts of a workbook package (a ZIP file) by their names inside it, in memory. A
// file from outside is read within fixed limits, so a crafted package cannot exhaust the
// memory; writing keeps the order of the parts read and adds new ones at the end.
class XlsxPackage {
public:
    // Nothing, with the reason, when the file is no readable package within the limits.
    static std::optional<XlsxPackage> read(const QString& path, QString* error, const PackageLimits& limits = {});

    bool contains(const QString& name) const { return m_parts.contains(name); }
    // Empty when there is no such part.
    QByteArray part(const QString& name) const { return m_parts.value(name); }
    void setPart(const QString& name, QByteArray bytes);
    void removePart(const QString& name);
    const QStringList& names() const { return m_order; }

    // Writes every part into path. libzip builds the new file beside the old one and
    // moves it into place only once it is complete, so a failure leaves the old file.
    bool write(const QString& path, QString* error) const;

private:
    QStringList m_order;
    QHash<QString, QByteArray> m_parts;
};
