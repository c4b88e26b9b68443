#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "FileCommandsFixture.h"
#include "app/cProjs.h"
#include "support/AccessControl.h"
#include "support/FileOwnership.h"
#include "support/OrdinaryUser.h"

namespace {

using namespace TestAccounts;

// A project saved as IN4 keeps its old text as ".bak"; one saved as XML has its IN4 text
// beside it as ".tmp".
struct SavedFormat {
    const char* file;
    const char* companion;
};
const SavedFormat kSavedFormats[] = {{"Квартал.in4", "Квартал.bak"}, {"Квартал.xml", "Квартал.tmp"}};

class SharedFileSaveTest : public FileCommandsFixture {
protected:
    void SetUp() override
    {
        FileCommandsFixture::SetUp();
        OrdinaryUser::shareFolder(folder.path());
    }

    // The one-parcel fixture opened, to be saved under the name.
    std::shared_ptr<mProj> projectFor(const QString& file)
    {
        app().colProjs->Clear();
        QFile::remove(path("source.in4"));
        const auto project = open(copy("example.in4", "source.in4"));
        project->setIFullFileName(file);
        return project;
    }
    // File > Save of the project, changed; the message shown, or empty.
    QString save(mProj& project)
    {
        project.setIPrModify(true);
        prompts.clear();
        commands.Save();
        return lastText();
    }
};

// The user's own project, private but shared with one colleague through its access list,
// with an attribute of his own: IN4 and XML saves keep the list, the attribute and the
// mode on the file and on its backup or the IN4 text beside it. The colleague may still
// write each of them; the others of the user's group may read none.
TEST_F(SharedFileSaveTest, AnAccessListAndTheUsersAttributesStayThroughSaves)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    SKIP_UNLESS_ACCESS_LISTS(folder.path());
    for (const SavedFormat& format : kSavedFormats) {
        SCOPED_TRACE(format.file);
        const QString file = path(format.file);
        const QString companion = path(format.companion);
        const auto project = projectFor(file);
        ASSERT_EQ(save(*project).toStdString(), "");
        for (const QString& each : {file, companion})
            if (QFileInfo::exists(each)) ASSERT_TRUE(FileOwnership::give(each, member, membersOwnGroup, 0600));
        ASSERT_TRUE(AccessControl::setfacl({"-m", "u:41000:rw,g::---", file}));
        ASSERT_TRUE(AccessControl::setAttribute(file, "user.project", "квартал 12"));
        const QString list = AccessControl::accessListOf(file);
        const mode_t mode = FileOwnership::of(file).mode;
        for (int time = 0; time < 2; ++time) {
            const OrdinaryUser saver(member, membersOwnGroup);
            ASSERT_EQ(save(*project).toStdString(), "");
        }
        for (const QString& each : {file, companion}) {
            SCOPED_TRACE(each.toStdString());
            EXPECT_EQ(AccessControl::accessListOf(each), list);
            EXPECT_EQ(AccessControl::attributeOf(each, "user.project"), "квартал 12");
            EXPECT_EQ(FileOwnership::of(each).mode, mode);
            EXPECT_TRUE(AccessControl::mayOpen(each, true, colleague, sharedGroup));
            EXPECT_FALSE(AccessControl::mayOpen(each, false, groupMate, membersOwnGroup));
        }
        for (const QString& each : {file, companion}) QFile::remove(each);
    }
}

}  // namespace
