/*
 * Makes the calling thread's file accesses run as another user while a root test runs. The
 * constructor saves the thread's supplementary groups, then sets that thread's groups, filesystem
 * gid and filesystem uid. The destructor sets uid and gid back to 0 and restores the saved groups.
 * When the process is not running as root, nothing changes and m_switched stays false. shareFolder
 * opens a folder to everyone so the switched user can work in it.
 */
#include "support/OrdinaryUser.h"

#include <QFile>

#include <algorithm>

#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Used for both user and group when there is no passwd entry for "nobody".
constexpr uid_t kNobodyFallback = 65534;

uid_t nobody()
{
    const passwd* entry = ::getpwnam("nobody");
    return entry ? entry->pw_uid : kNobodyFallback;
}

gid_t nobodysGroup()
{
    const passwd* entry = ::getpwnam("nobody");
    return entry ? entry->pw_gid : kNobodyFallback;
}

// The C library's setgroups changes every thread; the call itself, only the calling one.
void setThreadGroups(const std::vector<gid_t>& groups)
{
    ::syscall(SYS_setgroups, groups.size(), groups.data());
}

std::vector<gid_t> threadGroups()
{
    // The first call returns the number of groups and the second fills them in. The list is then
    // cut to the count the second call gave, and a failure (-1) gives an empty list.
    std::vector<gid_t> groups(size_t(std::max(0, ::getgroups(0, nullptr))));
    groups.resize(size_t(std::max(0, ::getgroups(int(groups.size()), groups.data()))));
    return groups;
}

}  // namespace

OrdinaryUser::OrdinaryUser() : OrdinaryUser(nobody(), nobodysGroup()) {}

OrdinaryUser::OrdinaryUser(uid_t user, gid_t group, const std::vector<gid_t>& memberOf)
{
    if (!canBeAnyone()) return;
    m_groups = threadGroups();
    setThreadGroups(memberOf);
    ::setfsgid(group);
    ::setfsuid(user);
    m_switched = true;
}

OrdinaryUser::~OrdinaryUser()
{
    // The ids go back to 0, not to saved values; this holds because a switch only happens when the
    // effective uid is 0.
    if (!m_switched) return;
    ::setfsuid(0);
    ::setfsgid(0);
    setThreadGroups(m_groups);
}

bool OrdinaryUser::canBeAnyone()
{
    return ::geteuid() == 0;
}

void OrdinaryUser::shareFolder(const QString& folder)
{
    // Read, write and search are granted for owner, group and others, the same as mode 0777.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}
