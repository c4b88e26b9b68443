#include "support/OrdinaryUser.h"

#include <QFile>

#include <pwd.h>
#include <sys/fsuid.h>
#include <unistd.h>

namespace {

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

}  // namespace

OrdinaryUser::OrdinaryUser()
{
    if (::geteuid() != 0) return;
    ::setfsgid(nobodysGroup());
    ::setfsuid(nobody());
    m_switched = true;
}

OrdinaryUser::~OrdinaryUser()
{
    if (!m_switched) return;
    ::setfsuid(0);
    ::setfsgid(0);
}

void OrdinaryUser::shareFolder(const QString& folder)
{
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}
