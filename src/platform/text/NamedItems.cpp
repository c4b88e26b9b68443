#include "platform/text/NamedItems.h"

#include <algorithm>

namespace NamedItems {

QString listed(const QStringList& items, qsizetype named)
{
    QString list = items.first(std::min(items.size(), named)).join(QStringLiteral(", "));
    if (items.size() > named) list += QStringLiteral(" и ещё %1").arg(items.size() - named);
    return list;
}

}  // namespace NamedItems
