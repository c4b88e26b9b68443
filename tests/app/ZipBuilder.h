#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

// Builds a ZIP package in a file with the entries given, names taken as they are, so tests
// can make packages no honest archiver would.
class ZipBuilder {
public:
    ZipBuilder& add(const QString& name, const QByteArray& content)
    {
        m_entries.append({name, content});
        return *this;
    }
    // False when libzip refuses to write the package.
    bool write(const QString& path) const;
    QByteArray bytes() const;  // the package as written to a temporary file

private:
    QList<std::pair<QString, QByteArray>> m_entries;
};
