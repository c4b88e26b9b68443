#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class mProj;

// Where the shapefile converter hands the one-parcel project of each record: the program
// writes it with its IN4 writer. The converter itself neither knows the application nor
// shows anything: it tells the files that could not be written, and what the writer warned of
// those it wrote, once, at the end, once finish() has put those it wrote on the disk.
class ShpIn4Writer {
public:
    virtual ~ShpIn4Writer() = default;

    // A new empty project for the next record, made in the program's context (its
    // rounding and options); it never becomes the current project.
    virtual std::shared_ptr<mProj> newProject() = 0;
    struct Written {
        // Empty when written; otherwise why not, in the program's words, without the file's
        // name (the run goes on with the next record).
        QString failure;
        // What the user should know of the file written, in whole sentences naming it, as the
        // IN4 save tells them: above all, the old content it replaced and could not keep.
        QStringList warnings;
    };
    // Writes the project as an IN4 file to path.
    virtual Written write(const std::shared_ptr<mProj>& project, const QString& path) = 0;
    // Once the last file is written: every file written is on the disk (the writer may sync
    // them all at once here rather than each as it is written). Empty when they are;
    // otherwise why not, in the program's words: the files are in their folder, but none of
    // them is known to be on the disk.
    virtual QString finish() = 0;
    // Where the content of the file that path's write replaced went (its backup); empty when
    // it replaced none, or the writer keeps no backups.
    virtual QString backupOf(const QString& path) const
    {
        Q_UNUSED(path);
        return {};
    }
};
