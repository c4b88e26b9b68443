#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/stat.h>
#include <sys/types.h>

#include "platform/io/FileNameLimit.h"
#include "platform/io/PlainFile.h"

class CompanionFile;
class ExtendedAttributes;

// A file written in place (someone else's, or one whose attributes a new file cannot carry)
// may be broken until its new bytes are whole on the disk; meanwhile its old content lies
// whole in a visible copy beside it: the backup the format keeps, or a copy of its own
// ("<name>.bak"). A hidden note beside the file names that copy until the write is finished,
// so that the user's save after a killed one knows that the file may be broken: it keeps the
// copy as it is, never copying the file over it, and names it.
//
// What lies beside a file in a shared folder may be anyone's, so a note is believed only as
// far as it can be checked. It is read without following a link and without blocking, and
// only from a plain file; it records the digest of the copy's content, of the content being
// written and the file's identity, and, once its write has failed and put back what it could,
// the digest of what the file then holds. It counts only while the user owns it and nobody
// else can write it (it is made so, readable as the file is, whatever the file's own rights):
// a note others could have written, his own too, is a stranger's, which governs nothing; the
// copy it names is left alone (neither deleted nor replaced by a backup) and the save says so.
// The user's note governs a later save only while the copy it names is a plain file with that
// content, the file is the same file, and the note shows that its write left the file holding
// that content again: it records what the write left, and the file still holds it. A note
// that cannot show it (its write was killed, or what it left could not be recorded) governs
// nothing, but the copy it names keeps its name, since the file may be broken: a backup due
// then takes a free name. A note whose file changed since its write ended is stale. A note
// never makes a save delete or restore anything, nor keeps it from backing up what the file
// holds: a save puts back only the copy it made itself, and the copy a note names is left
// where it is and named in the save's message (unless it is the backup the save makes
// afresh). A save that wrote the file whole removes the note, or empties it where it may not
// remove it.
class UnfinishedWrite {
public:
    // What an earlier write left beside the file at place (the file written, its links
    // resolved); backup: the backup the save keeps, which a note may name as its copy.
    void read(const FileNameLimit::Place& place, const QString& backup);

    // The copy of what the file holds, named by the note of an earlier write that put the
    // file's content back; empty when no note governs.
    QString governingCopy() const { return m_governs ? m_copyPath : QString(); }
    // The copy a note names that keeps its name while the file may be broken, or that a note
    // which does not count names: no backup replaces it, and the note stays through the save;
    // empty when there is none.
    QString keptCopy() const;
    // What stands where the note goes when it is no note (a link, a folder, a pipe, a strange
    // file), with its path, in the user's words; empty otherwise. It is left alone.
    const QString& placeTaken() const { return m_placeTaken; }
    // Whether a note stands there that does not count: another's, or one others could write.
    bool distrusted() const { return m_note.isOpen() && !noteCounts(); }
    // The copy the note found names, which the save leaves where it is, in the user's words
    // (with why the note is not believed, when it does not count); empty when it names no copy
    // of this file, when its copy is named (the copy a failure names already), or when it is
    // the backup the save makes afresh.
    QString copyLeft(const QString& named = {}) const;

    // Notes that the file (open as target) is being written in place with the content of
    // fresh while copy holds its old content; the note is readable as like is, writable by the
    // user alone. An existing note is replaced; where another's may not be (a sticky folder),
    // it stays and the write goes on without a note of its own, and anything else at the name
    // refuses. The reason of a failure, or empty.
    QString begin(const PlainFile& target, const CompanionFile& copy, const PlainFile& fresh, const struct stat& like,
                  const ExtendedAttributes& attributes);
    // After a failed write in place, what the file (open as target) holds now is recorded in
    // the note that counts for it: the note governs later saves only while the file still
    // holds that. Written over the note's own bytes, which it does not outgrow, so that a
    // full disk does not keep it from being recorded; a file system that allocates anew on
    // every write may still refuse it. Why it was not recorded, in the user's words, or empty.
    QString noteWhatIsLeft(const PlainFile& target);
    // Whether the note there is one that counts: only then can a later save tell the copy it
    // names from one planted by someone else.
    bool noteCounts() const;
    // Whether begin() wrote this write's own note, which names its copy.
    bool begun() const { return m_noteWritable; }
    // The file is whole: the note goes (is emptied where it may not). The copy it named stays.
    void end();

    // The hidden note beside path.
    static QString noteOf(const QString& path);
    static QString noteOf(const FileNameLimit::Place& place);
    // The visible name of a copy of path's content: "<name>.bak" for the first (number 0),
    // "<name>.<n>.bak" for the others.
    static QString copyName(const QString& path, int number);

private:
    // What a note says.
    struct Fields {
        QString copy;
        QByteArray copyDigest;
        QByteArray writtenDigest;
        QByteArray file;
        // What the file held once the note's write had failed; empty while that is unknown.
        QByteArray leftDigest;

        QByteArray text() const;
        // What a note holds; none when the text is no note.
        static std::optional<Fields> of(const QByteArray& text);
    };
    void readCopy(const Fields& fields);
    QString write(const Fields& fields, const struct stat& like, const ExtendedAttributes& attributes);
    // The note's bytes replaced by content through its descriptor, and only while no other
    // name leads to it; errno of the step that failed, or 0.
    int writeInPlace(const QByteArray& content);
    bool isBackup(const QString& path) const;

    QString m_path;
    QString m_backup;
    QString m_notePath;
    // The user, as the file system sees him.
    uid_t m_self = 0;
    // The note read, or the one this write made: open for writing then.
    PlainFile m_note;
    bool m_noteWritable = false;
    QString m_placeTaken;
    // What the note that counts says, the earlier one or the one this write made; it names no
    // copy when there is none.
    Fields m_fields;
    // The copy the earlier note names, when it holds the content the note says and the note
    // counts.
    QString m_copyPath;
    bool m_governs = false;
    // The user's note cannot show that its write ended with the file whole, and the file may
    // be as that write left it: the copy it names keeps its name.
    bool m_keepsItsCopy = false;
    // The copy a note that does not count names for this file, with the content it says.
    QString m_leftAlone;
};
