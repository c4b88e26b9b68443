#include "SharedFolderFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/cProjs.h"
#include "support/OrdinaryUser.h"

namespace {

// A message is short; a pipe holds it until the parent reads it.
constexpr qsizetype kLongestMessage = 32 * 1024;

// What the child wrote into the pipe.
QString readAll(int fd)
{
    QByteArray bytes;
    char chunk[4096];
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) bytes.append(chunk, got);
    return QString::fromUtf8(bytes);
}

}  // namespace

void SharedFolderFixture::SetUp()
{
    FileCommandsFixture::SetUp();
    OrdinaryUser::shareFolder(folder.path());
}

void SharedFolderFixture::TearDown()
{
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
    return lastText();
}

QString SharedFolderFixture::saveAsMember(mProj& project)
{
    const OrdinaryUser saver(TestAccounts::member, TestAccounts::membersOwnGroup, {TestAccounts::sharedGroup});
    return save(project);
}

SharedFolderFixture::ChildSave SharedFolderFixture::saveInChild(mProj& project, uid_t user, gid_t group,
                                                                const AtomicFile::FaultHook& hook, std::chrono::seconds within)
{
    int message[2];
    if (::pipe(message) != 0) {
        ADD_FAILURE() << "no pipe for the saving child";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(message[0]);
        const OrdinaryUser saver(user, group, {TestAccounts::sharedGroup});
        AtomicFile::setFaultHook(hook);
        const QByteArray shown = save(project).toUtf8().left(kLongestMessage);
        ::_exit(::write(message[1], shown.constData(), size_t(shown.size())) == shown.size() ? 0 : 1);
    }
    ::close(message[1]);
    const auto deadline = std::chrono::steady_clock::now() + within;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ::close(message[0]);
            ADD_FAILURE() << "the saving child did not finish within " << within.count() << " s";
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ChildSave ended;
    ended.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    ended.finished = WIFEXITED(status);
    ended.message = readAll(message[0]);
    ::close(message[0]);
    return ended;
}

bool SharedFolderFixture::killedWhileSaving(mProj& project, int step, uid_t user, gid_t group)
{
    int steps = 0;
    const auto killer = [&steps, step](AtomicFile::Stage, const QString&) {
        if (++steps == step) ::raise(SIGKILL);
        return false;
    };
    return saveInChild(project, user, group, killer).killed;
}

QString emptyGroupFolder(const QString& path, mode_t mode, uid_t owner)
{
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
