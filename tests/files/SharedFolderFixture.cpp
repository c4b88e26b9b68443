/*
 * Sets up tests that save into a folder shared by a group. Each test starts with the folder shared
 * and ends with no fault hook left on AtomicFile. projectFor reopens a copy of the example project
 * under a new file name. save runs the Save command and returns the last message told;
 * saveAsMember does the same as the member, with the shared group. killedWhile runs a deed in a
 * forked child acting as the given user with the given hook, and reports whether SIGKILL ended it.
 */
#include "SharedFolderFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/cProjs.h"
#include "support/OrdinaryUser.h"

void SharedFolderFixture::SetUp()
{
    FileCommandsFixture::SetUp();
    OrdinaryUser::shareFolder(folder.path());
}

void SharedFolderFixture::TearDown()
{
    // Clears the hook so one set by a test does not reach later saves.
    AtomicFile::setFaultHook({});
    FileCommandsFixture::TearDown();
}

std::shared_ptr<mProj> SharedFolderFixture::projectFor(const QString& file)
{
    app().colProjs->Clear();
    QFile::remove(path("source.in4"));
    const auto project = open(copy("example.in4", "source.in4"));
    project->setIFullFileName(file);
    return project;
}

QString SharedFolderFixture::save(mProj& project)
{
    project.setIPrModify(true);
    prompts.clear();
    commands.Save();
    const QStringList told = toldBesideSchemaVerdict();
    // Empty when nothing was told; otherwise only the last message counts.
    return told.isEmpty() ? QString() : told.last();
}

QString SharedFolderFixture::saveAsMember(mProj& project)
{
    const OrdinaryUser saver(TestAccounts::member, TestAccounts::membersOwnGroup, {TestAccounts::sharedGroup});
    return save(project);
}

bool SharedFolderFixture::killedWhileSaving(mProj& project, uid_t user, gid_t group, const AtomicFile::FaultHook& hook)
{
    return killedWhile([&] { save(project); }, user, group, hook);
}

bool SharedFolderFixture::killedWhile(const std::function<void()>& deed, uid_t user, gid_t group,
                                      const AtomicFile::FaultHook& hook)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const OrdinaryUser doer(user, group, {TestAccounts::sharedGroup});
        // The hook is set in the child alone, so the parent's saves run unhooked.
        AtomicFile::setFaultHook(hook);
        deed();
        ::_exit(0);
    }
    int status = 0;
    // A signal the test process takes meanwhile interrupts the wait, never ends it.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    // A child that exits normally counts as not killed. When step passes the last hook call, the
    // save finishes and this returns false.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool SharedFolderFixture::killedWhileSaving(mProj& project, int step, uid_t user, gid_t group)
{
    int steps = 0;
    const auto killer = [&steps, step](AtomicFile::Stage, const QString&) {
        // Each hook call is one step: with step 3, the third call kills the child.
        if (++steps == step) ::raise(SIGKILL);
        return false;
    };
    return killedWhileSaving(project, user, group, killer);
}

QString emptyGroupFolder(const QString& path, mode_t mode, uid_t owner)
{
    // Drops earlier content so the folder starts empty with the given owner and mode.
    QDir(path).removeRecursively();
    EXPECT_TRUE(QDir().mkpath(path));
    EXPECT_TRUE(FileOwnership::give(path, owner, TestAccounts::sharedGroup, mode));
    return path;
}

void placeGroupFile(const QString& file, const QByteArray& content, uid_t owner)
{
    QFile::remove(file);
    ASSERT_TRUE(AtomicFile::writeWhole(file, content).isEmpty());
    ASSERT_TRUE(FileOwnership::give(file, owner, TestAccounts::sharedGroup, 0664));
}
