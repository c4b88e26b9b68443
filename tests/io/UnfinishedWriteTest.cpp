#include "platform/io/UnfinishedWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include <sys/stat.h>

#include "platform/io/AtomicFile.h"
#include "support/AccessControl.h"
#include "support/FileOwnership.h"
#include "support/NoteTexts.h"
#include "support/OrdinaryUser.h"
#include "WrittenFiles.h"

// The note of a write in place counts only when the user owns it and nobody else may write
// it: a note governs his next save (keeps the copy it names, names it in a failure, lets the
// copy go once the file holds it) only then, and only while it tells the truth of the copy
// and of the file.

namespace {

using namespace TestAccounts;

// Someone outside the group.
constexpr uid_t stranger = 45000;
constexpr gid_t strangersGroup = 45000;

constexpr mode_t kGroupFolder = 02775;
const QByteArray kOld = "the colleague's old content\r\n";

struct Outcome {
    bool done = false;
    QString error;
    QStringList warnings;
};

// A set-group-id group folder in which the member writes in place a colleague's file of the
// group; anyone of the group may remove or rename what stands there.
class NoteOfAWriteInPlaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OrdinaryUser::shareFolder(m_dir.path());
        folder = m_dir.filePath("group");
    }
    void TearDown() override { AtomicFile::setFaultHook({}); }

    // The colleague's file of the group with the content, in the folder emptied.
    QString colleaguesFile(const QString& name, const QByteArray& content = kOld, mode_t mode = 0664)
    {
        QDir(folder).removeRecursively();
        EXPECT_TRUE(QDir().mkpath(folder));
        give(folder, 0, sharedGroup, kGroupFolder);
        const QString file = folder + "/" + name;
        EXPECT_TRUE(AtomicFile::writeWhole(file, content).isEmpty());
        give(file, colleague, sharedGroup, mode);
        return file;
    }
    // The member's write of the bytes over the file, its backup made when one is named; the
    // hook, when given, is in force meanwhile.
    static Outcome writeAsMember(const QString& file, const QByteArray& bytes, const QString& backup = {},
                                 const AtomicFile::FaultHook& hook = {})
    {
        const OrdinaryUser saver(member, membersOwnGroup, {sharedGroup});
        AtomicFile::setFaultHook(hook);
        AtomicFile written(file);
        if (!backup.isEmpty()) written.setBackup(file, backup);
        Outcome outcome;
        outcome.done = written.open() && written.write(bytes) && written.commit();
        AtomicFile::setFaultHook({});
        outcome.error = written.errorString();
        outcome.warnings = written.warnings();
        return outcome;
    }
    // The member's write that fails before its first byte over the file and puts the file's
    // content back: his note and the copy it names stay.
    static Outcome failedAsMember(const QString& file, const QString& backup = {})
    {
        auto steps = std::make_shared<int>(0);
        return writeAsMember(file, "new content", backup, [=](AtomicFile::Stage stage, const QString& at) {
            return stage == AtomicFile::Stage::InPlace && at == file && ++*steps == 1;
        });
    }
    // Done as that user in a thread of its own, while the calling thread may be someone else.
    static void asUser(uid_t user, gid_t group, const std::function<void()>& deed)
    {
        std::thread([&] {
            const OrdinaryUser doer(user, group, {sharedGroup});
            deed();
        }).join();
    }

    QTemporaryDir m_dir;
    QString folder;
};

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Whatever rights the file gives its group, others or named users and groups, and whatever
// its folder gives new files, the note of the member's write in place is his, and only he
// may write it; those of the file's group may still read it. His next save ends it, and leaves
// the copy it names.
TEST_F(NoteOfAWriteInPlaceTest, ANoteIsWritableByTheUserAloneWhateverTheFilesRights)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    const struct {
        const char* rights;
        mode_t mode;
        QStringList accessList;  // setfacl's arguments before the file or the folder, or none
        bool ofTheFolder;        // the list is the folder's default for new files
    } cases[] = {
        {"the group may write it", 0664, {}, false},
        {"the group alone may use it", 0660, {}, false},
        {"everyone may write it", 0666, {}, false},
        {"a named user may write it too", 0660, {"-m", "u:45000:rw"}, false},
        {"a named group may write it too", 0660, {"-m", "g:45000:rw"}, false},
        {"the folder lets a named user write its new files", 0664, {"-d", "-m", "u:45000:rw"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rights);
        const QString file = colleaguesFile("a.xml", kOld, c.mode);
        if (!c.accessList.isEmpty() && !AccessControl::supported(folder)) continue;
        if (!c.accessList.isEmpty()) {
            ASSERT_TRUE(AccessControl::setfacl(QStringList(c.accessList) << (c.ofTheFolder ? folder : file)));
        }
        ASSERT_FALSE(failedAsMember(file).done);
        const QString note = UnfinishedWrite::noteOf(file);
        ASSERT_TRUE(QFileInfo::exists(note));

        EXPECT_EQ(FileOwnership::of(note).owner, member);
        EXPECT_EQ(FileOwnership::of(note).mode & 022, 0u) << std::oct << FileOwnership::of(note).mode;
        EXPECT_FALSE(AccessControl::mayOpen(note, true, colleague, sharedGroup));
        EXPECT_FALSE(AccessControl::mayOpen(note, true, groupMate, membersOwnGroup, {sharedGroup}));
        EXPECT_FALSE(AccessControl::mayOpen(note, true, stranger, strangersGroup, {strangersGroup}));
        EXPECT_TRUE(AccessControl::mayOpen(note, false, colleague, sharedGroup));

        ASSERT_TRUE(writeAsMember(file, "new content").done);
        EXPECT_EQ(entries(folder), QStringList({"a.xml", "a.xml.bak"}));
    }
}

// A note naming the member's own copy of the file, with the digests of its content and the
// identity of the file, as his own save would have left it; it counts only when it is his
// and nobody else may write it. Either leaves the copy as it is and the message names it.
// Where the file holds something else, no note shows what its write left there, and none
// governs: a failure puts the file's content back and names no copy as holding it, the note's
// copy least of all.
TEST_F(NoteOfAWriteInPlaceTest, ANoteCountsOnlyWhenTheUserOwnsItAndNobodyElseMayWriteIt)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    const struct {
        const char* note;
        uid_t owner;
        mode_t mode;
        const char* accessList;  // setfacl -m, or none
        bool counts;
    } cases[] = {
        {"his own, private", member, 0600, nullptr, true},
        {"his own, for the group to read", member, 0644, nullptr, true},
        {"his own, for the group to write", member, 0664, nullptr, false},
        {"his own, for everyone to write", member, 0646, nullptr, false},
        {"his own, for a named user to write", member, 0644, "u:41000:rw", false},
        {"the colleague's", colleague, 0644, nullptr, false},
    };
    for (const auto& c : cases) {
        for (const bool fileHoldsTheCopy : {true, false}) {
            SCOPED_TRACE(std::string(c.note) + (fileHoldsTheCopy ? ", the file holds the copy" : ", the file changed"));
            const QString file = colleaguesFile("a.xml", fileHoldsTheCopy ? kOld : QByteArray("newer content"));
            if (c.accessList && !AccessControl::supported(folder)) continue;
            const QString copy = folder + "/a.xml.bak";
            ASSERT_TRUE(AtomicFile::writeWhole(copy, kOld).isEmpty());
            give(copy, member, membersOwnGroup, 0600);
            const QString note = UnfinishedWrite::noteOf(file);
            ASSERT_TRUE(AtomicFile::writeWhole(note, NoteTexts::naming(file, copy)).isEmpty());
            give(note, c.owner, sharedGroup, c.mode);
            if (c.accessList) {
                ASSERT_TRUE(AccessControl::setfacl({"-m", c.accessList, note}));
            }
            const ino_t copyInode = FileOwnership::of(copy).inode;

            const Outcome outcome =
                fileHoldsTheCopy ? writeAsMember(file, "new content") : failedAsMember(file);
            EXPECT_EQ(outcome.done, fileHoldsTheCopy) << outcome.error.toStdString();
            const QString told = outcome.done ? outcome.warnings.join(u'\n') : outcome.error;
            EXPECT_EQ(told.contains("нельзя верить"), !c.counts) << told.toStdString();
            EXPECT_TRUE(told.contains(shown(copy))) << told.toStdString();
            EXPECT_EQ(bytesAt(copy), kOld);
            EXPECT_EQ(FileOwnership::of(copy).inode, copyInode);
            EXPECT_EQ(FileOwnership::of(copy).mode, 0600u);
            if (!fileHoldsTheCopy) {
                EXPECT_TRUE(told.contains("файл оставлен как был")) << told.toStdString();
                EXPECT_EQ(bytesAt(file), "newer content");
                EXPECT_EQ(NoteTexts::copiesNamedIn(outcome.error), QStringList()) << told.toStdString();
            }
        }
    }
}

// On a share mounted so that every file shows as the user's own (a network share with uid= the
// user), a note a colleague plants there is, to the save, the user's own and his alone. Here
// every file of the folder is the user's, as such a share shows them: the note names his
// private copy of the file with the copy's digest (which is the file's, or not) and the file's
// identity (or another file's). Whatever it says, the save succeeds, and the copy stays, the
// same file with the same bytes, named in the message as left where it is.
TEST(NoteOnAShareOfOneOwnerTest, ANoteNeverMakesASaveDeleteTheCopyItNames)
{
    const struct {
        const char* note;
        bool fileHoldsTheCopy;
        bool identityOfTheFile;
    } cases[] = {
        {"the file holds the copy, the file's identity", true, true},
        {"the file holds the copy, another file's identity", true, false},
        {"the file holds something else, the file's identity", false, true},
        {"the file holds something else, another file's identity", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        QTemporaryDir dir;
        OrdinaryUser::shareFolder(dir.path());
        const OrdinaryUser user;
        const QString file = dir.filePath("q.xml");
        const QString copy = dir.filePath("q.xml.bak");
        ASSERT_TRUE(AtomicFile::writeWhole(file, c.fileHoldsTheCopy ? kOld : QByteArray("the file's content since")).isEmpty());
        ASSERT_TRUE(AtomicFile::writeWhole(copy, kOld).isEmpty());
        ASSERT_EQ(::chmod(QFile::encodeName(copy).constData(), 0600), 0);
        const QString note = UnfinishedWrite::noteOf(file);
        ASSERT_TRUE(AtomicFile::writeWhole(note, NoteTexts::naming(c.identityOfTheFile ? file : copy, copy)).isEmpty());
        ASSERT_EQ(::chmod(QFile::encodeName(note).constData(), 0600), 0);
        const ino_t copyInode = FileOwnership::of(copy).inode;

        AtomicFile written(file);
        ASSERT_TRUE(written.open() && written.write("new content") && written.commit()) << written.errorString().toStdString();
        EXPECT_EQ(bytesAt(file), "new content");
        EXPECT_EQ(bytesAt(copy), kOld);
        EXPECT_EQ(FileOwnership::of(copy).inode, copyInode);
        const QString told = written.warnings().join(u'\n');
        EXPECT_TRUE(told.contains(shown(copy) + ", названная в отметке о незавершённой записи")) << told.toStdString();
        EXPECT_EQ(entries(dir.path()), QStringList({"q.xml", "q.xml.bak"}));
    }
}

// The member edits by hand the copy his failed write left: it no longer holds what his note
// says, and his next save, which writes the file whole, leaves it as it is.
TEST_F(NoteOfAWriteInPlaceTest, ACopyChangedSinceItsNoteWasWrittenStays)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    const QString file = colleaguesFile("a.xml");
    const QString copy = folder + "/a.xml.bak";
    ASSERT_FALSE(failedAsMember(file).done);
    ASSERT_EQ(bytesAt(copy), kOld);
    const QByteArray edited = kOld + "his own remarks\r\n";
    asUser(member, membersOwnGroup, [&] {
        QFile handEdited(copy);
        ASSERT_TRUE(handEdited.open(QIODevice::Append));
        handEdited.write("his own remarks\r\n");
    });

    const Outcome outcome = writeAsMember(file, "new content");
    ASSERT_TRUE(outcome.done) << outcome.error.toStdString();
    EXPECT_EQ(bytesAt(file), "new content");
    EXPECT_EQ(bytesAt(copy), edited);
}

// The colleague replaces the file with another of his (a new file under the name) after the
// member's write failed and left its note: the note is of a file no longer there and governs
// nothing. The member's next failure names a copy of what the file holds now, and the IN4
// backup gets it, rather than naming the older copy as the file's last whole content.
TEST_F(NoteOfAWriteInPlaceTest, ANoteOfAFileSinceReplacedGovernsNothing)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    const QByteArray replaced = "the colleague's file that replaced the old one\r\n";
    for (const char* name : {"a.xml", "a.in4"}) {
        SCOPED_TRACE(name);
        const QString file = colleaguesFile(name);
        const QString backup = QString(name).endsWith("in4") ? folder + "/a.bak" : QString();
        ASSERT_FALSE(failedAsMember(file, backup).done);
        asUser(colleague, sharedGroup, [&] {
            const QString other = folder + "/other";
            ASSERT_TRUE(AtomicFile::writeWhole(other, replaced).isEmpty());
            ASSERT_EQ(::chmod(QFile::encodeName(other).constData(), 0664), 0);
            ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
        });
        ASSERT_TRUE(QFileInfo::exists(UnfinishedWrite::noteOf(file)));

        const Outcome failed = failedAsMember(file, backup);
        EXPECT_FALSE(failed.done);
        const QStringList named = NoteTexts::copiesNamedIn(failed.error);
        ASSERT_EQ(named.size(), 1) << failed.error.toStdString();
        EXPECT_EQ(bytesAt(named.first()), replaced) << failed.error.toStdString();
        EXPECT_EQ(bytesAt(file), replaced);
    }
}

// While the member's write runs, the colleague gives the name of a copy the write would
// remove to a file of his own: the copy this write made (removed once the file is whole),
// or the copy the member's earlier note names (removed once the file holds it). The save
// succeeds and the colleague's file stays: a copy is removed only while its name still
// leads to it.
TEST_F(NoteOfAWriteInPlaceTest, ACopyIsRemovedOnlyWhileItsNameStillLeadsToIt)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    const QByteArray his = "the colleague's own file\r\n";
    const struct {
        const char* copy;
        bool earlierNote;
        AtomicFile::Stage swappedAt;
    } cases[] = {
        {"the copy this write made", false, AtomicFile::Stage::InPlace},
        {"the copy his earlier note names", true, AtomicFile::Stage::Rename},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        const QString file = colleaguesFile("a.xml");
        const QString copy = folder + "/a.xml.bak";
        if (c.earlierNote) {
            ASSERT_FALSE(failedAsMember(file).done);
        }
        bool swapped = false;
        const Outcome outcome = writeAsMember(file, "new content", {}, [&](AtomicFile::Stage stage, const QString&) {
            if (stage != c.swappedAt || swapped) return false;
            swapped = true;
            asUser(colleague, sharedGroup, [&] {
                ASSERT_TRUE(QFile::remove(copy));
                ASSERT_TRUE(AtomicFile::writeWhole(copy, his).isEmpty());
            });
            return false;
        });
        ASSERT_TRUE(swapped);
        ASSERT_TRUE(outcome.done) << outcome.error.toStdString();
        EXPECT_EQ(bytesAt(file), "new content");
        EXPECT_EQ(bytesAt(copy), his);
        EXPECT_EQ(FileOwnership::of(copy).owner, colleague);
    }
}

}  // namespace
