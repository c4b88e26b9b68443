#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include <sys/types.h>

// A file's access list and the user's attributes as a test gives and sees them: the list
// through Debian's setfacl and getfacl (package acl), as a user shares a file, the
// attributes through the system's calls; and whether a user may open a file, tried as him.
namespace AccessControl {

// Runs setfacl with the arguments (say {"-m", "u:41000:rw,g::---", path}); false when it
// failed or is not installed.
bool setfacl(const QStringList& arguments);
// The file's access list as getfacl prints it with numbers for names and no header, one
// entry a line; empty when it could not be read.
QString accessListOf(const QString& path);
// Whether the folder's file system keeps access lists and user attributes.
bool supported(const QString& folder);

bool setAttribute(const QString& path, const QByteArray& name, const QByteArray& value);
// The attribute's value; "<none>" when the file has none of that name.
QByteArray attributeOf(const QString& path, const QByteArray& name);

// Whether the user, with his group and the groups he is a member of, may open the file
// for reading (and writing, when asked). Run as root (canBeAnyone), as any other only
// for himself.
bool mayOpen(const QString& path, bool forWriting, uid_t user, gid_t group, const std::vector<gid_t>& memberOf = {});

}  // namespace AccessControl

// Skips the running test where the folder's file system keeps no access lists or setfacl
// is not there.
#define SKIP_UNLESS_ACCESS_LISTS(folder) \
    if (!AccessControl::supported(folder)) GTEST_SKIP() << "no access lists or user attributes here, or no setfacl"
