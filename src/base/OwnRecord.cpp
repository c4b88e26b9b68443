/*
 * Picks the reader by the case-sensitive ending of the path, and each call reads through a new
 * set.
 */
#include "base/OwnRecord.h"

#include "base/clsIn4Set.h"
#include "base/clsXmlSet.h"

namespace OwnRecord {

std::shared_ptr<BaseRecord> read(const QString& path)
{
    if (path.endsWith(QStringLiteral("in4"))) return clsIn4Set().RecordFromFile(path);
    if (path.endsWith(QStringLiteral("xml"))) return clsXmlSet().RecordFromFile(path);
    return nullptr;
}

}  // namespace OwnRecord
