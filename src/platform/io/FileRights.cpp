/*
 * Sets owner, group and mode through open descriptors, so each change applies to the file that was
 * opened, whatever its name leads to later. takeAsCompanion and takeAsNote set the group (and
 * owner) first and the mode last, because a change of owner clears the set-id bits. takeGroup,
 * takeOwnerAndGroup and takeMode first read the descriptor's status and skip the call when nothing
 * would change, so a file already right needs no privilege.
 */
#include "platform/io/FileRights.h"

#include <QFile>

#include "platform/io/ExtendedAttributes.h"

#include <sys/fsuid.h>
#include <unistd.h>

namespace FileRights {

namespace {

// Permission bits plus set-user-id, set-group-id and sticky; the file type bits of st_mode fall
// outside it.
constexpr mode_t kRightsBits = 07777;
constexpr mode_t kPrivate = 0600;
constexpr mode_t kForEveryReader = 0666;
constexpr mode_t kWrittenByOthers = S_IWGRP | S_IWOTH;

std::optional<struct stat> openFile(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::nullopt;
    return info;
}

// A change of group alone, for a file the user owns.
bool takeGroup(int fd, gid_t group)
{
    const std::optional<struct stat> own = openFile(fd);
    if (own && own->st_gid == group) return true;
    // uid_t(-1) leaves the owner as it is, so only the group changes.
    return ::fchown(fd, uid_t(-1), group) == 0;
}

}  // namespace

std::optional<struct stat> of(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return info;
}

mode_t creationMode(const std::optional<struct stat>& like)
{
    return like ? kPrivate : kForEveryReader;
}

bool takeOwnerAndGroup(int fd, const struct stat& like)
{
    const std::optional<struct stat> own = openFile(fd);
    if (own && own->st_uid == like.st_uid && own->st_gid == like.st_gid) return true;
    return ::fchown(fd, like.st_uid, like.st_gid) == 0;
}

bool takeAsCompanion(int fd, const struct stat& like, const ExtendedAttributes& attributes)
{
    mode_t mode = like.st_mode & kRightsBits;
    const bool sameGroup = takeOwnerAndGroup(fd, like) || takeGroup(fd, like.st_gid);
    attributes.giveUsersOwn(fd);
    // The access list set, the mode's group bits are its mask, as like's are.
    if (attributes.hasAccessList() && attributes.giveAccessList(fd, sameGroup)) return takeMode(fd, mode);
    if (!ExtendedAttributes::dropAccessList(fd)) return false;
    // Without the access list, group bits come from owningGroupRights only when the group could be
    // given: like 0640 whose group could not be given ends as 0600.
    mode = (mode & ~mode_t(S_IRWXG)) | (sameGroup ? attributes.owningGroupRights(mode) : 0);
    return takeMode(fd, mode);
}

bool takeAsNote(int fd, const struct stat& like, const ExtendedAttributes& attributes)
{
    const bool sameGroup = takeGroup(fd, like.st_gid);
    if (!ExtendedAttributes::dropAccessList(fd)) return false;
    const mode_t groupReads = sameGroup ? attributes.owningGroupRights(like.st_mode) & S_IRGRP : 0;
    // Like 0644 gives 0600, plus 0040 when the group was given and owningGroupRights keeps its
    // read bit, plus 0004.
    return takeMode(fd, kPrivate | groupReads | (like.st_mode & S_IROTH));
}

bool isOwnersAlone(const struct stat& file, uid_t user)
{
    return file.st_uid == user && (file.st_mode & kWrittenByOthers) == 0;
}

uid_t user()
{
    // An id no user has changes nothing and gives the one in force.
    return uid_t(::setfsuid(uid_t(-1)));
}

bool takeMode(int fd, mode_t mode)
{
    // Masking lets a whole st_mode be passed, and makes the comparison below look only at the kept
    // bits.
    mode &= kRightsBits;
    const std::optional<struct stat> own = openFile(fd);
    if (own && (own->st_mode & kRightsBits) == mode) return true;
    return ::fchmod(fd, mode) == 0;
}

}  // namespace FileRights
