#pragma once

#include <QString>
#include <map>
#include <memory>

#include "app/ProjectViews.h"
#include "formats/other/ShpIn4Writer.h"
#include "platform/io/AtomicFile.h"

// The shapefile converter's writer in the program: each record's project is made in the
// program's context and written with the IN4 writer of app().ioFiles, never becoming the
// current project; a file it cannot write gives the reason in the program's words (the
// system's usual refusals: a name too long, no right to write the file or to add it to the
// folder, a full or read-only disk …), and the run goes on. The files are not synced to the
// disk one by one (a sync each made a run of thousands crawl) but all at once by finish(),
// each folder's file system once. For the writer's lifetime the program is busy (the
// hourglass, the main window's lists and panes disabled).
class ShpIn4AppWriter : public ShpIn4Writer {
public:
    ShpIn4AppWriter();
    ~ShpIn4AppWriter() override;
    ShpIn4AppWriter(const ShpIn4AppWriter&) = delete;
    ShpIn4AppWriter& operator=(const ShpIn4AppWriter&) = delete;

    std::shared_ptr<mProj> newProject() override;
    Written write(const std::shared_ptr<mProj>& project, const QString& path) override;
    QString finish() override;
    QString backupOf(const QString& path) const override;

private:
    ProjectViews::WaitPointer m_wait;
    // The folders written into, each with its sync, opened before its first file.
    std::map<QString, AtomicFile::FolderSync> m_folders;
    // The backups of the files that replaced others, by the file's path.
    std::map<QString, QString> m_backups;
};
