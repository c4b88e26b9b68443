#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "FileBytes.h"
#include "SharedFolderFixture.h"
#include "platform/io/AtomicFile.h"
#include "support/AccessControl.h"
#include "support/EventWait.h"
#include "support/FileOwnership.h"
#include "support/FullFilesystem.h"
#include "support/NoteTexts.h"
#include "support/OrdinaryUser.h"

// What lies beside a file in a group folder may be anyone's: a colleague of the group can put
// anything where the hidden note of an unfinished write goes, and name in a note any file
// the user has. A save reads none of it blindly, puts back only what it took away, and
// deletes only what it made.

namespace {

using namespace TestAccounts;

constexpr qint64 kPage = 4096;
constexpr mode_t kGroupFolder = 02775;
constexpr mode_t kStickyGroupFolder = 03775;
const QByteArray kPrivateText = QByteArrayLiteral("ЛИЧНОЕ: only the member may read this");

using BesideASharedFileTest = SharedFolderFixture;

QString noteBeside(const QString& file)
{
    const QFileInfo info(file);
    return info.absolutePath() + "/." + info.fileName() + ".unfinished";
}

mode_t kindAt(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// A failure message tells the truth about the file: "left as it was" only when it holds what
// it held, and every copy it names holds that.
void expectTrueMessage(const QString& message, const QString& file, const QByteArray& before)
{
    SCOPED_TRACE(message.toStdString());
    if (message.contains("файл оставлен как был")) {
        EXPECT_EQ(bytesOf(file), before);
    }
    for (const QString& copy : NoteTexts::copiesNamedIn(message)) {
        EXPECT_EQ(kindAt(copy), mode_t(S_IFREG)) << copy.toStdString();
        EXPECT_EQ(bytesOf(copy), before) << copy.toStdString();
    }
}

// A file of the member's own that only he may read.
void placePrivateFile(const QString& file)
{
    QFile::remove(file);
    ASSERT_TRUE(AtomicFile::writeWhole(file, kPrivateText).isEmpty());
    ASSERT_TRUE(FileOwnership::give(file, member, membersOwnGroup, 0600));
}

// What the colleague can put where the note goes.
enum class Planted { Pipe, LinkToAPipe, Folder };
struct PlantedCase {
    Planted what;
    const char* named;
    mode_t kind;
};
const PlantedCase kPlanted[] = {{Planted::Pipe, "именованный канал (FIFO)", S_IFIFO},
                                {Planted::LinkToAPipe, "символическая ссылка", S_IFLNK},
                                {Planted::Folder, "папка", S_IFDIR}};

// The pipe a save could wait on, if any.
QString plantAsColleague(Planted what, const QString& at)
{
    const OrdinaryUser planter(colleague, sharedGroup);
    const QByteArray name = QFile::encodeName(at);
    const QString pipe = what == Planted::LinkToAPipe ? QFileInfo(at).absolutePath() + "/pipe" : at;
    switch (what) {
    case Planted::Pipe: EXPECT_EQ(::mkfifo(name.constData(), 0666), 0); break;
    case Planted::LinkToAPipe:
        EXPECT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
        EXPECT_EQ(::symlink(QFile::encodeName(pipe).constData(), name.constData()), 0);
        break;
    case Planted::Folder: EXPECT_EQ(::mkdir(name.constData(), 0777), 0); return {};
    }
    return pipe;
}

// While it lives, a save that still waits on the pipe after a time far beyond any machine's
// load is let go and the test fails, rather than waiting for ever: a writer opens the pipe,
// which ends the wait of one who opens it to read, and closes it at once, which ends a read.
class PipeWatchdog {
public:
    explicit PipeWatchdog(const QString& pipe) : m_watcher([this, pipe = QFile::encodeName(pipe)] { watch(pipe); }) {}
    ~PipeWatchdog()
    {
        m_done = true;
        m_watcher.join();
    }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

private:
    void watch(const QByteArray& pipe)
    {
        const auto deadline = std::chrono::steady_clock::now() + EventWait::kFarBeyondAnyLoad;
        while (!m_done && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (m_done) return;
        ADD_FAILURE() << "the save waited on the pipe";
        while (!m_done) {
            if (const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::atomic<bool> m_done{false};
    std::thread m_watcher;
};

// A note planted by the colleague: in the form the program wrote before, the copy's path
// alone; in its form now, naming the copy alone, or with the digest of its content and the
// identity of the file, as a genuine note has them.
enum class NoteForm { PathAlone, Naming, WithDigests };

void plantNote(const QString& file, const QString& copy, NoteForm form)
{
    const QByteArray text = form == NoteForm::PathAlone ? copy.toUtf8()
                            : form == NoteForm::Naming  ? "unfinished-write\ncopy=" + copy.toUtf8() + '\n'
                                                        : NoteTexts::naming(file, copy);
    const QString note = noteBeside(file);
    QFile::remove(note);
    ASSERT_TRUE(AtomicFile::writeWhole(note, text).isEmpty());
    ASSERT_TRUE(FileOwnership::give(note, colleague, sharedGroup, 0644));
}

// A pipe, a link to one or a folder where the note goes: a save of the member's own file
// finishes and names what it found; a save in place of the colleague's file, which would
// need a note there, refuses before it touches the file and names it. Neither waits on the
// pipe, and what was planted stays.
TEST_F(BesideASharedFileTest, WhatStandsWhereTheNoteGoesIsNamedAndNeverWaitedOn)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    const QByteArray old = "the file's old content\r\n";
    for (const char* name : {"Квартал.xml", "Квартал.in4"}) {
        for (const uid_t owner : {member, colleague}) {
            for (const PlantedCase& planted : kPlanted) {
                SCOPED_TRACE(std::string(name) + (owner == member ? ", his own" : ", the colleague's") + ", " + planted.named);
                const QString shared = emptyGroupFolder(path("group"), kGroupFolder);
                const QString file = shared + "/" + name;
                const auto project = projectFor(file);
                placeGroupFile(file, old, owner);
                const QString pipe = plantAsColleague(planted.what, noteBeside(file));

                QString message;
                {
                    const PipeWatchdog watchdog(pipe);
                    message = saveAsMember(*project);
                }
                EXPECT_TRUE(message.contains(QDir::toNativeSeparators(noteBeside(file)))) << message.toStdString();
                EXPECT_TRUE(message.contains(planted.named)) << message.toStdString();
                EXPECT_EQ(kindAt(noteBeside(file)), planted.kind);
                if (owner == member) {
                    EXPECT_FALSE(message.contains("Ошибка сохранения")) << message.toStdString();
                    EXPECT_NE(bytesOf(file), old);
                } else {
                    EXPECT_TRUE(message.contains("запись не начата")) << message.toStdString();
                    EXPECT_EQ(bytesOf(file), old);
                    // What the refused save made goes with it, but for the backup of an IN4 file.
                    for (const QString& copy : QDir(shared).entryList({"*.bak"}, QDir::Files)) {
                        EXPECT_EQ(copy, "Квартал.bak");
                        EXPECT_EQ(bytesOf(shared + "/" + copy), old);
                    }
                }
            }
        }
    }
}

// The colleague names the member's own copy in a note, in a group folder and in a sticky
// one where he may not remove the member's files himself: whether the member saves his own
// file or the colleague's, the file is saved and the copy stays, the same file with the same
// bytes. A note that names the copy with its true digests, which would have governed the
// save were it the member's, is named with the copy it names; where the colleague's note may
// not be replaced (a sticky folder), the save in place goes on without a note of its own.
TEST_F(BesideASharedFileTest, ANoteNeverDeletesTheUsersOwnCopy)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    const QByteArray own = "the member's own copy, kept by hand\r\n";
    for (const mode_t folderMode : {kGroupFolder, kStickyGroupFolder}) {
        for (const uid_t owner : {member, colleague}) {
            for (const NoteForm form : {NoteForm::PathAlone, NoteForm::Naming, NoteForm::WithDigests}) {
                SCOPED_TRACE(std::string(folderMode == kStickyGroupFolder ? "sticky" : "plain") +
                             (owner == member ? ", his own file" : ", the colleague's file") + ", note form " +
                             std::to_string(int(form)));
                const QString shared = emptyGroupFolder(path("group"), folderMode, 0);
                const QString file = shared + "/Квартал.xml";
                const QString copy = shared + "/Квартал.xml.bak";
                const auto project = projectFor(file);
                placeGroupFile(file, "the file's old content\r\n", owner);
                ASSERT_TRUE(AtomicFile::writeWhole(copy, own).isEmpty());
                ASSERT_TRUE(FileOwnership::give(copy, member, sharedGroup, 0644));
                const FileOwnership before = FileOwnership::of(copy);
                plantNote(file, copy, form);

                const QString message = saveAsMember(*project);
                // A note whose digests hold true is believed only as far as to be told.
                EXPECT_EQ(message.contains(QStringLiteral("нельзя верить")), form == NoteForm::WithDigests)
                    << message.toStdString();
                EXPECT_FALSE(message.contains("Ошибка сохранения")) << message.toStdString();
                EXPECT_EQ(bytesOf(copy), own);
                EXPECT_EQ(FileOwnership::of(copy).inode, before.inode);
                EXPECT_EQ(FileOwnership::of(copy).owner, member);
            }
        }
    }
}

// How the member's note stands when he saves again: as his failed save wrote it, or opened to
// the group (as an earlier version of the program left a note) and rewritten by the colleague.
enum class NoteLeft { AsHisSaveWroteIt, RewrittenByTheColleague };

// The boss's file in a sticky or set-group-id group folder, and beside it the member's private
// copy of it, made by hand. The member's save fails on a full disk and leaves his note, which
// is his alone: the colleague may read it but not write it. As his save wrote it, his next
// save believes it: the file is saved, and the copy his failed save made stays and is named
// (where that copy is the IN4 backup, the save makes it afresh, silently). Where
// the colleague rewrote it to name the private copy with the file's digest and identity, the
// note governs nothing: the file is saved, the private copy stays (the same file, bytes and
// rights), and the message names it as left alone.
TEST_F(BesideASharedFileTest, AColleagueCannotMakeTheUsersSaveDeleteHisPrivateCopy)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    const struct {
        const char* file;
        const char* privateCopy;
        QStringList copiesLeft[2];  // by NoteLeft
        const char* failedSavesCopy;  // named as left by the save after his failed one, if any
    } formats[] = {
        {"q.xml", "q.xml.bak", {{"q.xml.1.bak", "q.xml.bak"}, {"q.xml.1.bak", "q.xml.bak"}}, "q.xml.1.bak"},
        {"q.in4", "q.in4.bak", {{"q.bak", "q.in4.bak"}, {"q.bak", "q.in4.bak"}}, nullptr},
    };
    for (const auto& format : formats) {
        for (const mode_t folderMode : {kStickyGroupFolder, kGroupFolder}) {
            for (const NoteLeft left : {NoteLeft::AsHisSaveWroteIt, NoteLeft::RewrittenByTheColleague}) {
                const bool rewritten = left == NoteLeft::RewrittenByTheColleague;
                SCOPED_TRACE(std::string(format.file) + (folderMode == kStickyGroupFolder ? ", sticky" : ", set-group-id") +
                             (rewritten ? ", the note rewritten" : ", the note as he left it"));
                FullFilesystem disk(QStringLiteral("1m"));
                SKIP_UNLESS_MOUNTED(disk);
                const QString shared = emptyGroupFolder(disk.filePath("group"), folderMode, 0);
                const QString file = shared + "/" + format.file;
                const QString privateCopy = shared + "/" + format.privateCopy;
                const QString note = noteBeside(file);
                const auto project = projectFor(file);
                project->setBC_L({QString(3 * kPage, u'Ж')});
                ASSERT_EQ(save(*project).toStdString(), "");
                const QByteArray fresh = bytesOf(file);
                const qint64 textBeside = QFileInfo(shared + "/q.tmp").size();
                for (const QString& name : QDir(shared).entryList(QDir::Files | QDir::Hidden)) QFile::remove(shared + "/" + name);
                // The boss's file is short: the new content needs pages more than it has.
                const QByteArray old = fresh.left(100);
                placeGroupFile(file, old, groupMate);
                ASSERT_TRUE(AtomicFile::writeWhole(privateCopy, old).isEmpty());
                ASSERT_TRUE(FileOwnership::give(privateCopy, member, membersOwnGroup, 0600));
                const FileOwnership kept = FileOwnership::of(privateCopy);

                disk.fillLeaving(textBeside + fresh.size() + 3 * kPage);
                ASSERT_TRUE(saveAsMember(*project).contains("No space left on device"));
                disk.release();
                ASSERT_EQ(bytesOf(file), old);
                ASSERT_TRUE(QFileInfo::exists(note));
                EXPECT_EQ(FileOwnership::of(note).owner, member);
                EXPECT_EQ(FileOwnership::of(note).mode & 022, 0u);
                EXPECT_TRUE(AccessControl::mayOpen(note, false, colleague, sharedGroup));
                EXPECT_FALSE(AccessControl::mayOpen(note, true, colleague, sharedGroup));
                if (rewritten) {
                    // The private copy holds the file's content: the digest is the file's.
                    const QByteArray text = NoteTexts::naming(file, privateCopy);
                    ASSERT_TRUE(FileOwnership::give(note, member, sharedGroup, 0664));
                    const OrdinaryUser writer(colleague, sharedGroup);
                    QFile planted(note);
                    ASSERT_TRUE(planted.open(QIODevice::WriteOnly | QIODevice::Truncate));
                    planted.write(text);
                }

                const QString message = saveAsMember(*project);
                EXPECT_EQ(bytesOf(file), fresh);
                EXPECT_EQ(bytesOf(privateCopy), old);
                EXPECT_EQ(FileOwnership::of(privateCopy).inode, kept.inode);
                EXPECT_EQ(FileOwnership::of(privateCopy).owner, member);
                EXPECT_EQ(FileOwnership::of(privateCopy).mode, 0600u);
                if (rewritten) {
                    EXPECT_TRUE(message.contains("нельзя верить") && message.contains(QDir::toNativeSeparators(privateCopy)))
                        << message.toStdString();
                    EXPECT_FALSE(message.contains("Ошибка сохранения")) << message.toStdString();
                } else if (format.failedSavesCopy) {
                    EXPECT_EQ(message, QStringLiteral("Файл %1 записан, но копия %2, названная в отметке о незавершённой "
                                                      "записи %3, оставлена как есть.")
                                           .arg(QDir::toNativeSeparators(file),
                                                QDir::toNativeSeparators(shared + "/" + format.failedSavesCopy),
                                                QDir::toNativeSeparators(note)));
                } else {
                    EXPECT_EQ(message.toStdString(), "");
                }
                EXPECT_FALSE(QFileInfo::exists(note));
                EXPECT_EQ(QDir(shared).entryList({"*.bak"}, QDir::Files, QDir::Name), format.copiesLeft[int(left)]);
                for (const QString& copy : QDir(shared).entryList({"*.bak"}, QDir::Files)) EXPECT_EQ(bytesOf(shared + "/" + copy), old);
            }
        }
    }
}

// The colleague names the member's private file as the copy of the group's file, then fills
// the shared disk: however much room the member's save finds, the group's file ends with its
// old content or its new one and nothing of the private file, the private file stays as it
// was, and the message tells the truth.
TEST_F(BesideASharedFileTest, ANoteNamingAPrivateFileNeverBringsItIntoTheSharedFile)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    FullFilesystem disk(QStringLiteral("1m"));
    SKIP_UNLESS_MOUNTED(disk);
    const QString shared = emptyGroupFolder(disk.filePath("group"), kGroupFolder);
    const QString file = shared + "/q.xml";
    const QString privateCopy = shared + "/q.xml.bak";
    const auto project = projectFor(file);
    project->setBC_L({QString(3 * kPage, u'Ж')});
    ASSERT_EQ(save(*project).toStdString(), "");
    const QByteArray fresh = bytesOf(file);
    const QByteArray old = fresh.left(100);
    bool succeeded = false;
    for (qint64 room = 0; room < 40 && !succeeded; ++room) {
        SCOPED_TRACE(room);
        disk.release();
        for (const QString& name : QDir(shared).entryList(QDir::Files | QDir::Hidden)) QFile::remove(shared + "/" + name);
        placeGroupFile(file, old, colleague);
        placePrivateFile(privateCopy);
        plantNote(file, privateCopy, NoteForm::PathAlone);
        disk.fillLeaving(room * kPage);

        const QString message = saveAsMember(*project);
        succeeded = message.isEmpty();
        const QByteArray left = bytesOf(file);
        EXPECT_TRUE(left == old || left == fresh);
        EXPECT_FALSE(left.contains(kPrivateText));
        EXPECT_EQ(bytesOf(privateCopy), kPrivateText);
        EXPECT_EQ(FileOwnership::of(privateCopy).mode, 0600u);
        if (!succeeded) {
            EXPECT_TRUE(message.contains("No space left on device")) << message.toStdString();
            expectTrueMessage(message, file, old);
        }
    }
    EXPECT_TRUE(succeeded) << "no room let the save succeed";
}

// The copy a save in place makes of the group's file is swapped, between its making and the
// failure of the write, for a link to the member's private file: the old content put back is
// what the save read from the file, never what the link leads to. When even putting it back
// fails, the old content gets a name again and the message names that, not the link.
TEST_F(BesideASharedFileTest, ACopySwappedForALinkPutsBackOnlyTheFilesOwnContent)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    const QString home = path("home");
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(FileOwnership::give(home, member, membersOwnGroup, 0700));
    const QString privateFile = home + "/secret.txt";
    placePrivateFile(privateFile);
    for (const bool puttingBackFails : {false, true}) {
        SCOPED_TRACE(puttingBackFails ? "putting back fails too" : "putting back succeeds");
        const QString shared = emptyGroupFolder(path("group"), kGroupFolder);
        const QString file = shared + "/q.xml";
        const QString copy = shared + "/q.xml.bak";
        const auto project = projectFor(file);
        // Longer than the new content: a write cut short leaves its tail.
        const QByteArray old = "the group's old content\r\n" + QByteArray(64 * 1024, ' ') + "\r\n";
        placeGroupFile(file, old, colleague);
        int steps = 0;
        AtomicFile::setFaultHook([&](AtomicFile::Stage stage, const QString& at) {
            if (stage != AtomicFile::Stage::InPlace || at != file) return false;
            if (++steps == 1) {
                std::thread([&] {
                    const OrdinaryUser swapper(colleague, sharedGroup);
                    QFile::remove(copy);
                    QFile::link(privateFile, copy);
                }).join();
                return false;
            }
            return steps == 2 || puttingBackFails;
        });
        const QString message = saveAsMember(*project);
        AtomicFile::setFaultHook({});

        EXPECT_EQ(kindAt(copy), mode_t(S_IFLNK));
        EXPECT_FALSE(bytesOf(file).contains(kPrivateText));
        EXPECT_EQ(bytesOf(privateFile), kPrivateText);
        EXPECT_TRUE(message.contains("No space left on device")) << message.toStdString();
        expectTrueMessage(message, file, old);
        if (puttingBackFails) {
            EXPECT_TRUE(message.contains("файл записан не полностью")) << message.toStdString();
            EXPECT_EQ(NoteTexts::copiesNamedIn(message).size(), 1) << message.toStdString();
        } else {
            EXPECT_EQ(bytesOf(file), old);
        }
    }
}

// How the colleague's save in place of a file of the group ended, leaving his note.
enum class ColleaguesEnd { FailedOnAFullDisk, FailedLeavingItBroken, Killed };

// The hook that makes the colleague's write over the file fail, or kills him, once its first
// piece is written.
AtomicFile::FaultHook cutShort(const QString& file, ColleaguesEnd end)
{
    auto steps = std::make_shared<int>(0);
    return [=](AtomicFile::Stage stage, const QString& at) {
        if (stage != AtomicFile::Stage::InPlace || at != file || ++*steps < 2) return false;
        if (end == ColleaguesEnd::Killed) ::raise(SIGKILL);
        return true;
    };
}

// In a sticky group folder the colleague's save of a file of the group is left unfinished,
// his note beside it. The member's save succeeds, though he may neither remove nor write that
// note; his next save fails on a full disk. The file, or the copy the message names, holds
// what his successful save wrote: nothing older is put back, and the message tells the truth.
TEST_F(BesideASharedFileTest, AfterASuccessNoFailurePutsBackOlderContent)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    for (const ColleaguesEnd end : {ColleaguesEnd::FailedOnAFullDisk, ColleaguesEnd::Killed}) {
        SCOPED_TRACE(end == ColleaguesEnd::Killed ? "the colleague was killed" : "the colleague's save failed");
        FullFilesystem disk(QStringLiteral("1m"));
        SKIP_UNLESS_MOUNTED(disk);
        const QString shared = emptyGroupFolder(disk.filePath("group"), kStickyGroupFolder, 0);
        const QString file = shared + "/q.in4";
        const auto project = projectFor(file);
        const QString large(3 * kPage, u'Ж');
        project->setBC_L({large});
        ASSERT_EQ(save(*project).toStdString(), "");
        const QByteArray big = bytesOf(file);
        // A write that grows the file fails on the full disk; one cut short leaves a tail.
        const QByteArray old = end == ColleaguesEnd::Killed ? QByteArray(big.size() + 64 * 1024, 'o') : big.left(100);
        placeGroupFile(file, old, groupMate);

        if (end == ColleaguesEnd::Killed) {
            ASSERT_TRUE(killedWhileSaving(*project, colleague, sharedGroup, cutShort(file, end)));
            ASSERT_NE(bytesOf(file), old);
        } else {
            disk.fillLeaving(big.size() + 3 * kPage);
            const OrdinaryUser saver(colleague, sharedGroup);
            ASSERT_TRUE(save(*project).contains("No space left on device"));
            disk.release();
        }
        ASSERT_TRUE(QFileInfo::exists(noteBeside(file)));

        project->setBC_L({QStringLiteral("002")});
        const QString succeeded = saveAsMember(*project);
        EXPECT_FALSE(succeeded.contains("Ошибка сохранения")) << succeeded.toStdString();
        const QByteArray written = bytesOf(file);
        EXPECT_NE(written, old);
        EXPECT_FALSE(AccessControl::mayOpen(noteBeside(file), true, member, membersOwnGroup, {sharedGroup}))
            << "the colleague's note is his alone, and governs nothing for the member";

        project->setBC_L({large});
        disk.fillLeaving(big.size() + 2 * kPage);
        const QString failed = saveAsMember(*project);
        disk.release();
        EXPECT_TRUE(failed.contains("Ошибка сохранения")) << failed.toStdString();
        expectTrueMessage(failed, file, written);
        const QStringList copies = NoteTexts::copiesNamedIn(failed);
        EXPECT_TRUE(bytesOf(file) == written || (!copies.isEmpty() && bytesOf(copies.first()) == written))
            << failed.toStdString();
    }
}

// In a sticky group folder the colleague's save of an IN4 file of the group fails on a full
// disk: his note stays, and the backup holds what the file held. The member saves his own
// content, which the colleague's note (his alone) cannot record. The colleague's next save
// fails on the full disk again, then one succeeds: his note is of a file changed since and
// governs neither, so each makes its backup afresh, which holds the member's content, and the
// failure names a copy that holds what the file held.
TEST_F(BesideASharedFileTest, ANoteOfAFileSavedSinceGovernsNothing)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    const QString shared = emptyGroupFolder(path("group"), kStickyGroupFolder, 0);
    const QString file = shared + "/q.in4";
    const QString backup = shared + "/q.bak";
    const auto project = projectFor(file);
    const QByteArray old = "the group's old content\r\n";
    placeGroupFile(file, old, groupMate);
    // The disk fills at the first piece written over the file's own bytes.
    const auto colleagueSaves = [&](bool onAFullDisk) {
        auto steps = std::make_shared<int>(0);
        if (onAFullDisk)
            AtomicFile::setFaultHook([=](AtomicFile::Stage stage, const QString& at) {
                return stage == AtomicFile::Stage::InPlace && at == file && ++*steps == 1;
            });
        const OrdinaryUser saver(colleague, sharedGroup);
        const QString told = save(*project);
        AtomicFile::setFaultHook({});
        return told;
    };

    project->setBC_L({QStringLiteral("001")});
    ASSERT_TRUE(colleagueSaves(true).contains("No space left on device"));
    ASSERT_EQ(bytesOf(backup), old);
    ASSERT_TRUE(QFileInfo::exists(noteBeside(file)));

    project->setBC_L({QStringLiteral("002")});
    const QString members = saveAsMember(*project);
    ASSERT_FALSE(members.contains("Ошибка сохранения")) << members.toStdString();
    const QByteArray membersContent = bytesOf(file);
    ASSERT_NE(membersContent, old);

    project->setBC_L({QStringLiteral("003")});
    const QString failed = colleagueSaves(true);
    EXPECT_TRUE(failed.contains("No space left on device")) << failed.toStdString();
    expectTrueMessage(failed, file, membersContent);
    EXPECT_EQ(NoteTexts::copiesNamedIn(failed), QStringList{QDir::toNativeSeparators(backup)}) << failed.toStdString();
    EXPECT_EQ(bytesOf(backup), membersContent);

    const QString succeeded = colleagueSaves(false);
    EXPECT_FALSE(succeeded.contains("Ошибка сохранения")) << succeeded.toStdString();
    EXPECT_NE(bytesOf(file), membersContent);
    EXPECT_EQ(bytesOf(backup), membersContent);
    EXPECT_FALSE(QFileInfo::exists(noteBeside(file)));
}

// The colleague's save in place of the member's IN4 file is cut short and leaves the file
// broken, its old content in the backup. The member, whose file it is, saves it: the file is
// replaced with his new content, and the backup keeps the old content rather than a copy of
// the broken file: the colleague's note governs nothing, but the copy it names is left alone,
// and the member is told so.
TEST_F(BesideASharedFileTest, TheOwnersSaveAfterAColleaguesUnfinishedOneKeepsTheOldContentInTheBackup)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    for (const ColleaguesEnd end : {ColleaguesEnd::FailedLeavingItBroken, ColleaguesEnd::Killed}) {
        SCOPED_TRACE(end == ColleaguesEnd::Killed ? "the colleague was killed" : "the colleague's save failed");
        const QString shared = emptyGroupFolder(path("group"), kGroupFolder);
        const QString file = shared + "/p.in4";
        const QString backup = shared + "/p.bak";
        const auto project = projectFor(file);
        project->setBC_L({QStringLiteral("001")});
        ASSERT_EQ(save(*project).toStdString(), "");
        const QByteArray fresh = bytesOf(file);
        QFile::remove(backup);
        const QByteArray old = fresh + QByteArray(64 * 1024, ' ');
        placeGroupFile(file, old, member);

        project->setBC_L({QStringLiteral("002")});
        if (end == ColleaguesEnd::Killed) {
            ASSERT_TRUE(killedWhileSaving(*project, colleague, sharedGroup, cutShort(file, end)));
        } else {
            AtomicFile::setFaultHook(cutShort(file, end));
            const OrdinaryUser saver(colleague, sharedGroup);
            ASSERT_TRUE(save(*project).contains("файл записан не полностью"));
            AtomicFile::setFaultHook({});
        }
        ASSERT_NE(bytesOf(file), old);
        ASSERT_EQ(bytesOf(backup), old);

        project->setBC_L({QStringLiteral("001")});
        const QString message = saveAsMember(*project);
        EXPECT_TRUE(message.contains("нельзя верить") && message.contains(QDir::toNativeSeparators(backup)))
            << message.toStdString();
        EXPECT_FALSE(message.contains("Ошибка сохранения")) << message.toStdString();
        EXPECT_EQ(bytesOf(file), fresh);
        EXPECT_EQ(bytesOf(backup), old);
        EXPECT_FALSE(QFileInfo::exists(noteBeside(file)));
    }
}

}  // namespace
