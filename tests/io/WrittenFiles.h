#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "platform/io/AtomicFile.h"
#include "support/FileOwnership.h"

// What the tests of the write helper do to the files they write and see of them.

inline QByteArray bytesAt(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void give(const QString& path, uid_t owner, gid_t group, mode_t mode)
{
    ASSERT_TRUE(FileOwnership::give(path, owner, group, mode)) << path.toStdString();
}

// Writes the bytes as target's content, its backup made when one is named; why it failed
// goes to error.
inline bool written(const QString& target, const QByteArray& bytes, const QString& backup, QString& error)
{
    AtomicFile file(target);
    if (!backup.isEmpty()) file.setBackup(target, backup);
    const bool done = file.open() && file.write(bytes) && file.commit();
    error = file.errorString();
    return done;
}

// Every file in the folder, hidden ones too.
inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
