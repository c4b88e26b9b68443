#include "platform/text/NamedItems.h"

#include <algorithm>

namespace NamedItems {

QString listed(const QStringList& items, qsizetype named)
{
    return listedOf(items.first(std::min(items.size(), named)), items.size());
}

QString listedOf(const QStringList& first, qsizetype total)
{
    QString list = first.join(QStringLiteral(", "));
    if (total > first.size()) list += QStringLiteral(" и ещё %1").arg(total - first.size());
    return list;
}

}  // namespace NamedItems
