#include "base/StoredName.h"

#include <QDir>

namespace StoredName {

namespace {

bool isAbsolute(const QString& name)
{
    return name.startsWith(u'/') || (name.size() > 1 && name.at(1) == u':');
}

}  // namespace

QString resolve(const QString& folder, const QString& name)
{
    const QString levels = QString(name).replace(u'\\', u'/');
    if (folder.isEmpty() || levels.isEmpty() || isAbsolute(levels)) return {};
    if (levels.split(u'/').contains(QStringLiteral(".."))) return {};
    const QString root = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(root + u'/' + levels);
    return path.startsWith(root + u'/') ? path : QString();
}

}  // namespace StoredName
