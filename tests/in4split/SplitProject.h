#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "cad/in4split/In4Split.h"
#include "support/QuarterProject.h"

// A current project saved as кв5.in4 in a temporary folder, built document by document
// from the parcels' vertices (easting, northing), and split into that folder.
class SplitProject : public QuarterProject {
protected:
    void SetUp() override;

    In4Split::Outcome split();
    QString path(const QString& name) const { return folder.filePath(name); }
    QStringList filesInFolder() const;
    // The file's bytes, and its text decoded.
    static QByteArray bytes(const QString& path);
    // Compares the split file with tests/data/in4split/<golden> and reads it back with the
    // IN4 reader; the project read.
    std::shared_ptr<mProj> expectGolden(const QString& path, const QString& golden);

    QTemporaryDir folder;
};
