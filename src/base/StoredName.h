#pragma once

#include <QString>

// Names of stored files as the base file gives them, relative to the base folder. The base
// file comes from outside, so a name is never trusted to stay in the folder.
namespace StoredName {

// The full path of the stored name inside the folder; empty when the name is empty,
// absolute (a root, a drive), climbs with "..", or otherwise leaves the folder. Both "/"
// and "\" separate the name's levels.
QString resolve(const QString& folder, const QString& name);

}  // namespace StoredName
