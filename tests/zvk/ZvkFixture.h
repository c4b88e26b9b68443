#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "support/ModelFixture.h"
#include "formats/other/clsZvkFile.h"
#include "model/mPolygon.h"
#include "model/mUgodie.h"
#include "support/ScriptedPrompts.h"
#include "tree/ZvkAppShell.h"

// A named point of a catalogue file.
struct CataloguePoint {
    QString name;
    double x;
    double y;
    bool operator==(const CataloguePoint&) const = default;
};

// A square of 40.5 m by 25.125 m, its corners named as a pool names them.
extern const QList<CataloguePoint> kSquare;

// A current empty project, the program's catalogue shell answered by the scripted prompts,
// the readers and writers of app().ioFiles and a folder for catalogue files.
class ZvkFixture : public ModelFixture {
protected:
    using Point = CataloguePoint;

    void SetUp() override;

    QString path(const QString& name) const { return folder.filePath(name); }
    // A catalogue file of the points, written by the component.
    void writeCatalogue(const QString& name, const QList<Point>& points) const;
    // The points of a catalogue file; fails the test when it cannot be read.
    static QList<Point> readCatalogue(const QString& path);
    // A contour of new pool points.
    QStringList contour(const QList<Point>& points) const;
    // The texts of the messages shown.
    QStringList messages() const;
    // The titles of the prompts of a kind shown, in order.
    QStringList titles(ScriptedPrompts::Kind kind) const;

    ZvkAppShell shell;
    QTemporaryDir folder;
};
