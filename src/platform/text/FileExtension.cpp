#include "platform/text/FileExtension.h"

namespace DopFunction {

qsizetype ExtensionDot(const QString& name)
{
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        const QChar c = name[i];
        if (c == u'.') return i;
        if (c == u'/' || c == u'\\' || c == u':') return -1;
    }
    return -1;
}

QString WithEnding(const QString& name, const QString& ending)
{
    if (name.right(ending.size()).compare(ending, Qt::CaseInsensitive) == 0) return name;
    return name.left(qMax<qsizetype>(0, name.size() - ending.size())) + ending;
}

}  // namespace DopFunction
