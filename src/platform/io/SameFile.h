#pragma once

#include <QString>

// Whether two paths lead to one file: through links, other spellings and mounts alike. A
// path that leads to nothing leads to no file another leads to.
namespace SameFile {

bool leadToOneFile(const QString& one, const QString& other);

}  // namespace SameFile
