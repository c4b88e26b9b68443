#pragma once

#include <QString>
#include <memory>

class BaseRecord;

// The record a store makes of a file: read by a record set of its own (never the shared
// one the base manager lists), of the kind the file's name ends in, compared exactly:
// "in4" or "xml". Null for any other ending and for a file that cannot be read.
namespace OwnRecord {

std::shared_ptr<BaseRecord> read(const QString& path);

}  // namespace OwnRecord
