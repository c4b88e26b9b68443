#pragma once

#include <QString>

#include <optional>

#include <sys/stat.h>

class ExtendedAttributes;

// The owner, group and mode a written file takes, so that a save never makes a file more
// readable than what it replaces. A file that replaces another keeps the other's owner,
// group and mode (and its access list, ExtendedAttributes); a file that belongs to another
// (a backup, the IN4 text beside an XML file, a world file beside its image) takes that
// file's, never wider; a new file is created for every reader (0666) and the user's umask
// takes away what he keeps private, as with every other program's new files.
namespace FileRights {

// The rights of the file at path; none when nothing is there.
std::optional<struct stat> of(const QString& path);

// The mode a file is created with before it takes the rights of like: private until
// then, or, with nothing to take them from, what the umask leaves of 0666.
mode_t creationMode(const std::optional<struct stat>& like);

// Gives the open file the owner and group of like. An ordinary user may give a file he
// owns any group he belongs to, but never give it away: false (errno set) when like is
// someone else's or of a group he is not in, and the file keeps its own.
bool takeOwnerAndGroup(int fd, const struct stat& like);

// For a file that belongs to like: its owner and group as far as the user may give them,
// its access list and attributes, and its mode; where the group cannot be given, the
// group's rights are left out, so that no group reads what like's group alone could, and
// where the access list cannot be given, so are the rights only its named users and groups
// had. False (errno set) when the rights could not be set.
bool takeAsCompanion(int fd, const struct stat& like, const ExtendedAttributes& attributes);

// Gives the open file the mode (after its owner and group: a change of owner clears the
// set-id bits). False (errno set) when it could not be set.
bool takeMode(int fd, mode_t mode);

// For the note of a write in place of the file like: it stays the user's, and whoever may read
// like (its owner, its owning group where the note can be in it, everyone where everyone may)
// may read the note, but only the user may write it, whatever like's mode or access list
// grants: a note counts only while nobody else could have written it (isOwnersAlone). False
// (errno set) when the rights could not be set.
bool takeAsNote(int fd, const struct stat& like, const ExtendedAttributes& attributes);

// Whether the file of that status is the user's and nobody else may write it. With an access
// list the mode's group bits are its mask, which bounds every named user and group, so the
// mode tells it whatever the list names.
bool isOwnersAlone(const struct stat& file, uid_t user);

// The user as the file system sees him: the owner the files he makes get, the one whose
// rights bind him.
uid_t user();

}  // namespace FileRights
