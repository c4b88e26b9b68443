#pragma once

#include <QStringList>

class BaseRecord;

// What the base manager's list shows of a record: the file name (the record's key in its
// set), the owner, the parcel address, and the firm with the executor.
namespace BaseListRow {

// The texts of the list's columns 2 to 5. An IN4 record gives the "NM" field's first part
// and the "AD" and "TD" fields whole; an XML record the texts its reader took.
QStringList texts(const BaseRecord& record);

}  // namespace BaseListRow
