#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

#include <sys/types.h>

// What a file carries beside its owner, group and mode that a file replacing it, or
// belonging to it, must carry too, as careful editors do: its access control list (the
// users and groups besides its owner and group who may use it) and the user's own
// attributes ("user."). The system's own (security labels, "trusted.") are not copied.
//
// With an access list the mode's group bits are the list's mask, the most that any named
// user or group may do; the owning group itself may do only what its own entry grants.
class ExtendedAttributes {
public:
    // The file's; none when it has none or its file system keeps none.
    static ExtendedAttributes of(const QString& path);

    bool hasAccessList() const { return !m_accessList.isEmpty(); }

    // Gives the open file all of them; one it got from its folder's default access list is
    // dropped when the original has none. False (errno set) at the first that could not be
    // given: the file cannot stand in for the original.
    bool giveTo(int fd) const;
    // Gives the open file the access list, the owning group's own entry emptied unless the
    // file is in the original's group; or, when the original has none, drops one the file
    // got from its folder. False (errno set) when that could not be done.
    bool giveAccessList(int fd, bool sameGroup) const;
    // Gives the open file the user's attributes where it can take them.
    void giveUsersOwn(int fd) const;
    // Drops the open file's access list, if it has one. False (errno set) when it stays.
    static bool dropAccessList(int fd);

    // The group bits of mode for a file without the access list: what the owning group
    // itself may do, never what only the named users and groups could.
    mode_t owningGroupRights(mode_t mode) const;

private:
    QByteArray accessListFor(bool sameGroup) const;

    QByteArray m_accessList;
    std::vector<std::pair<QByteArray, QByteArray>> m_usersOwn;
};
