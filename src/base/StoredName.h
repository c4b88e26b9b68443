#pragma once

#include <QString>

// Names of stored files as the base file gives them, relative to the base folder. The base
// file comes from outside, so a name is trusted only in the one form the base makes:
// "files/<id>-<file name>", the id that of its own record.
namespace StoredName {

// The stored name of a record's copy of a file: the file name takes the id as its prefix
// unless it already carries it.
QString of(qint64 id, const QString& fileName);

// The full path of the record id's copy inside the folder, when the name has the form
// above ("/" or "\" after "files") with a file name that holds no separator and is no "."
// or ".."; and when neither the folder "files" nor the copy is a symbolic link, so that
// reading or deleting the copy stays in the base. Otherwise empty, with the reason in
// refusal (which names the stored name).
QString resolve(const QString& folder, const QString& name, qint64 id, QString* refusal = nullptr);

}  // namespace StoredName
