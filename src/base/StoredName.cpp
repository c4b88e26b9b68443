#include "base/StoredName.h"

#include <QDir>

#include "platform/io/AtomicFile.h"

namespace StoredName {

namespace {

const QString kFilesFolder = QStringLiteral("files");

QString idPrefix(qint64 id)
{
    return QString::number(id) + u'-';
}

// Why the name is not a stored name of the record; empty when it is.
QString formFault(const QString& name, qint64 id)
{
    // Strips "files" and one separator: with id 12, "files/12-a.in4" passes, "files/12-" fails
    // because nothing follows the prefix, and "files/7-a.in4" fails.
    const QString fileName = name.mid(kFilesFolder.size() + 1);
    if (!name.startsWith(kFilesFolder) || name.size() <= kFilesFolder.size()
        || (name.at(kFilesFolder.size()) != u'/' && name.at(kFilesFolder.size()) != u'\\'))
        return QStringLiteral("копия не лежит в папке %1").arg(kFilesFolder);
    if (fileName.contains(u'/') || fileName.contains(u'\\') || fileName.contains(QChar(0)))
        return QStringLiteral("имя файла копии содержит разделитель папок");
    // The required "<id>-" prefix also means the file name can never be "." or "..".
    if (!fileName.startsWith(idPrefix(id)) || fileName.size() == idPrefix(id).size())
        return QStringLiteral("имя копии не начинается с номера записи %1").arg(id);
    return {};
}

}  // namespace

QString of(qint64 id, const QString& fileName)
{
    // With id 12, "a.in4" becomes "files/12-a.in4", and "12-a.in4" keeps its name.
    return kFilesFolder + u'/' + (fileName.startsWith(idPrefix(id)) ? fileName : idPrefix(id) + fileName);
}

QString resolve(const QString& folder, const QString& name, qint64 id, QString* refusal)
{
    QString fault = folder.isEmpty() ? QStringLiteral("папка базы не задана") : formFault(name, id);
    const QString root = QDir::cleanPath(folder);
    // The path is built even when a fault was found, but it is returned only when there is none.
    const QString path = root + u'/' + kFilesFolder + u'/' + name.mid(kFilesFolder.size() + 1);
    // The link checks run only after the form check passes.
    if (fault.isEmpty() && AtomicFile::isLink(root + u'/' + kFilesFolder))
        fault = QStringLiteral("папка %1 является символической ссылкой").arg(kFilesFolder);
    if (fault.isEmpty() && AtomicFile::isLink(path)) fault = QStringLiteral("копия является символической ссылкой");
    if (fault.isEmpty()) return path;
    if (refusal) *refusal = QStringLiteral("Имя копии в базе «%1» не принято: %2").arg(name, fault);
    return {};
}

}  // namespace StoredName
