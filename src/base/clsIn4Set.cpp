#include "base/clsIn4Set.h"

// Orange on the plan's black ground, apart from the projects' own colours.
clsIn4Set::clsIn4Set() : BaseRecordSet(QColor(255, 165, 0)) {}

std::shared_ptr<clsIn4Rec> clsIn4Set::RecordFromFile(const QString& path)
{
    return readRecord<clsIn4Rec>(path);
}

std::shared_ptr<clsIn4Rec> clsIn4Set::record(const QString& listName) const
{
    return recordAs<clsIn4Rec>(listName);
}
