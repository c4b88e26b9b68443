/*
 * Runs the shapefile commands of ShpCommands as the user would, answering each command's dialog
 * through the scripted prompts with files from the test folder, and returns the project the
 * command left behind. The table and owner imports find the ".dbf" beside the named ".shp" and
 * return the current project they made. The coordinates and folder imports first make a fresh
 * current project and add it to the open list, because those commands write into the current
 * project. The converter route reads back the IN4 it wrote. writeCatalogue and vertices let tests
 * compare contours point by point.
 */
#include "ShpCommandsFixture.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "app/ReaderOptions.h"
#include "app/cProjs.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/mIOfile.h"
#include "formats/other/clsZvkFile.h"
#include "model/mProj.h"
#include "shell/ShpCommands.h"

std::shared_ptr<mProj> ShpCommandsFixture::importTable(const QString& name)
{
    // chopped(4) drops the ".shp", so "a.shp" becomes "a.dbf"; the answer is queued before the
    // command runs because the command takes it from its dialog while it runs.
    prompts.answerFile(path(name).chopped(4) + QStringLiteral(".dbf"));
    ShpCommands().ImportSHPproj();
    // The table import makes its own project and makes it current, so the current project is the
    // one to return.
    return app().curProj;
}

std::shared_ptr<mProj> ShpCommandsFixture::importCoordinates(const QString& name)
{
    const auto project = std::make_shared<mProj>(&app());
    app().curProj = project;
    app().colProjs->Add(project);
    prompts.answerFile(path(name));
    ShpCommands().ImportSHP();
    return project;
}

QStringList ShpCommandsFixture::convert(const QString& name)
{
    prompts.answerFile(path(name));
    ShpCommands().ReadSHPfExpToin4();
    // Lists every ".in4" in the shapefile's folder, so files left there by an earlier conversion
    // are counted too.
    return QDir(QFileInfo(path(name)).path()).entryList({"*.in4"}, QDir::Files);
}

std::shared_ptr<mProj> ShpCommandsFixture::importBy(const std::string& command, const QString& name)
{
    if (command == "table") return importTable(name);
    if (command == "owner") {
        prompts.answerFile(path(name).chopped(4) + QStringLiteral(".dbf"));
        ShpCommands().ImportSHPprojNew();
        return app().curProj;
    }
    if (command == "coordinates") return importCoordinates(name);
    if (command == "converter") {
        const QStringList files = convert(name);
        // Zero files or several give nullptr rather than a guess at which one is the result.
        if (files.size() != 1) return nullptr;
        return app()
            .ioFiles->LoadingIn4()
            .OpenIn4(QFileInfo(path(name)).dir().filePath(files.front()), ReaderOptions::in4())
            .project;
    }
    // Any other command string, "folder" included, takes the folder import.
    const auto project = std::make_shared<mProj>(&app());
    app().curProj = project;
    app().colProjs->Add(project);
    // The folder dialog is answered as text with the folder that holds the shapefile.
    prompts.answerText(QFileInfo(path(name)).path());
    ShpCommands().ImportSHPprojFolder();
    return project;
}

QString ShpCommandsFixture::writeCatalogue(const OgrFiles::Ring& ring, const QString& folder)
{
    QDir().mkpath(path(folder));
    clsZvkFile file;
    QStringList names;
    QList<double> x, y;
    // The bound i + 1 < size leaves out the closing vertex and cannot wrap on an empty ring; a
    // closed square of five vertices gives points 1 to 4.
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        names << QString::number(i + 1);
        x << ring[i].first;
        y << ring[i].second;
    }
    file.setPointNames(names);
    file.setX(x);
    file.setY(y);
    file.setPointCount(x.size());
    const QString catalogue = path(folder + QStringLiteral("/ring.zvk"));
    // EXPECT rather than ASSERT, so the path is still returned when saving fails.
    EXPECT_TRUE(file.SaveFile(catalogue).ok());
    return catalogue;
}

OgrFiles::Ring ShpCommandsFixture::vertices(const mProj& project, const QStringList& keys)
{
    OgrFiles::Ring ring;
    for (const QString& key : keys)
        if (const auto point = project.colPoints.Item_ID(key)) ring.emplace_back(point->X_Full(), point->Y_Full());
    return ring;
}

QString ShpCommandsFixture::native(const QString& file)
{
    // Converts to native separators so the result can match paths quoted in message texts.
    return QDir::toNativeSeparators(file);
}
