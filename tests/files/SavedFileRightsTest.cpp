#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "FileBytes.h"
#include "FileCommandsFixture.h"
#include "app/cProjs.h"
#include "formats/mIOfile.h"
#include "formats/xml/SavingXML.h"
#include "formats/xml/clsXmlPostProcess.h"
#include "support/FileOwnership.h"
#include "support/OrdinaryUser.h"
#include "support/Umask.h"

namespace {

using namespace TestAccounts;

// A project saved as IN4 leaves its old text as ".bak"; one saved as XML leaves its IN4
// text beside it as ".tmp".
struct Format {
    const char* file;
    const char* companion;
};
const Format kFormats[] = {{"Квартал.in4", "Квартал.bak"}, {"Квартал.xml", "Квартал.tmp"}};

class SavedFileRightsTest : public FileCommandsFixture {
protected:
    void SetUp() override
    {
        FileCommandsFixture::SetUp();
        OrdinaryUser::shareFolder(folder.path());
    }
    // The one-parcel fixture opened and saved under the name in the folder, modified again.
    std::shared_ptr<mProj> savedProject(const QString& file)
    {
        app().colProjs->Clear();
        QFile::remove(path("source.in4"));
        const auto project = open(copy("example.in4", "source.in4"));
        project->setIFullFileName(file);
        saveModified(*project);
        project->setIPrModify(true);
        return project;
    }
    void saveModified(mProj& project)
    {
        project.setIPrModify(true);
        prompts.clear();
        commands.Save();
    }
    mode_t modeOf(const QString& name) const { return FileOwnership::of(path(name)).mode; }
};

// A project the user keeps private stays private, and so do its backup and the IN4 text
// beside its XML file, though older ones were readable by all; under a private umask a
// new project and what lies beside it are private from the first save.
TEST_F(SavedFileRightsTest, APrivateProjectAndWhatLiesBesideItStayPrivate)
{
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.file);
        {
            const Umask everyoneReads(022);
            const OrdinaryUser user;
            const auto project = savedProject(path(format.file));
            saveModified(*project);  // now with a companion of the same mode
            ASSERT_EQ(modeOf(format.companion), 0644u);
            ASSERT_TRUE(QFile::setPermissions(path(format.file), QFile::ReadOwner | QFile::WriteOwner));
            saveModified(*project);
            EXPECT_EQ(toldBesideSchemaVerdict().join(u'\n').toStdString(), "");
        }
        EXPECT_EQ(modeOf(format.file), 0600u);
        EXPECT_EQ(modeOf(format.companion), 0600u);
        for (const char* name : {format.file, format.companion}) QFile::remove(path(name));
        {
            const Umask privateFiles(077);
            const OrdinaryUser user;
            savedProject(path(format.file));
            EXPECT_EQ(toldBesideSchemaVerdict().join(u'\n').toStdString(), "");
        }
        EXPECT_EQ(modeOf(format.file), 0600u);
        if (QString(format.companion).endsWith("tmp")) {
            EXPECT_EQ(modeOf(format.companion), 0600u);
        }
    }
}

// A member of a group saves a colleague's project in their group folder (without
// set-group-id): the file stays the colleague's, in the group, with its rights, the same
// file; what lies beside it is the group's too.
TEST_F(SavedFileRightsTest, AGroupMembersSaveOfAColleaguesProjectKeepsItHis)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    const QString shared = path("group");
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_TRUE(FileOwnership::give(shared, colleague, sharedGroup, 0775));
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.file);
        const QString file = shared + "/" + format.file;
        const QString companion = shared + "/" + format.companion;
        const auto project = savedProject(file);
        saveModified(*project);
        for (const QString& each : {file, companion}) ASSERT_TRUE(FileOwnership::give(each, colleague, sharedGroup, 0664));
        const FileOwnership before = FileOwnership::of(file);
        {
            const OrdinaryUser member(TestAccounts::member, membersOwnGroup, {sharedGroup});
            saveModified(*project);
        }
        EXPECT_EQ(toldBesideSchemaVerdict().join(u'\n').toStdString(), "");
        EXPECT_FALSE(project->iPrModify());
        const FileOwnership after = FileOwnership::of(file);
        EXPECT_EQ(after.owner, colleague);
        EXPECT_EQ(after.group, sharedGroup);
        EXPECT_EQ(after.mode, 0664u);
        EXPECT_EQ(after.inode, before.inode);
        EXPECT_EQ(FileOwnership::of(companion).group, sharedGroup);
        EXPECT_EQ(FileOwnership::of(companion).mode, 0664u);
        EXPECT_EQ(QDir(shared).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden), QStringList());
    }
}

// An XML file the user may not write is refused before anything is written: the IN4 text
// beside it keeps its bytes, and the message names the file the user saved.
TEST_F(SavedFileRightsTest, AnXmlFileTheUserMayNotWriteLeavesTheTextBesideIt)
{
    const QString file = path("Квартал.xml");
    QByteArray text, xml;
    std::shared_ptr<mProj> project;
    {
        const OrdinaryUser user;
        project = savedProject(file);
        text = bytesOf(path("Квартал.tmp"));
        xml = bytesOf(file);
        ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        project->setBC_L({QStringLiteral("002")});  // a text that would differ
        saveModified(*project);
    }
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(lastText().contains(QDir::toNativeSeparators(file) + ": Permission denied")) << lastText().toStdString();
    EXPECT_FALSE(lastText().contains("Квартал.tmp")) << lastText().toStdString();
    EXPECT_EQ(bytesOf(path("Квартал.tmp")), text);
    EXPECT_EQ(bytesOf(file), xml);
    EXPECT_TRUE(project->iPrModify());
}

class FailingPostProcess : public clsXmlPostProcess {
public:
    qint32 secondPass(const QString&) override { throw std::runtime_error("no signature"); }
};

// A post-processing that fails is told as such; the earlier XML file stays, and the
// project, still modified, matches it.
TEST_F(SavedFileRightsTest, AFailedPostProcessingLeavesTheFileAndTheProjectUnsaved)
{
    const QString file = path("Квартал.xml");
    const auto project = savedProject(file);
    const QByteArray earlier = bytesOf(file);
    app().ioFiles->SavingXML().makePostProcessor = [] { return std::make_unique<FailingPostProcess>(); };
    saveModified(*project);
    app().ioFiles->SavingXML().makePostProcessor = nullptr;
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(lastText().contains("постобработка файла не выполнена (вторая операция: no signature)"))
        << lastText().toStdString();
    EXPECT_TRUE(lastText().contains("Прежний файл оставлен без изменений")) << lastText().toStdString();
    EXPECT_EQ(bytesOf(file), earlier);
    EXPECT_TRUE(project->iPrModify());
}

}  // namespace
