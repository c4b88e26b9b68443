#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>

#include <signal.h>
#include <sys/stat.h>

#include "FileBytes.h"
#include "SharedFolderFixture.h"
#include "app/cProjs.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/UnfinishedWrite.h"
#include "shell/ShpCommands.h"
#include "support/FileOwnership.h"
#include "support/NoteTexts.h"
#include "support/OrdinaryUser.h"
#include "support/SyntheticShapefile.h"

// Every path that writes a file of the user's choosing over one that is there, where the note
// of an unfinished write beside it cannot show what its write left: a colleague planted it, his
// write was killed, or what it left could not be recorded. Whatever the note says, the copy it
// names keeps its name and bytes, a backup due holds what the file held before the save, and
// every "сохранено в X" names a file that holds what the file held.

namespace {

using namespace TestAccounts;

constexpr mode_t kGroupFolder = 02775;
constexpr mode_t kStickyGroupFolder = 03775;
const QByteArray kOlder = "A: the content before the last one\r\n";

enum class Path { In4Save, XmlSave, XmlTextBeside, SaveAs, Converter, Split };

struct SavePath {
    Path path;
    const char* what;
    // Whether the path keeps what the file held in its backup.
    bool backsUp;
    // The group folder in which one of the group writes in place a file of another's, or none
    // where the path never does: the text beside an XML file is replaced whole as every file
    // that belongs to another is, and the split writes only new files. An XML save's text
    // beside it is replaced by whoever saves, which a sticky folder allows its owner alone.
    mode_t groupFolder;
};
const SavePath kPaths[] = {
    {Path::In4Save, "File > Save of an IN4 file", true, kStickyGroupFolder},
    {Path::XmlSave, "File > Save of an XML file", false, kGroupFolder},
    {Path::XmlTextBeside, "the IN4 text an XML save writes beside it", false, 0},
    {Path::SaveAs, "Save As over an IN4 file", true, kStickyGroupFolder},
    {Path::Converter, "\"SHP в IN4\" over an earlier file", true, kStickyGroupFolder},
    {Path::Split, "the split, into a name a note lies beside", false, 0},
};

bool samePath(const QString& one, const QString& other)
{
    return QFileInfo(one).absoluteFilePath() == QFileInfo(other).absoluteFilePath();
}

// Where the copy of the file's content lies that a write in place of it makes: its backup, or
// "<name>.bak".
QString copyOf(const SavePath& path, const QString& file)
{
    if (!path.backsUp) return file + ".bak";
    return QFileInfo(file).absolutePath() + "/" + QFileInfo(file).completeBaseName() + ".bak";
}

// The file's write fails as on a full disk: before it replaces the file, or where it first
// writes over the file's own bytes.
AtomicFile::FaultHook failingAt(const QString& file, AtomicFile::Stage failing)
{
    auto steps = std::make_shared<int>(0);
    return [=](AtomicFile::Stage stage, const QString& at) {
        return stage == failing && samePath(at, file) && ++*steps == 1;
    };
}

// Kills the process once the first piece of the file's new bytes is written over its own.
AtomicFile::FaultHook killedMidWrite(const QString& file)
{
    auto steps = std::make_shared<int>(0);
    return [=](AtomicFile::Stage stage, const QString& at) {
        if (stage == AtomicFile::Stage::InPlace && samePath(at, file) && ++*steps == 2) ::raise(SIGKILL);
        return false;
    };
}

// Every copy the message says holds the file's previous content holds what the file held.
void expectCopiesHold(const QString& told, const QByteArray& held)
{
    for (const QString& copy : NoteTexts::copiesNamedIn(told)) EXPECT_EQ(bytesOf(copy), held) << copy.toStdString();
}

class SavePathsBesideANoteTest : public SharedFolderFixture {
protected:
    // The path made ready to write into the folder: the project or the shapefile it writes
    // from. The file it writes, which the note lies beside.
    QString prepare(const SavePath& path, const QString& in)
    {
        m_project = openAs("example.in4", in + "/q.in4");
        switch (path.path) {
        case Path::In4Save: return in + "/q.in4";
        case Path::XmlSave: m_project->setIFullFileName(in + "/q.xml"); return in + "/q.xml";
        case Path::XmlTextBeside: m_project->setIFullFileName(in + "/q.xml"); return in + "/q.tmp";
        case Path::SaveAs: m_project->setIFullFileName(in + "/source.in4"); return in + "/q.in4";
        case Path::Converter:
            m_shapefile = writeShapefile(*m_project, in).chopped(4) + ".shp";
            return writtenBy(path, in);
        case Path::Split: m_project = openAs("two_documents.in4", in + "/кв5.in4"); return writtenBy(path, in);
        }
        return {};
    }
    // The files the path writes: the file, and the other one an XML save writes.
    static QStringList writtenFiles(const SavePath& path, const QString& file)
    {
        const QString folder = QFileInfo(file).absolutePath();
        const bool xml = path.path == Path::XmlSave || path.path == Path::XmlTextBeside;
        return xml ? QStringList{folder + "/q.xml", folder + "/q.tmp"} : QStringList{file};
        return {file};
    }
    // The path run: what it showed, message after message.
    QString run(const SavePath& path)
    {
        m_project->setIPrModify(true);
        prompts.clear();
        switch (path.path) {
        case Path::In4Save:
        case Path::XmlSave:
        case Path::XmlTextBeside: commands.Save(); break;
        case Path::SaveAs:
            prompts.answerFile(QFileInfo(m_project->iFullFileName()).absolutePath() + "/q", 2);
            prompts.answer(Prompts::Answer::Yes);
            commands.SaveAs();
            break;
        case Path::Converter:
            prompts.answerFile(m_shapefile);
            ShpCommands().ReadSHPfExpToin4();
            break;
        case Path::Split:
            app().UnSmeg = QStringLiteral("-");
            commands.SplitProj();
            app().setCurrentProject(m_project);
            break;
        }
        QStringList texts;
        for (const auto& shown : prompts.shown()) texts << shown.text;
        return texts.join(u'\n');
    }
    // The same by that user.
    QString runAs(const SavePath& path, uid_t user, gid_t group, const AtomicFile::FaultHook& hook = {})
    {
        const OrdinaryUser doer(user, group, {sharedGroup});
        AtomicFile::setFaultHook(hook);
        const QString told = run(path);
        AtomicFile::setFaultHook({});
        return told;
    }

private:
    std::shared_ptr<mProj> openAs(const QString& fixture, const QString& file)
    {
        app().colProjs->Clear();
        const auto project = open(copy(fixture, "source.in4"));
        project->setIFullFileName(file);
        return project;
    }
    // The converter and the split name their files themselves: the first they write in the
    // folder, found by a run whose files then go.
    QString writtenBy(const SavePath& path, const QString& in)
    {
        const QStringList before = QDir(in).entryList(QDir::Files);
        run(path);
        QStringList made;
        for (const QString& name : QDir(in).entryList(QDir::Files, QDir::Name))
            if (!before.contains(name)) made << name;
        for (const QString& name : made) QFile::remove(in + "/" + name);
        if (path.path == Path::Split) m_project = openAs("two_documents.in4", in + "/кв5.in4");
        EXPECT_FALSE(made.isEmpty()) << path.what << " wrote nothing";
        return made.isEmpty() ? QString() : in + "/" + made.first();
    }

    std::shared_ptr<mProj> m_project;
    QString m_shapefile;
};

// On a share that shows every file as the user's, a colleague plants beside the file a note
// that names its backup or copy, holding an older content, with that content's digest and the
// file's identity but nothing of what its write left. The user's save succeeds or fails:
// either way the copy stays, the same file with the same bytes, and the message names it; what
// the file held is in a backup of its own where one is due; and no message says that a file
// holds the file's previous content unless it does.
TEST_F(SavePathsBesideANoteTest, OnAShareAPlantedNoteTakesNoBackupAwayAndNamesNoCopyFalsely)
{
    const QByteArray held = "B: what the file holds\r\n";
    for (const SavePath& savePath : kPaths) {
        for (const bool fails : {false, true}) {
            SCOPED_TRACE(std::string(savePath.what) + (fails ? ", the save fails" : ", the save succeeds"));
            const QString share = path("share");
            QDir(share).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(share));
            OrdinaryUser::shareFolder(share);
            const OrdinaryUser user;
            const QString file = prepare(savePath, share);
            const QString copy = copyOf(savePath, file);
            const bool fileThere = savePath.path != Path::Split;
            if (fileThere) {
                ASSERT_TRUE(AtomicFile::writeWhole(file, held).isEmpty());
            }
            ASSERT_TRUE(AtomicFile::writeWhole(copy, kOlder).isEmpty());
            const QString note = UnfinishedWrite::noteOf(file);
            ASSERT_TRUE(AtomicFile::writeWhole(note, NoteTexts::naming(file, copy)).isEmpty());
            ASSERT_EQ(::chmod(QFile::encodeName(note).constData(), 0600), 0);
            const ino_t copyInode = FileOwnership::of(copy).inode;

            AtomicFile::setFaultHook(fails ? failingAt(file, AtomicFile::Stage::Flush) : AtomicFile::FaultHook());
            const QString told = run(savePath);
            AtomicFile::setFaultHook({});

            SCOPED_TRACE(told.toStdString());
            EXPECT_EQ(bytesOf(copy), kOlder);
            EXPECT_EQ(FileOwnership::of(copy).inode, copyInode);
            expectCopiesHold(told, held);
            if (fileThere) {
                EXPECT_TRUE(told.contains(QDir::toNativeSeparators(copy))) << "the copy left is named";
                EXPECT_EQ(bytesOf(file) == held, fails);
            }
            if (!fails && savePath.backsUp) {
                EXPECT_FALSE(NoteTexts::copiesNamedIn(told).isEmpty()) << "the backup made is named";
            }
        }
    }
}

// In a group folder (sticky where the path allows), the colleague's run of the path over a file
// of the group is killed while it writes over the file's bytes: his note, which records no end,
// names his copy of the first content. The member writes his own; then the colleague runs the path again, which
// succeeds or fails. His note governs nothing: a failure leaves the member's content in the
// file, a success in a backup where one is due, every copy a message names holds it, and the
// colleague's copy stays as it was.
TEST_F(SavePathsBesideANoteTest, AKilledColleaguesNoteTakesNoBackupOfTheUsersSaveAway)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    // Longer than any content written: a write cut short leaves the file broken.
    const QByteArray first = "V1: the group's first content\r\n" + QByteArray(64 * 1024, ' ') + "\r\n";
    for (const SavePath& savePath : kPaths) {
        if (!savePath.groupFolder) continue;
        for (const bool fails : {false, true}) {
            SCOPED_TRACE(std::string(savePath.what) + (fails ? ", his second run fails" : ", his second run succeeds"));
            const QString group = emptyGroupFolder(path("group"), savePath.groupFolder, 0);
            const QString file = prepare(savePath, group);
            for (const QString& each : writtenFiles(savePath, file)) placeGroupFile(each, first, groupMate);
            ASSERT_TRUE(killedWhile([&] { run(savePath); }, colleague, sharedGroup, killedMidWrite(file)));
            const QString copy = copyOf(savePath, file);
            ASSERT_EQ(bytesOf(copy), first);
            ASSERT_TRUE(QFileInfo::exists(UnfinishedWrite::noteOf(file)));

            const QString members = runAs(savePath, member, membersOwnGroup);
            ASSERT_FALSE(members.contains("Ошибка")) << members.toStdString();
            const QByteArray saved = bytesOf(file);
            ASSERT_NE(saved, first);

            const QString told = runAs(savePath, colleague, sharedGroup,
                                       fails ? failingAt(file, AtomicFile::Stage::InPlace) : AtomicFile::FaultHook());
            SCOPED_TRACE(told.toStdString());
            EXPECT_EQ(bytesOf(copy), first);
            expectCopiesHold(told, saved);
            if (fails) {
                EXPECT_EQ(bytesOf(file), saved);
            } else if (savePath.backsUp) {
                EXPECT_FALSE(NoteTexts::copiesNamedIn(told).isEmpty()) << "the member's content is in no backup named";
            }
        }
    }
}

// The member's write in place of a colleague's file fails and puts its content back, and the
// record of what it left cannot be written into his note, as on a file system that allocates
// anew on every write: the failure says so at once. His note then cannot show what its write
// left and governs nothing: his next save keeps the copy it names as it is and names it, and
// backs up what the file holds beside it where a backup is due.
TEST_F(SavePathsBesideANoteTest, ANoteThatCouldNotRecordWhatItsWriteLeftIsToldAtOnceAndGovernsNothing)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    const QByteArray first = "V1: the colleague's content\r\n";
    for (const SavePath& savePath : kPaths) {
        if (!savePath.groupFolder) continue;
        SCOPED_TRACE(savePath.what);
        const QString group = emptyGroupFolder(path("group"), kGroupFolder);
        const QString file = prepare(savePath, group);
        for (const QString& each : writtenFiles(savePath, file)) placeGroupFile(each, first, colleague);
        const AtomicFile::FaultHook failing = failingAt(file, AtomicFile::Stage::InPlace);
        const auto noteUnrecorded = [&](AtomicFile::Stage stage, const QString& at) {
            return failing(stage, at) || (stage == AtomicFile::Stage::Note && samePath(at, file));
        };
        const QString failed = runAs(savePath, member, membersOwnGroup, noteUnrecorded);
        const QString unrecorded = QStringLiteral("в отметку о незавершённой записи %1 не записано, что осталось в файле")
                                       .arg(QDir::toNativeSeparators(UnfinishedWrite::noteOf(file)));
        EXPECT_TRUE(failed.contains(unrecorded)) << failed.toStdString();
        EXPECT_EQ(bytesOf(file), first);
        expectCopiesHold(failed, first);
        const QString copy = copyOf(savePath, file);
        ASSERT_EQ(bytesOf(copy), first);
        const ino_t copyInode = FileOwnership::of(copy).inode;

        const QString told = runAs(savePath, member, membersOwnGroup);
        SCOPED_TRACE(told.toStdString());
        EXPECT_FALSE(told.contains("Ошибка"));
        EXPECT_EQ(bytesOf(copy), first);
        EXPECT_EQ(FileOwnership::of(copy).inode, copyInode);
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(copy) + ", названная в отметке"));
        expectCopiesHold(told, first);
        EXPECT_EQ(NoteTexts::copiesNamedIn(told).isEmpty(), !savePath.backsUp);
    }
}

}  // namespace
