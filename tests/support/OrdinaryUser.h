#pragma once

#include <QString>

#include <vector>

#include <sys/types.h>

// While it lives, the calling thread meets the file system as an ordinary user does, so a
// file's rights bind: run as root (as CI runs), the thread's file-system user and group
// become "nobody" and root's power over rights is dropped with them; run as anyone else,
// nothing changes. Other threads keep their own rights.
class OrdinaryUser {
public:
    OrdinaryUser();
    // As that user, his own group first and the others he is a member of, for a test of
    // files shared among users (run as root; as anyone else nothing changes: check
    // canBeAnyone() first).
    OrdinaryUser(uid_t user, gid_t group, const std::vector<gid_t>& memberOf = {});
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // Lets that user make and replace files in the folder (make it before the object).
    static void shareFolder(const QString& folder);
    // Whether a test may act as any user and group it names.
    static bool canBeAnyone();

private:
    bool m_switched = false;
    std::vector<gid_t> m_groups;
};

// Skips the running test where it cannot act as the users and groups it names.
#define SKIP_UNLESS_ACTING_AS_OTHERS() \
    if (!OrdinaryUser::canBeAnyone()) GTEST_SKIP() << "acting as other users and groups needs root"
