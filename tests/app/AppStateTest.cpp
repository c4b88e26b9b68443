#include <QDir>
#include <gtest/gtest.h>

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
