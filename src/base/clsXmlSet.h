#pragma once

#include "base/BaseRecordSet.h"
#include "base/clsXmlRec.h"

// The records of XML files of the base; one shared set (AppState::xmlSet()) is what the
// base manager window lists and the plan draws, and a store makes a set of its own.
class clsXmlSet : public BaseRecordSet {
public:
    clsXmlSet();

    // Reads the file and keeps its record under its ListName; null when it cannot be read.
    std::shared_ptr<clsXmlRec> RecordFromFile(const QString& path);
    // The record under a key, or null (also for an empty entry).
    std::shared_ptr<clsXmlRec> record(const QString& listName) const;
};
