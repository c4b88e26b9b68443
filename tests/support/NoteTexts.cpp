/*
 * Builds the text of a note about an unfinished write, and finds the ".bak" copy names that
 * failure messages give.
 */
#include "support/NoteTexts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>

namespace NoteTexts {

QByteArray naming(const QString& file, const QString& copy)
{
    QFile copied(copy);
    const QByteArray content = copied.open(QIODevice::ReadOnly) ? copied.readAll() : QByteArray();
    // One SHA-256 of the copy's bytes stands for both the copy and the written content. A copy
    // that cannot be read hashes as empty content.
    const QByteArray digest = QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
    // The file is identified by its device and inode numbers. info starts zeroed, so a failed stat
    // gives "0:0".
    struct stat info {};
    ::stat(QFile::encodeName(file).constData(), &info);
    return "unfinished-write\ncopy=" + copy.toUtf8() + "\ncopy-sha256=" + digest + "\nwritten-sha256=" + digest +
           "\nfile=" + QByteArray::number(qulonglong(info.st_dev)) + ':' + QByteArray::number(qulonglong(info.st_ino)) +
           '\n';
}

QStringList copiesNamedIn(const QString& message)
{
    // A copy's name ends in ".bak", followed by the end of its clause or sentence.
    static const QRegularExpression named(QStringLiteral("сохранено в (.+?\\.bak)(?=$|[;,.\\s])"));
    QStringList copies;
    for (auto match = named.globalMatch(message); match.hasNext();) copies << match.next().captured(1);
    return copies;
}

}  // namespace NoteTexts
