#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// Builds a ZIP package in a file with the entries given, names taken as they are, so tests
// and benchmarks can make packages no honest archiver would.
class ZipBuilder {
public:
    ZipBuilder& add(const QString& name, const QByteArray& content);
    // Stored as it is, not deflated.
    ZipBuilder& addStored(const QString& name, const QByteArray& content);
    // `size` zero bytes, deflated at the best level (or stored) as they are made: never
    // held whole.
    ZipBuilder& addZeros(const QString& name, qint64 size, bool stored = false);
    // A symbolic link to target, as a Unix archiver stores one.
    ZipBuilder& addLink(const QString& name, const QByteArray& target);
    // False when libzip refuses to write the package.
    bool write(const QString& path) const;
    QByteArray bytes() const;  // the package as written to a temporary file

    // The package with every entry's unpacked size in its headers (local and central)
    // replaced by size: a package whose headers lie.
    static QByteArray withUnpackedSizes(QByteArray package, quint32 size);

private:
    struct Entry {
        QString name;
        QByteArray content;
        qint64 zeros = 0;
        bool stored = false;
        bool link = false;
    };
    QList<Entry> m_entries;
};
