#pragma once

#include <QString>

#include <sys/types.h>

// Who a file belongs to and who may read it, as a test of shared and private files sees it.
struct FileOwnership {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;  // the rights bits only
    ino_t inode = 0;  // tells a file written in place from one replaced

    // The file's; all zero when there is none.
    static FileOwnership of(const QString& path);
    // Gives the file (or folder) an owner, a group and rights; false when it could not.
    static bool give(const QString& path, uid_t owner, gid_t group, mode_t mode);
};

// A colleague, a member of his group and the member's own group, for tests of a group
// folder: numbers no account on the machine is likely to have.
namespace TestAccounts {
constexpr uid_t colleague = 41000;
constexpr gid_t sharedGroup = 42000;
constexpr uid_t member = 43000;
constexpr gid_t membersOwnGroup = 43000;
// Another user of the member's own group: he may use what that group may, no more.
constexpr uid_t groupMate = 44000;
}  // namespace TestAccounts
