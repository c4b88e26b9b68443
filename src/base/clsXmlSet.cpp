#include "base/clsXmlSet.h"

// Light green: the XML records stand apart from the IN4 ones.
clsXmlSet::clsXmlSet() : BaseRecordSet(QColor(144, 238, 144)) {}

std::shared_ptr<clsXmlRec> clsXmlSet::RecordFromFile(const QString& path)
{
    return readRecord<clsXmlRec>(path);
}

std::shared_ptr<clsXmlRec> clsXmlSet::record(const QString& listName) const
{
    return recordAs<clsXmlRec>(listName);
}
