#include "SplitProject.h"

#include <QDir>
#include <QFile>

#include "app/ReaderOptions.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/mIOfile.h"
#include "platform/text/Cp1251.h"
#include "support/GoldenFile.h"

void SplitProject::SetUp()
{
    ProjectFixture::SetUp();
    app().ioFiles = std::make_unique<mIOfile>();
    project->setIFullFileName(path(QStringLiteral("кв5.in4")));
    app().UnSmeg = QStringLiteral("-");
}

In4Split::Outcome SplitProject::split()
{
    return In4Split(app().ioFiles->SavingIn4()).WriteIN4Razdel(*project);
}

QStringList SplitProject::filesInFolder() const
{
    return QDir(folder.path()).entryList(QDir::Files, QDir::Name);
}

QByteArray SplitProject::bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::shared_ptr<mProj> SplitProject::expectGolden(const QString& path, const QString& golden)
{
    const QByteArray actual = bytes(path);
    const QByteArray expected = goldenFile(QStringLiteral("in4split/") + golden, actual);
    EXPECT_EQ(Cp1251::decode(actual).toStdString(), Cp1251::decode(expected).toStdString()) << golden.toStdString();
    const LoadingIn4::Outcome read = app().ioFiles->LoadingIn4().OpenIn4(path, ReaderOptions::in4());
    EXPECT_TRUE(read.ok()) << read.error.toStdString() << " at line " << read.line;
    app().curProj = project;
    return read.project;
}
