#pragma once

#include <QString>
#include <optional>

class cDBF;

// A field of a project folder's dBase table as a database driver hands it out: text
// without the blanks that pad it to the field's width, a number as the text it is stored
// as, a binary number in the general number form. A field the table lacks, a value of
// blanks only and an empty one are null: the import leaves its target as it was.
namespace DbfDriverValue {

std::optional<QString> of(const cDBF& table, const QString& name);

}  // namespace DbfDriverValue
