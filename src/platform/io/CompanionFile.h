#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

#include "platform/io/FileNameLimit.h"
#include "platform/io/PlainFile.h"

class ExtendedAttributes;

// A file that belongs to another (the copy of its old content, the note of its write in
// place): made whole under a hidden name beside it before it gets its own name, so that the
// name never holds half of it, with the rights of the file it belongs to, never wider. It
// stays open: what is read from it later is what was written into it, whatever then stands
// at its name.
class CompanionFile {
public:
    CompanionFile() = default;
    ~CompanionFile();
    CompanionFile(const CompanionFile&) = delete;
    CompanionFile& operator=(const CompanionFile&) = delete;

    // A new hidden file beside path, private. The reason of a failure, or empty.
    QString create(const QString& path);
    // It takes the owner, group, mode, access list and attributes of the file it belongs to,
    // as far as the user may give them. The reason of a failure, or empty.
    QString takeRightsOf(const struct stat& like, const ExtendedAttributes& attributes);
    // As the note of that file: readable as the file is, writable by the user alone
    // (FileRights::takeAsNote). The reason of a failure, or empty.
    QString takeRightsAsNoteOf(const struct stat& like, const ExtendedAttributes& attributes);
    // Its content, synced to the disk. The reason of a failure, or empty.
    QString fill(const PlainFile& source);
    QString fill(const QByteArray& bytes);

    // It gets its name, replacing what stands there, or only while nothing does. errno of
    // the call that failed (EEXIST: the name is taken), or 0.
    int giveName(const QString& name, bool replacing);
    // It gets no name: nothing is left of it once it is closed.
    void dropName();

    const PlainFile& file() const { return m_file; }
    // The name it was given; empty before.
    const QString& name() const { return m_name; }
    // The open file, for the caller to keep.
    PlainFile take() { return std::move(m_file); }

    // A hidden name beside path that nothing has yet, with a new file of the mode created
    // there: its descriptor, or -1 with errno set.
    static int createHiddenBeside(const QString& path, mode_t mode, QString& created);
    static int createHiddenBeside(const FileNameLimit::Place& place, mode_t mode, QString& created);
    // A new file of the mode in the folder under no name, which linkTo() can give it once it
    // is whole: its descriptor, or -1 where the file system or the system cannot.
    static int createUnnamed(const QString& folder, mode_t mode);
    // Gives the open file made under no name a name: a hidden one beside the place's file
    // that nothing has yet (created), or the path itself while nothing has it. 0, or the
    // reason's errno (EEXIST: the name is taken).
    static int linkHiddenBeside(int fd, const FileNameLimit::Place& place, QString& created);
    static int linkTo(int fd, const QString& path);

private:
    PlainFile m_file;
    QString m_hidden;
    QString m_name;
};
