#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

// ZIP packages made in a test or a benchmark with entries far larger than it wants to hold:
// each entry is its head, a unit repeated, and its tail, made while libzip packs it, so a file
// of a few hundred kilobytes can state gigabytes unpacked without anything ever holding them.
namespace StreamedZip {

struct Entry {
    QString name;
    QByteArray head;
    QByteArray unit;
    qint64 repeat = 0;
    QByteArray tail;
};

// False when the file cannot be written.
bool write(const QString& path, const std::vector<Entry>& entries);

// Unpacks every entry of the package at path: the least a reader of the package must do, as
// the floor its cost is measured against. Each entry's bytes go to eachEntry when one is
// given, and are dropped piece by piece otherwise. The bytes unpacked; -1 when the package
// could not be read.
qint64 unpackAll(const QString& path, const std::function<void(const QByteArray&)>& eachEntry = {});

}  // namespace StreamedZip
