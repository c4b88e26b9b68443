#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

#include <sys/stat.h>

#include "platform/io/ExtendedAttributes.h"
#include "platform/io/FileNameLimit.h"
#include "platform/io/UnfinishedWrite.h"
#include "platform/io/WriteFaults.h"

class CompanionFile;
class PlainFile;

// The one way the program writes a file. The bytes go to a temporary file beside the
// target; only when every write, the flush, the sync to the disk and the close have
// succeeded is the temporary file renamed over the target. Where nothing stands at the
// target, the temporary file is made under no name and linked to the target's name once it
// is whole (a writer that asks for its name gets a hidden one). Until then the target (and a
// backup beside it) stays as it was, no temporary file is left after a failure, and every
// failure comes back with its reason: the system's words for the first call that failed
// ("No space left on device"), not for a later one. QSaveFile is not enough: with Qt 6.4
// its commit() reports success when the buffered data could not be flushed (a full disk),
// and leaves an empty target behind.
//
// A target the user may not write (its rights, a read-only disk) is refused with the
// reason, as a text editor does, and never replaced. A target that exists as a symbolic
// link, dangling or not, is refused rather than written through, so a planted link cannot
// redirect a write into another folder; only a link the user chose (ChosenLinks) is
// followed: the file it leads to is replaced, and the link stays. The temporary name fits
// the file system's limit on a name for every target name that fits it.
//
// What is written is never more readable than what it replaces (FileRights): a new file
// gets what the user's umask gives, a replaced one keeps its mode, owner and group, its
// access list and the user's attributes (ExtendedAttributes), a companion (setRightsFrom)
// takes those of the file it belongs to. A file that is someone else's (a colleague's in a
// group folder) cannot be given away to him again, nor can a new file always carry what
// the old one has, so such a file is written in place instead, and stays as it was but for
// its bytes: the new content is complete on the disk and the old one copied to a visible
// copy beside it (the backup, or "<name>.bak") before its first byte is overwritten. The
// write keeps that copy open from its making to its end: a failure puts back what the copy
// holds, read through that descriptor, so it puts back just what it took away, whatever
// then stands at the copy's name. A failure names the copy; the copy is removed (a backup
// kept) only once the new content is whole on the disk. Until then a hidden note
// (UnfinishedWrite) tells the user's later save that the file may be broken: that save keeps
// the copy as it is, names it in any failure, and keeps what it takes away for itself alone.
// Only the user may write his note, and a note others could have written governs nothing:
// the copy it names is left alone and the warnings say so. A save deletes only the copy it
// made itself; the copy an earlier note names stays, and the save names it. A note whose file
// changed since its write governs nothing, nor does one that cannot show what its write left.
// Whatever a note says, a backup due holds what the file held before the save: where the copy
// a note names keeps the backup's name, the backup takes a free one, and the save names both.
// What stands at the note's name
// and is no note is left alone: a save in place is refused, any other save names it in its
// warnings.
//
// Usage: open(), write() as often as needed (a large file streams through), commit().
// Destroying an uncommitted writer discards the temporary file.
class AtomicFile {
public:
    // The stages a test can make fail, to see that callers keep the old file and report.
    using Stage = WriteFaults::Stage;
    using FaultHook = WriteFaults::Hook;

    explicit AtomicFile(QString target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Before the new content replaces the target, the file source (the target itself, or
    // the name it had before) is copied to backup the same way, so only a complete copy
    // replaces an older backup. The copy is made only once the new content is safely on the
    // disk: a write that fails leaves the backup as it was. A missing source makes no copy;
    // a copy that fails does not stop the write, and its reason is in backupError(). While
    // the backup holds the last whole content of an unfinished write in place, it is kept.
    void setBackup(QString source, QString backup)
    {
        m_backupSource = std::move(source);
        m_backup = std::move(backup);
    }

    // The file this one belongs to (a backup's original, the XML file beside its IN4 text,
    // the image beside its world file): its owner, group and mode are taken, never wider
    // than its own. While it is not there yet, the new file gets what the umask gives.
    void setRightsFrom(QString principal) { m_rightsFrom = std::move(principal); }

    // A last step on the complete temporary file (its full name given) before it replaces
    // the target: a post-processor. A reason it returns fails the commit, and the target
    // stays as it was.
    using LastStep = std::function<QString(const QString& temporaryPath)>;
    void setLastStep(LastStep step) { m_lastStep = std::move(step); }

    // Whether the file, and the backup it makes, are synced to the disk before it replaces
    // the target (they are unless told otherwise). A writer of a folder of many small files
    // at once would crawl with a sync per file and may skip it: each file is still complete
    // or absent, but a power cut soon after the write may lose it, unless the writer syncs
    // them all at the end with a FolderSync before it tells any as written.
    void setSyncToDisk(bool sync) { m_sync = sync; }

    // One sync for every file a writer puts into a folder without their own syncs: made
    // before the first of them is written, since the system tells a failed write-back only
    // to those who had the file system open before it happened; sync() once the last is
    // written, before any is told as written.
    class FolderSync {
    public:
        explicit FolderSync(const QString& folder);
        ~FolderSync();
        FolderSync(const FolderSync&) = delete;
        FolderSync& operator=(const FolderSync&) = delete;

        // False when the folder could not be opened (the user may add files to it but not
        // read it): its files must then be synced each on its own.
        bool opened() const { return m_fd >= 0; }
        // Syncs the whole file system the folder lies on (the files, their names in the
        // folder, and whatever else waits to be written there). The reason of a failure, or
        // empty once all of it is on the disk. A test makes it fail through the fault hook
        // (Stage::Sync, with the folder as the target).
        QString sync();

    private:
        QString m_folder;
        int m_fd = -1;
    };

    bool open();
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    bool commit();
    // The open temporary file, for writers that stream into a device (image encoders);
    // null unless open. What they write is committed or discarded like the rest, and why
    // a write failed is its error.
    QFileDevice* device();
    // The open temporary file's name, for a writer that opens a file by its name itself
    // (dxflib); a file made under no name gets one now. Empty unless open, or when no name
    // could be given (the error says why). The file is committed or discarded like the rest.
    const QString& temporaryPath();
    // Drops what was written; the target is untouched.
    void discard();

    qint64 bytesWritten() const { return m_written; }
    const QString& target() const { return m_target; }
    // The file that replaces: the target, or the file the user's link at it leads to.
    const QString& writtenPath() const { return m_path; }
    // Why the last step failed, in words for the user; empty when nothing failed.
    const QString& errorString() const { return m_error; }
    // Why the backup was not made, naming it; empty when it was or none was asked for.
    const QString& backupError() const { return m_backupError; }
    // The backup this write made, holding what the file held before (under a free name where a
    // note's copy keeps the backup's); empty when it made none.
    const QString& backupMade() const { return m_backupMade; }
    // What the user should know of a write that succeeded, in whole sentences naming the
    // file: the backup not made, something strange where the note of a write in place goes.
    QStringList warnings() const;

    // Writes bytes as the whole new content of path. The reason of a failure, or empty.
    static QString writeWhole(const QString& path, const QByteArray& bytes, bool syncToDisk = true);
    // Copies source to target the same way (a backup replaces an older one only when it
    // is complete). The reason of a failure, or empty.
    static QString copyWhole(const QString& source, const QString& target);
    // Why target cannot be written (a link not chosen, a folder, a file or a folder the
    // user may not write, a read-only disk), or empty: what open() would refuse, for a
    // writer of several files to check every one before it writes the first. Like every
    // failure while a write in place of the target is unfinished, it names the copy.
    static QString refusalOf(const QString& target);
    // True when path exists as a symbolic link, whether or not it points anywhere.
    static bool isLink(const QString& path);
    // Whether the user may write the existing file at path, by the rights the file system
    // gives him (not the process), as open() checks them.
    static bool userMayWrite(const QString& path);
    // True when anything has the name: a file, a folder, or a link, whether or not it leads
    // anywhere. A free name for a new file is one no such thing has.
    static bool nameTaken(const QString& path);

    // Test seam: a hook that returns true makes that stage fail as a full disk would.
    static void setFaultHook(FaultHook hook) { WriteFaults::setHook(std::move(hook)); }

private:
    bool fail(const QString& reason);
    bool failWith(int code);
    bool injected(Stage stage);
    bool createTemporary(bool nothingStands);
    bool takeRights();
    // Gives a temporary file made under no name a hidden one beside the target; false (the
    // error set) when it cannot.
    bool nameTemporary();
    bool closeTemporary();
    bool moveIntoPlace(const std::optional<struct stat>& standing);
    // The temporary file takes the target's name: by a link where it has none and nothing
    // stands there, else by a rename over what stands.
    bool placeTemporary(const std::optional<struct stat>& standing);
    bool writeInPlace();
    // The old content copied aside: to the backup asked for or a copy of its own, or, while
    // an earlier note governs, to a copy under no name; false (the error set) when it could
    // not be.
    bool copyOldContent(const PlainFile& target, CompanionFile& copy);
    // The copy, filled from source, gets a visible name: the backup's when intoBackup and it
    // may be replaced, else a free copy name (kept as the backup when intoBackup and a note's
    // copy keeps the backup's name). The reason of a failure, or empty.
    QString keepCopy(CompanionFile& copy, const PlainFile& source, bool intoBackup);
    QString nameCopy(CompanionFile& copy, bool intoBackup);
    // The write in place noted beside the file, unless an earlier note governs or keeps its
    // copy; false (the error set, the copy gone) when it could not be.
    bool noteWriteInPlace(const PlainFile& target, CompanionFile& copy, const PlainFile& fresh);
    // After a failed write in place: what the copy holds is put back, and the failure named.
    bool putBack(const PlainFile& target, const CompanionFile& copy, const PlainFile& fresh, int reason);
    // The copy's name no longer leads to it: the old content it holds gets a name again.
    void nameTheOldContentAgain(const PlainFile& target, const CompanionFile& copy, const PlainFile& fresh);
    void removeOwnCopy(const CompanionFile& copy) const;
    bool isBackup(const QString& path) const;
    // Whether path is the backup's name or the free name this write's backup took.
    bool isBackupMade(const QString& path) const;
    bool backsUpTarget() const;
    // Whether the file written is to be backed up.
    bool backupDue() const;
    // Whether the copy a note names keeps the backup's name, so that the backup takes a free one.
    bool backupDisplaced() const;
    void backUpTarget(const std::optional<struct stat>& written);
    static QString backUp(const QString& source, const QString& backup, bool syncToDisk = true);
    static QString copyInto(const QString& source, AtomicFile& out);

    QString m_target;
    QString m_path;
    // Empty while the temporary file has no name (CompanionFile::createUnnamed).
    QString m_temporary;
    FileNameLimit::Place m_place;
    QString m_backupSource;
    QString m_backup;
    QString m_rightsFrom;
    LastStep m_lastStep;
    QString m_error;
    QString m_backupError;
    QString m_backupMade;
    int m_fd = -1;
    std::unique_ptr<QFile> m_device;
    qint64 m_written = 0;
    bool m_sync = true;
    // The rights the file takes: of the target it replaces or the file it belongs to.
    std::optional<struct stat> m_like;
    ExtendedAttributes m_attributes;
    // What an earlier write in place left beside the target.
    UnfinishedWrite m_earlier;
    // The copy every failure names: of the content this write took away, or of the last
    // whole content an earlier write left.
    QString m_namedCopy;
    // The target is someone else's, or has what a new file cannot carry: its content is
    // written in place, not replaced.
    bool m_inPlace = false;
};
