#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "FilesBelow.h"
#include "model/mProj.h"
#include "support/FreshApp.h"

using AppStateTest = FreshApp;

TEST_F(AppStateTest, CaptionCarriesTheVersion)
{
    EXPECT_EQ(app().caption(), QStringLiteral("Сартол (версия 1.2.3)"));
}

TEST_F(AppStateTest, UserFolderIsCreatedOnFirstUse)
{
    const QString folder = userFolder.path() + "/nested/sartol";
    app().setUserDataFolder(folder);
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_EQ(app().userDataFolder(), folder);
    EXPECT_TRUE(QDir(folder).exists());
}

TEST_F(AppStateTest, ProgramFolderHoldsTheShippedData)
{
    EXPECT_TRUE(QDir(app().programFolder).exists());
}

// The pane's edit goes into the project it was typed for: the write-back runs while that
// project is still current, and only when another one becomes current.
TEST_F(AppStateTest, ANewCurrentProjectTakesThePanesEditIntoTheOldOneFirst)
{
    auto first = std::make_shared<mProj>(&app());
    auto second = std::make_shared<mProj>(&app());
    std::vector<std::shared_ptr<mProj>> currentAtWriteBack;
    app().hooks.writeBackEditor = [&] { currentAtWriteBack.push_back(app().curProj); };
    app().flagSemVisible = true;
    app().setCurrentProject(first);
    app().setCurrentProject(first);
    app().setCurrentProject(second);
    app().setCurrentProject(nullptr);
    EXPECT_EQ(currentAtWriteBack, (std::vector<std::shared_ptr<mProj>>{nullptr, first, second}));
    EXPECT_EQ(app().curProj, nullptr);

    // A hidden pane was written back when it was hidden.
    app().flagSemVisible = false;
    app().setCurrentProject(first);
    EXPECT_EQ(currentAtWriteBack.size(), 3u);
}

// setCurrentProject is the one way the program changes the current project: no other
// source assigns it.
TEST_F(AppStateTest, OnlyTheSetterAssignsTheCurrentProject)
{
    const QString sources = QStringLiteral(SARTOL_TEST_DATA "/../../src");
    const QRegularExpression assignment(QStringLiteral(R"(\bcurProj\s*(=[^=]|\.reset\b|\.swap\b))"));
    QStringList assigning;
    for (const QString& file : filesBelow(sources)) {
        QFile source(QDir(sources).filePath(file));
        if (file == QLatin1String("app/AppState.cpp") || !source.open(QIODevice::ReadOnly)) continue;
        const QList<QByteArray> lines = source.readAll().split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (assignment.match(QString::fromUtf8(lines[i])).hasMatch())
                assigning << QStringLiteral("%1:%2: %3").arg(file).arg(i + 1).arg(QString::fromUtf8(lines[i]).trimmed());
    }
    EXPECT_EQ(assigning, QStringList()) << assigning.join(u'\n').toStdString();
}
