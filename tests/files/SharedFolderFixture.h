#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

#include <sys/types.h>

#include "FileCommandsFixture.h"
#include "platform/io/AtomicFile.h"
#include "support/FileOwnership.h"

// Saves in a group folder, shared by a member of the group and a colleague (support/
// FileOwnership.h's accounts), through File > Save.
class SharedFolderFixture : public FileCommandsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The one-parcel fixture opened, to be saved under the name.
    std::shared_ptr<mProj> projectFor(const QString& file);
    // File > Save of the project, changed; the last message shown beside the schema's word
    // on an XML file (toldBesideSchemaVerdict), or empty.
    QString save(mProj& project);
    // The same by the member of the group.
    QString saveAsMember(mProj& project);

    // File > Save of the project by that user in a child process with the fault hook set;
    // true when the child was killed (the hook kills it), false when it ended.
    bool killedWhileSaving(mProj& project, uid_t user, gid_t group, const AtomicFile::FaultHook& hook);
    // The same for any deed: done by that user in a child process with the fault hook set.
    // The child is waited for however long it takes.
    static bool killedWhile(const std::function<void()>& deed, uid_t user, gid_t group,
                            const AtomicFile::FaultHook& hook);
    // The project saved by the user in a child process killed at the hook's step (counting
    // from 1); false when the save ended before that step.
    bool killedWhileSaving(mProj& project, int step, uid_t user, gid_t group);
};

// An empty folder of the colleague's group, his own or another's, with the mode (sticky or
// not, set-group-id or not).
QString emptyGroupFolder(const QString& path, mode_t mode = 0775, uid_t owner = TestAccounts::colleague);

// A file of the owner's with its content, in the colleague's group, for the group to write.
void placeGroupFile(const QString& file, const QByteArray& content, uid_t owner);
