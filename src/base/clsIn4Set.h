#pragma once

#include "base/BaseRecordSet.h"
#include "base/clsIn4Rec.h"

// The records of IN4 files of the base; one shared set (AppState::in4Set()) is what the
// base manager window lists and the plan draws, and a store makes a set of its own.
class clsIn4Set : public BaseRecordSet {
public:
    clsIn4Set();

    // Reads the file and keeps its record under its ListName; null when it cannot be read.
    std::shared_ptr<clsIn4Rec> RecordFromFile(const QString& path);
    // The record under a key, or null (also for an empty entry).
    std::shared_ptr<clsIn4Rec> record(const QString& listName) const;
};
